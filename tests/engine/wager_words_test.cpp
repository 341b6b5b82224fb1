// The words by which headings name wagers and units: every one is read as what it names,
// wherever the heading writes it, and the guide lists every one.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "tallyrun/wager_words.h"

namespace tallyrun {
namespace {

// Three headings are made from each word: alone, before "Will Pays", and after "Race 7". The 7
// must not be taken for a unit, which is why the unit is expected to be absent.
TEST(WagerWords, EachNamesItsWager) {
    for (const WagerWord& word : kWagerWords) {
        for (const std::string& heading :
             {std::string(word.written), std::string(word.written) + " Will Pays",
              "Race 7 " + std::string(word.written) + " Probables"}) {
            const std::vector<HeadingColumn> columns = ReadHeadingWagers(heading);
            // front() on an empty vector is undefined, so the count is asserted before the column
            // is looked at. One wager in the heading has to give exactly one column.
            ASSERT_EQ(columns.size(), 1u) << heading;
            EXPECT_EQ(columns.front().wager, word.wager) << heading;
            EXPECT_FALSE(columns.front().unit.has_value()) << heading;
        }
    }
}

// Each unit word is paired with each wager word in four arrangements, so a word added to either
// table is tested against the whole of the other without a change here.
TEST(WagerWords, EachUnitIsReadBeforeOrAfterTheWager) {
    for (const UnitWord& unit : kUnitWords) {
        EXPECT_EQ(ReadUnitWord(unit.written), std::optional<double>(unit.dollars)) << unit.written;
        for (const WagerWord& word : kWagerWords) {
            const std::string written = word.written;
            for (const std::string& heading :
                 {std::string(unit.written) + " " + written, written + " " + unit.written,
                  written + " Will Pays " + unit.written,
                  std::string(unit.written) + " " + written + " Will Pays"}) {
                const std::vector<HeadingColumn> columns = ReadHeadingWagers(heading);
                ASSERT_EQ(columns.size(), 1u) << heading;
                // Comparing optional with optional makes a missing unit fail like a wrong one,
                // with no value taken from an empty optional.
                EXPECT_EQ(columns.front().unit, std::optional<double>(unit.dollars)) << heading;
                EXPECT_FALSE(columns.front().conflict.has_value()) << heading;
            }
        }
    }
}

TEST(WagerWords, AUnitBetweenTwoWagersIsTheNextOnesUnlessInParentheses) {
    // Each bare unit goes to the wager after it: $2 to DBL, $0.50 to PK3 and $1 to PK4. Were they
    // given to the wager before, PK3 would get $1 and PK4 none.
    const std::vector<HeadingColumn> bare = ReadHeadingWagers("$2 DBL $0.50 PK3 $1 PK4");
    ASSERT_EQ(bare.size(), 3u);
    EXPECT_EQ(bare[0].unit, std::optional<double>(2));
    EXPECT_EQ(bare[1].unit, std::optional<double>(0.5));
    EXPECT_EQ(bare[2].unit, std::optional<double>(1));
    // Parentheses turn the direction round: ($1) belongs to the Daily Double before it, though a
    // Pick 3 follows.
    const std::vector<HeadingColumn> after = ReadHeadingWagers("Daily Double ($1) Pick 3 ($.50)");
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].unit, std::optional<double>(1));
    EXPECT_EQ(after[1].unit, std::optional<double>(0.5));
    // With no wager after it, the trailing $2 falls to the same Double that already has $1. The
    // column keeps it as a conflict, quoted as written.
    const std::vector<HeadingColumn> two = ReadHeadingWagers("$1 Double $2");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0].conflict, std::optional<std::string>("$2"));
}

TEST(WagerWords, NoUnitWhereNoneIsWritten) {
    // A unit word must be whole: a mark with no amount, letters or words left over, a sign and an
    // exponent each refuse it. A general number parser would accept "-1" and "1e2".
    for (const char* text : {"$", "$1x", "5 cents of", "c", "$-1", "$1e2"}) {
        EXPECT_FALSE(ReadUnitWord(text).has_value()) << text;
    }
    // With no wager named, the result is an empty vector, not a column lacking its wager; the race
    // number and the furlongs make no column either.
    EXPECT_TRUE(ReadHeadingWagers("Race 5, 6 furlongs, turf").empty());
}

// A heading's word that names neither a wager, a unit nor what headings write beside them: the
// first such, as written, or none.
struct StrayCase {
    const char* name;
    const char* heading;
    // Compared with value_or(""), so an empty expectation passes only where the column's stray is
    // absent or empty.
    const char* stray;  // "" for none
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StrayCase. Failures then show the case's name and not the struct's bytes.
void PrintTo(const StrayCase& c, std::ostream* os) {
    *os << c.name;
}

class HeadingStrayWord : public ::testing::TestWithParam<StrayCase> {};

TEST_P(HeadingStrayWord, IsNamedOrNone) {
    const std::vector<HeadingColumn> columns = ReadHeadingWagers(GetParam().heading);
    // Without a column the loop below would run zero times and pass.
    ASSERT_FALSE(columns.empty()) << GetParam().heading;
    const std::string expected = GetParam().stray;
    // A stray word belongs to the whole heading: in "Double & Pick 3" both columns are held to the
    // same expectation.
    for (const HeadingColumn& column : columns) {
        EXPECT_EQ(column.stray.value_or(""), expected) << GetParam().heading;
    }
}

// Place decides for a plain amount: ".50" right after the wager is its unit, so only the euro sign
// behind it is stray, while ".50" after "Will Pays" is itself the stray word. Where a hex escape
// is followed by a letter or digit that is also a hex digit, as "\xC2\xA3" before "1", the literal
// is split, or the digit would join the escape.
INSTANTIATE_TEST_SUITE_P(
    Headings, HeadingStrayWord,
    ::testing::Values(StrayCase{"WillPaysAndRace", "Race 7 Pick 3 Will Pays", ""},
                      StrayCase{"RacesAndLegs", "Pick 3 (Races 5, 6, 7) Legs 1-3 Probables", ""},
                      StrayCase{"PoolAmount", "Daily Double Will Pays (Pool: $45,678)", ""},
                      StrayCase{"CarryoverAmount", "Pick 6 Carryover $250,000", ""},
                      StrayCase{"TableWords", "# Horse $2 DBL $1 PK3", ""},
                      StrayCase{"TwoWagersJoined", "Double & Pick 3 Approximate Payoffs:", ""},
                      StrayCase{"MarksBetweenParts",
                                "Pick 3 Will Pays \xE2\x80\x94 Race 5 | Probables.", ""},
                      StrayCase{"EuroAfterAUnit", "Pick 3 .50 \xE2\x82\xAC", "\xE2\x82\xAC"},
                      StrayCase{"BareNumber", "Pick 3 50", "50"},
                      StrayCase{"NumberInParentheses", "Pick 3 (1)", "1"},
                      StrayCase{"OnePlace", "Pick 3 0.5", "0.5"},
                      StrayCase{"PlainAmountAwayFromTheWager", "Pick 3 Will Pays .50", ".50"},
                      StrayCase{"Words", "Pick 3 half dollar", "half"},
                      StrayCase{"CurrencyCode", "Daily Double USD 1", "USD"},
                      StrayCase{"RaceNumberTooLong", "Race 123 Pick 3", "123"},
                      StrayCase{"OtherAmount", "Daily Double $45,678.00", "$45,678.00"},
                      StrayCase{"TrackName", "Belmont Daily Double", ""},
                      StrayCase{"TrackAndWillPays", "Belmont Park Pick 4 Will Pays", ""},
                      StrayCase{"TrackAndRaceNumber", "Saratoga Race 9 Pick 3 Probables", ""},
                      StrayCase{"TrackBeforeTheUnit", "Gulfstream $1 Daily Double", ""},
                      StrayCase{"OrdinalAndCard", "Late Card Ninth Race Pick 3", ""},
                      StrayCase{"AccentedName",
                                "Hip\xC3\xB3"
                                "dromo Pick 3",
                                ""},
                      StrayCase{"MoneyWordAlone", "Pick 3 half", "half"},
                      StrayCase{"SlangAfterTheWager", "Daily Double buck", "buck"},
                      StrayCase{"BaseWithoutAmount", "Pick 3 base", "base"},
                      StrayCase{"OneLetter", "Pick 3 c", "c"},
                      StrayCase{"NumberInWords", "Pick 3 fifty", "fifty"},
                      StrayCase{"PoundSign",
                                "Pick 3 \xC2\xA3"
                                "1",
                                "\xC2\xA3"
                                "1"},
                      StrayCase{"WordInParentheses", "Daily Double (Late)", "Late"},
                      StrayCase{"TrackThenBareNumber", "Belmont Pick 3 50", "50"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WagerWords, TheGuideListsEveryWord) {
    std::ifstream file(TALLYRUN_GUIDE);
    // The guide's path comes from the build as a macro. A file that does not open stops the test
    // here, since an empty text would fail once for each word and hide the cause.
    ASSERT_TRUE(file) << TALLYRUN_GUIDE;
    std::stringstream guide;
    guide << file.rdbuf();
    for (const WagerWord& word : kWagerWords) {
        // The backticks are part of what is searched for, so a short word is not found inside a
        // longer one.
        EXPECT_NE(guide.str().find("`" + std::string(word.written) + "`"), std::string::npos)
            << word.written;
    }
    for (const UnitWord& unit : kUnitWords) {
        EXPECT_NE(guide.str().find("`" + std::string(unit.written) + "`"), std::string::npos)
            << unit.written;
    }
}

}  // namespace
}  // namespace tallyrun
