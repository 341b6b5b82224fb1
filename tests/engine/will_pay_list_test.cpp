// The reader of will-pay lists: each text and what it gives one wager, written
// "runner=amount ... | unit N | line: why; ...".
#include <gtest/gtest.h>

#include <clocale>
#include <ostream>
#include <string>

#include "tallyrun/will_pay_list.h"

namespace tallyrun {
namespace {

std::string Describe(const WillPayList& list) {
    std::string text;
    for (int r = 1; r <= kRunnerCount; ++r) {
        if (!list.amounts[static_cast<std::size_t>(r)]) continue;
        if (!text.empty()) text += ' ';
        text += std::to_string(r) + "=" + *list.amounts[static_cast<std::size_t>(r)];
    }
    if (list.unitOption) text += " | unit " + std::to_string(*list.unitOption);
    if (!list.reported.empty()) {
        text += " |";
        for (const ReportedLine& line : list.reported) {
            text += " " + std::to_string(line.line) + ": " + line.why + ";";
        }
    }
    return text;
}

struct ListCase {
    const char* name;
    WagerKind wager;
    const char* text;
    const char* expected;
};

void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class WillPayListReader : public ::testing::TestWithParam<ListCase> {};

TEST_P(WillPayListReader, ReadsWhatTheTextSays) {
    EXPECT_EQ(Describe(ReadWillPayList(GetParam().text, GetParam().wager)), GetParam().expected);
}

constexpr auto kDD = WagerKind::kDailyDouble;
constexpr auto kP3 = WagerKind::kPick3;

INSTANTIATE_TEST_SUITE_P(
    Texts, WillPayListReader,
    ::testing::Values(
        ListCase{"OneALine", kP3,
                 "1 $24.60\n2  24.60\n3\t$24.60\n#4 - $24.60\n5: 24.60\n6) $24.60\n7=24.60\n",
                 "1=24.60 2=24.60 3=24.60 4=24.60 5=24.60 6=24.60 7=24.60"},
        ListCase{"BlanksAndEmptyLines", kDD, "\n   1   $20  \r\n\n\t2 $45\t\n\n", "1=20 2=45"},
        ListCase{"ThousandsComma", kP3, "1 $1,410.20\n2 1410.20\n3 $12,345\n",
                 "1=1410.20 2=1410.20 | 3: $12,345 is not below the most, $9,999;"},
        ListCase{"SeveralOnALine", kP3, "1 $24.60, 2 $8.20; 3 $11.40", "1=24.60 2=8.20 3=11.40"},
        ListCase{"AmountsOneALine", kDD, "20\n$45\n7\n", "1=20 2=45 3=7"},
        ListCase{"AmountsOnOneLine", kP3, "24.60 8.20 SCR 11.40", "1=24.60 2=8.20 3=0 4=11.40"},
        ListCase{"NoWillPay", kDD, "1 SCR\n2 scratched\n3 -\n4:\n5 $30", "1=0 2=0 3=0 4=0 5=30"},
        ListCase{"CoupledEntries", kDD, "1 $30\n1A $30\n2X $40\n3 $50\n3B $55\n",
                 "1=30 2=40 3=50 | 5: runner 3 has another will pay on line 4;"},
        ListCase{"CoupledBeforeItsNumber", kDD, "1A $31\n1 $30\n",
                 "1=30 | 1: runner 1 has another will pay on line 2;"},
        ListCase{"OutOfRange", kDD, "0 $20\n15 $30\n16F $40\n2 $45",
                 "2=45 | 1: runner 0 is outside 1 to 14; 2: runner 15 is outside 1 to 14; 3: "
                 "runner 16 is outside 1 to 14;"},
        ListCase{"RefusedAmounts", kDD, "1 $2.50\n2 $9999\n3 $12,40\n4 $20",
                 "4=20 | 1: $2.50 is below the least will pay, $3; 2: $9999 is not below the "
                 "most, $9,999; 3: $12,40 is not an amount;"},
        ListCase{"NeitherRunnerNorAmount", kDD, "Race 5 will pays\n1 $20\n2 $30 $40\n",
                 "1=20 | 1: not a will-pay line; 3: not a will-pay line;"},
        ListCase{"AmountsBesideRunnersAreNotGuessed", kDD, "1 $20\n$30\n",
                 "1=20 | 2: an amount with no runner number;"},
        ListCase{"TableTakesItsColumn", kP3,
                 "#\t$2 DBL\t$0.50 PK3\t$1 PK4\n1\t$24.60\t$120.50\t$1,410.20\n2\t$8.20\t\tSCR\n"
                 "3\t$11\t$45\t$90\n",
                 "1=120.50 2=0 3=45 | unit 2"},
        ListCase{"TableOfTheOtherWager", kDD, "#\t$2 DBL\t$0.50 PK3\n1\t$24.60\t$120.50\n",
                 "1=24.60 | unit 2"},
        ListCase{"TableWithBlanks", kP3,
                 "Pgm  $1 Double  $.50 Pick 3  Pick 4\n1 $24.60 $120.50 $1,410.20\n"
                 "2 $8.20 $45.10\n",
                 "1=120.50 | unit 2 | 3: has 2 amounts for 3 columns;"},
        ListCase{"HeaderUnits", kP3, "$.20 Pick-3\n1 $30\n", "1=30 | unit 1"},
        ListCase{"HeaderOneDollarDouble", kDD, "$1 Double will pays\n1 $12\n", "1=12 | unit 1"},
        ListCase{"HeaderWithoutOurWager", kDD, "$1 P3\n1 $12\n2 $14\n",
                 " | 1: names no Daily Double column;"},
        ListCase{"HeaderUnitNotOurs", kDD, "$5 DBL\n1 $12\n",
                 " | 1: the $5 dbl is not one of this wager's units;"},
        ListCase{"DoubleKeepsTheRulesOfTyping", kDD, "1 12.70\n2 4.5", "1=12.70 2=4.5"},
        ListCase{"CopiedTableReadsBack", kDD,
                 "Daily Double\t$2 Double\tleg 1 payoff 8.40\n"
                 "#\t$2 Double will pay\tprojected odds\tnumber\n1\t$20\t1.14\n2\t$40\t3-1 \t3.52\n"
                 "percent total\t0.80\n",
                 "1=20 2=40 | unit 2"},
        ListCase{"Empty", kDD, "", ""}, ListCase{"BlankOnly", kP3, " \n\t\n", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WillPayListReader, ReadsTheUsFormUnderACommaLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is not installed; the set-up script generates it";
    const WillPayList list = ReadWillPayList("1 $1,410.20\n2 24,60", kP3);
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(Describe(list), "1=1410.20 | 2: 24,60 is not an amount;");
}

}  // namespace
}  // namespace tallyrun
