#pragma once
// Number text and odds arithmetic shared by both wagers: pure functions, no state.
// Every text uses "." as the decimal point and no thousands separator, whatever the
// process locale: nothing here goes through printf, strtod or streams.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrun {

inline bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The one scanner of numbers that every reader uses, boxes and lists alike: digits with one
// ".", and what else a reader allows as its options. Thousands commas come in threes after a
// first group of one to three digits ("1,410.20"); a comma that does not ("12,40", "1,2345")
// ends the number before it, and the reader decides whether that is mistyped.
struct NumberForm {
    bool blanks = false;    // blanks (space, tab, line feed) before it
    bool sign = false;      // a "+" or "-" first
    bool dollar = false;    // a "$" before the digits: "$24.60", "$.50"
    bool grouping = false;  // thousands commas
    bool exponent = false;  // "E", its sign and digits, saturating at a billion either way
};

// A number as the scanner found it at the start of a text.
struct LeadingNumber {
    bool negative = false;
    bool dollar = false;        // written with a "$"
    bool grouped = false;       // written with thousands commas
    bool point = false;         // written with a "."
    std::string whole;          // digits before the point, without commas
    std::string_view fraction;  // digits after it
    long long exponent = 0;
    std::size_t begin = 0;  // the sign, "$" or first digit, after the blanks
    std::size_t end = 0;    // the first character after the number
    bool HasDigits() const { return !whole.empty() || !fraction.empty(); }
};
LeadingNumber ScanNumber(std::string_view text, const NumberForm& form);

// The whole text as one number of the form, or nothing.
std::optional<LeadingNumber> WholeTextNumber(std::string_view text, const NumberForm& form);
// A whole number of at most `digits` digits written without point, sign or exponent: runner
// numbers and odds' parts; nothing for anything else.
std::optional<std::int64_t> SmallWhole(const LeadingNumber& number, std::size_t digits);

// The number at the start of a text as every box reads it: blanks, a sign, digits with
// thousands commas and one ".", and an exponent that counts only when digits follow "E" and
// its optional sign.
inline constexpr NumberForm kTypedNumber{true, true, false, true, true};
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
