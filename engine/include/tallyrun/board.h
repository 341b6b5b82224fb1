#pragma once
// The tote board against the will pays: board odds as bettors write them, board lists as they
// copy them, and the comparison of the will pays' fair chances with the board's. Double
// precision throughout: these figures are the program's own, not the projection's singles.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/book.h"
#include "tallyrun/expected.h"
#include "tallyrun/list_report.h"

namespace tallyrun {

// Board odds of one runner, to 1: "5-2" is 2.5, "EVN" 1.
struct BoardOdds {
    double toOne = 0;
    std::string caption;  // canonical: "5-2", "8-1", "EVN", "4.5-1"
    // The odds exactly, in lowest terms: toOne is against / stake ("5-2": 5 and 2, "4.5": 9 and 2).
    std::int64_t against = 1;
    std::int64_t stake = 1;
    bool operator==(const BoardOdds&) const = default;
};

inline constexpr double kMostBoardOdds = 999;

// "5-2", "5/2", "5 - 2", "9-5", "1-9" (whole numbers each side, both at least 1); "8" or
// "8-1"; "4.5", "2.50" or "2.25" (odds to 1 with at most two decimals, trailing zeros too);
// "EVN", "EVEN", "EV" and "1-1"; a favourite's "*" before or after. Anything else, zero, odds
// above 999, or money ("$8.20", "1,410.20": a will pay's) is refused with the reason.
Expected<BoardOdds> ReadBoardOdds(std::string_view text);

// A board list, in any layout of the shared list reader (one runner a line, several a line,
// odds alone in runner order, numbers over odds, a runner's record on a few lines, scratches,
// coupled entries), or a table whose heading names its columns: the "Board odds" (or
// "Tote") column is read, else the "Odds" (or "Win") column; a morning line ("ML", "M/L") is
// never the board's odds, and a table whose only odds column it is, is refused. A text that looks
// like will pays (money, or winner-runner pairs "1-1 24") is refused whole; without a heading that
// names odds, amounts with two places and a last 0 ("24.60") read as will pays or as decimal odds
// and are refused. Under a bare "Win" heading such an amount is a payoff ("8.40"), and a heading
// with "Place" or "Show" beside "Win" a chart's payoffs or pools: both refused whole.
struct BoardList {
    // Per runner its board odds; a scratch has none and is marked scratched. Runners the text
    // does not name have neither.
    std::array<std::optional<BoardOdds>, kRunnerCount + 1> odds;
    std::array<bool, kRunnerCount + 1> scratched{};
    std::vector<ReportedLine> reported;
    std::string refusal;    // refused whole: the reason, which one of the reported lines gives
    std::string column;     // the table's column that was read, as headed; empty without a table
    bool willPays = false;  // refused whole: the text is a will-pay list

    int Taken() const;      // runners named, scratches included
    int Scratched() const;  // of those, the ones with no odds
};

BoardList ReadBoardList(std::string_view text);

// What the comparison shows of one runner and of the field.
struct BoardFigures {
    std::array<std::optional<double>, kRunnerCount + 1> share;     // the will pays' fair chance
    std::array<std::optional<double>, kRunnerCount + 1> fairOdds;  // 1 / share - 1
    std::array<std::optional<double>, kRunnerCount + 1> edge;      // of a $1 win bet
    std::array<std::string, kRunnerCount + 1> edgeCaption;         // "+14%", "0%", "-"
    std::optional<double> boardTotal;                              // sum of 1 / (odds + 1)
    std::string boardTotalCaption;                                 // "0.95", "-"
};

// The will pays' fair chance of runner i is its share of the reciprocals of the will pays
// (0 for none), which neither the unit, the payoffs, the reading nor the target changes; the
// edge is share x (board odds + 1) - 1, where the runner has both. Will pays count to the cent.
// The edge's caption is its whole percent, an exact half away from zero: where the percent
// lies near a half, the will pays in cents and the board odds as written decide it exactly.
BoardFigures CompareWithBoard(const std::array<double, kRunnerCount + 1>& willPays,
                              const std::array<std::optional<BoardOdds>, kRunnerCount + 1>& board);

// The edge as a whole percent with its sign, halves away from zero: "+14%", "-14%", "0%".
std::string EdgeCaption(double edge);
// An overlay: the will pays give the runner more than its board odds pay for, an edge whose
// caption is above 0%.
bool IsOverlay(std::string_view edgeCaption);

}  // namespace tallyrun
