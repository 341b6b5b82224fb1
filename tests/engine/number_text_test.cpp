/*
 * Checks the conversions between text and numbers in both directions: scanning a number out of
 * pasted text, and writing values as two-decimal captions, plain numbers, chances and bet lines.
 * Most groups are a table of cases run through one parameterized test, with a PrintTo where a
 * failure should show the case in readable form; inputs that are built or looped over stand in
 * single tests. Whether a literal is a float or a double matters throughout, because the results
 * depend on the precision of the value passed in. The tests share no state and can run in any
 * order, and one of them feeds written text back through the parser.
 */
#include "tallyrun/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

namespace tallyrun {
namespace {

struct ParseCase {
    const char* text;
    // Compared exactly, with no tolerance, so the parser has to land on the same double as the
    // compiler does for this literal.
    double expected;
};

// The quotes make leading blanks, and the empty text, visible in a failure.
void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class ParseLeadingNumberTest : public ::testing::TestWithParam<ParseCase> {};

// EXPECT_EQ on doubles lets an infinity equal itself and -0.0 equal 0.0, so the "-1e-400" case
// does not settle the sign of its zero.
TEST_P(ParseLeadingNumberTest, ReadsTheLeadingNumber) {
    EXPECT_EQ(ParseLeadingNumber(GetParam().text), GetParam().expected) << GetParam().text;
}

// The number ends at the first character that cannot continue it. "2.10.5" stops at the second
// point and gives 2.1; "1,2345" stops at the comma because four digits follow, and "1234,567"
// because four stand before it. An exponent without digits is dropped, so "2e+" is 2. Values too
// large give an infinity of their sign and values too small give 0, but "0.000e999999" stays 0
// however large its exponent.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseLeadingNumberTest,
    ::testing::Values(ParseCase{"", 0}, ParseCase{"abc", 0}, ParseCase{"$45", 0}, ParseCase{"-", 0},
                      ParseCase{".", 0}, ParseCase{"12.40", 12.4}, ParseCase{" 7", 7},
                      ParseCase{"\t\n 7", 7}, ParseCase{"12.5x", 12.5}, ParseCase{"2.10.5", 2.1},
                      ParseCase{"1,200", 1200}, ParseCase{"1,410.20", 1410.2},
                      ParseCase{"12,40", 12}, ParseCase{"1,2345", 1}, ParseCase{"1234,567", 1234},
                      ParseCase{"-3", -3}, ParseCase{"+3", 3}, ParseCase{".5", 0.5},
                      ParseCase{"7.", 7}, ParseCase{"1.5E2", 150}, ParseCase{"1.5e-2", 0.015},
                      ParseCase{"2e", 2}, ParseCase{"2e+", 2}, ParseCase{"2ex", 2},
                      ParseCase{"0x1A", 0}, ParseCase{"1 2", 1}, ParseCase{"- 3", 0},
                      ParseCase{"9998.6", 9998.6}, ParseCase{"1e-400", 0}, ParseCase{"-1e-400", 0},
                      ParseCase{"1e99999999999999999999", HUGE_VAL}, ParseCase{"1e400", HUGE_VAL},
                      ParseCase{"-1e400", -HUGE_VAL}, ParseCase{"0.000e999999", 0},
                      ParseCase{"nan", 0}, ParseCase{"inf", 0},
                      ParseCase{"1.7976931348623157e308", 1.7976931348623157e308},
                      ParseCase{"4.9e-324", 4.9e-324}));

// The one scanner under every reader: each form's option lets its mark in, and without the
// option the whole text is no number.
struct FormCase {
    const char* text;
    // Designated initializers set just the options a case needs; the others keep their defaults.
    NumberForm with;
    double value;
};

class ScanNumberForms : public ::testing::TestWithParam<FormCase> {};

// Each text is read twice, with its options and with none. A text that needs no option, such as
// "7", would fail the second check and does not belong in this table.
TEST_P(ScanNumberForms, TakeTheirMarkOnlyWhenAllowed) {
    const FormCase& c = GetParam();
    const std::optional<LeadingNumber> with = WholeTextNumber(c.text, c.with);
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(with.has_value()) << c.text;
    EXPECT_EQ(ValueOf(*with), c.value) << c.text;
    EXPECT_FALSE(WholeTextNumber(c.text, {}).has_value()) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ScanNumberForms,
    ::testing::Values(FormCase{"$24.60", {.dollar = true}, 24.6},
                      FormCase{"$.50", {.dollar = true}, 0.5},
                      FormCase{"1,410.20", {.grouping = true}, 1410.2},
                      FormCase{"12,345,678", {.grouping = true}, 12345678},
                      FormCase{"$1,410", {.dollar = true, .grouping = true}, 1410},
                      FormCase{"-5", {.sign = true}, -5}, FormCase{"+5", {.sign = true}, 5},
                      FormCase{"1e3", {.exponent = true}, 1000},
                      FormCase{" \t7", {.blanks = true}, 7}));

// Even with grouping allowed, a comma counts only after one to three digits and before exactly
// three, so none of these texts is a number as a whole.
TEST(ScanNumber, CommasOutOfThreesEndTheNumber) {
    for (const char* text : {"12,40", "1,2345", "1234,567", "1,", ",123"}) {
        EXPECT_FALSE(WholeTextNumber(text, {.grouping = true}).has_value()) << text;
    }
    // With a limit of 2, "14" comes back as 14, "140" is one digit too long, and "1.0" is refused
    // for its form although its value is whole.
    EXPECT_EQ(SmallWhole(ScanNumber("14", {}), 2), std::optional<std::int64_t>(14));
    EXPECT_FALSE(SmallWhole(ScanNumber("140", {}), 2).has_value());
    EXPECT_FALSE(SmallWhole(ScanNumber("1.0", {}), 2).has_value());
}

TEST(ParseLeadingNumber, ReadsAVeryLongNumber) {
    const std::string digits = "1" + std::string(9999, '0');
    // A 1 and 9999 zeros is 1e9999, far beyond the largest double of about 1.8e308.
    EXPECT_EQ(ParseLeadingNumber(digits), HUGE_VAL);
    EXPECT_EQ(ParseLeadingNumber("0." + std::string(9999, '0') + "1"), 0.0);
    // The length of the text alone must not count as overflow: 500 leading zeros add nothing to
    // the value.
    EXPECT_EQ(ParseLeadingNumber(std::string(500, '0') + "12.5"), 12.5);
}

struct FixedCase {
    double value;
    const char* expected;
};

void PrintTo(const FixedCase& c, std::ostream* os) {
    *os << c.expected;
}

class FormatFixed2Test : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixed2Test, RoundsHalfAwayFromZero) {
    EXPECT_EQ(FormatFixed2(GetParam().value), GetParam().expected);
}

// 0.125, 0.375 and 0.625 are exact in binary and so true ties; rounding half to even would give
// 0.12 and 0.62. The double written 0.005 lies just above the half cent and goes up, the one
// written 2.675 just below and goes down. -0.004 rounds to zero and loses its minus.
// 9007199254740993 is 2^53 + 1, which no double holds, so the literal is already ...992, and 1e20
// is past the range of a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Doubles, FormatFixed2Test,
    ::testing::Values(FixedCase{0, "0.00"}, FixedCase{1, "1.00"}, FixedCase{2.1, "2.10"},
                      FixedCase{0.125, "0.13"}, FixedCase{0.375, "0.38"}, FixedCase{0.625, "0.63"},
                      FixedCase{-0.125, "-0.13"}, FixedCase{-0.29, "-0.29"},
                      FixedCase{1234.5, "1234.50"}, FixedCase{1e9, "1000000000.00"},
                      FixedCase{0.005, "0.01"}, FixedCase{0.0049999, "0.00"},
                      FixedCase{-0.004, "0.00"}, FixedCase{2.675, "2.67"},
                      FixedCase{4503599627370495.5, "4503599627370495.50"},
                      FixedCase{9007199254740993.0, "9007199254740992.00"},
                      FixedCase{1e20, "100000000000000000000.00"}, FixedCase{5e-324, "0.00"}));

TEST(FormatFixed2, FormatsASingleFromItsOwnValue) {
    // The double nearest 2.665 lies above it, the single nearest below it.
    EXPECT_EQ(FormatFixed2(0.125f), "0.13");
    EXPECT_EQ(FormatFixed2(2.665f), "2.66");
    EXPECT_EQ(FormatFixed2(2.665), "2.67");
    EXPECT_EQ(FormatFixed2(1.9032258f), "1.90");
}

// The text is read as a number first, so "abc", which reads as 0, becomes "0.00".
TEST(FormatFixed2, FormatsTheTextOfANumber) {
    EXPECT_EQ(FormatFixed2(std::string_view("2.1")), "2.10");
    EXPECT_EQ(FormatFixed2(std::string_view("12.4")), "12.40");
    EXPECT_EQ(FormatFixed2(std::string_view("abc")), "0.00");
}

struct PlainCase {
    // Holds finished text because the inputs are of three types; one numeric field would widen the
    // singles and change the digits they give. PlainNumberText therefore runs while the table is
    // built, before the first test starts.
    std::string actual;
    const char* expected;
};

void PrintTo(const PlainCase& c, std::ostream* os) {
    *os << c.expected;
}

class PlainNumberTextTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainNumberTextTest, WritesThePlainForm) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

// A single is written to 7 significant digits and a double to 15, with trailing zeros dropped:
// 10/3 gives 3.333333 or 3.33333333333333, and 0.1 + 0.2 gives 0.3. Longer whole numbers are
// filled up with zeros, so 123456789012345678 becomes 123456789012346 and three zeros. Negative
// zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, PlainNumberTextTest,
    ::testing::Values(
        PlainCase{PlainNumberText(std::int16_t{0}), "0"},
        PlainCase{PlainNumberText(std::int16_t{125}), "125"},
        PlainCase{PlainNumberText(std::int16_t{-32768}), "-32768"},
        PlainCase{PlainNumberText(9999.0f), "9999"}, PlainCase{PlainNumberText(12.4f), "12.4"},
        PlainCase{PlainNumberText(10.0f / 3.0f), "3.333333"},
        PlainCase{PlainNumberText(9998.6f), "9998.6"}, PlainCase{PlainNumberText(0.2f), "0.2"},
        PlainCase{PlainNumberText(-0.0f), "0"}, PlainCase{PlainNumberText(-45.5f), "-45.5"},
        PlainCase{PlainNumberText(1.0e7f), "10000000"},
        PlainCase{PlainNumberText(0.000125f), "0.000125"}, PlainCase{PlainNumberText(200.0), "200"},
        PlainCase{PlainNumberText(2.1), "2.1"},
        PlainCase{PlainNumberText(10.0 / 3.0), "3.33333333333333"},
        PlainCase{PlainNumberText(0.1 + 0.2), "0.3"},
        PlainCase{PlainNumberText(1e20), "100000000000000000000"},
        PlainCase{PlainNumberText(123456789012345678.0), "123456789012346000"}));

// 1e300 has to be written out as 301 digits, without an exponent. EXPECT_DOUBLE_EQ allows four
// units in the last place on the way back.
TEST(PlainNumberText, ReadsBackToTheRoundedValue) {
    for (const double value : {1e300, -3.5e-300, 4.9e-324, 12345.6789}) {
        const std::string text = PlainNumberText(value);
        EXPECT_EQ(text.find_first_of("eE"), std::string::npos) << text;
        EXPECT_DOUBLE_EQ(ParseLeadingNumber(text), value) << text;
    }
}

struct ChanceCase {
    float odds;
    float expected;
};

void PrintTo(const ChanceCase& c, std::ostream* os) {
    *os << c.odds;
}

class OddsToChanceTest : public ::testing::TestWithParam<ChanceCase> {};

TEST_P(OddsToChanceTest, IsOneOverOddsPlusOneInSinglePrecision) {
    // Widening a float to double is exact, so this asks for precisely the single-precision
    // quotient: for odds of 4, the single nearest 0.2, not the double.
    EXPECT_EQ(OddsToChance(GetParam().odds), static_cast<double>(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Odds, OddsToChanceTest,
                         ::testing::Values(ChanceCase{1.0f, 0.5f}, ChanceCase{4.0f, 0.2f},
                                           ChanceCase{0.25f, 0.8f}));

// Odds of 4 show the difference because 0.2 has no exact binary form; odds of 1 give 0.5 in both
// precisions and would show nothing.
TEST(OddsToChance, IsNotTheDoubleQuotient) {
    // Worked in singles: 1 / 5 in double precision is not the single 0.2 widened.
    EXPECT_NE(OddsToChance(4.0f), 0.2);
}

struct BetLineCase {
    float odds;
    // The blank that ends most bands is part of the text: they are all four characters long, like
    // "1-10". From 5 up the text is the whole odds and "-1 odds".
    const char* expected;
};

void PrintTo(const BetLineCase& c, std::ostream* os) {
    *os << c.odds << " \"" << c.expected << '"';
}

class OddsToBetLineTest : public ::testing::TestWithParam<BetLineCase> {};

// A value equal to a threshold belongs to the band above it, so 2.5 is "5-2 " and 2.49 is "2-1 ".
// Where the threshold has no exact single, such as 1.9, std::nextafter supplies the very next
// single below it. From 5 up the fraction is cut, not rounded: 7.9 is "7-1 odds".
TEST_P(OddsToBetLineTest, PicksTheBand) {
    EXPECT_EQ(OddsToBetLine(GetParam().odds), GetParam().expected) << GetParam().odds;
}

// Each threshold: at it (not below, so the band above) and just below it.
INSTANTIATE_TEST_SUITE_P(
    Bands, OddsToBetLineTest,
    ::testing::Values(
        BetLineCase{5.0f, "5-1 odds"}, BetLineCase{4.99f, "9-2 "}, BetLineCase{7.9f, "7-1 odds"},
        BetLineCase{12.7f, "12-1 odds"}, BetLineCase{99.99f, "99-1 odds"},
        BetLineCase{9521.0f, "9521-1 odds"}, BetLineCase{4.5f, "9-2 "}, BetLineCase{4.49f, "4-1 "},
        BetLineCase{4.0f, "4-1 "}, BetLineCase{3.99f, "7-2 "}, BetLineCase{3.5f, "7-2 "},
        BetLineCase{3.49f, "3-1 "}, BetLineCase{3.0f, "3-1 "}, BetLineCase{2.99f, "5-2 "},
        BetLineCase{2.5f, "5-2 "}, BetLineCase{2.49f, "2-1 "}, BetLineCase{1.95f, "2-1 "},
        BetLineCase{1.9f, "2-1 "}, BetLineCase{std::nextafter(1.9f, 0.0f), "9-5 "},
        BetLineCase{1.7f, "9-5 "}, BetLineCase{std::nextafter(1.7f, 0.0f), "8-5 "},
        BetLineCase{1.6f, "8-5 "}, BetLineCase{std::nextafter(1.6f, 0.0f), "3-2 "},
        BetLineCase{1.5f, "3-2 "}, BetLineCase{1.49f, "7-5 "}, BetLineCase{1.3f, "7-5 "},
        BetLineCase{std::nextafter(1.3f, 0.0f), "6-5 "}, BetLineCase{1.1f, "6-5 "},
        BetLineCase{std::nextafter(1.1f, 0.0f), "1-1 "}, BetLineCase{0.9f, "1-1 "},
        BetLineCase{std::nextafter(0.9f, 0.0f), "4-5 "}, BetLineCase{0.7f, "4-5 "},
        BetLineCase{std::nextafter(0.7f, 0.0f), "3-5 "}, BetLineCase{0.6f, "3-5 "},
        BetLineCase{std::nextafter(0.6f, 0.0f), "1-2 "}, BetLineCase{0.5f, "1-2 "},
        BetLineCase{0.49f, "2-5 "}, BetLineCase{0.3f, "2-5 "},
        BetLineCase{std::nextafter(0.3f, 0.0f), "1-5 "}, BetLineCase{0.2f, "1-5 "},
        BetLineCase{0.19f, "1-10"}, BetLineCase{0.0f, "1-10"}, BetLineCase{-0.5f, "1-10"}));

}  // namespace
}  // namespace tallyrun
