#pragma once
// Random fields written as bettors paste them, and the check of what the readers make of them.
// A field is drawn (runners 1 to 14, will pays of a wager or board odds, scratches, coupled
// entries) and written by one of the layouts people copy: runner and value a line, several on a
// line, values alone, sites' tables (tabs or padded blanks, names with digits, extra columns,
// empty and "-" cells), numbers over values, a runner's record on a few lines, Tallyrun's
// own copy and command-line output, a results chart of win, place and show payoffs, and
// other wagers' winners and payoffs above or below a list; then dressed with CRLF, a byte-order
// mark, no-break spaces, a heading, blank lines or a note after the list.
//
// Reading it back must give: every runner taken exactly its drawn value; every runner of the
// field not taken on a reported line, or the whole text refused; no runner the field lacks.
// A text written so that two readings fit it is refused as reading two ways, and one that a
// single reading fits never is; a row whose plain number may be the name's or a value is
// reported, never read.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "tallyrun/book.h"

namespace tallyrun::testing {

// Where the generator's choices come from.
class Choices {
public:
    virtual ~Choices() = default;
    // A number from 0 to n - 1; n is at least 1.
    virtual std::size_t Below(std::size_t n) = 0;
    bool Percent(std::size_t percent) { return Below(100) < percent; }
    std::size_t Between(std::size_t low, std::size_t high) { return low + Below(high - low + 1); }
};

class SeededChoices final : public Choices {
public:
    explicit SeededChoices(std::uint64_t seed) : engine_(seed) {}
    std::size_t Below(std::size_t n) override {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_);
    }

private:
    std::mt19937_64 engine_;
};

// A fuzzer's bytes: each choice takes what it needs of them, and 0 once they run out.
class ByteChoices final : public Choices {
public:
    explicit ByteChoices(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::size_t Below(std::size_t n) override;

private:
    std::span<const std::uint8_t> bytes_;
};

enum class ListKind { kDailyDouble, kPick3, kBoard };

struct RunnerTruth {
    enum class State { kAbsent, kScratched, kValue };
    State state = State::kAbsent;
    std::string canonical;  // a will pay's digits ("24.60") or a board caption ("5-2")
    double value = 0;       // dollars, or odds to 1
};

struct Generated {
    ListKind kind = ListKind::kBoard;
    std::array<RunnerTruth, kRunnerCount + 1> field;
    std::optional<int> unitOption;  // where the text names the wager's unit
    std::string text;
    std::array<std::vector<int>, kRunnerCount + 1> linesOf;  // each runner's lines, 1-based
    std::string writer;                                      // how it was written, for reports
    // Written so that another reading takes every line and gives other runners ("5 20 6 40":
    // pairs, or will pays alone for runners 1 to 4): it must be refused as reading two ways.
    bool twoWays = false;
    // Written as a text that must be refused whole (a probables grid of several winners).
    bool refused = false;
    // Where it is refused for its own reason, words of that reason, one of which a reported
    // line must hold ("names no will pay column" of a win, place and show chart).
    std::vector<std::string> refusedFor;
    // Values alone with a blank line between two of them: the runners from there on are
    // reported, never moved up.
    bool parted = false;
    // Runners all of whose rows set a plain number after a name's word with one blank between
    // ("2 Route 66", "3 Apollo 11 $60.30"): the name's digits or a value, which the reader
    // cannot tell apart; such a runner must be reported, never taken.
    std::array<bool, kRunnerCount + 1> unclear{};
    // Runners with a row that may read so ("3  Route  66  $60": a name with a doubled blank, or
    // a plain number in the cell after the name's before "$" amounts): read exactly, or
    // reported; a text is read whole without them.
    std::array<bool, kRunnerCount + 1> mayBeUnclear{};
};

Generated Generate(ListKind kind, Choices& choices);

// What the readers make of the text against the field.
struct ReadBack {
    std::string fault;   // empty when the text reads back as drawn, else what is wrong
    bool whole = false;  // every runner of the field was taken
};
ReadBack CheckReadBack(const Generated& generated);

}  // namespace tallyrun::testing
