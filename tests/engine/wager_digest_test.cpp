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

// Worked out by the engine when these figures were first held, and again once the copied table
// gained a row for each runner on the board alone; a change here is a change to what bettors see.
constexpr std::array<Block, 12> kBlocks{{
    {1, 0x68AEBEFD64AADE1E},
    {2, 0x2ADBBC90CBBA51C1},
    {3, 0xC248456D66F69E57},
    {4, 0x27BE272D3669655C},
    {5, 0xC788FC4A1430D89F},
    {6, 0xC9CD36FA9AB5AE13},
    {7, 0x78118AE66DA9249C},
    {8, 0x70430A105E2F9D88},
    {9, 0xF23692B21A0C3853},
    {10, 0x9D7DECD98A85A651},
    {11, 0x3C7EB0366072D368},
    {12, 0xD1CA34FF4F4228B2},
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
