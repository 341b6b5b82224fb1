/*
 * Takes numbers apart from typed text and writes numbers back as text. ScanNumber splits the text
 * into sign, dollar, digits and exponent as a NumberForm allows, and ValueOf joins those pieces
 * into one decimal string for the parser. Going the other way, FormatFixed2 rounds to hundredths
 * in integer arithmetic, while PlainSignificant takes scientific text apart and moves the point.
 * OddsToBetLine looks low odds up in a table of thresholds and writes the rest as a whole number
 * to one. The functions keep no state between calls.
 */
#include "tallyrun/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <system_error>

#include "float_text.h"

namespace tallyrun {
namespace {

// Moves pos past the run of digits and returns that run as a view into text, so it lives no longer
// than text does. Without a digit at pos the view is empty and pos stays put, which callers use as
// their test.
std::string_view TakeDigits(std::string_view text, std::size_t& pos) {
    const std::size_t start = pos;
    while (pos < text.size() && IsDigit(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

std::string NonFiniteText(double value) {
    // NaN must be asked about first: it fails every comparison, so the line below would call it
    // "inf".
    if (std::isnan(value)) return "nan";
    return value < 0 ? "-inf" : "inf";
}

// value rounded to `digits` significant digits, written positionally without an exponent.
std::string PlainSignificant(double value, int digits) {
    // Infinities and NaN have to leave here, since the loop below runs until it meets an 'e' and
    // has no other end.
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";  // also -0: "-" marks negative values only

    // One digit stands before the point, hence digits - 1 after it. With 7 digits, 1234.5 gives
    // the digits 1234500 and exponent 3; the zeros are stripped to 12345 and the point goes in
    // after four digits: "1234.5".
    const std::string scientific = detail::ScientificText(value, digits - 1);
    const std::string_view sci(scientific);

    std::string text;
    std::size_t pos = 0;
    if (sci[pos] == '-') {
        text += '-';
        ++pos;
    }
    std::string mantissa;
    while (sci[pos] != 'e') {
        if (sci[pos] != '.') mantissa += sci[pos];
        ++pos;
    }
    int exponent = 0;
    const char* expBegin = sci.data() + pos + 1;
    // from_chars reads a "-" but refuses a "+", which would leave the exponent at 0.
    if (*expBegin == '+') ++expBegin;
    std::from_chars(expBegin, sci.data() + sci.size(), exponent);

    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();

    // 0.05 has mantissa "5" and exponent -2, so one zero goes between "0." and the 5.
    if (exponent < 0) {
        text += "0.";
        text.append(static_cast<std::size_t>(-exponent - 1), '0');
        text += mantissa;
        return text;
    }
    const auto wholeDigits = static_cast<std::size_t>(exponent) + 1;
    // The stripping above may have taken zeros that belong to the whole part, so they are put
    // back: 1200 comes here as "12" with four whole digits and gets two zeros.
    if (mantissa.size() <= wholeDigits) {
        text += mantissa;
        text.append(wholeDigits - mantissa.size(), '0');
    } else {
        text.append(mantissa, 0, wholeDigits);
        text += '.';
        text.append(mantissa, wholeDigits);
    }
    return text;
}

}  // namespace

// Reads the longest number at the start of text. Each optional piece moves pos just when it is
// complete, so a broken group or exponent is left for the caller to find from number.end.
LeadingNumber ScanNumber(std::string_view text, const NumberForm& form) {
    LeadingNumber number;
    std::size_t pos = 0;
    while (form.blanks && pos < text.size() &&
           (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '\n')) {
        ++pos;
    }
    number.begin = pos;
    // A sign and a dollar exclude each other: "-$5" and "$-5" both meet a character that is no
    // digit next, and give no number.
    if (form.sign && pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        number.negative = text[pos] == '-';
        ++pos;
    } else if (form.dollar && pos < text.size() && text[pos] == '$') {
        number.dollar = true;
        ++pos;
    }
    const std::string_view first = TakeDigits(text, pos);
    number.whole = first;
    // Groups of three after a first of one to three: "1,410", "12,345,678".
    while (form.grouping && !first.empty() && first.size() <= 3 && pos < text.size() &&
           text[pos] == ',') {
        std::size_t after = pos + 1;
        const std::string_view group = TakeDigits(text, after);
        // Breaking before pos moves leaves the comma outside the number: "1,41" and "1,4100" both
        // read as 1 and end at the comma.
        if (group.size() != 3) break;
        number.whole += group;
        number.grouped = true;
        pos = after;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        number.point = true;
        number.fraction = TakeDigits(text, pos);
    }
    if (form.exponent && number.HasDigits() && pos < text.size() &&
        (text[pos] == 'e' || text[pos] == 'E')) {
        // The exponent sticks at this cap, so a long run of digits cannot overflow: the largest
        // step is the cap times 10 plus 9.
        constexpr long long kExponentCap = 1'000'000'000;
        std::size_t expPos = pos + 1;
        bool expNegative = false;
        if (expPos < text.size() && (text[expPos] == '+' || text[expPos] == '-')) {
            expNegative = text[expPos] == '-';
            ++expPos;
        }
        const std::string_view digits = TakeDigits(text, expPos);
        // "5e" and "5e+" have no exponent digits, so pos stays before the "e" and the number is 5.
        if (!digits.empty()) {
            for (const char c : digits) {
                number.exponent = std::min(number.exponent * 10 + (c - '0'), kExponentCap);
            }
            if (expNegative) number.exponent = -number.exponent;
            pos = expPos;
        }
    }
    // A lone "-", "$" or "." is no number, so the marks noted on the way are taken back and the
    // end returns to the beginning.
    if (!number.HasDigits()) {
        number.point = false;
        number.dollar = false;
        number.negative = false;
    }
    number.end = number.HasDigits() ? pos : number.begin;
    return number;
}

std::optional<LeadingNumber> WholeTextNumber(std::string_view text, const NumberForm& form) {
    LeadingNumber number = ScanNumber(text, form);
    if (!number.HasDigits() || number.end != text.size()) {
        return std::nullopt;
    }
    return number;
}

// Accepts bare digits alone: "5." and "1,410" are refused, and leading zeros count towards the
// length. Keep digits at 18 or fewer, so that the sum below fits 64 bits.
std::optional<std::int64_t> SmallWhole(const LeadingNumber& number, std::size_t digits) {
    if (number.whole.empty() || number.whole.size() > digits || number.point || number.negative ||
        number.exponent != 0 || number.grouped || number.dollar) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : number.whole) value = value * 10 + (c - '0');
    return value;
}

LeadingNumber ScanLeadingNumber(std::string_view text) {
    return ScanNumber(text, kTypedNumber);
}

// Text without a number gives 0, the same as a typed "0"; a caller who must tell them apart needs
// the scan itself.
double ParseLeadingNumber(std::string_view text) {
    return ValueOf(ScanLeadingNumber(text));
}

double ValueOf(const LeadingNumber& number) {
    if (!number.HasDigits()) return 0.0;
    const std::string_view whole = number.whole;
    const std::string_view fraction = number.fraction;
    const long long exponent = number.exponent;
    const bool negative = number.negative;

    std::string canonical;
    canonical.reserve(whole.size() + fraction.size() + 16);
    // An empty side becomes "0", so ".5" goes to the parser as "0.5e0" and "8." as "8.0e0".
    canonical += whole.empty() ? std::string_view("0") : whole;
    canonical += '.';
    canonical += fraction.empty() ? std::string_view("0") : fraction;
    canonical += 'e';
    std::array<char, 24> expText{};
    const auto expEnd = std::to_chars(expText.data(), expText.data() + expText.size(), exponent);
    canonical.append(expText.data(), expEnd.ptr);

    const std::optional<double> parsed = detail::ParseDecimal(canonical);
    double magnitude = parsed.value_or(0);
    if (!parsed) {
        // Out of range one way or the other: the place of the first significant digit tells.
        const std::string digits = std::string(whole) + std::string(fraction);
        // For "1e400" the first significant digit is at 0, giving 1 - 0 - 1 + 400 = 400 and
        // infinity. For "0.001e-400" it is at 3, giving 1 - 3 - 1 - 400 = -403 and zero.
        const auto lead = digits.find_first_not_of('0');
        const long long decimalExponent =
            static_cast<long long>(whole.size()) - static_cast<long long>(lead) - 1 + exponent;
        magnitude = decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -magnitude : magnitude;
}

std::string FormatFixed2(double value) {
    if (!std::isfinite(value)) return NonFiniteText(value);

    const double magnitude = std::fabs(value);
    if (magnitude >= 0x1p52) {
        return detail::FixedText(value, 2);  // a whole number already: its exact digits, ".00"
    }

    // Exact arithmetic: magnitude = m * 2^-shift with m below 2^53, so m * 100 fits 64 bits and
    // the remainder decides the rounding exactly, a half going away from zero.
    int exponent = 0;
    const double fraction = std::frexp(magnitude, &exponent);
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    // Below 2^52 the exponent is at most 52, so shift is at least 1 and the shift by shift - 1
    // below is valid.
    const int shift = 53 - exponent;
    const std::uint64_t scaled = mantissa * 100;
    std::uint64_t hundredths = 0;
    // Shifting a 64-bit value by 64 or more is undefined. Such a magnitude is below 2^-11, less
    // than a twentieth of a hundredth, so leaving hundredths at 0 is the right rounding.
    if (shift < 64) {
        hundredths = scaled >> shift;
        const std::uint64_t remainder = scaled & ((std::uint64_t{1} << shift) - 1);
        // 0.125 scales to 12.5 hundredths: the remainder is exactly half, so 12 becomes 13 and the
        // text is "0.13".
        if (remainder >= (std::uint64_t{1} << (shift - 1))) ++hundredths;
    }

    std::string text;
    // The sign waits for the rounding, so -0.004 gives "0.00" without a minus.
    if (value < 0 && hundredths != 0) text += '-';
    std::array<char, 24> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), hundredths / 100);
    text.append(buf.data(), end.ptr);
    const auto cents = static_cast<char>(hundredths % 100);
    text += '.';
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

std::string FormatFixed2(float value) {
    return FormatFixed2(static_cast<double>(value));
}

std::string FormatFixed2(std::string_view numberText) {
    return FormatFixed2(ParseLeadingNumber(numberText));
}

std::string WholeNumberText(std::int64_t value) {
    std::array<char, 24> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), result.ptr);
}

std::string PlainNumberText(std::int16_t value) {
    std::array<char, 8> buf{};
    const auto result = std::to_chars(buf.data(), buf.data() + buf.size(), value);
    return std::string(buf.data(), result.ptr);
}

std::string PlainNumberText(float value) {
    // Seven digits hide the noise of a single: 8.4f widens to about 8.3999996 and still prints as
    // "8.4".
    return PlainSignificant(value, 7);
}

std::string PlainNumberText(double value) {
    return PlainSignificant(value, 15);
}

double OddsToChance(float odds) {
    // The division is done in single precision and then widened, so the result carries a single's
    // rounding. Odds of 3 give 0.25.
    const float chance = 1.0f / (odds + 1.0f);
    return chance;
}

namespace {

// The bet lines below 5-1: a line is the text of the lowest threshold above the odds. The
// thresholds are written once and taken as the single or the double nearest each decimal.
template <typename Number>
std::optional<std::string_view> BetLineBand(Number odds) {
    struct Band {
        long double threshold;
        std::string_view text;
    };
    // Every text is four characters long, padded with a blank where needed. They are literals, so
    // the returned view stays valid.
    static constexpr std::array<Band, 18> kBands{{
        {5.0L, "9-2 "},
        {4.5L, "4-1 "},
        {4.0L, "7-2 "},
        {3.5L, "3-1 "},
        {3.0L, "5-2 "},
        {2.5L, "2-1 "},
        {1.9L, "9-5 "},
        {1.7L, "8-5 "},
        {1.6L, "3-2 "},
        {1.5L, "7-5 "},
        {1.3L, "6-5 "},
        {1.1L, "1-1 "},
        {0.9L, "4-5 "},
        {0.7L, "3-5 "},
        {0.6L, "1-2 "},
        {0.5L, "2-5 "},
        {0.3L, "1-5 "},
        {0.2L, "1-10"},
    }};
    // Each band below its threshold replaces the text before it, so the lowest threshold
    // above the odds wins: scan from the bottom and stop at the first match.
    for (auto band = kBands.rbegin(); band != kBands.rend(); ++band) {
        // The threshold is rounded to the type of the odds before comparing. Odds of 1.9f lie
        // slightly below the double 1.9 and would wrongly match "9-5 "; as singles the two are
        // equal, so the scan goes on to 2.5 and "2-1 ".
        if (odds < static_cast<Number>(band->threshold)) return band->text;
    }
    return std::nullopt;
}

}  // namespace

std::string OddsToBetLine(float odds) {
    if (const std::optional<std::string_view> band = BetLineBand(odds)) return std::string(*band);
    if (!(odds >= 5.0f)) return {};  // only NaN gets here
    const float whole = std::floor(odds);
    // The bound also keeps the cast to 32 bits in range; larger values and infinity take the last
    // line, where 12345678 becomes "12345680-1 odds".
    if (whole < 1e7f) {
        // A whole number below 10^7 is its own 7-digit rounding.
        std::array<char, 16> buf{};
        const auto end =
            std::to_chars(buf.data(), buf.data() + buf.size(), static_cast<std::int32_t>(whole));
        return std::string(buf.data(), end.ptr) + "-1 odds";
    }
    return PlainNumberText(whole) + "-1 odds";
}

}  // namespace tallyrun

namespace tallyrun {

std::string OddsToBetLine(double odds) {
    if (const std::optional<std::string_view> band = BetLineBand(odds)) return std::string(*band);
    if (!(odds >= 5.0)) return {};  // only NaN gets here
    const double whole = std::floor(odds);
    // Below 10^15 a whole number has at most 15 digits, so this matches PlainNumberText, and the
    // cast fits.
    if (whole < 1e15) return WholeNumberText(static_cast<std::int64_t>(whole)) + "-1 odds";
    return PlainNumberText(whole) + "-1 odds";
}

}  // namespace tallyrun
