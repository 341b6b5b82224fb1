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
// gained a row for each runner on the board alone, and once every table wrote will pays to the
// cent ("$120.50"); a change here is a change to what bettors see.
constexpr std::array<Block, 12> kBlocks{{
    {1, 0x5800B94735AFA3E6},
    {2, 0xC120F8552EBCB9E5},
    {3, 0x1595157F88712215},
    {4, 0x53A174AD4E9FBCAC},
    {5, 0xB44799EEB882FA03},
    {6, 0x5E05B8813257665B},
    {7, 0xED41588B148ED50A},
    {8, 0x4EA1F98594B6E286},
    {9, 0x5BFCF4AE03ED7699},
    {10, 0xD5EF72C517719A7D},
    {11, 0x6CA7BB8AE165A174},
    {12, 0xA1BC1F93AE4C61AE},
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
