#pragma once
// The figures of one wager as JSON: the one text the command line prints and the web page reads,
// with one set of names for the wagers, the readings and every key (docs/guide.md lists them).

#include <optional>
#include <string>
#include <string_view>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/race.h"
#include "tallyrun/wager_figures.h"

namespace tallyrun {

// "daily double", "pick-3", "pick-4", "pick-5" and "pick-6"; "projected" and "straight parlay".
// Only the window's two wagers and the readings are named back; any other name is none.
std::string_view WagerName(WagerKind wager);
std::optional<WagerKind> WagerNamed(std::string_view name);
std::string_view ReadingName(OddsReading reading);
std::optional<OddsReading> ReadingNamed(std::string_view name);

// A text as a JSON string: quotes, backslashes and control characters escaped.
std::string JsonString(std::string_view text);

// Which runners get a row: those with a will pay (or with board odds while compared), as the
// command line prints them, or all fourteen, as the page shows them.
enum class JsonRows { kHeld, kEvery };

// The inputs and figures as one JSON object, numbers in plain positional text whatever the
// locale, ending in a newline.
std::string FiguresJson(const WagerInputs& inputs, const WagerFigures& figures,
                        JsonRows rows = JsonRows::kHeld);

// A race's inputs and figures as one JSON object, in the same names: the field, the inputs, each
// pool (wager, unit in dollars, totals), the pools of the consensus, a row per runner with a
// will pay in any pool or board odds (each pool's will pay, odds, caption, chance and share, then
// the consensus chance, fair odds, board odds and edge), and the board total.
std::string RaceJson(const Race& race, const RaceFigures& figures);

}  // namespace tallyrun
