// Projection cost with a display that keeps every caption, as the window's labels do; and a
// whole race worked out from its values.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"
#include "tallyrun/race.h"
#include "tallyrun/screen_list.h"

namespace {

using namespace tallyrun;

// Assigning into strings that live as long as the display lets later passes reuse their capacity,
// so the timed loops mostly measure formatting and copying rather than allocation. Both boxes are
// plain fields, set once before timing.
class StoringDisplay final : public BookDisplay {
public:
    bool adjust = false;
    bool textOdds = false;
    // Indexed directly by runner number, so entry 0 stays empty and ShowProjOdds, which checks no
    // bounds, needs a runner of at most 14.
    std::array<std::string, kRunnerCount + 1> odds;
    std::string total, total2;

    bool AdjustPercentChecked() const override { return adjust; }
    bool TextOddsChecked() const override { return textOdds; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override { odds[runner] = text; }
    void ShowTotalPercent(std::string_view text) override { total = text; }
    void ShowTotalPercent2(std::string_view text) override { total2 = text; }
};

// Will pays run from 57 for runner 1 to 538 for runner 14, inside the 3..9999 that the state
// allows. At the $2 unit runner 1 projects to (57 - 2) / 6.2 - 1, about 7.87, so every runner has
// odds above 0 and gets a caption.
DailyDoubleState FullDailyDouble() {
    DailyDoubleState state;
    state.DDWagerUnit = 2;
    state.DDLeg1WinPay = 6.2f;
    state.DDPercentTarget = 1.19f;
    for (std::int16_t i = 1; i <= kRunnerCount; ++i) state.DDWillPay[i] = 20 + 37 * i;
    return state;
}

// Will pays run from 45.5 to 637 in steps of 45.5, all exact in single precision.
Pick3State FullPick3() {
    Pick3State state;
    state.P3WagerUnit = 1;
    state.P3Leg1WinPay = 5;
    state.P3Leg2WinPay = 8.4f;
    state.P3PercentTarget = 1.19f;
    for (std::int16_t i = 1; i <= kRunnerCount; ++i) state.P3WillPay[i] = 45.5f * i;
    return state;
}

// The positions must match the order in which Cases lists its arguments; the third, the runner, is
// read by each benchmark itself.
void Configure(StoringDisplay& display, const benchmark::State& state) {
    display.adjust = state.range(0) != 0;
    display.textOdds = state.range(1) != 0;
}

void BM_ProjectDailyDouble(benchmark::State& state) {
    DailyDoubleState dd = FullDailyDouble();
    StoringDisplay display;
    Configure(display, state);
    const auto runner = static_cast<std::int16_t>(state.range(2));
    // A pass for one runner still settles the book over all 14, so without this the runner-5 case
    // would time a book with a single entry.
    ProjectDailyDouble(dd, display, 0);  // every runner in the book, as in the window
    for (auto _ : state) {
        ProjectDailyDouble(dd, display, runner);
        benchmark::DoNotOptimize(display.total2.data());
    }
}

void BM_ProjectPick3(benchmark::State& state) {
    Pick3State p3 = FullPick3();
    StoringDisplay display;
    Configure(display, state);
    const auto runner = static_cast<std::int16_t>(state.range(2));
    ProjectPick3(p3, display, 0);
    for (auto _ : state) {
        ProjectPick3(p3, display, runner);
        benchmark::DoNotOptimize(display.total2.data());
    }
}

// Arguments: adjust box, bet-line box, runner (0 = all 14).
void Cases(benchmark::internal::Benchmark* b) {
    b->ArgNames({"adjust", "betline", "runner"});
    for (const int adjust : {0, 1}) {
        for (const int betLine : {0, 1}) {
            b->Args({adjust, betLine, 0});
        }
    }
    // Set against {0, 0, 0}, this shows what projecting the other 13 runners costs, as both settle
    // the whole book.
    b->Args({0, 0, 5});
}

BENCHMARK(BM_ProjectDailyDouble)->Apply(Cases);
BENCHMARK(BM_ProjectPick3)->Apply(Cases);

}  // namespace

namespace {

// The will-pays screen of a big race day, already read: 24 runners, the Double, the Pick-3 to
// Pick-6 with their usual units, five earlier winners, and the board for every runner.
tallyrun::Race FullRace() {
    using namespace tallyrun;
    Race race;
    race.field = kMostRunners;
    race.payoffs = {1240, 580, 3320, 910, 760};
    // Cents, matched to kWagers by position, so each row there needs an entry here.
    const std::array<Cents, 5> units{200, 100, 50, 20, 100};
    for (std::size_t p = 0; p < kWagers.size(); ++p) {
        Pool pool;
        pool.wager = kWagers[p].kind;
        pool.unit = units[p];
        for (std::size_t r = 1; r <= kMostRunners; ++r) {
            // Longer wagers pay more; every fifth runner of the Pick-6 is unbacked.
            if (p == 4 && r % 5 == 0) continue;
            // The first factor grows with the square of the runner, the second with that of the
            // wager's position: runner 1 of the first pool gets 1211 cents, runner 24 of the fifth
            // 180036 x 113 = 20344068.
            pool.willPays[r] =
                static_cast<Cents>(900 + 311 * r * r) * (1 + 7 * static_cast<Cents>(p * p));
        }
        race.pools.push_back(pool);
    }
    for (std::size_t r = 1; r <= kMostRunners; ++r) {
        BoardOdds odds;
        // An odd runner gets an odd number against a stake of 2, an even one a stake of 1, so the
        // fractions are in lowest terms as BoardOdds requires: runner 1 is 3-2, runner 2 is 4-1.
        odds.against = static_cast<std::int64_t>(2 + r);
        odds.stake = 1 + static_cast<std::int64_t>(r % 2);
        odds.toOne = static_cast<double>(odds.against) / static_cast<double>(odds.stake);
        race.board[r] = odds;
    }
    return race;
}

// Arguments: rescaled, bet lines.
void BM_WorkOutRace(benchmark::State& state) {
    tallyrun::Race race = FullRace();
    if (state.range(0) != 0) race.target = 1.19;
    race.betLines = state.range(1) != 0;
    // Tried once before timing, because the loop does not look at the outcome and would otherwise
    // time a quick refusal. Despite its name, refused tests true when the figures were worked out.
    if (const auto refused = tallyrun::FiguresOf(race); !refused) {
        state.SkipWithError(refused.why().c_str());
        return;
    }
    for (auto _ : state) {
        const auto figures = tallyrun::FiguresOf(race);
        benchmark::DoNotOptimize(figures.has_value());
    }
}

BENCHMARK(BM_WorkOutRace)
    ->ArgNames({"adjust", "betline"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

// A pasted will-pays screen of 24 runners and five pools, six-figure amounts with commas and a
// board column: read, then worked out against the board.
std::string FullScreen() {
    std::string text = "Race 9 Will Pays\n#\t$2 DBL\t$1 PK3\t$0.50 PK4\t$0.20 PK5\t$1 PK6\tBoard\n";
    for (int r = 1; r <= tallyrun::kMostRunners; ++r) {
        const std::string n = std::to_string(r);
        // Runner 1 reads $13.40, $51.00, $1,117.10, $11,229.60, $130,000.00 and 2-1. The offsets
        // 100 and 200 keep three digits after each comma up to runner 24.
        text += n + "\t$" + std::to_string(10 + r * 3) + ".40\t$" + std::to_string(40 + r * 11) +
                ".00\t$" + std::to_string(1 + r / 4) + "," + std::to_string(100 + r * 17) +
                ".10\t$" + std::to_string(10 + r) + "," + std::to_string(200 + r * 29) + ".60\t$" +
                std::to_string(100 + r * 30) + ",000.00\t" + std::to_string(r + 1) + "-1\n";
    }
    return text;
}

void BM_ReadAndWorkOutScreen(benchmark::State& state) {
    const std::string text = FullScreen();
    // Both returns must have the same type, so a screen that cannot be read passes its reason on
    // as a refused RaceFigures. The payoffs are supplied here because the screen's text holds
    // none.
    const auto work = [&text] {
        const auto screen = tallyrun::ReadScreen(text, tallyrun::kMostRunners);
        if (!screen) return tallyrun::Expected<tallyrun::RaceFigures>::Refused(screen.why());
        tallyrun::Race race;
        race.field = tallyrun::kMostRunners;
        race.payoffs = {840, 1220, 560, 2310, 4100};
        race.board = screen->board;
        for (const auto& pool : screen->pools) {
            race.pools.push_back({pool.wager, pool.unit, pool.willPays});
        }
        return tallyrun::FiguresOf(race);
    };
    // The count matters as well: a heading that was not recognised could drop a pool and make the
    // timed work smaller without any refusal.
    if (const auto refused = work(); !refused || refused->pools.size() != 5) {
        state.SkipWithError(refused ? "not five pools" : refused.why().c_str());
        return;
    }
    for (auto _ : state) {
        const auto figures = work();
        benchmark::DoNotOptimize(figures.has_value());
    }
}

BENCHMARK(BM_ReadAndWorkOutScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
