#pragma once
// Reads a list of will pays as bettors copy it from tote screens, betting sites and charts,
// for one wager: a will pay per runner, the wager unit where the text names one, and each
// line it could not use with the reason. It guesses nothing: a runner outside 1..14, an
// amount the window would refuse, or text it does not know is reported, never taken.
//
// The forms are those of the shared list reader (a runner and an amount a line or several on
// a line, amounts alone, or a table), with a will pay's words:
//   amounts               "$24.60", "24.60", "$1,410.20": the US form whatever the locale, a
//                         comma only grouping thousands
//   a heading            names wagers and their units in the words of wager_words.h, as a
//                        line above the list ("Daily Double ($1)", "50 Cent Pick 3") or as a
//                        table's columns ("$2 DBL", "$.50 Pick 3", "PK4"); the wager's own
//                        column is read and its unit taken. A unit the wager has not, two
//                        units, or headings that disagree refuse the whole text.
//   earlier winners       "1-5 $24.60" of a Double's will-pay screen, "3-1-5 $120" of a
//                         Pick-3's, when every runner of the list follows the same winners
// A text over kListTextLimit is refused unread.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/list_report.h"

namespace tallyrun {

struct WillPayList {
    // Per runner the amount as the window takes a will pay ("24.60", "0" for none); each one is
    // accepted by the wager's rules for a listed will pay (3 to 9999). Runners the text does not
    // name are empty.
    std::array<std::optional<std::string>, kRunnerCount + 1> amounts;
    std::optional<int> unitOption;  // 1-based, as the tab's option buttons list the units
    std::vector<ReportedLine> reported;
    std::string refusal;  // refused whole: the reason, which one of the reported lines gives

    int Taken() const;      // runners named, scratches included
    int Scratched() const;  // of those, the ones with no will pay
};

WillPayList ReadWillPayList(std::string_view text, WagerKind wager);

}  // namespace tallyrun
