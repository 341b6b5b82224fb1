// A word quoted in a message shows every character it holds: nothing invisible, nothing raw.
#include <gtest/gtest.h>

#include <string>

#include "tallyrun/list_report.h"

namespace tallyrun {
namespace {

struct QuotedCase {
    const char* name;
    std::string word;
    std::string quoted;
    std::size_t shown = 20;  // characters shown before "..."
};

class QuotedTest : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedTest, ShowsWhatTheWordHolds) {
    EXPECT_EQ(Quoted(GetParam().word, GetParam().shown), GetParam().quoted);
}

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

}  // namespace
}  // namespace tallyrun
