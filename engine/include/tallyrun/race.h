#pragma once
// A race and every pool that ends in it, as plain values: the field, the earlier winners'
// payoffs, one or more pools (a wager, a unit and its will pays) and the board go in; each
// pool's odds, captions and book, and the pools' consensus against the board come out. Money is
// whole cents; every front end calls the same FiguresOf.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tallyrun/board.h"
#include "tallyrun/book.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/wager_table.h"

namespace tallyrun {

// The tote's limit of betting interests. Runner tables run 0..kMostRunners, entry 0 unused.
inline constexpr int kMostRunners = 24;

// The earlier races whose winners' payoffs a race can carry: a Pick-6 has five.
inline constexpr int kMostEarlierLegs = 5;
// Will pays run to $999,999.99 per unit; payoffs, $2 win payoffs, from $2.10 to the same.
inline constexpr Cents kLeastWillPay = 300;
inline constexpr Cents kMostWillPay = 99'999'999;
inline constexpr Cents kLeastPayoff = 210;
inline constexpr Cents kMostPayoff = 99'999'999;

template <typename T>
using FieldTable = std::array<T, kMostRunners + 1>;

// What one pool shows of one runner.
struct PoolRunner {
    Cents willPay = 0;                // per unit as the wager holds it (a Double's to the dollar)
    std::string willPayCaption;       // "$24.60", "$15,566.10"; empty without a will pay
    std::optional<double> odds;       // in the book: above 0
    std::string caption = "-";        // as shown: "5.94", "9-2 ", "-"
    std::string numberCaption = "-";  // the shown odds as a number, also where bet lines show
    double chance = 0;                // 1 / (odds + 1); 0 outside the book
    // While a target applies, for a runner in the book: its rescaled odds, whatever their
    // sign, and their chance where they are above 0.
    std::optional<double> adjustedOdds;
    double adjustedChance = 0;
    // The runner's share of the pool's live money: (1 / W) / (sum of 1 / W) over the runners
    // with will pays, W in cents.
    std::optional<double> share;
};

struct PoolFigures {
    WagerKind wager = WagerKind::kDailyDouble;
    Cents unit = 0;
    FieldTable<PoolRunner> runners;
    double totalPercent = 0;
    std::string totalPercentCaption;
    double adjustedTotal = 0;  // 0 while no target applies
    std::string adjustedTotalCaption;
    bool whole = true;  // the pool's, as given: counted in the consensus only where whole
    // As the window copies it: a heading (wager, unit, leg payoffs, the target while
    // adjusting), a header, a row per runner with a will pay and the totals.
    TextTable table;
};

// One pool that ends in the race. The Double holds a will pay to the dollar, halves to even,
// as its tab does: its odds, its share of the pool and its edges all come from that amount,
// so that one Double pool gives the tab's figures.
struct Pool {
    WagerKind wager = WagerKind::kDailyDouble;
    Cents unit = 200;              // one of the wager's units
    FieldTable<Cents> willPays{};  // per unit: 0 for none, else $3 to $999,999.99
    // Every runner's will pay read. A pool that misses one (a row of its screen left out) is
    // worked out, but counts in no consensus: its shares are of the runners read, not of all.
    bool whole = true;
};

struct Race {
    int field = 14;  // runners 1..field
    // The $2 win payoffs of the earlier races' winners, most recent last: each pool takes the
    // last (legs - 1) of them, the Double the last race's winner, the Pick-6 the last five.
    std::vector<Cents> payoffs;
    std::vector<Pool> pools;  // one or more, no wager twice
    FieldTable<std::optional<BoardOdds>> board;
    // Runners taken out ("SCR"): no will pay in any pool; the JSON writes them as such.
    FieldTable<bool> scratched{};
    OddsReading reading = OddsReading::kProjected;
    std::optional<double> target;  // the percent total the odds are rescaled to: 0.1 to 2
    bool betLines = false;
};

// A share a runner takes in a pool of the consensus where it has no will pay though it has one
// in another: the price of a runner no one backed, not a chance of nothing.
inline constexpr double kFloorShare = 0.002;

// What the pools agree on of one runner, and its edge against the board.
struct ConsensusRunner {
    // The geometric mean of the runner's shares over the pools of the consensus, the field's
    // means then scaled to add up to 1; nothing for a runner with no will pay in any of them.
    std::optional<double> chance;
    std::optional<double> fairOdds;  // 1 / chance - 1
    std::optional<double> edge;      // of a $1 win bet: chance x (board odds + 1) - 1
    std::string edgeCaption = "-";   // a whole percent, halves away from zero: "+14%", "0%"
    bool overlay = false;            // the edge's caption is above 0%
};

struct RaceFigures {
    int field = 0;
    std::vector<PoolFigures> pools;  // in the race's order
    // The pools of the consensus: the whole ones with will pays for two runners or more, or the
    // race's only pool where it is whole. With one, the consensus is that pool's shares and its
    // edges the tab's edges.
    int consensusPools = 0;
    FieldTable<ConsensusRunner> runners;
    std::optional<double> boardTotal;  // sum of 1 / (odds + 1), with any board odds
    std::string boardTotalCaption = "-";
};

// Every figure of the race, or the reason its inputs are refused: a field outside 1 to 24,
// more than five payoffs or one out of range, no pool, a wager twice, a unit the wager has
// not, a pool whose earlier legs outnumber the payoffs, a will pay or board odds of a runner
// outside the field, a will pay out of range, a scratched runner with a will pay or outside the
// field, a target outside 0.1 to 2.
Expected<RaceFigures> FiguresOf(const Race& race);

// A will pay as its wager holds it in the race: a Double's to the dollar, halves to even, at
// most $999,999; the others' to the cent as given. What a box shows once a will pay is taken.
Cents HeldWillPay(WagerKind wager, Cents cents);

}  // namespace tallyrun
