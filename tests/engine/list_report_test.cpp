// A word quoted in a message shows every character it holds: nothing invisible, nothing raw;
// and a list that names no runner is told of with one reason.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tallyrun/board.h"
#include "tallyrun/list_report.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun {
namespace {

struct QuotedCase {
    const char* name;
    // UTF-8 bytes, some of them malformed. The table splits a literal where the next character is
    // itself a hex digit: "\x8B2" in one piece would be read as a single, too large escape.
    std::string word;
    std::string quoted;
    // A case that gives no fourth value gets 20, so 25 nines come out as 20 nines and "...". The
    // case a_name_shown_whole passes 30 and keeps all 25.
    std::size_t shown = 20;  // characters shown before "..."
};

class QuotedTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, ShowsWhatTheWordHolds) {
    EXPECT_EQ(Quoted(GetParam().word, GetParam().shown), GetParam().quoted);
}

// Four outcomes are held apart. A visible character stays as it is, even over two bytes (C3 B1); a
// tab becomes the one visible symbol U+2409; a well-formed but invisible character is named by its
// code point, so C2 AD gives <U+00AD>; and bytes that are not valid UTF-8 are written one by one
// as \xNN. The last group holds a sequence cut short, a slash spread over two bytes (C0 AF) and
// the surrogate D800 (ED A0 80).
INSTANTIATE_TEST_SUITE_P(
    Words, QuotedTest,
    ::testing::Values(QuotedCase{"plain", "5-2", "\"5-2\""},
                      QuotedCase{"accented_kept", "Ca\xC3\xB1on", "\"Ca\xC3\xB1on\""},
                      QuotedCase{"tab_as_its_symbol", "a\tb",
                                 "\"a\xE2\x90\x89"
                                 "b\""},
                      QuotedCase{"zero_width_space",
                                 "\xE2\x80\x8B"
                                 "2",
                                 "\"<U+200B>2\""},
                      QuotedCase{"right_to_left_mark", "5\xE2\x80\x8F", "\"5<U+200F>\""},
                      QuotedCase{"soft_hyphen",
                                 "1\xC2\xAD"
                                 "2",
                                 "\"1<U+00AD>2\""},
                      QuotedCase{"byte_order_mark", "\xEF\xBB\xBFx", "\"<U+FEFF>x\""},
                      QuotedCase{"c1_next_line", "1\xC2\x85", "\"1<U+0085>\""},
                      QuotedCase{"c1_control_sequence_introducer",
                                 "\xC2\x9B"
                                 "2J",
                                 "\"<U+009B>2J\""},
                      QuotedCase{"a_name_shown_whole", std::string(25, '9'),
                                 "\"" + std::string(25, '9') + "\"", 30},
                      QuotedCase{"stray_byte",
                                 "1\xFF"
                                 "2",
                                 "\"1\\xFF2\""},
                      QuotedCase{"cut_sequence", "7\xE2\x80", "\"7\\xE2\\x80\""},
                      QuotedCase{"overlong_slash", "\xC0\xAF", "\"\\xC0\\xAF\""},
                      QuotedCase{"surrogate", "\xED\xA0\x80", "\"\\xED\\xA0\\x80\""},
                      QuotedCase{"long_word_cut", std::string(25, '9'),
                                 "\"" + std::string(20, '9') + "...\""}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts through the readers: a text refused whole gives its own reason alone, even where
// lines above it were left out; a text of nothing readable, the lines left out.
struct NothingCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    // Picks the reader: true for ReadBoardList, false for ReadWillPayList, which is always asked
    // for the Daily Double here.
    bool board;
    const char* text;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NothingCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const NothingCase& c, std::ostream* os) {
    *os << c.name;
}

class NothingTakenTest : public ::testing::TestWithParam<NothingCase> {};

TEST_P(NothingTakenTest, GivesOneReason) {
    const NothingCase& c = GetParam();
    if (c.board) {
        const BoardList list = ReadBoardList(c.text);
        // Stops the test here if anything was read, since the reason below is about a list with
        // nothing taken.
        ASSERT_EQ(list.Taken(), 0);
        EXPECT_EQ(NothingTakenReason(list.refusal, list.reported, "no board odds in the text"),
                  c.reason);
    } else {
        const WillPayList list = ReadWillPayList(c.text, WagerKind::kDailyDouble);
        ASSERT_EQ(list.Taken(), 0);
        // The last argument is the opening used when the list carries no refusal: the prose case
        // expects it, followed by the line left out.
        EXPECT_EQ(NothingTakenReason(list.refusal, list.reported, "no will pay in the text"),
                  c.reason);
    }
}

// In two_ways the six numbers are either runners 5, 6 and 7 paying 20, 40 and 80, or six will pays
// for runners 1 to 6. In empty_column the row splits at its tabs into 1, nothing and 3-1; the 3-1
// stands under ML and must not be taken for the missing odds.
INSTANTIATE_TEST_SUITE_P(
    Texts, NothingTakenTest,
    ::testing::Values(
        NothingCase{"two_ways", false, "5 20 6 40 7 80",
                    "the text reads two ways: runner and will pay pairs, or will pays alone for "
                    "runners 1 to 6"},
        NothingCase{"two_ways_below_prose", false, "Race 5 will pays below\n\n5 20 6 40 7 80\n",
                    "the text reads two ways: runner and will pay pairs, which leaves out line 1, "
                    "or what it takes as will pays alone for runners 1 to 6"},
        NothingCase{"probables_grid", false, "1-1 $24\n1-2 $30\n2-1 $40\n2-2 $50\n",
                    "the will pays follow more than one winner of leg 1: 1 and 2"},
        NothingCase{"two_units", false, "$1 Daily Double ($2)\n1 $12\n",
                    "the text names two units of the Daily Double, $1 and $2"},
        NothingCase{"board_two_ways", true, "1 2\n5-2 8-1\n",
                    "the text reads two ways: runner numbers over board odds, or board odds "
                    "alone for runners 1 to 4"},
        NothingCase{"board_cents", true, "2.50\n3.40\n",
                    "the text reads two ways: will pays pasted as the board, or decimal odds; "
                    "give decimal odds under an \"Odds\" heading"},
        NothingCase{"prose", false, "Race 5 will pays below",
                    "no will pay in the text; left out line 1 (\"Race\" is not a will pay)"},
        NothingCase{"empty_column", true, "#\tOdds\tML\n1\t\t3-1\n",
                    "no board odds in the text; left out line 1 (the \"Odds\" column is "
                    "empty)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun
