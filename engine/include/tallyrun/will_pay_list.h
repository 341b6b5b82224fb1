#pragma once
// Reads a list of will pays as bettors copy it from tote screens, betting sites and charts,
// for one wager: a will pay per runner, the wager unit where the text names one, and each
// line it could not use with the reason. It guesses nothing: a runner outside 1..14, an
// amount the window would refuse, or text it does not know is reported, never taken.
//
// Forms read, line by line (blanks and empty lines anywhere):
//   one runner a line     "1 $24.60", "#1 - $24.60", "1: 24.60", "1) $24.60", "1=24.60"
//   several on a line     "1 $24.60, 2 $8.20; 3 $11.40"
//   amounts alone         "24.60" a line, or "24.60 8.20 11.40": runners 1, 2, 3, ... in order
//   a table               a header naming wagers as columns ("$2 DBL", "$.50 Pick 3", "PK4"),
//                         then a runner and an amount per column on each line
//   no will pay           "SCR", "scratched", "-" or an empty amount: 0
//   coupled entries       "1A", "1X", "16F": the betting interest of their number
// Amounts are read in the US form whatever the locale: a comma only groups thousands.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"

namespace tallyrun {

struct ReportedLine {
    int line;         // 1-based
    std::string why;  // "runner 15 is outside 1 to 14"
};

struct WillPayList {
    // Per runner the amount as the window takes a typed will pay ("24.60", "0" for none); each
    // one is accepted by the wager's typed-will-pay rules. Runners the text does not name are
    // empty.
    std::array<std::optional<std::string>, kRunnerCount + 1> amounts;
    std::optional<int> unitOption;  // 1-based, as the tab's option buttons list the units
    std::vector<ReportedLine> reported;

    int Taken() const;
};

WillPayList ReadWillPayList(std::string_view text, WagerKind wager);

}  // namespace tallyrun
