// The readers against random fields written in every layout bettors paste: what is taken is
// what was drawn, what is not taken stands on a reported line, a text that two readings fit
// is refused (and one that a single reading fits never is), and nearly every text of a layout
// that the reader documents is read whole.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>

#include "list_generator.h"

namespace tallyrun::testing {
namespace {

struct KindCase {
    const char* name;
    ListKind kind;
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneratedLists : public ::testing::TestWithParam<KindCase> {};

TEST_P(GeneratedLists, ReadBackAsDrawn) {
    constexpr int kTexts = 4000;
    std::map<std::string, std::pair<int, int>> whole;  // writer: texts, read whole
    int twoWays = 0;                                   // texts written to read two ways
    int ownReason =
        0;  // texts to be refused for a reason of their own ("names no will pay column")
    for (int seed = 1; seed <= kTexts; ++seed) {
        SeededChoices choices(static_cast<std::uint64_t>(seed) * 7919 +
                              static_cast<std::uint64_t>(GetParam().kind));
        const Generated generated = Generate(GetParam().kind, choices);
        const ReadBack read = CheckReadBack(generated);
        ASSERT_EQ(read.fault, "") << "seed " << seed;
        twoWays += generated.twoWays ? 1 : 0;
        ownReason += generated.refusedFor.empty() ? 0 : 1;
        if (generated.parted) continue;  // reported from the blank line on, by design
        auto& [texts, readWhole] = whole[generated.writer];
        ++texts;
        readWhole += read.whole ? 1 : 0;
    }
    ASSERT_EQ(whole.size(), 16u) << "every writer is drawn";
    EXPECT_GE(twoWays * 100, kTexts) << "texts that read two ways are drawn often enough";
    EXPECT_GE(ownReason * 100, kTexts) << "texts refused for their own reasons are drawn";
    for (const auto& [writer, counts] : whole) {
        EXPECT_GE(counts.second * 100, counts.first * 90)
            << writer << ": " << counts.second << " of " << counts.first << " read whole";
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, GeneratedLists,
                         ::testing::Values(KindCase{"DailyDouble", ListKind::kDailyDouble},
                                           KindCase{"Pick3", ListKind::kPick3},
                                           KindCase{"Board", ListKind::kBoard}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyrun::testing
