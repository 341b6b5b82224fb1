// The floating-point texts for a standard library without floating-point <charconv>, by exact
// decimal arithmetic and nothing else: a double is a whole mantissa times a power of two, whose
// decimal digits are all kept (a double has at most 767 significant ones), so rounding them to
// any place is exact; a decimal text is read by halving or doubling its digits until the 53 bits
// of a mantissa are whole, the digits past the kept ones marking a value above a tie. Small
// enough for the web page's WebAssembly, where the libraries that do this fast weigh a quarter of
// the engine.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "float_text.h"

namespace tallyrun::detail::portable {
namespace {

// A non-negative decimal number 0.d1d2d3... * 10^point, its digits 0 to 9 with no zero at the
// end; zero has none.
class Decimal {
public:
    static constexpr int kMaxDigits = 800;  // a double's 767 digits and a reading's last ones

    explicit Decimal(std::uint64_t whole) {
        std::array<std::uint8_t, 20> reversed{};
        int count = 0;
        for (; whole > 0; whole /= 10) reversed[count++] = static_cast<std::uint8_t>(whole % 10);
        while (count > 0) digits_[count_++] = reversed[--count];
        point_ = count_;
        Trim();
    }

    // The digits of a decimal text "123.45e-6" (no sign); false where it has none.
    bool Read(std::string_view text) {
        std::size_t pos = 0;
        bool digits = false;
        bool dot = false;
        for (; pos < text.size(); ++pos) {
            const char c = text[pos];
            if (c == '.' && !dot) {
                dot = true;
                point_ = count_;
            } else if (c >= '0' && c <= '9') {
                digits = true;
                if (c == '0' && count_ == 0) {
                    --point_;  // a leading zero; undone by the point if it comes before it
                } else if (count_ < kMaxDigits) {
                    digits_[count_++] = static_cast<std::uint8_t>(c - '0');
                } else if (c != '0') {
                    truncated_ = true;
                }
            } else {
                break;
            }
        }
        if (!digits) return false;
        if (!dot) point_ = count_;
        if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
            ++pos;
            const bool negative = pos < text.size() && text[pos] == '-';
            if (pos < text.size() && (text[pos] == '-' || text[pos] == '+')) ++pos;
            int exponent = 0;
            for (; pos < text.size() && text[pos] >= '0' && text[pos] <= '9'; ++pos) {
                if (exponent < 100000) exponent = exponent * 10 + (text[pos] - '0');
            }
            point_ += negative ? -exponent : exponent;
        }
        Trim();
        return true;
    }

    [[nodiscard]] bool IsZero() const { return count_ == 0; }
    [[nodiscard]] int Count() const { return count_; }
    [[nodiscard]] int Point() const { return point_; }
    [[nodiscard]] bool Truncated() const { return truncated_; }
    // The digit at place `index` from the first, 0 past the last.
    [[nodiscard]] char DigitAt(int index) const {
        return static_cast<char>('0' + (index >= 0 && index < count_ ? digits_[index] : 0));
    }

    // Multiplies by 2^shift (divides where negative), exactly but for digits past kMaxDigits.
    void Shift(int shift) {
        constexpr int kMostAtOnce = 60;  // a digit times 2^60 and a carry fit 64 bits
        if (IsZero()) return;
        while (shift != 0) {
            const int step = std::clamp(shift, -kMostAtOnce, kMostAtOnce);
            if (step > 0) {
                Double(step);
            } else {
                Halve(-step);
            }
            shift -= step;
        }
    }

    // Whether rounding to `count` digits goes up: above a half, or a tie to an odd digit.
    [[nodiscard]] bool RoundsUp(int count) const {
        if (count < 0 || count >= count_) return false;
        if (digits_[count] == 5 && count + 1 == count_ && !truncated_) {
            return count > 0 && digits_[count - 1] % 2 == 1;
        }
        return digits_[count] >= 5;
    }

    // Rounds to `count` digits, a tie to even.
    void Round(int count) {
        if (count < 0 || count >= count_) return;
        const bool up = RoundsUp(count);
        count_ = count;
        if (up) {
            while (count_ > 0 && digits_[count_ - 1] == 9) --count_;
            if (count_ == 0) {  // all nines: one more whole place
                digits_[count_++] = 0;
                ++point_;
            }
            ++digits_[count_ - 1];
        }
        Trim();
    }

    // The value rounded to a whole number, a tie to even; at most 2^64 - 1.
    [[nodiscard]] std::uint64_t RoundedWhole() const {
        if (point_ > 20) return UINT64_MAX;
        std::uint64_t whole = 0;
        for (int i = 0; i < point_; ++i) whole = whole * 10 + (i < count_ ? digits_[i] : 0);
        return RoundsUp(point_) ? whole + 1 : whole;
    }

private:
    void Trim() {
        while (count_ > 0 && digits_[count_ - 1] == 0) --count_;
        if (count_ == 0) point_ = 0;
    }

    void Double(int shift) {
        // From the last digit up, into a reversed copy: the carry adds up to 19 digits in front.
        std::array<std::uint8_t, kMaxDigits + 20> reversed;  // written before it is read
        int written = 0;
        std::uint64_t carry = 0;
        for (int r = count_ - 1; r >= 0; --r) {
            carry += static_cast<std::uint64_t>(digits_[r]) << shift;
            reversed[written++] = static_cast<std::uint8_t>(carry % 10);
            carry /= 10;
        }
        for (; carry > 0; carry /= 10) reversed[written++] = static_cast<std::uint8_t>(carry % 10);
        point_ += written - count_;
        count_ = std::min(written, kMaxDigits);
        for (int i = 0; i < count_; ++i) digits_[i] = reversed[written - 1 - i];
        for (int i = 0; i < written - count_; ++i) truncated_ = truncated_ || reversed[i] != 0;
        Trim();
    }

    void Halve(int shift) {
        const std::uint64_t mask = (std::uint64_t{1} << shift) - 1;
        int read = 0;
        std::uint64_t rest = 0;
        // Enough leading digits for a first digit of the quotient.
        while ((rest >> shift) == 0) {
            rest = rest * 10 + (read < count_ ? digits_[read] : 0);
            ++read;
        }
        point_ -= read - 1;
        int written = 0;
        for (; read < count_; ++read) {
            digits_[written++] = static_cast<std::uint8_t>(rest >> shift);
            rest = (rest & mask) * 10 + digits_[read];
        }
        for (; rest > 0; rest = (rest & mask) * 10) {
            const auto digit = static_cast<std::uint8_t>(rest >> shift);
            if (written < kMaxDigits) {
                digits_[written++] = digit;
            } else if (digit != 0) {
                truncated_ = true;
            }
        }
        count_ = written;
        Trim();
    }

    std::array<std::uint8_t, kMaxDigits> digits_;  // only the first count_ are read
    int count_ = 0;
    int point_ = 0;
    bool truncated_ = false;
};

// The exact digits of a finite value's magnitude.
Decimal DigitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const auto biased = static_cast<int>((bits >> 52) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biased != 0) mantissa |= std::uint64_t{1} << 52;
    Decimal digits(mantissa);
    digits.Shift((biased == 0 ? 1 : biased) - 1075);
    return digits;
}

// "nan", "inf" and their signs as <charconv> writes them; nothing for a finite value.
std::optional<std::string> NonFinite(double value) {
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isnan(value)) return sign + "nan";
    if (std::isinf(value)) return sign + "inf";
    return std::nullopt;
}

}  // namespace

std::string ScientificText(double value, int decimals) {
    if (std::optional<std::string> text = NonFinite(value)) return *text;
    Decimal digits = DigitsOf(value);
    digits.Round(decimals + 1);
    std::string text = std::signbit(value) ? "-" : "";
    text += digits.DigitAt(0);
    if (decimals > 0) text += '.';
    for (int i = 1; i <= decimals; ++i) text += digits.DigitAt(i);
    const int exponent = digits.IsZero() ? 0 : digits.Point() - 1;
    text += exponent < 0 ? "e-" : "e+";
    const int magnitude = std::abs(exponent);
    if (magnitude >= 100) text += static_cast<char>('0' + magnitude / 100);
    text += static_cast<char>('0' + magnitude / 10 % 10);
    text += static_cast<char>('0' + magnitude % 10);
    return text;
}

std::string FixedText(double value, int decimals) {
    if (std::optional<std::string> text = NonFinite(value)) return *text;
    Decimal digits = DigitsOf(value);
    digits.Round(digits.Point() + decimals);
    std::string text = std::signbit(value) ? "-" : "";
    if (digits.Point() <= 0) text += '0';
    for (int i = 0; i < digits.Point(); ++i) text += digits.DigitAt(i);
    if (decimals > 0) text += '.';
    for (int i = 0; i < decimals; ++i) text += digits.DigitAt(digits.Point() + i);
    return text;
}

std::optional<double> ParseDecimal(std::string_view text) {
    const bool negative = !text.empty() && text.front() == '-';
    if (negative) text.remove_prefix(1);
    Decimal digits(0);
    if (!digits.Read(text)) return std::nullopt;

    double magnitude = 0;
    // At most 15 digits times a power of ten up to 10^22: both exact as doubles, so one
    // multiplication or division rounds the value correctly.
    const int scale = digits.Point() - digits.Count();
    if (digits.Count() <= 15 && !digits.Truncated() && scale >= -22 && scale <= 22) {
        std::int64_t whole = 0;
        for (int i = 0; i < digits.Count(); ++i) whole = whole * 10 + (digits.DigitAt(i) - '0');
        double power = 1;
        for (int i = 0; i < std::abs(scale); ++i) power *= 10;
        magnitude =
            scale < 0 ? static_cast<double>(whole) / power : static_cast<double>(whole) * power;
    } else if (digits.Point() > 310) {
        return std::nullopt;              // at least 10^309: past the largest double
    } else if (digits.Point() >= -330) {  // below 10^-330 it rounds to zero
        // Halve or double to [1/2, 1), counting the powers of two: 2^binary times that.
        int binary = 0;
        while (digits.Point() > 0) {
            const int shift = std::min(3 * digits.Point(), 60);  // 2^(3n) is below 10^n
            digits.Shift(-shift);
            binary += shift;
        }
        while (digits.Point() < 0 || (digits.Point() == 0 && digits.DigitAt(0) < '5')) {
            const int shift = std::clamp(-3 * digits.Point(), 1, 60);
            digits.Shift(shift);
            binary -= shift;
        }
        // A whole mantissa of 53 bits times 2^(exponent - 52), the exponent no less than the
        // least normal's: a subnormal's mantissa is shorter.
        int exponent = std::max(binary - 1, -1022);
        digits.Shift(binary - 1 - exponent + 53);
        std::uint64_t mantissa = digits.RoundedWhole();
        if (mantissa == std::uint64_t{1} << 53) {  // rounded up to the next power of two
            mantissa >>= 1;
            ++exponent;
        }
        if (exponent > 1023) return std::nullopt;
        magnitude = std::ldexp(static_cast<double>(mantissa), exponent - 52);
    }
    if (std::isinf(magnitude) || (magnitude == 0 && !digits.IsZero())) return std::nullopt;
    return negative ? -magnitude : magnitude;
}

}  // namespace tallyrun::detail::portable
