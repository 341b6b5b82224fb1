// Projection cost with a display that keeps every caption, as the window's labels do.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"

namespace {

using namespace tallyrun;

class StoringDisplay final : public BookDisplay {
public:
    bool adjust = false;
    bool textOdds = false;
    std::array<std::string, kRunnerCount + 1> odds;
    std::string total, total2;

    bool AdjustPercentChecked() const override { return adjust; }
    bool TextOddsChecked() const override { return textOdds; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override { odds[runner] = text; }
    void ShowTotalPercent(std::string_view text) override { total = text; }
    void ShowTotalPercent2(std::string_view text) override { total2 = text; }
};

DailyDoubleState FullDailyDouble() {
    DailyDoubleState state;
    state.DDWagerUnit = 2;
    state.DDLeg1WinPay = 6.2f;
    state.DDPercentTarget = 1.19f;
    for (std::int16_t i = 1; i <= kRunnerCount; ++i) state.DDWillPay[i] = 20 + 37 * i;
    return state;
}

Pick3State FullPick3() {
    Pick3State state;
    state.P3WagerUnit = 1;
    state.P3Leg1WinPay = 5;
    state.P3Leg2WinPay = 8.4f;
    state.P3PercentTarget = 1.19f;
    for (std::int16_t i = 1; i <= kRunnerCount; ++i) state.P3WillPay[i] = 45.5f * i;
    return state;
}

void Configure(StoringDisplay& display, const benchmark::State& state) {
    display.adjust = state.range(0) != 0;
    display.textOdds = state.range(1) != 0;
}

void BM_ProjectDailyDouble(benchmark::State& state) {
    DailyDoubleState dd = FullDailyDouble();
    StoringDisplay display;
    Configure(display, state);
    const auto runner = static_cast<std::int16_t>(state.range(2));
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
    b->Args({0, 0, 5});
}

BENCHMARK(BM_ProjectDailyDouble)->Apply(Cases);
BENCHMARK(BM_ProjectPick3)->Apply(Cases);

}  // namespace
