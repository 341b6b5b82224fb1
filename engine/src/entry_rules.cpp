#include "tallyrun/entry_rules.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "list_text.h"
#include "tallyrun/number_text.h"
#include "tallyrun/wager_table.h"

namespace tallyrun {
namespace {

// The number runs on into a comma or a second point and a digit: "6,20", "5.607.4".
bool RunsOn(std::string_view text, const LeadingNumber& number) {
    if (!number.HasDigits() || number.end + 1 >= text.size()) return false;
    const char next = text[number.end];
    return (next == ',' || next == '.') && IsDigit(text[number.end + 1]);
}

// A typed will pay, as the readers see it (TypedAsPasted): its "$" read past, its number and
// whether the window refuses it.
struct TypedWillPay {
    bool refused = false;
    double value = 0;
    LeadingNumber number;  // in the text after the "$"
};

TypedWillPay ReadTypedWillPay(std::string_view typed, WillPayEntry entry) {
    TypedWillPay result;
    const LeadingNumber first = ScanLeadingNumber(typed);
    if (first.begin == typed.size()) return result;  // empty or blank: clears the will pay
    if (typed[first.begin] == '$') typed.remove_prefix(first.begin + 1);
    result.number = ScanLeadingNumber(typed);
    result.value = ValueOf(result.number);
    result.refused = !result.number.HasDigits() || RunsOn(typed, result.number) ||
                     !IsAcceptedWillPay(result.value, entry);
    return result;
}

// Hundredths of the typed number, rounded half away from zero on its decimal digits.
double CentsAsTyped(const LeadingNumber& span) {
    const std::string digits = std::string(span.whole) + std::string(span.fraction);
    // Digits before the point of value * 100.
    const long long point = static_cast<long long>(span.whole.size()) + span.exponent + 2;
    std::int64_t cents = 0;
    for (long long i = 0; i < point; ++i) {
        const char d =
            i < static_cast<long long>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
        cents = cents * 10 + (d - '0');
        if (cents > 10'000'000'000LL) return std::numeric_limits<double>::infinity();
    }
    const bool roundUp = point >= 0 && point < static_cast<long long>(digits.size()) &&
                         digits[static_cast<std::size_t>(point)] >= '5';
    if (roundUp) ++cents;
    const double value = static_cast<double>(cents) / 100.0;
    return span.negative ? -value : value;
}

}  // namespace

std::string TypedAsPasted(std::string_view typed) {
    return detail::Cleaned(typed);
}

bool IsAcceptedWillPay(double value, WillPayEntry entry) {
    // Not finite fails one test or the other; 9999 itself is refused typed though the bar
    // reaches it.
    const bool belowTop =
        entry == WillPayEntry::kTyped ? value < kWillPayCeiling : value <= kWillPayCeiling;
    return (value >= 3 || value == 0) && belowTop;
}

bool IsAcceptedPayoff(double value) {
    return value >= 2.1 && value <= std::numeric_limits<float>::max();
}

bool IsAcceptedTarget(double value) {
    return value >= 0.1 && value <= 2;
}

std::int16_t RoundToPosition(double value) {
    return static_cast<std::int16_t>(std::nearbyint(value));  // the default mode: half to even
}

bool IsMistypedNumber(std::string_view text) {
    return RunsOn(text, ScanLeadingNumber(text));
}

std::optional<std::int16_t> AcceptDailyDoubleWillPay(std::string_view typed, WillPayEntry entry) {
    const std::string text = TypedAsPasted(typed);
    const TypedWillPay read = ReadTypedWillPay(text, entry);
    if (read.refused) return std::nullopt;
    return RoundToPosition(read.value);  // the double is rounded: 3.4999999 is 3
}

std::optional<float> AcceptPick3WillPay(std::string_view typed, WillPayEntry entry) {
    const std::string text = TypedAsPasted(typed);
    const TypedWillPay read = ReadTypedWillPay(text, entry);
    if (read.refused) return std::nullopt;
    if (read.value == 0) return 0.0f;
    const double cents = CentsAsTyped(read.number);
    // Rounding to the cent can reach 9999 ("9998.996") but never leaves the scroll bar's range.
    return static_cast<float>(std::fmin(cents, kWillPayCeiling));
}

std::optional<double> AcceptPayoff(std::string_view text) {
    const std::string cleaned = TypedAsPasted(text);
    const std::string_view typed = cleaned;
    if (IsMistypedNumber(typed)) return std::nullopt;
    const LeadingNumber number = ScanLeadingNumber(typed);
    const double value = ValueOf(number);
    if (!IsAcceptedPayoff(value)) return std::nullopt;
    // From a hundred million dollars on, a single holds no cents to keep.
    return value < 1e8 ? CentsAsTyped(number) : value;
}

std::optional<double> AcceptTarget(std::string_view text) {
    const std::string cleaned = TypedAsPasted(text);
    const std::string_view typed = cleaned;
    if (IsMistypedNumber(typed)) return std::nullopt;
    const double value = ParseLeadingNumber(typed);
    if (!IsAcceptedTarget(value)) return std::nullopt;
    return value;
}

std::optional<int> UnitOption(WagerKind wager, double dollars) {
    if (wager == WagerKind::kDailyDouble) {
        for (std::size_t i = 0; i < kDailyDoubleUnits.size(); ++i) {
            if (dollars == kDailyDoubleUnits[i]) return static_cast<int>(i) + 1;
        }
    } else if (wager == WagerKind::kPick3) {
        for (std::size_t i = 0; i < kPick3Units.size(); ++i) {
            if (static_cast<float>(dollars) == kPick3Units[i]) return static_cast<int>(i) + 1;
        }
    } else {
        // The wagers without a tab: their units in cents, as the table lists them.
        const Wager& row = WagerOf(wager);
        for (std::size_t i = 0; i < row.units.size(); ++i) {
            if (dollars == static_cast<double>(row.units[i]) / 100) return static_cast<int>(i) + 1;
        }
    }
    return std::nullopt;
}

std::int16_t StepFromCents(float willPay, std::int16_t position) {
    const float below = std::floor(willPay);
    if (below == willPay) return position;  // whole dollars step as the bar does
    if (std::abs(position - RoundToPosition(willPay)) != 1) return position;
    return static_cast<std::int16_t>(position > willPay ? below + 1 : below);
}

}  // namespace tallyrun
