// What the window accepts of typed will pays, payoffs and targets, and how a will pay with
// cents steps.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tallyrun/entry_rules.h"

namespace tallyrun {
namespace {

// Runs tables of typed texts through the entry rules and compares each result exactly, whether
// value or refusal. A case struct holds one row, its PrintTo names that row in a failure, a
// fixture hands it to a TEST_P body, and the INSTANTIATE_TEST_SUITE_P tables supply the rows. A
// will pay text goes through two rules and a number text through two others, so a row states both
// outcomes side by side. Plain tests at the end cover the unit buttons and the rounding to a bar
// position. The cases share no state and can run in any order.
struct WillPayCase {
    const char* name;
    const char* typed;
    std::optional<std::int16_t> dailyDouble;  // nullopt: refused
    // Compared exactly, with no tolerance, so the rounded cents have to come out as the single
    // nearest to the decimal, as 12.35f is for "12.345".
    std::optional<float> pick3;
};

// googletest finds this overload through the namespace of its argument, so it has to stay beside
// the struct; without it a failure would show the row as raw bytes.
void PrintTo(const WillPayCase& c, std::ostream* os) {
    *os << c.name << " \"" << c.typed << "\"";
}

class TypedWillPay : public ::testing::TestWithParam<WillPayCase> {};

// One text feeds both rules, so a row shows where they part: "12.70" gives 13 for the daily double
// and 12.7f for the pick 3.
TEST_P(TypedWillPay, IsAcceptedAsTheWindowTakesIt) {
    const WillPayCase& c = GetParam();
    EXPECT_EQ(AcceptDailyDoubleWillPay(c.typed), c.dailyDouble);
    EXPECT_EQ(AcceptPick3WillPay(c.typed), c.pick3);
}

// A nullopt_t converts to an optional of any type, so this one name fills the int16, float and
// double columns alike.
constexpr std::nullopt_t kRefused = std::nullopt;

// The limits apply to the amount as typed, before rounding: "2.6" is refused though it would round
// to 3, and "9998.996" passes though both results are 9999, an amount refused when typed. Zero and
// blank texts give 0 and are not held to the least of 3. Whole dollars round halves to even ("4.5"
// gives 4, "45.5" gives 46); cents round halves away from zero ("12.345" gives 12.35). Some
// literals are split because a \x escape swallows every hex digit after it, here the 4 and 5 of
// the amount.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedWillPay,
    ::testing::Values(WillPayCase{"Whole", "45", 45, 45.0f},
                      WillPayCase{"TrailingTextIgnored", "45abc", 45, 45.0f},
                      WillPayCase{"DollarSignReadPast", "$45", 45, 45.0f},
                      WillPayCase{"BlanksThenDollar", "  $ 45.5", 46, 45.5f},
                      WillPayCase{"HalfToEvenOnTheDouble", "4.5", 4, 4.5f},
                      WillPayCase{"CentsHalfAwayOnTheDigits", "12.345", 12, 12.35f},
                      WillPayCase{"CentsNeverMore", "1234.568", 1235, 1234.57f},
                      WillPayCase{"DoubleWholeDollars", "12.70", 13, 12.7f},
                      WillPayCase{"SmallestAccepted", "3", 3, 3.0f},
                      WillPayCase{"JustBelowTheCeiling", "9998.6", 9999, 9998.6f},
                      WillPayCase{"CentsRoundUpToTheCeiling", "9998.996", 9999, 9999.0f},
                      WillPayCase{"Exponent", "1.5E2", 150, 150.0f},
                      WillPayCase{"ZeroClears", "0", 0, 0.0f},
                      WillPayCase{"EmptyClears", "", 0, 0.0f},
                      WillPayCase{"BlanksClear", "   ", 0, 0.0f},
                      WillPayCase{"HexReadsItsLeadingZero", "0x10", 0, 0.0f},
                      WillPayCase{"CeilingRefused", "9999", kRefused, kRefused},
                      WillPayCase{"BelowThreeRefused", "2.6", kRefused, kRefused},
                      WillPayCase{"NegativeRefused", "-4", kRefused, kRefused},
                      WillPayCase{"CommaRefused", "12,40", kRefused, kRefused},
                      // Typed as a list writes it: thousands commas in threes, a decimal
                      // comma refused.
                      WillPayCase{"ThousandsComma", "1,200", 1200, 1200.0f},
                      WillPayCase{"ThousandsCommaWithCents", "$1,410.20", 1410, 1410.2f},
                      WillPayCase{"GroupOfFourRefused", "1,4102", kRefused, kRefused},
                      WillPayCase{"GroupAfterFourDigitsRefused", "1410,200", kRefused, kRefused},
                      WillPayCase{"SecondPointRefused", "5.607.4", kRefused, kRefused},
                      WillPayCase{"LettersRefused", "abc", kRefused, kRefused},
                      WillPayCase{"NanRefused", "nan", kRefused, kRefused},
                      WillPayCase{"InfRefused", "inf", kRefused, kRefused},
                      WillPayCase{"DollarAloneRefused", "$", kRefused, kRefused},
                      WillPayCase{"LetterOutsideAsciiFirstRefused",
                                  "\xc3\xa9"
                                  "45",
                                  kRefused, kRefused},
                      // Typed as a pasted text is read: the readers' clean-up first.
                      WillPayCase{"NoBreakSpaceFirstIsABlank",
                                  "\xc2\xa0"
                                  "45",
                                  45, 45.0f},
                      WillPayCase{"FullWidthDigits", "\xEF\xBC\x94\xEF\xBC\x95.50", 46, 45.5f},
                      WillPayCase{"ArabicIndicDigits", "\xD9\xA4\xD9\xA5", 45, 45.0f},
                      WillPayCase{"FullWidthDollar",
                                  "\xEF\xBC\x84"
                                  "45",
                                  45, 45.0f},
                      WillPayCase{"ZeroWidthSpaceInside",
                                  "4\xE2\x80\x8B"
                                  "5",
                                  45, 45.0f},
                      WillPayCase{"MinusSignRefused",
                                  "\xE2\x88\x92"
                                  "4",
                                  kRefused, kRefused},
                      WillPayCase{"HugeRefused", "1e400", kRefused, kRefused}),
    [](const auto& info) { return std::string(info.param.name); });

// None and a scratch as the screens write them: no will pay, as a paste takes them.
INSTANTIATE_TEST_SUITE_P(ScreensWords, TypedWillPay,
                         ::testing::Values(WillPayCase{"DashClears", " - ", 0, 0.0f},
                                           WillPayCase{"ScratchClears", "scr", 0, 0.0f},
                                           WillPayCase{"ScratchAndAmountRefused", "SCR 45",
                                                       kRefused, kRefused}),
                         [](const auto& info) { return std::string(info.param.name); });

// In each row at most one of the two rules takes the number: accepted targets end at 2 and
// accepted payoffs start at 2.1, so "2.09" fits neither.
struct NumberCase {
    const char* name;
    const char* typed;
    std::optional<double> payoff;
    // Empty text is a refusal here and for the payoff, unlike a will pay, where it clears to 0.
    std::optional<double> target;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.name << " \"" << c.typed << "\"";
}

class TypedNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(TypedNumber, IsAcceptedAsPayoffOrTarget) {
    const NumberCase& c = GetParam();
    EXPECT_EQ(AcceptPayoff(c.typed), c.payoff);
    EXPECT_EQ(AcceptTarget(c.typed), c.target);
}

// A payoff is held to the least of 2.1 as typed and only then rounded to cents: "2.0999" is
// refused, while "2.104" passes and becomes 2.1. A half cent goes up, so "8.4015e1", which is
// 84.015, gives 84.02. "1e39" is refused, being past the largest single of about 3.4e38. A comma
// with a digit after it refuses the text, as in "6,20", but in "6, or so" it merely ends the
// number.
INSTANTIATE_TEST_SUITE_P(
    Texts, TypedNumber,
    ::testing::Values(NumberCase{"LeastPayoff", "2.1", 2.1, kRefused},
                      NumberCase{"BelowLeastPayoff", "2.09", kRefused, kRefused},
                      NumberCase{"TrailingText", "1.5x", kRefused, 1.5},
                      NumberCase{"TargetEnds", "0.1", kRefused, 0.1},
                      NumberCase{"TargetTop", "2", kRefused, 2.0},
                      NumberCase{"AboveTarget", "2.5", 2.5, kRefused},
                      NumberCase{"BeyondASingle", "1e39", kRefused, kRefused},
                      NumberCase{"CommaRefused", "6,20", kRefused, kRefused},
                      NumberCase{"SecondPointRefused", "5.607.4", kRefused, kRefused},
                      NumberCase{"CommaWithoutDigitIsTrailingText", "6, or so", 6.0, kRefused},
                      NumberCase{"Empty", "", kRefused, kRefused},
                      NumberCase{"PayoffToTheCent", "8.401", 8.4, kRefused},
                      NumberCase{"PayoffHalfCentUp", "8.405", 8.41, kRefused},
                      NumberCase{"PayoffTestedAsTyped", "2.0999", kRefused, kRefused},
                      NumberCase{"PayoffJustAboveTheLeast", "2.104", 2.1, kRefused},
                      NumberCase{"PayoffExponent", "8.4015e1", 84.02, kRefused},
                      NumberCase{"PayoffTooLargeForCents", "1e20", 1e20, kRefused},
                      NumberCase{"FullWidthPayoff", "\xEF\xBC\x98.40", 8.4, kRefused},
                      NumberCase{"ArabicIndicTarget", "\xDB\xB1.\xDB\xB2", kRefused, 1.2},
                      NumberCase{"SoftHyphenInsidePayoff",
                                 "8.4\xC2\xAD"
                                 "5",
                                 8.45, kRefused}),
    [](const auto& info) { return std::string(info.param.name); });

struct StepCase {
    const char* name;
    float willPay;
    std::int16_t position;  // where the bar went
    std::int16_t expected;
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class CentsStep : public ::testing::TestWithParam<StepCase> {};

// The bar stands on whole dollars, so its step starts from the rounded will pay. 12.6 stands at
// 13, and a step up reports 14, yet the next dollar above 12.6 is 13.
TEST_P(CentsStep, GoesToTheNextWholeDollar) {
    EXPECT_EQ(StepFromCents(GetParam().willPay, GetParam().position), GetParam().expected);
}

// Likewise 3.4 stands at 3, and a step down to 2 is brought back to 3. The other directions need
// no correction: 12.6 down gives 12 and 3.4 up gives 4. A jump of more than one step keeps the
// position it reached.
INSTANTIATE_TEST_SUITE_P(Steps, CentsStep,
                         ::testing::Values(StepCase{"UpFromRoundedUp", 12.6f, 14, 13},
                                           StepCase{"DownFromRoundedUp", 12.6f, 12, 12},
                                           StepCase{"DownFromRoundedDown", 3.4f, 2, 3},
                                           StepCase{"UpFromRoundedDown", 3.4f, 4, 4},
                                           StepCase{"WholeDollarsStepAsTheBar", 12.0f, 13, 13},
                                           StepCase{"AJumpStandsAsItIs", 12.6f, 9999, 9999}),
                         [](const auto& info) { return std::string(info.param.name); });

// The button depends on the wager as well as the unit: 2 is button 2 for the daily double but
// button 4 for the pick 3. A unit without a button gives nullopt.
TEST(UnitOption, IsTheButtonOfTheUnit) {
    EXPECT_EQ(UnitOption(WagerKind::kDailyDouble, 1), 1);
    EXPECT_EQ(UnitOption(WagerKind::kDailyDouble, 2), 2);
    EXPECT_EQ(UnitOption(WagerKind::kDailyDouble, 0.5), std::nullopt);
    EXPECT_EQ(UnitOption(WagerKind::kPick3, 0.2), 1);  // the double 0.2 as its single
    EXPECT_EQ(UnitOption(WagerKind::kPick3, 0.5), 2);
    EXPECT_EQ(UnitOption(WagerKind::kPick3, 2), 4);
    EXPECT_EQ(UnitOption(WagerKind::kPick3, 3), std::nullopt);
}

TEST(RoundToPosition, HalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(RoundToPosition(3.5), 4);
    EXPECT_EQ(RoundToPosition(4.5), 4);
    EXPECT_EQ(RoundToPosition(3.4999999), 3);
    EXPECT_EQ(RoundToPosition(9998.6), 9999);
}

}  // namespace
}  // namespace tallyrun
