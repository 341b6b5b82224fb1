#pragma once
// Number text and odds arithmetic shared by both wagers: pure functions, no state.
// Every text uses "." as the decimal point and no thousands separator, whatever the
// process locale: nothing here goes through printf, strtod or streams.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tallyrun {

// The number at the start of a text as every box reads it: blanks (space, tab, line feed),
// a sign, digits with one ".", and an exponent that counts only when digits follow "E" and its
// optional sign. The exponent saturates at a billion either way: past the double's range it no
// longer matters how far.
struct LeadingNumber {
    bool negative = false;
    std::string_view whole;     // digits before the point
    std::string_view fraction;  // digits after it
    long long exponent = 0;
    std::size_t begin = 0;  // the sign or first digit, after the blanks
    std::size_t end = 0;    // the first character after the number
    bool HasDigits() const { return !whole.empty() || !fraction.empty(); }
};
LeadingNumber ScanLeadingNumber(std::string_view text);

// The scanned number's value: no digits give 0; an exponent too large for a double gives an
// infinity of the number's sign, one too small gives 0. The rest of the text is ignored.
double ParseLeadingNumber(std::string_view text);
double ValueOf(const LeadingNumber& number);

// Two decimals, rounded half away from zero on the exact value of the argument
// (0.125 gives "0.13"); never an exponent or a thousands separator.
std::string FormatFixed2(float value);
std::string FormatFixed2(double value);
// The text of a number: read with ParseLeadingNumber, then formatted ("2.1" gives "2.10").
std::string FormatFixed2(std::string_view numberText);

// The decimal digits of a whole number, "-" before a negative one: for counts and runner
// numbers in texts (never through printf, which would bring its floating-point code along).
std::string WholeNumberText(std::int64_t value);

// Plain form: a float rounded to 7 and a double to 15 significant digits, trailing zeros
// and a bare point dropped, always positional ("12.4", "200", "3.333333").
std::string PlainNumberText(std::int16_t value);
std::string PlainNumberText(float value);
std::string PlainNumberText(double value);

// The chance implied by odds to 1, 1 / (odds + 1), worked in single precision.
double OddsToChance(float odds);

// The conventional bet line by fixed single-precision bands: "9-2 ", "1-10", "7-1 odds".
std::string OddsToBetLine(float odds);
// The same bands for odds in double precision, at the doubles nearest the thresholds.
std::string OddsToBetLine(double odds);

}  // namespace tallyrun
