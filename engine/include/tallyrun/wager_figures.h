#pragma once
// Every figure of one wager from its inputs as plain values: for the front ends that are not
// the window (the command line, the web page), which hold no controls for BookDisplay to ask.
// The figures are the window's own, caption for caption: the wager's row of the table reaches
// the tab's own formula and book, as one pool of a race of 14 (race.h).

#include <array>
#include <optional>
#include <string>

#include "tallyrun/board.h"
#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/odds_table.h"

namespace tallyrun {

// What the window's controls hold for one wager, as values.
struct WagerInputs {
    WagerKind wager = WagerKind::kDailyDouble;
    int unitOption = 2;  // 1-based among the wager's units, as the buttons list them
    std::array<float, 2> payoffs{2.1f, 2.1f};  // the $2 win payoffs of legs 1 and 2 (a Pick-3's)
    std::array<float, kRunnerCount + 1> willPays{};  // 0 or 3..9999 per unit, as held
    OddsReading reading = OddsReading::kProjected;
    std::optional<float> target;  // the percent total the odds are rescaled to, where set
    bool betLines = false;
    bool compared = false;  // the will pays held against the board
    std::array<std::optional<BoardOdds>, kRunnerCount + 1> board;
};

struct RunnerFigures {
    float willPay = 0;
    std::optional<float> odds;  // in the book: above 0
    std::string caption;        // as the window shows it: "5.94", "9-2 ", "-"
    double chance = 0;          // 1 / (odds + 1); 0 outside the book
    // While a target applies, for a runner in the book: its rescaled odds, shown whatever
    // their sign, and their chance where they are above 0.
    std::optional<float> adjustedOdds;
    double adjustedChance = 0;
    // While compared.
    std::optional<double> share;     // the will pays' fair chance
    std::optional<double> fairOdds;  // 1 / share - 1
    std::optional<double> edge;
    std::string edgeCaption = "-";
    bool overlay = false;  // the edge's caption is above 0%
};

struct WagerFigures {
    std::array<RunnerFigures, kRunnerCount + 1> runners;  // entry 0 unused
    double totalPercent = 0;
    std::string totalPercentCaption;
    double adjustedTotal = 0;  // 0 while no target applies
    std::string adjustedTotalCaption;
    std::optional<double> boardTotal;  // while compared, with any board odds
    std::string boardTotalCaption = "-";
    // The table the window copies and the command line prints: the board's columns while
    // compared.
    TextTable table;
};

// The inputs must be of the window's ranges (a unit of the wager, payoffs of at least 2.10,
// will pays of 0 or 3 to 9999, a target of 0.10 to 2); the readers and entry rules give them.
WagerFigures FiguresOf(const WagerInputs& inputs);

}  // namespace tallyrun
