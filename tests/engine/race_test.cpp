// The race: its pools worked out as the tabs work them, the consensus of the pools against the
// board, the will pays' captions past four figures, and the inputs it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <ostream>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"
#include "tallyrun/race.h"
#include "wager_cases.h"

namespace tallyrun {
namespace {

// Fills the numbers and the caption together so that they agree: Odds(5, 2) is 2.5 to one,
// captioned "5-2", and Odds(9) is "9-1". The stake is a divisor and must not be 0.
BoardOdds Odds(std::int64_t against, std::int64_t stake = 1) {
    BoardOdds odds;
    odds.against = against;
    odds.stake = stake;
    odds.toOne = static_cast<double>(against) / static_cast<double>(stake);
    odds.caption = std::to_string(against) + "-" + std::to_string(stake);
    return odds;
}

// Runners not named keep the pool's starting will pay, which stands for none. A runner named twice
// would keep the later amount.
Pool PoolOf(WagerKind wager, Cents unit, std::vector<std::pair<std::size_t, Cents>> willPays) {
    Pool pool;
    pool.wager = wager;
    pool.unit = unit;
    for (const auto& [runner, cents] : willPays) pool.willPays[runner] = cents;
    return pool;
}

// A tab's inputs as a race of one pool: the same money in cents.
// The pool with a runner's row left out of its screen.
Pool Partial(Pool pool) {
    pool.whole = false;
    return pool;
}

// Turns a tab's float dollars into the race's cents, so that one set of inputs can go through both
// calculations and the results be compared.
Race RaceOf(const WagerInputs& in) {
    Race race;
    race.field = kRunnerCount;
    const Wager& wager = WagerOf(in.wager);
    // A wager has one payoff fewer than it has legs, because the last leg is the race being worked
    // out. A Double takes payoffs[0] alone.
    for (std::size_t leg = 0; leg + 1 < static_cast<std::size_t>(wager.legs); ++leg) {
        // Rounding is needed and a plain cast would not do: 6.2f is slightly under 6.2, so 6.2f x
        // 100 is about 619.99998 and would be cut to 619 cents.
        race.payoffs.push_back(std::llround(static_cast<double>(in.payoffs[leg]) * 100));
    }
    Pool pool;
    pool.wager = in.wager;
    // unitOption counts from 1, as the choices on a tab do, while units is indexed from 0.
    pool.unit = wager.units[static_cast<std::size_t>(in.unitOption - 1)];
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        pool.willPays[r] = std::llround(static_cast<double>(in.willPays[r]) * 100);
        // Board odds are passed on only when the tab compares with the board. Otherwise the race
        // would work out edges that the tab has nothing to match.
        if (in.compared) race.board[r] = in.board[r];
    }
    race.pools.push_back(pool);
    race.reading = in.reading;
    if (in.target) race.target = *in.target;
    race.betLines = in.betLines;
    return race;
}

// With one pool the race shows what the tab shows, caption for caption and bit for bit, and
// its consensus is the pool's shares with the tab's edges.
TEST(Race, OnePoolIsTheTab) {
    testing::Seeded random(77);
    for (std::size_t i = 0; i < 600; ++i) {
        // The index goes to the generator along with the random source, and SCOPED_TRACE names it
        // below, so a failing case can be found again from the fixed seed.
        const WagerInputs in = testing::GeneratedInputs(random, i);
        const WagerFigures tab = FiguresOf(in);
        const Expected<RaceFigures> race = FiguresOf(RaceOf(in));
        ASSERT_TRUE(race) << race.why();
        SCOPED_TRACE("case " + std::to_string(i));
        const PoolFigures& pool = race->pools.front();
        EXPECT_EQ(race->consensusPools, 1);
        EXPECT_EQ(pool.totalPercentCaption, tab.totalPercentCaption);
        EXPECT_EQ(pool.adjustedTotalCaption, tab.adjustedTotalCaption);
        EXPECT_EQ(pool.totalPercent, tab.totalPercent);
        // Whole tables are compared only without a board. With one, the comparison figures are
        // checked value by value in the loop below.
        if (!in.compared) {
            EXPECT_EQ(ToTabSeparated(pool.table), ToTabSeparated(tab.table));
        }
        for (std::size_t r = 1; r <= kRunnerCount; ++r) {
            const RunnerFigures& want = tab.runners[r];
            EXPECT_EQ(pool.runners[r].caption, want.caption) << "runner " << r;
            EXPECT_EQ(pool.runners[r].odds.has_value(), want.odds.has_value());
            if (want.odds) {
                EXPECT_EQ(*pool.runners[r].odds, *want.odds);
            }
            // With a single pool there is nothing to average, so the consensus chance must be the
            // pool's share to the last bit. Comparing the optionals also checks that both are
            // empty for a runner without a will pay.
            EXPECT_EQ(race->runners[r].chance, pool.runners[r].share);
            if (!in.compared) continue;
            EXPECT_EQ(race->runners[r].chance, want.share);
            EXPECT_EQ(race->runners[r].edge, want.edge);
            EXPECT_EQ(race->runners[r].edgeCaption, want.edgeCaption);
        }
        if (in.compared) {
            EXPECT_EQ(race->boardTotalCaption, tab.boardTotalCaption);
        }
    }
}

// A Double's will pays to the cent, as a screen gives them, against the tab given the same
// texts: the tab holds each to the dollar, and the race's one Double pool must show the tab's
// odds, chances, shares and edges exactly.
struct CentsDouble {
    const char* name;
    std::vector<std::pair<std::size_t, Cents>> willPays;
    std::vector<std::pair<std::size_t, BoardOdds>> board;
};

void PrintTo(const CentsDouble& c, std::ostream* os) {
    *os << c.name;
}

// The tab's inputs from the amounts as typed, and the race from the same amounts in cents.
std::pair<WagerInputs, Race> DoubleBothWays(const std::array<Cents, kRunnerCount + 1>& cents,
                                            const FieldTable<std::optional<BoardOdds>>& board,
                                            Cents payoff) {
    WagerInputs in;
    // The pool further down is left at its default wager and unit, so those defaults have to be
    // the same bet as a Daily Double at option 2. If either side moves, ExpectTheTab compares two
    // different bets.
    in.wager = WagerKind::kDailyDouble;
    in.unitOption = 2;
    // The division is done in double and narrowed once, giving the float nearest to the amount. A
    // Double has one earlier leg, so the second payoff is filler.
    in.payoffs = {static_cast<float>(static_cast<double>(payoff) / 100), 2.1f};
    in.compared = true;
    Race race;
    race.field = kRunnerCount;
    race.payoffs = {payoff};
    Pool pool;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        in.board[r] = board[r];
        race.board[r] = board[r];
        // Zero means no will pay and stays zero on both sides. The board odds are copied before
        // this line because a runner with odds and no will pay still counts in the board total.
        if (cents[r] == 0) continue;
        // The tab's side goes through the text and the entry rule, which holds a Double's will pay
        // to the dollar: 2460 cents become "24.60" and then 25. The race gets the untouched 2460
        // and has to arrive at the same dollars by itself.
        const std::string typed = FormatFixed2(static_cast<double>(cents[r]) / 100);
        in.willPays[r] = AcceptDailyDoubleWillPay(typed, WillPayEntry::kListed).value();
        pool.willPays[r] = cents[r];
    }
    race.pools = {pool};
    return {in, race};
}

void ExpectTheTab(const WagerInputs& in, const Race& input) {
    const WagerFigures tab = FiguresOf(in);
    const Expected<RaceFigures> race = FiguresOf(input);
    ASSERT_TRUE(race) << race.why();
    const PoolFigures& pool = race->pools.front();
    EXPECT_EQ(pool.totalPercentCaption, tab.totalPercentCaption);
    EXPECT_EQ(pool.totalPercent, tab.totalPercent);
    EXPECT_EQ(race->boardTotalCaption, tab.boardTotalCaption);
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const RunnerFigures& want = tab.runners[r];
        SCOPED_TRACE("runner " + std::to_string(r));
        // The race reports the will pay it used, not the one it was given. For $24.60 both sides
        // must say 2500 cents.
        EXPECT_EQ(pool.runners[r].willPay, std::llround(static_cast<double>(want.willPay) * 100));
        EXPECT_EQ(pool.runners[r].caption, want.caption);
        EXPECT_EQ(pool.runners[r].odds.has_value(), want.odds.has_value());
        if (want.odds) {
            EXPECT_EQ(*pool.runners[r].odds, *want.odds);
        }
        // Two different figures go by the name of chance. The pool runner's is matched with the
        // tab's chance, while the consensus runner's on the next line is matched with the tab's
        // share.
        EXPECT_EQ(pool.runners[r].chance, want.chance);
        EXPECT_EQ(race->runners[r].chance, want.share);
        EXPECT_EQ(race->runners[r].fairOdds, want.fairOdds);
        EXPECT_EQ(race->runners[r].edge, want.edge);
        EXPECT_EQ(race->runners[r].edgeCaption, want.edgeCaption);
        EXPECT_EQ(race->runners[r].overlay, want.overlay);
    }
}

class DoubleWithCents : public ::testing::TestWithParam<CentsDouble> {};

TEST_P(DoubleWithCents, IsTheTab) {
    std::array<Cents, kRunnerCount + 1> cents{};
    for (const auto& [runner, amount] : GetParam().willPays) cents[runner] = amount;
    FieldTable<std::optional<BoardOdds>> board;
    for (const auto& [runner, odds] : GetParam().board) board[runner] = odds;
    const auto [in, race] = DoubleBothWays(cents, board, 400);
    ExpectTheTab(in, race);
}

// Halves go to the even dollar: 24.50 and 12.50 fall to 24 and 12, while 23.50 and 11.50 rise to
// 24 and 12. In JustAboveTheLeast 3.01 and 3.49 become 3, and 3.50 becomes 4. An entry rule that
// rounded halves up would part from the race on these cases first.
INSTANTIATE_TEST_SUITE_P(
    Table, DoubleWithCents,
    ::testing::Values(
        // $24.60 is the tab's $25, in its share as in its odds: the edges are the tab's.
        CentsDouble{"SixtyCents",
                    {{1, 2460}, {2, 1000}, {3, 4000}},
                    {{1, Odds(5, 2)}, {2, Odds(3, 2)}, {3, Odds(9)}}},
        CentsDouble{"HalfToEvenDown", {{1, 2450}, {2, 1250}}, {{1, Odds(3)}, {2, Odds(1)}}},
        CentsDouble{"HalfToEvenUp", {{1, 2350}, {2, 1150}}, {{1, Odds(3)}, {2, Odds(1)}}},
        CentsDouble{"JustAboveTheLeast", {{1, 301}, {2, 349}, {3, 350}}, {{2, Odds(1, 2)}}},
        CentsDouble{"FourFigures",
                    {{1, 999'849}, {4, 1'499}, {14, 650}},
                    {{1, Odds(99)}, {4, Odds(7, 2)}, {14, Odds(6, 5)}}},
        CentsDouble{"WholeDollars", {{1, 2400}, {2, 1000}}, {{1, Odds(5, 2)}, {2, Odds(3, 2)}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Race, DoubleWithCentsIsTheTabOverASweep) {
    testing::Seeded random(83);
    for (int i = 0; i < 400; ++i) {
        std::array<Cents, kRunnerCount + 1> cents{};
        FieldTable<std::optional<BoardOdds>> board;
        for (std::size_t r = 1; r <= kRunnerCount; ++r) {
            // About one runner in four is left without a will pay, so gaps in the field are part
            // of the sweep. Amounts start at the least will pay, since anything lower but 0 would
            // be refused.
            if (!random.OneIn(4)) cents[r] = random.Spread(kLeastWillPay, 999'849);
            board[r] = testing::Board(random);
        }
        // Payoffs run from $2.10 to $30.00, which gives short odds as well as long ones from the
        // same spread of will pays.
        const Cents payoff = random.Between(kLeastPayoff, 3'000);
        const auto [in, race] = DoubleBothWays(cents, board, payoff);
        SCOPED_TRACE("case " + std::to_string(i));
        ExpectTheTab(in, race);
    }
}

// The same will pays in three pools of three wagers and units are one pool's opinion three
// times over: the consensus is that pool's shares.
TEST(Race, IdenticalPoolsGiveThatPool) {
    testing::Seeded random(78);
    for (int i = 0; i < 200; ++i) {
        Race race = testing::GeneratedRace(random);
        Pool pool = race.pools.front();
        // Whole dollars, which the Double holds as they are: the three pools are identical.
        for (Cents& willPay : pool.willPays) willPay -= willPay % 100;
        // The other generated pools are dropped, so the first calculation sees this pool alone and
        // can serve as the reference for the three.
        race.pools = {pool};
        const Expected<RaceFigures> one = FiguresOf(race);
        ASSERT_TRUE(one) << one.why();
        // A wager named twice is refused, so the generated first pool must be neither of these
        // two. The Pick-5 also needs four payoffs, which the generated race has to supply.
        for (const WagerKind kind : {WagerKind::kPick5, WagerKind::kDailyDouble}) {
            pool.wager = kind;
            pool.unit = WagerOf(kind).units.back();
            race.pools.push_back(pool);
        }
        const Expected<RaceFigures> three = FiguresOf(race);
        ASSERT_TRUE(three) << three.why();
        SCOPED_TRACE("race " + std::to_string(i));
        for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
            const ConsensusRunner& want = one->runners[r];
            const ConsensusRunner& got = three->runners[r];
            // The three pools hold the same will pays, so either all of them take part or none
            // does. With none there is no consensus to compare.
            if (three->consensusPools < 3) break;  // pools of one runner take no part
            ASSERT_EQ(got.chance.has_value(), want.chance.has_value());
            if (!want.chance) continue;
            // Averaging three equal shares and scaling them again passes through roundings that
            // one pool avoids, so the chances agree closely but not bit for bit. The tolerance is
            // relative, to suit small chances too.
            EXPECT_NEAR(*got.chance, *want.chance, 1e-12 * *want.chance) << "runner " << r;
            if (!want.edge) continue;
            const double percent = *want.edge * 100;
            // Near an exact half a last-bit difference decides the caption, for example +12% or
            // +13% at 12.5, so those runners are left out of the caption check.
            if (std::fabs(percent - std::floor(percent) - 0.5) < 1e-9) continue;
            EXPECT_EQ(got.edgeCaption, want.edgeCaption) << "runner " << r;
        }
    }
}

TEST(Race, ChancesAddUpToOne) {
    testing::Seeded random(79);
    for (int i = 0; i < 300; ++i) {
        const Race race = testing::GeneratedRace(random);
        const Expected<RaceFigures> figures = FiguresOf(race);
        ASSERT_TRUE(figures) << figures.why();
        double total = 0;
        for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
            const ConsensusRunner& runner = figures->runners[r];
            if (!runner.chance) continue;
            EXPECT_GT(*runner.chance, 0);
            EXPECT_LE(*runner.chance, 1);
            // Fair odds are the chance turned around: a chance of 0.25 gives 1 / 0.25 - 1 = 3. For
            // a lone runner with chance 1 the tolerance shrinks to 0, and the fair odds must be
            // exactly 0.
            EXPECT_NEAR(*runner.fairOdds, 1 / *runner.chance - 1, 1e-9 * *runner.fairOdds);
            total += *runner.chance;
        }
        // When no pool takes part no runner has a chance and the total stays 0, so the sum is
        // checked only if there is a consensus.
        if (figures->consensusPools > 0) {
            EXPECT_NEAR(total, 1, 1e-12) << "race " << i;
        }
    }
}

// Shares come from the will pays alone: the units, the earlier winners' payoffs, the reading,
// the target and the bet lines change no chance, edge or board total.
TEST(Race, UnitAndPayoffsChangeNothing) {
    testing::Seeded random(80);
    for (int i = 0; i < 200; ++i) {
        const Race race = testing::GeneratedRace(random);
        Race other = race;
        // Tripling and adding 17 cents changes any payoff and keeps it above the least: 210
        // becomes 647.
        for (Cents& payoff : other.payoffs) payoff = payoff * 3 + 17;
        for (Pool& pool : other.pools) {
            const std::span<const Cents> units = WagerOf(pool.wager).units;
            // The remainder keeps the index inside the list: with three units, number 3 wraps to
            // index 0. A wager with a single unit keeps the one it has.
            pool.unit =
                units[(static_cast<std::size_t>(UnitNumber(WagerOf(pool.wager), pool.unit))) %
                      units.size()];
        }
        other.reading = race.reading == OddsReading::kProjected ? OddsReading::kStraightParlay
                                                                : OddsReading::kProjected;
        // A race with a target loses it and one without gains 1.19, so the switch between adjusted
        // and unadjusted is crossed in one direction or the other.
        other.target = race.target ? std::nullopt : std::optional<double>(1.19);
        other.betLines = !race.betLines;
        const Expected<RaceFigures> a = FiguresOf(race);
        const Expected<RaceFigures> b = FiguresOf(other);
        ASSERT_TRUE(a && b) << a.why() << b.why();
        for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
            // Equality is exact here, unlike in the test of identical pools, because none of the
            // changed inputs may enter the arithmetic at all, not even in a way that cancels out.
            EXPECT_EQ(a->runners[r].chance, b->runners[r].chance);
            EXPECT_EQ(a->runners[r].edge, b->runners[r].edge);
            EXPECT_EQ(a->runners[r].edgeCaption, b->runners[r].edgeCaption);
        }
        EXPECT_EQ(a->boardTotalCaption, b->boardTotalCaption);
    }
}

// A runner with a will pay in one pool and none in another takes the floor share there; a
// runner with none anywhere has no chance.
TEST(Race, FloorShare) {
    Race race;
    race.field = 4;
    race.payoffs = {840, 620};
    race.pools = {PoolOf(WagerKind::kDailyDouble, 200, {{1, 1000}, {2, 1000}}),
                  PoolOf(WagerKind::kPick3, 100, {{1, 1000}, {2, 1000}, {3, 1000}})};
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures) << figures.why();
    // The consensus is the geometric mean of a runner's shares, scaled so that the field adds up
    // to 1. Runners 1 and 2 have 1/2 in the Double and 1/3 in the Pick-3. Runner 3 has 1/3 in the
    // Pick-3 and the floor in the Double, where a share of 0 would have wiped out its product.
    const double backed = std::sqrt(0.5 / 3);
    const double floored = std::sqrt(kFloorShare / 3);
    EXPECT_NEAR(*figures->runners[1].chance, backed / (2 * backed + floored), 1e-12);
    EXPECT_NEAR(*figures->runners[3].chance, floored / (2 * backed + floored), 1e-12);
    // Runner 4 has no will pay in either pool. The floor share is not handed to it, or every empty
    // number in the field would take a little of the total.
    EXPECT_FALSE(figures->runners[4].chance.has_value());
    EXPECT_EQ(figures->runners[4].edgeCaption, "-");
}

// A negative chance means that the runner must have no consensus. Real chances are above 0, so -1
// cannot be mistaken for one.
struct Expect {
    std::size_t runner;
    double chance;
    const char* edge;
};

struct WorkedRace {
    const char* name;
    int field;
    std::vector<Pool> pools;
    std::vector<std::pair<std::size_t, BoardOdds>> board;
    int consensusPools;
    std::vector<Expect> runners;
    const char* boardTotal;
};

void PrintTo(const WorkedRace& c, std::ostream* os) {
    *os << c.name;
}

class WorkedRaces : public ::testing::TestWithParam<WorkedRace> {};

TEST_P(WorkedRaces, ConsensusAndEdges) {
    const WorkedRace& c = GetParam();
    Race race;
    race.field = c.field;
    // Five payoffs are enough for the longest wager, so one list serves all the cases. Their
    // amounts have no bearing on chances or edges.
    race.payoffs = {1250, 430, 980, 2210, 660};
    race.pools = c.pools;
    for (const auto& [runner, odds] : c.board) race.board[runner] = odds;
    // For TwoPools, runner 1 has sqrt(4/7 x 1/4) = 0.378 and runners 2 and 3 have 0.267 each.
    // Divided by their sum, 0.912, these become 0.414 and twice 0.293. Runner 1's edge at 2-1 is
    // then 0.414 x 3 - 1, or +24%.
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures) << figures.why();
    EXPECT_EQ(figures->consensusPools, c.consensusPools);
    for (const Expect& want : c.runners) {
        const ConsensusRunner& got = figures->runners[want.runner];
        if (want.chance < 0) {  // no consensus of this runner
            EXPECT_FALSE(got.chance.has_value()) << "runner " << want.runner;
            EXPECT_FALSE(got.edge.has_value()) << "runner " << want.runner;
            EXPECT_EQ(got.edgeCaption, "-") << "runner " << want.runner;
            EXPECT_FALSE(got.overlay) << "runner " << want.runner;
            continue;
        }
        ASSERT_TRUE(got.chance.has_value()) << "runner " << want.runner;
        // The expected chances are written to six decimals, so half a unit in the sixth is the
        // tolerance. The floor cases, 0.484673 and 0.030653, hold for a floor share of 0.002;
        // another value would need them worked out again.
        EXPECT_NEAR(*got.chance, want.chance, 5e-7) << "runner " << want.runner;
        EXPECT_EQ(got.edgeCaption, want.edge) << "runner " << want.runner;
        // An overlay is read off the caption's sign. An edge of 0%, such as 0.25 x 4 - 1, is not
        // an overlay, and neither is the "-" of a runner without board odds.
        EXPECT_EQ(got.overlay, want.edge[0] == '+') << "runner " << want.runner;
    }
    // The board total is the sum of 1 / (odds + 1) over the runners with board odds, whether or
    // not they have a consensus. Odds of 1-1 and 3-1 give 0.75 even when no pool takes part.
    EXPECT_EQ(figures->boardTotalCaption, c.boardTotal);
}

// Worked by hand: shares 4/7, 2/7, 1/7 and 1/4, 1/4, 1/2 meet at sqrt(2) - 1 and twice
// (1 - 1/sqrt(2)) / 2; a Double and a Pick-3 with a runner the Double has not; a pool of one
// runner beside a full one; three pools of the longer wagers.
INSTANTIATE_TEST_SUITE_P(
    Hand, WorkedRaces,
    ::testing::Values(
        WorkedRace{"TwoPools",
                   3,
                   {PoolOf(WagerKind::kDailyDouble, 200, {{1, 1000}, {2, 2000}, {3, 4000}}),
                    PoolOf(WagerKind::kPick3, 100, {{1, 4000}, {2, 4000}, {3, 2000}})},
                   {{1, Odds(2)}, {2, Odds(5, 2)}, {3, Odds(2)}},
                   2,
                   {{1, 0.414214, "+24%"}, {2, 0.292893, "+3%"}, {3, 0.292893, "-12%"}},
                   "0.95"},
        WorkedRace{"AFloorShare",
                   3,
                   {PoolOf(WagerKind::kDailyDouble, 100, {{1, 1000}, {2, 1000}}),
                    PoolOf(WagerKind::kPick3, 50, {{1, 1000}, {2, 1000}, {3, 1000}})},
                   {{1, Odds(1)}, {3, Odds(30)}},
                   2,
                   {{1, 0.484673, "-3%"}, {2, 0.484673, "-"}, {3, 0.030653, "-5%"}},
                   "0.53"},
        WorkedRace{"APoolOfOneTakesNoPart",
                   2,
                   {PoolOf(WagerKind::kDailyDouble, 200, {{1, 1000}, {2, 3000}}),
                    PoolOf(WagerKind::kPick4, 50, {{2, 5000}})},
                   {{1, Odds(1, 5)}, {2, Odds(3)}},
                   1,
                   {{1, 0.75, "-10%"}, {2, 0.25, "0%"}},
                   "1.08"},
        // A pool missing a runner's row: its shares are of the runners read, so it takes no
        // part, though its runners would make it the favourite's opponent.
        WorkedRace{"APoolMissingARowTakesNoPart",
                   3,
                   {PoolOf(WagerKind::kDailyDouble, 200, {{1, 1000}, {2, 3000}, {3, 3000}}),
                    Partial(PoolOf(WagerKind::kPick3, 100, {{2, 1000}, {3, 2000}}))},
                   {{1, Odds(1)}, {2, Odds(3)}, {3, Odds(4)}},
                   1,
                   {{1, 0.6, "+20%"}, {2, 0.2, "-20%"}, {3, 0.2, "0%"}},
                   "0.95"},
        WorkedRace{"TwoPoolsMissingRowsLeaveNone",
                   3,
                   {Partial(PoolOf(WagerKind::kDailyDouble, 200, {{1, 1000}, {2, 3000}})),
                    Partial(PoolOf(WagerKind::kPick3, 100, {{2, 1000}, {3, 2000}}))},
                   {{1, Odds(1)}, {2, Odds(3)}},
                   0,
                   {{1, -1, "-"}, {2, -1, "-"}, {3, -1, "-"}},
                   "0.75"},
        WorkedRace{"TheOnlyPoolMissingARow",
                   2,
                   {Partial(PoolOf(WagerKind::kPick4, 50, {{2, 5000}}))},
                   {{1, Odds(1)}, {2, Odds(3)}},
                   0,
                   {{1, -1, "-"}, {2, -1, "-"}},
                   "0.75"},
        WorkedRace{
            "ThreeLongPools",
            4,
            {PoolOf(WagerKind::kPick4, 50, {{1, 12000}, {2, 24000}, {3, 36000}, {4, 72000}}),
             PoolOf(WagerKind::kPick5, 20, {{1, 150000}, {2, 150000}, {3, 300000}, {4, 600000}}),
             PoolOf(WagerKind::kPick6, 100, {{1, 1556610}, {2, 800000}, {3, 2400000}})},
            {{1, Odds(1)}, {2, Odds(2)}, {3, Odds(4)}, {4, Odds(9)}},
            3,
            {{1, 0.394610, "-21%"},
             {2, 0.391010, "+17%"},
             {3, 0.187978, "-6%"},
             {4, 0.026403, "-74%"}},
            "1.13"}),
    [](const auto& info) { return std::string(info.param.name); });

struct CaptionCase {
    WagerKind wager;
    Cents willPay;
    const char* caption;
};

class WillPayCaptions : public ::testing::TestWithParam<CaptionCase> {};

// To the cent, a Double's in whole dollars; past $9,999 with thousands grouped, as screens do.
TEST_P(WillPayCaptions, AsTheTableWritesThem) {
    const CaptionCase& c = GetParam();
    Race race;
    race.field = 24;
    race.payoffs = {420, 1000, 560, 330, 2120};
    race.pools = {PoolOf(c.wager, WagerOf(c.wager).defaultUnit, {{24, c.willPay}})};
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures) << figures.why();
    const PoolFigures& pool = figures->pools.front();
    EXPECT_EQ(pool.runners[24].willPayCaption, c.caption);
    // The one runner with a will pay gets the one runner's row, at index 2, although the field is
    // 24. Runners without figures take up no row.
    ASSERT_EQ(pool.table.size(), 4u);
    EXPECT_EQ(pool.table[2][0], "24");
    EXPECT_EQ(pool.table[2][1], c.caption);
}

// No naming function is given, so GoogleTest numbers these cases from 0. The Double rounds halves
// to the even dollar, $15,566.50 to 15,566 and $15,567.50 to 15,568, and shows cents only once the
// amount is grouped. $9999.00 is the last amount without a comma.
INSTANTIATE_TEST_SUITE_P(
    Amounts, WillPayCaptions,
    ::testing::Values(CaptionCase{WagerKind::kDailyDouble, 2400, "$24"},
                      CaptionCase{WagerKind::kDailyDouble, 999'900, "$9999"},
                      CaptionCase{WagerKind::kDailyDouble, 1'556'600, "$15,566.00"},
                      CaptionCase{WagerKind::kDailyDouble, 1'556'650, "$15,566.00"},
                      CaptionCase{WagerKind::kDailyDouble, 1'556'750, "$15,568.00"},
                      CaptionCase{WagerKind::kPick3, 2460, "$24.60"},
                      CaptionCase{WagerKind::kPick3, 999'900, "$9999.00"},
                      CaptionCase{WagerKind::kPick3, 999'901, "$9,999.01"},
                      CaptionCase{WagerKind::kPick4, 2460, "$24.60"},
                      CaptionCase{WagerKind::kPick5, 1'556'610, "$15,566.10"},
                      CaptionCase{WagerKind::kPick6, 99'999'999, "$999,999.99"}));

// Each pool reads the payoffs of its own earlier legs, the last ones given, oldest first.
TEST(Race, EachPoolTakesItsOwnLegs) {
    Race race;
    // The five payoffs all differ, so a pool that took the wrong leg or read them in the wrong
    // order would show another number in its heading.
    race.payoffs = {1000, 420, 880, 640, 2100};
    for (const Wager& wager : kWagers)
        race.pools.push_back(PoolOf(wager.kind, wager.defaultUnit, {{1, 5000}}));
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures) << figures.why();
    const std::vector<std::string> want{"leg 1 payoff 21.00", "leg 1 payoff 6.40",
                                        "leg 1 payoff 8.80", "leg 1 payoff 4.20",
                                        "leg 1 payoff 10.00"};
    for (std::size_t p = 0; p < kWagers.size(); ++p) {
        const std::vector<std::string>& heading = figures->pools[p].table.front();
        // A heading has two cells before its payoffs and then one for each earlier leg, so a wager
        // of n legs has n + 1 cells. For the Double, heading[2] is also the last cell.
        ASSERT_EQ(heading.size(), static_cast<std::size_t>(kWagers[p].legs + 1));
        EXPECT_EQ(heading[2], want[p]) << kWagers[p].name;
        EXPECT_EQ(heading.back(), "leg " + std::to_string(kWagers[p].legs - 1) + " payoff 21.00");
    }
    // The Pick-6 at $1: W2 = $50 x 2, over each earlier winner's payoff halved, oldest first.
    const double pick6 = 100.0 / (10.0 / 2) / (4.2 / 2) / (8.8 / 2) / (6.4 / 2) / (21.0 / 2) / 2;
    // Equality is exact, so the order of the divisions matters: another grouping can differ in the
    // last bit. The value is about 0.032, hence the caption 0.03.
    EXPECT_EQ(*figures->pools[4].runners[1].odds, pick6);
    EXPECT_EQ(figures->pools[4].runners[1].caption, "0.03");
}

// 24 runners at $999,999.99 in every pool at its smallest unit over the least payoffs, and the
// same at the least will pay over the largest payoffs: every figure finite, every caption a
// number.
TEST(Race, NothingOverflowsAtTheTop) {
    for (const bool top : {true, false}) {
        Race race;
        race.field = kMostRunners;
        // Large will pays are paired with small payoffs and small will pays with large ones. The
        // two rounds therefore reach the highest and the lowest odds that the accepted inputs
        // allow.
        race.payoffs.assign(kMostEarlierLegs, top ? kLeastPayoff : kMostPayoff);
        for (const Wager& wager : kWagers) {
            Pool pool;
            pool.wager = wager.kind;
            pool.unit = wager.units.front();
            for (std::size_t r = 1; r <= kMostRunners; ++r) {
                pool.willPays[r] = top ? kMostWillPay : kLeastWillPay;
            }
            race.pools.push_back(pool);
        }
        // Odd runners get 999-1, the top of the board's range, and even runners get 1-9: r % 2 * 8
        // is 8 or 0, which leaves a stake of 1 or 9.
        for (std::size_t r = 1; r <= kMostRunners; ++r)
            race.board[r] = Odds(r % 2 ? 999 : 1, 9 - r % 2 * 8);
        // The lowest target that is accepted. The adjusted odds are divided by it, so it stretches
        // them the most.
        race.target = 0.1;
        const Expected<RaceFigures> figures = FiguresOf(race);
        ASSERT_TRUE(figures) << figures.why();
        for (const PoolFigures& pool : figures->pools) {
            EXPECT_TRUE(std::isfinite(pool.totalPercent));
            for (std::size_t r = 1; r <= kMostRunners; ++r) {
                const PoolRunner& runner = pool.runners[r];
                if (runner.odds) {
                    EXPECT_TRUE(std::isfinite(*runner.odds));
                }
                // find_first_of looks for either letter, not for the word. "inf" and "nan" each
                // contain one of them, and the caption of a number contains neither.
                EXPECT_EQ(runner.caption.find_first_of("in"), std::string::npos) << runner.caption;
            }
        }
        for (std::size_t r = 1; r <= kMostRunners; ++r) {
            ASSERT_TRUE(figures->runners[r].chance.has_value());
            EXPECT_NEAR(*figures->runners[r].chance, 1.0 / kMostRunners, 1e-12);
        }
        EXPECT_EQ(figures->pools[4].runners[24].willPayCaption, top ? "$999,999.99" : "$3.00");
        // The Double holds whole dollars, the most of them in range at the top.
        EXPECT_EQ(figures->pools[0].runners[24].willPayCaption, top ? "$999,999.00" : "$3");
        // The nearest dollar to $999,999.99 is $1,000,000, over the limit. The amount itself must
        // stay within range, not just the caption.
        EXPECT_LE(figures->pools[0].runners[24].willPay, kMostWillPay);
    }
}

// 24 will pays alike give each runner 1/24 of the pool; at 26-1 its edge is 27/24 - 1, exactly
// 12.5%, which the double puts just below and the exact sum of 24 will pays decides:
// "+13%", a half away from zero.
TEST(Race, AnExactHalfOverAFieldOf24) {
    Race race;
    race.field = kMostRunners;
    race.payoffs = {990};
    Pool pool;
    // The amount does not matter as long as it is the same for all: equal will pays split the pool
    // into 24 equal shares.
    for (std::size_t r = 1; r <= kMostRunners; ++r) pool.willPays[r] = 1000;
    race.pools = {pool};
    race.board[7] = Odds(26);
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_TRUE(figures) << figures.why();
    EXPECT_EQ(figures->runners[7].edgeCaption, "+13%");
    EXPECT_TRUE(figures->runners[7].overlay);
}

struct HalfCase {
    const char* name;
    // The amounts are whole dollars, so a float holds them exactly and the Double's rounding
    // leaves them alone. The edge being tested is then exactly a half.
    std::vector<float> willPays;  // runners 1, 2, ... of a $2 Double
    std::size_t runner;
    std::int64_t against;
    std::int64_t stake;
    const char* edge;
};

void PrintTo(const HalfCase& c, std::ostream* os) {
    *os << c.name;
}

class ExactHalves : public ::testing::TestWithParam<HalfCase> {};

// Edges of exactly a half percent that the double puts just inside: the tab's comparison, the
// tab's figures and the race all round them away from zero, as the exact shares do.
TEST_P(ExactHalves, AreRoundedAwayFromZeroEverywhere) {
    const HalfCase& c = GetParam();
    WagerInputs in;
    in.compared = true;
    in.payoffs = {4.2f, 2.1f};
    std::array<double, kRunnerCount + 1> willPays{};
    // The vector counts from 0 and the tables from 1. The same amount goes to the plain comparison
    // and to the tab's inputs, and RaceOf takes it from there, so the three results come from one
    // source.
    for (std::size_t r = 1; r <= c.willPays.size(); ++r)
        willPays[r] = in.willPays[r] = c.willPays[r - 1];
    in.board[c.runner] = Odds(c.against, c.stake);
    const BoardFigures board = CompareWithBoard(willPays, in.board);
    const WagerFigures tab = FiguresOf(in);
    const Expected<RaceFigures> race = FiguresOf(RaceOf(in));
    ASSERT_TRUE(race) << race.why();
    EXPECT_EQ(board.edgeCaption[c.runner], c.edge);
    EXPECT_EQ(tab.runners[c.runner].edgeCaption, c.edge);
    EXPECT_EQ(race->runners[c.runner].edgeCaption, c.edge);
    // The double alone falls on the other side.
    EXPECT_NE(EdgeCaption(*race->runners[c.runner].edge), c.edge);
}

// TwoRunners: will pays of 200 and 120 give runner 1 a share of 120 / 320 = 0.375, and at 18-5 the
// edge is 0.375 x 4.6 - 1 = 72.5%, written +73%. NegativeHalf: runner 4's share is 1/28, so 17.5 /
// 28 - 1 = -37.5%, and away from zero that is -38%.
INSTANTIATE_TEST_SUITE_P(
    Found, ExactHalves,
    ::testing::Values(HalfCase{"TwoRunners", {200, 120}, 1, 18, 5, "+73%"},
                      HalfCase{"TwelveRunners",
                               {300, 400, 40, 150, 80, 20, 200, 30, 40, 200, 600, 60},
                               1,
                               58,
                               5,
                               "-78%"},
                      HalfCase{"FourRunners", {60, 30, 150, 100}, 2, 5, 4, "+13%"},
                      HalfCase{"NegativeHalf", {50, 60, 120, 600}, 4, 33, 2, "-38%"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusedCase {
    const char* name;
    // A plain function pointer, which a lambda converts to only if it captures nothing. The change
    // can therefore depend on nothing but the race it is given.
    void (*change)(Race&);
    const char* why;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class Refused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refused, WithTheReason) {
    Race race;
    race.field = 14;
    race.payoffs = {420, 1000, 560};
    race.pools = {PoolOf(WagerKind::kDailyDouble, 200, {{1, 2400}, {2, 3000}}),
                  PoolOf(WagerKind::kPick4, 50, {{1, 9000}, {2, 12000}})};
    race.board[1] = Odds(5, 2);
    // The race is shown to be accepted before the change, so the refusal afterwards is owed to
    // that one change. A base race that was already refused would make the cases meaningless.
    ASSERT_TRUE(FiguresOf(race));
    GetParam().change(race);
    const Expected<RaceFigures> figures = FiguresOf(race);
    ASSERT_FALSE(figures);
    // The whole text is compared, unlike the fragments used for typed amounts, so rewording a
    // refusal means changing its case here.
    EXPECT_EQ(figures.why(), GetParam().why);
}

// Some changes break more than one thing, and the text settles which is reported: with a field of
// 1, runner 2 is outside it in both pools and the Double, listed first, is named. Cutting the
// payoffs to 2 still suits the Double but not the Pick-4. The smallest Cents value has no positive
// counterpart, so its caption cannot be made by negating it. Changing board[1] through the arrow
// relies on the base race having odds there.
INSTANTIATE_TEST_SUITE_P(
    Inputs, Refused,
    ::testing::Values(
        RefusedCase{"NoField", [](Race& r) { r.field = 0; }, "the field of 0 is outside 1 to 24"},
        RefusedCase{"FieldOf25", [](Race& r) { r.field = 25; },
                    "the field of 25 is outside 1 to 24"},
        RefusedCase{"SixPayoffs", [](Race& r) { r.payoffs.assign(6, 500); },
                    "6 payoffs are more than the 5 earlier races a pool can have"},
        RefusedCase{"PayoffBelow210", [](Race& r) { r.payoffs[1] = 209; },
                    "the payoff $2.09 is outside $2.10 to $999,999.99"},
        RefusedCase{"PayoffAboveTheTop", [](Race& r) { r.payoffs[0] = 100'000'000; },
                    "the payoff $1,000,000.00 is outside $2.10 to $999,999.99"},
        RefusedCase{"NoPool", [](Race& r) { r.pools.clear(); }, "the race has no pool"},
        RefusedCase{"AWagerTwice", [](Race& r) { r.pools.push_back(r.pools.back()); },
                    "the Pick-4 is named twice"},
        RefusedCase{"NoSuchUnit", [](Race& r) { r.pools[0].unit = 50; },
                    "the Daily Double has no unit of $0.50"},
        RefusedCase{"LegsOutnumberThePayoffs", [](Race& r) { r.payoffs.resize(2); },
                    "the Pick-4 needs the payoffs of 3 earlier races, and 2 are given"},
        RefusedCase{"ARunnerOutsideTheField", [](Race& r) { r.field = 1; },
                    "runner 2 of the Daily Double is outside the field of 1"},
        RefusedCase{"AWillPayBelow3", [](Race& r) { r.pools[1].willPays[2] = 299; },
                    "runner 2's will pay in the Pick-4, $2.99, is outside $3.00 to $999,999.99"},
        RefusedCase{"AWillPayAboveTheTop", [](Race& r) { r.pools[1].willPays[2] = 100'000'000; },
                    "runner 2's will pay in the Pick-4, $1,000,000.00, is outside $3.00 to "
                    "$999,999.99"},
        RefusedCase{"ANegativeWillPay", [](Race& r) { r.pools[0].willPays[1] = -2400; },
                    "runner 1's will pay in the Daily Double, -$24.00, is outside $3.00 to "
                    "$999,999.99"},
        RefusedCase{"AScratchWithAWillPay", [](Race& r) { r.scratched[2] = true; },
                    "runner 2 is scratched and has a will pay in the Daily Double"},
        RefusedCase{"AScratchOutsideTheField", [](Race& r) { r.scratched[15] = true; },
                    "runner 15 is scratched outside the field of 14"},
        RefusedCase{"BoardOutsideTheField", [](Race& r) { r.board[15] = Odds(3); },
                    "runner 15's board odds are outside the field of 14"},
        RefusedCase{"BoardOddsOfNothing", [](Race& r) { r.board[1]->toOne = 0; },
                    "runner 1's board odds are outside 0 to 999-1"},
        RefusedCase{"TheLeastPayoffThereIs",
                    [](Race& r) { r.payoffs[0] = std::numeric_limits<Cents>::min(); },
                    "the payoff -$92,233,720,368,547,758.08 is outside $2.10 to $999,999.99"},
        RefusedCase{"NoSuchReading", [](Race& r) { r.reading = static_cast<OddsReading>(7); },
                    "the reading is neither projected nor straight parlay"},
        RefusedCase{"NoSuchWager", [](Race& r) { r.pools[0].wager = static_cast<WagerKind>(5); },
                    "a pool names no wager"},
        RefusedCase{"TargetAbove2", [](Race& r) { r.target = 2.5; },
                    "the target 2.50 is outside 0.10 to 2.00"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun
