// The Pick-4, Pick-5 and Pick-6 against a model of their figures in exact rationals: every
// caption (odds, rescaled odds, bet lines, both totals) is the exact figure rounded as the
// captions round, except where the exact figure lies within a billionth of the boundary
// (a half cent, a band's threshold), relative to its size, where double precision may fall
// either side.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "big_whole.h"
#include "tallyrun/race.h"
#include "wager_cases.h"

namespace tallyrun {
namespace {

using detail::BigWhole;

BigWhole Whole(std::int64_t n) {
    return BigWhole(static_cast<std::uint64_t>(n));
}

// A rational of either sign: (negative ? -1 : 1) x num / den, den above 0.
struct Exact {
    bool negative = false;
    BigWhole num;
    BigWhole den{1};
};

Exact Minus(const Exact& x, const Exact& y) {  // both at or above 0
    const BigWhole a = x.num * y.den;
    const BigWhole b = y.num * x.den;
    Exact result;
    result.den = x.den * y.den;
    result.negative = a < b;
    result.num = a < b ? b - a : a - b;
    return result;
}

Exact Plus(const Exact& x, const Exact& y) {  // both at or above 0
    return {false, x.num * y.den + y.num * x.den, x.den * y.den};
}

Exact Inverse(const Exact& x) {  // above 0
    return {false, x.den, x.num};
}

Exact Times(const Exact& x, const Exact& y) {
    return {x.negative != y.negative, x.num * y.num, x.den * y.den};
}

bool Positive(const Exact& x) {
    return !x.negative && x.num > BigWhole(0);
}

// Whether |x| lies within a billionth of its size (at least of 1) of the boundary a / b.
bool Near(const Exact& x, std::uint64_t a, std::uint64_t b) {
    const BigWhole scaled = x.num * BigWhole(b);
    const BigWhole boundary = x.den * BigWhole(a);
    const BigWhole gap = scaled < boundary ? boundary - scaled : scaled - boundary;
    // gap / (b den) < 1e-9 max(1, |x|)  <=>  1e9 gap < b max(den, num)
    const BigWhole& size = x.num > x.den ? x.num : x.den;
    return gap * BigWhole(1'000'000'000) < size * BigWhole(b);
}

// A caption of two decimals as hundredths, its sign apart; nothing for another text.
std::optional<std::uint64_t> Hundredths(const std::string& text, bool& negative) {
    std::string digits = text;
    negative = !digits.empty() && digits.front() == '-';
    if (negative) digits.erase(0, 1);
    const auto point = digits.find('.');
    if (point == std::string::npos || point == 0 || digits.size() != point + 3) return {};
    digits.erase(point, 1);
    if (digits.find_first_not_of("0123456789") != std::string::npos) return {};
    return std::stoull(digits);
}

// The caption of x by FormatFixed2: two decimals, the hundredth rounded half away from zero,
// "-" only before a value that is not 0.00. Returns false where x lies near a half cent.
::testing::AssertionResult FixedCaptionIs(const std::string& caption, const Exact& x) {
    bool negative = false;
    const std::optional<std::uint64_t> h = Hundredths(caption, negative);
    if (!h) return ::testing::AssertionFailure() << "\"" << caption << "\" is no two-decimal text";
    // The halves on either side of the caption's hundredth, (2h -+ 1) / 200.
    if ((*h > 0 && Near(x, 2 * *h - 1, 200)) || Near(x, 2 * *h + 1, 200)) {
        return ::testing::AssertionSuccess();
    }
    const BigWhole scaled = x.num * BigWhole(200);
    const bool above = *h == 0 || BigWhole(2 * *h - 1) * x.den <= scaled;
    const bool below = scaled < BigWhole(2 * *h + 1) * x.den;
    const bool signRight = negative ? x.negative && *h > 0 : !x.negative || *h == 0;
    if (above && below && signRight) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << caption << "\" is not the exact figure rounded";
}

struct Band {
    std::uint64_t tenths;  // the threshold x 10
    const char* text;
};
constexpr Band kBands[] = {{2, "1-10"},  {3, "1-5 "},  {5, "2-5 "},  {6, "1-2 "},  {7, "3-5 "},
                           {9, "4-5 "},  {11, "1-1 "}, {13, "6-5 "}, {15, "7-5 "}, {16, "3-2 "},
                           {17, "8-5 "}, {19, "9-5 "}, {25, "2-1 "}, {30, "5-2 "}, {35, "3-1 "},
                           {40, "7-2 "}, {45, "4-1 "}, {50, "9-2 "}};

// The bet line of x: the band of the lowest threshold above it, else its whole odds "-1 odds".
::testing::AssertionResult BetLineIs(const std::string& caption, const Exact& x) {
    for (const Band& band : kBands) {
        if (!x.negative && Near(x, band.tenths, 10)) return ::testing::AssertionSuccess();
        if (x.negative || x.num * BigWhole(10) < x.den * BigWhole(band.tenths)) {
            if (caption == band.text) return ::testing::AssertionSuccess();
            return ::testing::AssertionFailure()
                   << "\"" << caption << "\", not \"" << band.text << "\"";
        }
    }
    const std::string suffix = "-1 odds";
    if (!caption.ends_with(suffix)) return ::testing::AssertionFailure() << "\"" << caption << "\"";
    const std::uint64_t whole = std::stoull(caption.substr(0, caption.size() - suffix.size()));
    if (Near(x, whole, 1) || Near(x, whole + 1, 1)) return ::testing::AssertionSuccess();
    const bool floor = BigWhole(whole) * x.den <= x.num && x.num < BigWhole(whole + 1) * x.den;
    if (floor) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << caption << "\" is not the whole odds";
}

// The exact odds of a runner: will pay x 200^m / (unit x the product of the m payoffs in
// cents), m the earlier legs; the straight parlay that less 1.
Exact ExactOdds(const Race& race, const Pool& pool, std::size_t runner) {
    const auto earlier = static_cast<std::size_t>(WagerOf(pool.wager).legs - 1);
    Exact odds{false, Whole(pool.willPays[runner]), Whole(pool.unit)};
    for (std::size_t i = race.payoffs.size() - earlier; i < race.payoffs.size(); ++i) {
        odds.num *= BigWhole(200);
        odds.den *= Whole(race.payoffs[i]);
    }
    if (race.reading == OddsReading::kStraightParlay) {
        odds = Minus(odds, Exact{false, BigWhole(1), BigWhole(1)});
    }
    return odds;
}

TEST(LongPick, EveryCaptionIsTheExactFigureRounded) {
    testing::Seeded random(4);
    int checked = 0;
    for (int i = 0; i < 300; ++i) {
        const Race race = testing::GeneratedRace(random);
        const Expected<RaceFigures> figures = FiguresOf(race);
        ASSERT_TRUE(figures) << figures.why();
        for (std::size_t p = 0; p < race.pools.size(); ++p) {
            const Pool& pool = race.pools[p];
            if (WagerOf(pool.wager).precision != Precision::kDouble) continue;
            const PoolFigures& worked = figures->pools[p];
            SCOPED_TRACE("race " + std::to_string(i) + ", " +
                         std::string(WagerOf(pool.wager).name));
            // The odds, the book's total and each runner's chance.
            std::vector<std::optional<Exact>> odds(static_cast<std::size_t>(race.field) + 1);
            Exact total;
            for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
                if (pool.willPays[r] == 0) {
                    EXPECT_EQ(worked.runners[r].caption, "-");
                    continue;
                }
                const Exact x = ExactOdds(race, pool, r);
                if (!Positive(x)) {
                    EXPECT_EQ(worked.runners[r].caption, "-") << "runner " << r;
                    continue;
                }
                odds[r] = x;
                total = Plus(total, Inverse(Plus(x, Exact{false, BigWhole(1), BigWhole(1)})));
            }
            EXPECT_TRUE(FixedCaptionIs(worked.totalPercentCaption, total));
            Exact total2;
            bool total2Near = false;
            for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
                if (!odds[r]) continue;
                const Exact one{false, BigWhole(1), BigWhole(1)};
                Exact shown = *odds[r];
                if (race.target) {
                    // total / (target x chance) - 1, the target in hundredths.
                    const Exact chance = Inverse(Plus(*odds[r], one));
                    const Exact target{false, Whole(std::llround(*race.target * 100)),
                                       BigWhole(100)};
                    shown = Minus(Times(total, Inverse(Times(target, chance))), one);
                    total2Near = total2Near || Near(shown, 0, 1);
                    if (Positive(shown)) total2 = Plus(total2, Inverse(Plus(shown, one)));
                }
                const PoolRunner& runner = worked.runners[r];
                EXPECT_TRUE(FixedCaptionIs(runner.numberCaption, shown)) << "runner " << r;
                if (race.betLines) {
                    EXPECT_TRUE(BetLineIs(runner.caption, shown)) << "runner " << r;
                } else {
                    EXPECT_EQ(runner.caption, runner.numberCaption);
                }
                ++checked;
            }
            if (race.target && !total2Near) {
                EXPECT_TRUE(FixedCaptionIs(worked.adjustedTotalCaption, total2));
            }
        }
    }
    EXPECT_GT(checked, 3000);  // the generator reaches the runners it means to
}

}  // namespace
}  // namespace tallyrun
