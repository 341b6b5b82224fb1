/*
 * Checks a whole race, then works out its pools and their consensus. Refusal goes first and
 * returns the first reason it finds. FiguresOf depends on that, since its later indexing and
 * subtraction assume a valid field, known wagers and enough payoffs. Each pool is then turned into
 * a PoolInput and worked out in the race's order, and the consensus follows once they are all
 * done.
 */
#include "tallyrun/race.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "pool_work.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

std::string Runner(std::size_t r) {
    return "runner " + WholeNumberText(static_cast<std::int64_t>(r));
}

// Why the race is refused, or empty.
std::string Refusal(const Race& race) {
    // Must be the first check: the field is cast to an unsigned size below, where a negative one
    // would become huge, and later checks compare runners with it.
    if (race.field < 1 || race.field > kMostRunners) {
        return "the field of " + WholeNumberText(race.field) + " is outside 1 to " +
               WholeNumberText(kMostRunners);
    }
    const auto field = static_cast<std::size_t>(race.field);
    const std::string outside = " outside the field of " + WholeNumberText(race.field);
    if (race.payoffs.size() > kMostEarlierLegs) {
        return WholeNumberText(static_cast<std::int64_t>(race.payoffs.size())) +
               " payoffs are more than the " + WholeNumberText(kMostEarlierLegs) +
               " earlier races a pool can have";
    }
    for (const Cents payoff : race.payoffs) {
        if (payoff < kLeastPayoff || payoff > kMostPayoff) {
            return "the payoff " + GroupedDollars(payoff) + " is outside " +
                   GroupedDollars(kLeastPayoff) + " to " + GroupedDollars(kMostPayoff);
        }
    }
    if (race.pools.empty()) return "the race has no pool";
    std::array<bool, kWagers.size()> named{};
    for (const Pool& pool : race.pools) {
        const auto kind = static_cast<std::size_t>(pool.wager);
        // Must come before `kind` indexes kWagers and `named`. A negative value turns into a huge
        // size and is caught here too.
        if (kind >= kWagers.size()) return "a pool names no wager";
        const Wager& wager = kWagers[kind];
        const std::string name(wager.name);
        if (named[kind]) return "the " + name + " is named twice";
        named[kind] = true;
        // A UnitNumber of 0 is taken to mean that the wager is not sold in this unit.
        if (UnitNumber(wager, pool.unit) == 0) {
            return "the " + name + " has no unit of " + GroupedDollars(pool.unit);
        }
        // The last leg is the one the will pays are for, so a wager of three legs needs two
        // payoffs. More than it needs are accepted, and FiguresOf picks the latest.
        const auto earlier = static_cast<std::size_t>(wager.legs - 1);
        if (earlier > race.payoffs.size()) {
            return "the " + name + " needs the payoffs of " +
                   WholeNumberText(static_cast<std::int64_t>(earlier)) + " earlier races, and " +
                   WholeNumberText(static_cast<std::int64_t>(race.payoffs.size())) +
                   (race.payoffs.size() == 1 ? " is given" : " are given");
        }
        for (std::size_t r = 1; r < pool.willPays.size(); ++r) {
            const Cents willPay = pool.willPays[r];
            // Zero stands for no will pay. It passes even for a scratched runner or one past the
            // field.
            if (willPay == 0) continue;
            if (r > field) {
                std::string why = Runner(r);
                why += " of the ";
                why += name;
                why += " is";
                return why += outside;
            }
            if (race.scratched[r])
                return Runner(r) + " is scratched and has a will pay in the " + name;
            if (willPay < kLeastWillPay || willPay > kMostWillPay) {
                return Runner(r) + "'s will pay in the " + name + ", " + GroupedDollars(willPay) +
                       ", is outside " + GroupedDollars(kLeastWillPay) + " to " +
                       GroupedDollars(kMostWillPay);
            }
        }
    }
    // Looks only past the field, as scratches inside it were compared with the will pays above.
    for (std::size_t r = field + 1; r < race.scratched.size(); ++r) {
        if (race.scratched[r]) return Runner(r) + " is scratched" + outside;
    }
    for (std::size_t r = 1; r < race.board.size(); ++r) {
        const std::optional<BoardOdds>& odds = race.board[r];
        if (!odds) continue;
        if (r > field) return Runner(r) + "'s board odds are" + outside;
        // Odds of exactly 0 are refused, while kMostBoardOdds itself is accepted.
        if (!(odds->toOne > 0 && odds->toOne <= kMostBoardOdds) || odds->against < 1 ||
            odds->stake < 1) {
            return Runner(r) + "'s board odds are outside 0 to 999-1";
        }
    }
    // An enum can hold a number that none of its names has, for instance after a cast, so both
    // readings are tested by name.
    if (race.reading != OddsReading::kProjected && race.reading != OddsReading::kStraightParlay) {
        return "the reading is neither projected nor straight parlay";
    }
    if (race.target && !IsAcceptedTarget(*race.target)) {
        return "the target " + FormatFixed2(*race.target) + " is outside 0.10 to 2.00";
    }
    // The empty text is what FiguresOf takes as acceptance, so each refusal above has to return
    // some words.
    return {};
}

// The will pay as the wager holds it: a Double's to the dollar, halves to even, as its tab
// holds it, so that its odds, its share and its edges all come from the one amount; at most
// $999,999, the most whole dollars in range.
Cents HeldWillPay(const Wager& wager, Cents cents) {
    if (!wager.wholeDollars) return cents;
    // Goes to dollars, rounds, and comes back to cents: 2450 is 24.5, held as 24, which gives
    // 2400, while 2550 gives 2600.
    const auto held = static_cast<Cents>(std::nearbyint(static_cast<double>(cents) / 100)) * 100;
    // Without the cap, $999,999.50 would round up to $1,000,000, past the range Refusal has just
    // checked.
    return std::min(held, kMostWillPay - kMostWillPay % 100);
}

}  // namespace

Expected<RaceFigures> FiguresOf(const Race& race) {
    if (std::string why = Refusal(race); !why.empty()) {
        return Expected<RaceFigures>::Refused(std::move(why));
    }
    // The same for each pool, so it is filled once before the loop.
    detail::BookInput book;
    book.field = race.field;
    book.reading = race.reading;
    book.target = race.target;
    book.betLines = race.betLines;

    RaceFigures figures;
    figures.field = race.field;
    for (const Pool& pool : race.pools) {
        detail::PoolInput input;
        input.wager = &WagerOf(pool.wager);
        input.unit = pool.unit;
        // The wager's own earlier legs: the last legs - 1 winners, oldest first.
        const auto earlier = static_cast<std::size_t>(input.wager->legs - 1);
        // With five payoffs and a wager of three legs, `earlier` is 2 and the loop takes indexes 3
        // and 4. Refusal has made sure that `earlier` is no more than the size; otherwise this
        // unsigned subtraction would wrap round.
        for (std::size_t i = race.payoffs.size() - earlier; i < race.payoffs.size(); ++i) {
            input.payoffs.push_back(static_cast<double>(race.payoffs[i]) / 100);
        }
        for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field); ++r) {
            input.cents[r] = HeldWillPay(*input.wager, pool.willPays[r]);
            // Derived from the held cents and not from pool.willPays, so the line above must run
            // first.
            input.willPays[r] = static_cast<double>(input.cents[r]) / 100;
        }
        figures.pools.push_back(detail::WorkOutPool(input, book));
        // PoolInput does not carry this flag, so it is copied onto the pool just added.
        figures.pools.back().whole = pool.whole;
    }
    // Reads the worked pools, so it has to wait until the loop has added the last one.
    detail::WorkOutConsensus(race.board, figures);
    return figures;
}

Cents HeldWillPay(WagerKind wager, Cents cents) {
    // The argument is a Wager, so this calls the overload above and not itself.
    return HeldWillPay(WagerOf(wager), cents);
}

}  // namespace tallyrun
