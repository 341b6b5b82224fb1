#pragma once
// The race as a table of captions: what the window's Race tab shows in each cell, and what it
// copies (tab-separated text and HTML), the same table the command line prints for a screen,
// which reads back as a screen. Also the rules for a race's values typed in a cell or box.

#include <string>
#include <string_view>

#include "tallyrun/expected.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/race.h"

namespace tallyrun {

// A pool's will-pay cell as the race's JSON writes it: "$24.60", "$9999.00", past $9,999 grouped
// ("$9,999.50", "$15,566.10"), "SCR" for a scratch, "-".
std::string WillPayCell(const PoolRunner& runner, bool scratched);
// A pool's odds cell: the caption as shown without its trailing blank, "-" without a will pay.
std::string PoolOddsCell(const PoolRunner& runner);
// The consensus: "12.50%" and "7.00", "-" for a runner with no will pay in its pools.
std::string ChanceCell(const ConsensusRunner& runner);
std::string FairOddsCell(const ConsensusRunner& runner);

// A heading (field, leg payoffs, the target), a header (per pool its unit caption and "Odds",
// then "Chance", "Fair odds", and with any board odds "Board" and "Edge"), a row per runner
// with a will pay, board odds or a scratch, and the totals, where a pool that missed a row says
// so ("$1 PK3 104.40% not in the consensus"), so that the table reads back to its figures.
inline constexpr std::string_view kNotInTheConsensus = " not in the consensus";
TextTable RaceTableOf(const Race& race, const RaceFigures& figures,
                      const FieldTable<bool>& scratched);

// A will pay typed for a race's pool, in whole cents, read by the rule of the wagers' will-pay
// boxes (ReadTypedWillPay: a "$" with or without a blank after it, thousands commas, the text
// after the number ignored) and held to the race's range; past the cent rounded half away from
// zero on the digits as typed; blank or "-" clears it (0); "SCR" scratches the runner, as a
// screen's does. Refused with the reason: no amount, mistyped, below $3 or above $999,999.99.
struct RaceWillPay {
    Cents cents = 0;       // 0: none
    bool scratch = false;  // the runner scratched, its will pay none
};
Expected<RaceWillPay> ReadRaceWillPay(std::string_view typed);
// An earlier winner's $2 payoff typed in its box, in whole cents: the same forms, $2.10 to
// $999,999.99, blank refused.
Expected<Cents> ReadRacePayoff(std::string_view typed);

}  // namespace tallyrun
