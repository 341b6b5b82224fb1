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

// Whether a wager tab's box takes the typed will pay: blank, or a number in the bars' range.
bool IsTaken(const TypedWillPay& read, WillPayEntry entry) {
    return read.read == TypedWillPay::Read::kBlank || read.read == TypedWillPay::Read::kScratch ||
           (read.read == TypedWillPay::Read::kNumber && IsAcceptedWillPay(read.value, entry));
}

// Hundredths of the typed number as a whole count, rounded half away from zero on its decimal
// digits; an infinity from ten billion on.
double HundredthsAsTyped(const LeadingNumber& span) {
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
    const auto value = static_cast<double>(cents);
    return span.negative ? -value : value;
}

// The typed number kept to the cent.
double CentsAsTyped(const LeadingNumber& span) {
    return HundredthsAsTyped(span) / 100.0;
}

}  // namespace

TypedWillPay ReadTypedWillPay(std::string_view typed) {
    TypedWillPay result;
    const LeadingNumber first = ScanLeadingNumber(typed);
    if (first.begin == typed.size()) return result;  // empty or blank: no will pay
    const std::string_view word = detail::Trimmed(typed);
    if (word == "-") return result;  // the screens' none
    if (detail::IsScratch(word)) {
        result.read = TypedWillPay::Read::kScratch;
        return result;
    }
    if (typed[first.begin] == '$') typed.remove_prefix(first.begin + 1);
    const LeadingNumber number = ScanLeadingNumber(typed);
    if (!number.HasDigits()) {
        result.read = TypedWillPay::Read::kNoNumber;
        return result;
    }
    if (RunsOn(typed, number)) {
        result.read = TypedWillPay::Read::kMistyped;
        return result;
    }
    result.read = TypedWillPay::Read::kNumber;
    result.value = ValueOf(number);
    // Counted digit by digit only where that is short: a zero is none, past 10^8 an infinity.
    const double magnitude = std::fabs(result.value);
    if (magnitude > 1e8) {
        result.cents = std::copysign(std::numeric_limits<double>::infinity(), result.value);
    } else if (magnitude > 0) {
        result.cents = HundredthsAsTyped(number);
    }
    return result;
}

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
    const TypedWillPay read = ReadTypedWillPay(TypedAsPasted(typed));
    if (!IsTaken(read, entry)) return std::nullopt;
    return RoundToPosition(read.value);  // the double is rounded: 3.4999999 is 3
}

std::optional<float> AcceptPick3WillPay(std::string_view typed, WillPayEntry entry) {
    const TypedWillPay read = ReadTypedWillPay(TypedAsPasted(typed));
    if (!IsTaken(read, entry)) return std::nullopt;
    // Rounding to the cent can reach 9999 ("9998.996") but never leaves the scroll bar's range.
    return static_cast<float>(std::fmin(read.cents / 100, kWillPayCeiling));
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
