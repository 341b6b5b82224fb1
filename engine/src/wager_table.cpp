/*
 * Computes the odds a will-pay implies, by the length of the wager, and writts units and amounts
 * of cents as text. The three formulas take the same arguments and give 0 for a will-pay under 3,
 * though they differ in how they round it before that test. Amounts stay in whole cents until they
 * are written or enter a formula.
 */
#include "tallyrun/wager_table.h"

#include <charconv>
#include <cmath>

#include "tallyrun/daily_double.h"
#include "tallyrun/number_text.h"
#include "tallyrun/pick3.h"

namespace tallyrun {

// Entry i must hold the kind whose value is i, so an entry out of order stops the build.
static_assert(
    [] {
        for (std::size_t i = 0; i < kWagers.size(); ++i) {
            if (static_cast<std::size_t>(kWagers[i].kind) != i) return false;
        }
        return true;
    }(),
    "the wager table is indexed by WagerKind");

// A 50-cent unit gives 4 and a $1 unit gives 2. The division is whole, and the unit must not be 0.
Cents TwoDollarFactor(Cents unit) {
    return Cents{200} / unit;
}

double DailyDoubleFormula(double willPay, Cents unit, std::span<const double> payoffs,
                          OddsReading reading) {
    // Held as the tab holds it: whole dollars, half to even.
    const double held = std::nearbyint(willPay);
    // Tested after rounding: 2.6 is held as 3 and goes on, while 2.5 is held as 2 and gives 0.
    if (held < 3) return 0;
    return DailyDoubleOdds(static_cast<std::int32_t>(held), unit, static_cast<float>(payoffs[0]),
                           reading);
}

double Pick3Formula(double willPay, Cents unit, std::span<const double> payoffs,
                    OddsReading reading) {
    // Narrowed to float but not rounded to dollars, so 2.6 gives 0 here. Two payoffs must be
    // present.
    const auto held = static_cast<float>(willPay);
    if (held < 3.0f) return 0;
    return Pick3Odds(held, static_cast<float>(TwoDollarFactor(unit)),
                     static_cast<float>(payoffs[0]), static_cast<float>(payoffs[1]), reading);
}

double LongPickFormula(double willPay, Cents unit, std::span<const double> payoffs,
                       OddsReading reading) {
    if (willPay < 3) return 0;
    double odds = willPay * static_cast<double>(TwoDollarFactor(unit));
    // A will-pay of 400 at 50 cents starts as 1600; payoffs of 8, 10 and 4 bring it to 400, 80 and
    // 40. Halved, that is 20, or 19 as a straight parlay.
    for (const double payoff : payoffs) odds = odds / (payoff / 2);
    odds = odds / 2;
    return reading == OddsReading::kStraightParlay ? odds - 1 : odds;
}

// Counts from 1, as FiguresOf expects of its unit option, which leaves 0 to mean no match.
int UnitNumber(const Wager& wager, Cents unit) {
    for (std::size_t i = 0; i < wager.units.size(); ++i) {
        if (wager.units[i] == unit) return static_cast<int>(i) + 1;
    }
    return 0;
}

std::string UnitCaption(const Wager& wager, Cents unit) {
    std::string caption = "$";
    if (unit >= 100) caption += WholeNumberText(unit / 100);
    // Whole dollars get no decimals, and under a dollar no leading zero: 50 begins "$.50".
    if (unit % 100 != 0) {
        caption += '.';
        caption += static_cast<char>('0' + unit % 100 / 10);
        caption += static_cast<char>('0' + unit % 10);
    }
    return caption + " " + std::string(wager.unitWord);
}

std::string GroupedDollars(Cents cents) {
    // The magnitude unsigned, so that no amount overflows on the way.
    const std::uint64_t magnitude = cents < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(cents)
                                              : static_cast<std::uint64_t>(cents);
    std::array<char, 24> buffer{};
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude / 100);
    const std::string_view digits(buffer.data(), static_cast<std::size_t>(end.ptr - buffer.data()));
    std::string grouped = cents < 0 ? "-$" : "$";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where the digits left are a multiple of three, as before the 2 and the 5
        // of 1234567; i > 0 keeps one from leading "123".
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    grouped += '.';
    grouped += static_cast<char>('0' + magnitude % 100 / 10);
    grouped += static_cast<char>('0' + magnitude % 10);
    return grouped;
}

std::string MoneyText(Cents cents) {
    // Exactly $9,999.00 still goes to FormatFixed2; one cent more is grouped, as "$9,999.01".
    if (cents > 999'900) return GroupedDollars(cents);
    return "$" + FormatFixed2(static_cast<double>(cents) / 100);
}

}  // namespace tallyrun
