// The figures of the Daily Double and the Pick-3 over a seeded generator of their inputs, held
// as one digest per block of cases: any change to a caption or to a bit of a number shows.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

#include "wager_cases.h"

namespace tallyrun {
namespace {

using testing::Digest;
using testing::Seeded;

constexpr std::size_t kCasesPerBlock = 250;

struct Block {
    std::uint64_t seed;
    std::uint64_t digest;
};

// Worked out by the engine when these figures were first held; a change here is a change to
// what bettors see.
constexpr std::array<Block, 12> kBlocks{{
    {1, 0x8FCF279B1FC876BC},
    {2, 0xD57E687ED6AB34B4},
    {3, 0x1F5DC2C6AF27539E},
    {4, 0xB19F1A1226F6FBD1},
    {5, 0xB6CC5C651D49B090},
    {6, 0x5B60D87810F8124F},
    {7, 0x8413DED1E581F019},
    {8, 0xA72DA1B2E4CCA7AD},
    {9, 0x82AEFEEAA6E1DAA3},
    {10, 0x19396F15DB9E27D2},
    {11, 0x8EAA10D3C6F17D39},
    {12, 0xDD653DD581E8578B},
}};

std::uint64_t DigestOfBlock(std::uint64_t seed) {
    Seeded random(seed);
    Digest digest;
    for (std::size_t i = 0; i < kCasesPerBlock; ++i) {
        testing::AddFigures(digest, FiguresOf(testing::GeneratedInputs(random, i)));
    }
    return digest.Value();
}

class WagerDigest : public ::testing::TestWithParam<Block> {};

TEST_P(WagerDigest, EveryFigureOfTheBlockIsAsHeld) {
    const Block& block = GetParam();
    const std::uint64_t digest = DigestOfBlock(block.seed);
    char shown[24];
    std::snprintf(shown, sizeof shown, "0x%016llX", static_cast<unsigned long long>(digest));
    EXPECT_EQ(digest, block.digest) << "block " << block.seed << " now digests to " << shown;
}

INSTANTIATE_TEST_SUITE_P(Blocks, WagerDigest, ::testing::ValuesIn(kBlocks),
                         [](const auto& info) { return "seed" + std::to_string(info.param.seed); });

}  // namespace
}  // namespace tallyrun
