#pragma once
// Number text and odds arithmetic shared by both wagers: pure functions, no state.
// Every text uses "." as the decimal point and no thousands separator, whatever the
// process locale: nothing here goes through printf, strtod or streams.

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyrun {

// Reads the number at the start of text: blanks, sign, digits with one ".", exponent.
// The rest of the text is ignored; no digits give 0. An exponent too large for a double
// gives an infinity of the number's sign, one too small gives 0.
double ParseLeadingNumber(std::string_view text);

// Two decimals, rounded half away from zero on the exact value of the argument
// (0.125 gives "0.13"); never an exponent or a thousands separator.
std::string FormatFixed2(float value);
std::string FormatFixed2(double value);
// The text of a number: read with ParseLeadingNumber, then formatted ("2.1" gives "2.10").
std::string FormatFixed2(std::string_view numberText);

// Plain form: a float rounded to 7 and a double to 15 significant digits, trailing zeros
// and a bare point dropped, always positional ("12.4", "200", "3.333333").
std::string PlainNumberText(std::int16_t value);
std::string PlainNumberText(float value);
std::string PlainNumberText(double value);

// The chance implied by odds to 1, 1 / (odds + 1), worked in single precision.
double OddsToChance(float odds);

// The conventional bet line by fixed single-precision bands: "9-2 ", "1-10", "7-1 odds".
std::string OddsToBetLine(float odds);

}  // namespace tallyrun
