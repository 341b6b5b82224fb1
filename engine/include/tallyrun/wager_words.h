#pragma once
// The words by which sites and tote screens head a list with its wager and its unit: the
// readers match them, the guide lists them, and the tests write them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrun {

// The wagers a heading may name: this program's two, and others whose lists are not theirs.
// kUnnamed is a will-pay column that names no wager ("Will Pay", "$2 Will Pays"): the list's.
enum class HeadingWager { kDailyDouble, kPick3, kOther, kUnnamed };

struct WagerWord {
    const char* written;  // as sites write it; case, "-" and blanks between words do not matter
    HeadingWager wager;
};

inline constexpr std::array<WagerWord, 39> kWagerWords{{
    {"Daily Double", HeadingWager::kDailyDouble},
    {"Double", HeadingWager::kDailyDouble},
    {"DBL", HeadingWager::kDailyDouble},
    {"DD", HeadingWager::kDailyDouble},
    {"Pick 3", HeadingWager::kPick3},
    {"Pick-3", HeadingWager::kPick3},
    {"Pick3", HeadingWager::kPick3},
    {"PK3", HeadingWager::kPick3},
    {"PK-3", HeadingWager::kPick3},
    {"Pk 3", HeadingWager::kPick3},
    {"P3", HeadingWager::kPick3},
    {"Pick 4", HeadingWager::kOther},
    {"Pick-4", HeadingWager::kOther},
    {"Pick4", HeadingWager::kOther},
    {"PK4", HeadingWager::kOther},
    {"PK-4", HeadingWager::kOther},
    {"Pk 4", HeadingWager::kOther},
    {"P4", HeadingWager::kOther},
    {"Pick 5", HeadingWager::kOther},
    {"Pick-5", HeadingWager::kOther},
    {"Pick5", HeadingWager::kOther},
    {"PK5", HeadingWager::kOther},
    {"PK-5", HeadingWager::kOther},
    {"Pk 5", HeadingWager::kOther},
    {"P5", HeadingWager::kOther},
    {"Pick 6", HeadingWager::kOther},
    {"Pick-6", HeadingWager::kOther},
    {"Pick6", HeadingWager::kOther},
    {"PK6", HeadingWager::kOther},
    {"PK-6", HeadingWager::kOther},
    {"Pk 6", HeadingWager::kOther},
    {"P6", HeadingWager::kOther},
    {"Exacta", HeadingWager::kOther},
    {"Trifecta", HeadingWager::kOther},
    {"Superfecta", HeadingWager::kOther},
    {"Quinella", HeadingWager::kOther},
    {"Pick 2", HeadingWager::kOther},
    {"PK2", HeadingWager::kOther},
    {"P2", HeadingWager::kOther},
}};

// A unit as headings write it, before or after the wager's words: "$" and an amount, cents
// with "c" or "Cent", in parentheses, with "base" after. Every one of these is read; the
// amount may be any other too ("$5" names a unit no wager here has).
struct UnitWord {
    const char* written;
    double dollars;
};

inline constexpr std::array<UnitWord, 36> kUnitWords{{
    {"$1", 1},           {"$1.00", 1},
    {"$2", 2},           {"$2.00", 2},
    {"$.50", 0.5},       {"$0.50", 0.5},
    {"50c", 0.5},        {"50 Cent", 0.5},
    {"50-Cent", 0.5},    {"$.20", 0.2},
    {"$0.20", 0.2},      {"20c", 0.2},
    {"20 Cent", 0.2},    {"20-Cent", 0.2},
    {"($1 base)", 1},    {"($2)", 2},
    {"($.50)", 0.5},     {"$1 base", 1},
    {"(50c base)", 0.5}, {"($0.20 base)", 0.2},
    {"One Dollar", 1},   {"Two Dollars", 2},
    {"50\xC2\xA2", 0.5}, {"20\xC2\xA2", 0.2},
    {"Fifty Cent", 0.5}, {"Twenty Cent", 0.2},
    {".50c", 0.5},       {".50\xC2\xA2", 0.5},
    {".20c", 0.2},       {"50ct", 0.5},
    {"50cts", 0.5},      {"50 cts", 0.5},
    {"0.50$", 0.5},      {"1$", 1},
    {"2$", 2},           {"1.00$", 1},
}};
// A plain amount with two places (".50", "1.00", "(1.00)") is a unit too, but only right after
// the wager's words ("Pick 3 .50"): elsewhere it may be anything. Any other word or number
// beside a wager ("Pick 3 50", "(1)", "half dollar", "USD 1", "\u20AC1") is no unit, nor read
// past: the heading is refused, naming it (HeadingColumn::stray).

// One wager a heading names, with the unit it gives it, in the order written.
struct HeadingColumn {
    HeadingWager wager = HeadingWager::kOther;
    std::string name;                     // the wager's words as written: "Daily Double", "PK3"
    std::optional<double> unit;           // dollars, where the heading names one
    std::string unitText;                 // as written: "$1", "50c"
    std::optional<std::string> conflict;  // a second unit for the wager: as written
    // The first word of the heading that is neither a wager's, a unit's nor one that headings
    // write beside them ("Will Pays", "Race 7"), as written: "half" of "Pick 3 half dollar".
    // A heading holding one is not read: the word may be its unit written otherwise.
    std::optional<std::string> stray;
};

// The wagers a heading's text names; a text of only "Will Pay" (or "Will Pays") and a unit is a
// column of the list's own wager. A unit belongs to the wager beside it, other words between
// ("Will Pays") not counting; between two wagers, a unit belongs to the one after it, unless it
// stands in parentheses ("Daily Double ($1) Pick 3 ($.50)").
std::vector<HeadingColumn> ReadHeadingWagers(std::string_view text);

// Why a heading holding `stray` is not read: "the heading's \"half\" names no wager or unit
// that this reader knows".
std::string StrayWordWhy(std::string_view stray);

// A unit word alone ("$1", "50 Cent", "($1 base)") as dollars, or nothing.
std::optional<double> ReadUnitWord(std::string_view text);

}  // namespace tallyrun
