#pragma once
// The figures of one wager as JSON: the one text the command line prints and the web page reads,
// with one set of names for the wagers, the readings and every key (docs/guide.md lists them).

#include <optional>
#include <string>
#include <string_view>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/wager_figures.h"

namespace tallyrun {

// "daily double" and "pick-3"; "projected" and "straight parlay". Any other name is none.
std::string_view WagerName(WagerKind wager);
std::optional<WagerKind> WagerNamed(std::string_view name);
std::string_view ReadingName(OddsReading reading);
std::optional<OddsReading> ReadingNamed(std::string_view name);

// Which runners get a row: those with a will pay (or with board odds while compared), as the
// command line prints them, or all fourteen, as the page shows them.
enum class JsonRows { kHeld, kEvery };

// The inputs and figures as one JSON object, numbers in plain positional text whatever the
// locale, ending in a newline.
std::string FiguresJson(const WagerInputs& inputs, const WagerFigures& figures,
                        JsonRows rows = JsonRows::kHeld);

}  // namespace tallyrun
