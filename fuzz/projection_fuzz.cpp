// Any sequence of states that keeps the window's invariants, projected for any runner in either
// reading: no sanitizer report, the percent total is the sum of the chances of the odds above 0,
// and a rescaled book whose adjusted odds are all above 0 adds up to its target.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "tallyrun/daily_double.h"
#include "tallyrun/number_text.h"
#include "tallyrun/pick3.h"

namespace {

using namespace tallyrun;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// Takes the window's place: the fuzz loop sets the two check boxes through its fields, and the
// last totals shown are kept for CheckBook to compare.
class CheckingDisplay final : public BookDisplay {
public:
    bool adjust = false;
    bool textOdds = false;
    std::string total;
    std::string total2;

    bool AdjustPercentChecked() const override { return adjust; }
    bool TextOddsChecked() const override { return textOdds; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override {
        Require(runner >= 1 && runner <= kRunnerCount && !text.empty());
    }
    void ShowTotalPercent(std::string_view text) override { total = text; }
    void ShowTotalPercent2(std::string_view text) override { total2 = text; }
};

// The top of the range is the largest float, so the projections also run at extreme magnitudes.
float Payoff(FuzzedDataProvider& in) {
    return in.ConsumeFloatingPointInRange<float>(2.1f, std::numeric_limits<float>::max());
}

// Works the totals out again from the projected odds and compares them with both the state's
// numbers and the texts shown.
void CheckBook(const OddsTable& odds, float target, double total, double total2,
               const CheckingDisplay& display) {
    double sum = 0;
    bool allAdjustedAboveZero = true;
    for (int i = 1; i <= kRunnerCount; ++i) {
        if (odds[i] > 0.0f) sum += OddsToChance(odds[i]);
    }
    // Exact equality holds only if the projection adds the same chances in the same runner order,
    // as a floating-point sum can change with its order.
    Require(sum == total);
    Require(display.total == FormatFixed2(total));
    Require(display.total2 == FormatFixed2(total2));
    if (!display.adjust) {
        Require(total2 == 0);
        return;
    }
    for (int i = 1; i <= kRunnerCount; ++i) {
        if (!(odds[i] > 0.0f)) continue;
        const double chance = OddsToChance(odds[i]);
        // A chance of 0.25 in a book of 1.25 with target 1 becomes 0.25 / 1.25 = 0.2, so odds of 1
        // / 0.2 - 1 = 4. A lone chance of 0.8 is scaled up to 1 and gets odds of 0, which rules
        // out the check below.
        const auto adjusted = static_cast<float>(1.0 / (chance / (total * (1.0f / target))) - 1.0);
        allAdjustedAboveZero = allAdjustedAboveZero && adjusted > 0.0f;
    }
    // The tolerance is needed because adjusted odds are rounded to single precision before their
    // chances are added.
    if (sum > 0 && allAdjustedAboveZero) Require(std::fabs(total2 - target) <= 1e-5);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    DailyDoubleState dd;
    // The states must meet the window's invariants before the first projection, since a step
    // changes at most one field and both wagers are projected every time.
    dd.DDWagerUnit = 2;
    dd.DDLeg1WinPay = 2.1f;
    dd.DDPercentTarget = 1;
    Pick3State p3;
    p3.P3WagerUnit = 2;
    p3.P3Leg1WinPay = p3.P3Leg2WinPay = 2.1f;
    p3.P3PercentTarget = 1;
    CheckingDisplay display;
    OddsReading reading = OddsReading::kProjected;

    // Each pass consumes bytes, so the loop ends. If they run out within a pass, the provider
    // gives the least value of a range, which still keeps the invariants.
    while (in.remaining_bytes() > 0) {
        // -1 is drawn on purpose to reach the out-of-range path; 0 counts as in range below.
        const auto runner = in.ConsumeIntegralInRange<std::int16_t>(-1, 15);
        const auto r = static_cast<std::size_t>(in.ConsumeIntegralInRange<int>(1, kRunnerCount));
        // One drawn bit with a different meaning in each case: no will pay, which unit, which leg,
        // a check box or the reading.
        const bool none = in.ConsumeBool();
        switch (in.ConsumeIntegralInRange<int>(0, 10)) {
            case 0:
                // A will pay is either 0 or within 3 to 9999, never between 0 and 3.
                dd.DDWillPay[r] = none ? 0 : in.ConsumeIntegralInRange<std::int16_t>(3, 9999);
                break;
            case 1:
                p3.P3WillPay[r] = none ? 0 : in.ConsumeFloatingPointInRange<float>(3, 9999);
                break;
            case 2:
                dd.DDWagerUnit = none ? 1 : 2;
                break;
            case 3:
                // The runner number doubles as the choice of unit: 1 gives 0.5, 2 gives 1, 3 gives
                // 2 and 4 wraps round to 0.2.
                p3.P3WagerUnit = std::array{0.2f, 0.5f, 1.0f, 2.0f}[r % 4];
                break;
            case 4:
                dd.DDLeg1WinPay = Payoff(in);
                break;
            case 5:
                (none ? p3.P3Leg1WinPay : p3.P3Leg2WinPay) = Payoff(in);
                break;
            case 6:
                dd.DDPercentTarget = in.ConsumeFloatingPointInRange<float>(0.1f, 2.0f);
                break;
            case 7:
                p3.P3PercentTarget = in.ConsumeFloatingPointInRange<float>(0.1f, 2.0f);
                break;
            case 8:
                display.adjust = none;
                break;
            case 9:
                display.textOdds = none;
                break;
            default:
                reading = none ? OddsReading::kStraightParlay : OddsReading::kProjected;
                break;
        }

        const bool inRange = runner >= 0 && runner <= kRunnerCount;
        // Copied before the call, because the projection writes its total into the same state.
        const double ddTotal = dd.DDTotalPercent;
        ProjectDailyDouble(dd, display, runner, reading);
        if (inRange) {
            CheckBook(dd.DDProjOdds, dd.DDPercentTarget, dd.DDTotalPercent, dd.DDTotalPercent2,
                      display);
        }
        Require(inRange || dd.DDTotalPercent == ddTotal);  // out of range: nothing changes
        const double p3Total = p3.P3TotalPercent;
        ProjectPick3(p3, display, runner, reading);
        if (inRange) {
            CheckBook(p3.P3ProjOdds, p3.P3PercentTarget, p3.P3TotalPercent, p3.P3TotalPercent2,
                      display);
        }
        Require(inRange || p3.P3TotalPercent == p3Total);
    }
    return 0;
}
