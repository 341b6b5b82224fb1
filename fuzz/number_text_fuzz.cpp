// Any bytes as typed text: every number text the engine writes of what it read reads back
// to the same value, rounded as the text promises, and bet lines are always one of theirs.
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"

namespace {

using namespace tallyrun;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

// value rounded to `digits` significant digits, the reference the plain texts must meet.
double Rounded(double value, int digits) {
    std::array<char, 64> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, digits - 1);
    double rounded = 0;
    std::from_chars(buf.data(), end.ptr, rounded);
    return rounded;
}

bool IsFixed2(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    const auto point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() != point + 3) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

void CheckBetLine(float odds) {
    static constexpr std::array<std::string_view, 18> kBands{
        "9-2 ", "4-1 ", "7-2 ", "3-1 ", "5-2 ", "2-1 ", "9-5 ", "8-5 ", "3-2 ",
        "7-5 ", "6-5 ", "1-1 ", "4-5 ", "3-5 ", "1-2 ", "2-5 ", "1-5 ", "1-10"};
    const std::string line = OddsToBetLine(odds);
    if (odds < 5.0f) {
        bool known = false;
        for (const auto band : kBands) known = known || line == band;
        Require(known);
        return;
    }
    constexpr std::string_view kSuffix = "-1 odds";
    Require(line.size() > kSuffix.size() && line.ends_with(kSuffix));
    const std::string_view whole(line.data(), line.size() - kSuffix.size());
    for (const char c : whole) Require(c >= '0' && c <= '9');
    Require(ParseLeadingNumber(whole) == Rounded(std::floor(odds), 7));
}

// Every box reads a number as ParseLeadingNumber does, once the text is cleaned as a pasted one
// is: a typed Pick-3 will pay is that number, past its "$", to the cent.
void CheckTypedPick3(std::string_view typed) {
    const std::optional<float> willPay = AcceptPick3WillPay(typed);
    if (!willPay || *willPay == 0) return;
    const std::string cleaned = TypedAsPasted(typed);
    std::string_view text = cleaned;
    const LeadingNumber first = ScanLeadingNumber(text);
    if (first.begin < text.size() && text[first.begin] == '$') text.remove_prefix(first.begin + 1);
    const double value = ParseLeadingNumber(text);
    Require(std::fabs(*willPay - value) <= 0.005 + 0.001);  // a cent's half, and the single's step
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckTypedPick3(text);
    const double value = ParseLeadingNumber(text);
    Require(!std::isnan(value));
    if (!std::isfinite(value)) return 0;

    Require(ParseLeadingNumber(PlainNumberText(value)) == Rounded(value, 15));

    const std::string fixed = FormatFixed2(value);
    Require(IsFixed2(fixed));
    const double back = ParseLeadingNumber(fixed);
    Require(std::fabs(back - value) <=
            0.005 + 4 * std::numeric_limits<double>::epsilon() * std::fabs(value));

    if (std::fabs(value) <= std::numeric_limits<float>::max()) {
        const auto single = static_cast<float>(value);
        Require(ParseLeadingNumber(PlainNumberText(single)) == Rounded(single, 7));
        CheckBetLine(single);
    }
    return 0;
}
