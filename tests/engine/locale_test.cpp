// Number text must not follow the process locale, which a window program takes from the
// environment at start: under a comma-decimal locale every text still uses ".".
#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the locale de_DE.UTF-8 is not installed; the set-up script generates it";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",")
            << "the locale de_DE.UTF-8 is in effect but its decimal point is not a comma";
    }
    void TearDown() override { std::setlocale(LC_ALL, saved_.c_str()); }

private:
    std::string saved_;
};

TEST_F(CommaDecimalLocale, TextsStillUseThePoint) {
    EXPECT_EQ(ParseLeadingNumber("12.5"), 12.5);
    EXPECT_EQ(ParseLeadingNumber("12,5"), 12.0);
    EXPECT_EQ(FormatFixed2(1234.5), "1234.50");
    EXPECT_EQ(FormatFixed2(0.125f), "0.13");
    EXPECT_EQ(PlainNumberText(12.4f), "12.4");
    EXPECT_EQ(PlainNumberText(2.1), "2.1");
    EXPECT_EQ(OddsToBetLine(12.7f), "12-1 odds");
}

}  // namespace
}  // namespace tallyrun
