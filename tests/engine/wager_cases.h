#pragma once
// Seeded generators of Daily Double and Pick-3 inputs in the window's ranges and of races with
// every pool, and a digest of every figure the engine works out of them, captions and bits: the
// same seed gives the same cases on every platform (its own arithmetic, no standard
// distribution).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "tallyrun/board.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/race.h"
#include "tallyrun/wager_figures.h"

namespace tallyrun::testing {

// splitmix64: small, fast and the same everywhere.
class Seeded {
public:
    explicit Seeded(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // From lo to hi, both included.
    std::int64_t Between(std::int64_t lo, std::int64_t hi) {
        return lo + static_cast<std::int64_t>(Next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool OneIn(int n) { return Next() % static_cast<std::uint64_t>(n) == 0; }
    // Amounts spread over their orders of magnitude, as will pays and payoffs are.
    std::int64_t Spread(std::int64_t lo, std::int64_t hi) {
        std::int64_t top = lo;
        const std::int64_t reach = Between(0, 4);
        for (std::int64_t i = 0; i < reach && top < hi / 10; ++i) top *= 10;
        return Between(lo, top == lo ? hi : std::min(hi, top * 10));
    }

private:
    std::uint64_t state_;
};

// Money held as the window holds it: the single nearest the cents read as a double.
inline float Dollars(std::int64_t cents) {
    return static_cast<float>(static_cast<double>(cents) / 100.0);
}

// Board odds as the board reader hands them, for two runners in three.
inline std::optional<BoardOdds> Board(Seeded& random) {
    if (random.OneIn(3)) return std::nullopt;
    const std::int64_t against = random.Between(1, random.OneIn(4) ? 99 : 20);
    const std::int64_t stake = random.OneIn(3) ? random.Between(1, 5) : 1;
    BoardOdds odds;
    odds.against = against;
    odds.stake = stake;
    odds.toOne = static_cast<double>(against) / static_cast<double>(stake);
    odds.caption = WholeNumberText(against) + "-" + WholeNumberText(stake);
    return odds;
}

// A Daily Double (even cases) or a Pick-3 (odd cases), with will pays at the ends of their
// range, both readings, targets, bet lines and a board that names some runners.
inline WagerInputs GeneratedInputs(Seeded& random, std::size_t index) {
    WagerInputs in;
    const bool dd = index % 2 == 0;
    in.wager = dd ? WagerKind::kDailyDouble : WagerKind::kPick3;
    in.unitOption = static_cast<int>(random.Between(1, dd ? 2 : 4));
    for (float& payoff : in.payoffs) {
        payoff = Dollars(random.OneIn(8) ? random.Spread(210, 99'999) : random.Between(210, 3'000));
    }
    const int named = static_cast<int>(random.Between(1, kRunnerCount));
    for (int r = 1; r <= named; ++r) {
        if (random.OneIn(5)) continue;  // no will pay
        std::int64_t cents = 0;
        if (random.OneIn(12)) {
            cents = random.OneIn(2) ? 300 : 999'900;
        } else {
            cents = random.Spread(300, 999'900);
        }
        if (dd) cents -= cents % 100;  // the Double holds whole dollars
        in.willPays[static_cast<std::size_t>(r)] = Dollars(cents);
    }
    in.reading = random.OneIn(4) ? OddsReading::kStraightParlay : OddsReading::kProjected;
    if (random.OneIn(2)) in.target = Dollars(random.Between(10, 200));
    in.betLines = random.OneIn(3);
    in.compared = random.OneIn(2);
    if (in.compared) {
        for (int r = 1; r <= kRunnerCount; ++r) {
            in.board[static_cast<std::size_t>(r)] = Board(random);
        }
    }
    return in;
}

// A race with a Pick-4, Pick-5 and Pick-6 (and now and then a Double and a Pick-3) over five
// earlier winners, a field of up to 24 and will pays to $999,999.99.
inline Race GeneratedRace(Seeded& random) {
    Race race;
    race.field = static_cast<int>(random.Between(1, kMostRunners));
    for (int leg = 0; leg < kMostEarlierLegs; ++leg) {
        race.payoffs.push_back(random.OneIn(8) ? random.Spread(kLeastPayoff, 99'999)
                                               : random.Between(kLeastPayoff, 3'000));
    }
    for (const WagerKind kind : {WagerKind::kPick4, WagerKind::kPick5, WagerKind::kPick6,
                                 WagerKind::kDailyDouble, WagerKind::kPick3}) {
        const Wager& wager = WagerOf(kind);
        if (wager.precision == Precision::kSingle && !random.OneIn(3)) continue;
        Pool pool;
        pool.wager = kind;
        pool.unit = wager.units[static_cast<std::size_t>(
            random.Between(0, static_cast<std::int64_t>(wager.units.size()) - 1))];
        for (int r = 1; r <= race.field; ++r) {
            if (random.OneIn(6)) continue;
            pool.willPays[static_cast<std::size_t>(r)] =
                random.OneIn(15) ? (random.OneIn(2) ? kLeastWillPay : kMostWillPay)
                                 : random.Spread(kLeastWillPay, kMostWillPay);
        }
        race.pools.push_back(pool);
    }
    race.reading = random.OneIn(4) ? OddsReading::kStraightParlay : OddsReading::kProjected;
    if (random.OneIn(2)) race.target = static_cast<double>(random.Between(10, 200)) / 100;
    race.betLines = random.OneIn(3);
    for (int r = 1; r <= race.field; ++r) race.board[static_cast<std::size_t>(r)] = Board(random);
    return race;
}

// FNV-1a over texts and the bits of numbers.
class Digest {
public:
    void Add(std::string_view text) {
        for (const char c : text) Byte(static_cast<unsigned char>(c));
        Byte(0);
    }
    void Add(double value) { Word(BitsOf<std::uint64_t>(value)); }
    void Add(float value) { Word(BitsOf<std::uint32_t>(value)); }
    void Add(bool value) { Byte(value ? 1 : 2); }
    template <typename T>
    void Add(const std::optional<T>& value) {
        Add(value.has_value());
        if (value) Add(*value);
    }
    std::uint64_t Value() const { return hash_; }

private:
    template <typename Bits, typename Number>
    static Bits BitsOf(Number value) {  // std::bit_cast, which emscripten's libc++ lacks
        static_assert(sizeof(Bits) == sizeof(Number));
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    void Byte(unsigned char b) {
        hash_ ^= b;
        hash_ *= 0x100000001B3ULL;
    }
    void Word(std::uint64_t w) {
        for (int i = 0; i < 8; ++i) Byte(static_cast<unsigned char>(w >> (8 * i)));
    }
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

// Every figure of a wager: captions as shown and the bits of every number.
inline void AddFigures(Digest& digest, const WagerFigures& f) {
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const RunnerFigures& runner = f.runners[r];
        digest.Add(runner.willPay);
        digest.Add(runner.odds);
        digest.Add(runner.caption);
        digest.Add(runner.chance);
        digest.Add(runner.adjustedOdds);
        digest.Add(runner.adjustedChance);
        digest.Add(runner.share);
        digest.Add(runner.fairOdds);
        digest.Add(runner.edge);
        digest.Add(runner.edgeCaption);
        digest.Add(runner.overlay);
    }
    digest.Add(f.totalPercent);
    digest.Add(f.totalPercentCaption);
    digest.Add(f.adjustedTotal);
    digest.Add(f.adjustedTotalCaption);
    digest.Add(f.boardTotal);
    digest.Add(f.boardTotalCaption);
    digest.Add(ToTabSeparated(f.table));
}

}  // namespace tallyrun::testing
