/*
 * Works out one pool: odds, chances, shares of the money, captions and a text table. WorkOutPool
 * picks the arithmetic by the wager's precision: SingleBook runs SettleBook against a display that
 * only stores what it is shown, and DoubleBook does its sums here. Both fill the same PoolFigures,
 * then the shares and will pay captions are added, and TableOf comes last because it reads those
 * captions. Runner r sits in slot r of each table, so the loops start at 1.
 */
#include "pool_work.h"

#include <cmath>
#include <cstddef>
#include <span>
#include <string>

#include "tallyrun/number_text.h"

namespace tallyrun::detail {
namespace {

// The window's side of the book over plain texts.
class CaptureDisplay final : public BookDisplay {
public:
    CaptureDisplay(bool adjust, bool betLines) : adjust_(adjust), betLines_(betLines) {
        // A runner for whom nothing is shown keeps "-".
        odds.fill("-");
    }

    bool AdjustPercentChecked() const override { return adjust_; }
    bool TextOddsChecked() const override { return betLines_; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override {
        // The text is copied, as a caller may pass a view of a temporary string.
        odds.at(static_cast<std::size_t>(runner)) = std::string(text);
    }
    void ShowTotalPercent(std::string_view text) override { total = text; }
    void ShowTotalPercent2(std::string_view text) override { total2 = text; }

    FieldTable<std::string> odds;
    std::string total;
    std::string total2;

private:
    bool adjust_;
    bool betLines_;
};

// The will pay as the wager holds it.
double Held(const Wager& wager, double willPay) {
    // Under the default rounding mode halves go to the even dollar: 24.5 is held as 24, and 25.5
    // as 26.
    return wager.wholeDollars ? std::nearbyint(willPay) : willPay;
}

}  // namespace

std::string WillPayCaption(const Wager& wager, double willPay, Cents cents) {
    // The bound is $9,999.00, so $9,999.50 is already past it. This branch writes `cents` as
    // given, without the whole-dollar rounding below.
    if (cents > 999'900) return MoneyText(cents);  // past $9,999, grouped
    const double held = Held(wager, willPay);
    if (wager.wholeDollars) return "$" + WholeNumberText(static_cast<std::int64_t>(held));
    // Rounds instead of cutting off, since a product such as 24.60 * 100 may land a hair below the
    // whole cent.
    return MoneyText(static_cast<Cents>(std::llround(held * 100)));
}

namespace {

// The wagers of the tabs: their own book, in singles, through the window's SettleBook.
void SingleBook(const PoolInput& pool, const BookInput& book, PoolFigures& figures) {
    FieldTable<float> odds{};
    for (std::size_t r = 1; r <= static_cast<std::size_t>(book.field); ++r) {
        odds[r] = static_cast<float>(
            pool.wager->odds(pool.willPays[r], pool.unit, pool.payoffs, book.reading));
    }
    // The span takes in the unused slot 0, hence the + 1: a field of 8 gives 9 slots, and the
    // index is still the runner's number.
    const std::span<const float> field(odds.data(), static_cast<std::size_t>(book.field) + 1);
    // With no target the 1.0 only fills the argument. The display then answers that adjusting is
    // off, and the loop below skips the adjusted figures.
    const float target = static_cast<float>(book.target.value_or(1.0));
    CaptureDisplay shown(book.target.has_value(), book.betLines);
    SettleBook(field, target, figures.totalPercent, figures.adjustedTotal, shown);
    // With bet lines on, the first run's captions are bet lines, so a second run with them off
    // collects the same odds as numbers. Its totals go to locals, which leaves the first run's
    // totals in `figures`.
    CaptureDisplay numbers(book.target.has_value(), false);
    if (book.betLines) {
        double total = 0;
        double total2 = 0;
        SettleBook(field, target, total, total2, numbers);
    }
    figures.totalPercentCaption = shown.total;
    figures.adjustedTotalCaption = shown.total2;
    for (std::size_t r = 1; r <= static_cast<std::size_t>(book.field); ++r) {
        PoolRunner& runner = figures.runners[r];
        runner.caption = shown.odds[r];
        runner.numberCaption = book.betLines ? numbers.odds[r] : shown.odds[r];
        // The captions are set before this test, so a runner without odds still shows what the
        // display holds. Written as a negation, the test skips NaN as well as zero and negative
        // odds.
        if (!(odds[r] > 0.0f)) continue;
        runner.odds = odds[r];
        runner.chance = OddsToChance(odds[r]);
        if (!book.target) continue;
        // Needs the finished totalPercent, so it must stay after the SettleBook call.
        const float adjusted = AdjustedOdds(odds[r], target, figures.totalPercent);
        runner.adjustedOdds = adjusted;
        runner.adjustedChance = adjusted > 0.0f ? OddsToChance(adjusted) : 0;
    }
}

// The longer wagers: the same book in double precision.
void DoubleBook(const PoolInput& pool, const BookInput& book, PoolFigures& figures) {
    const auto field = static_cast<std::size_t>(book.field);
    FieldTable<double> odds{};
    // The total must be complete before the second loop divides by it. Odds of 1 and 3 give 1/2 +
    // 1/4 = 0.75.
    for (std::size_t r = 1; r <= field; ++r) {
        odds[r] = pool.wager->odds(pool.willPays[r], pool.unit, pool.payoffs, book.reading);
        if (odds[r] > 0) figures.totalPercent += 1 / (odds[r] + 1);
    }
    figures.totalPercentCaption = FormatFixed2(figures.totalPercent);
    for (std::size_t r = 1; r <= field; ++r) {
        if (!(odds[r] > 0)) continue;
        PoolRunner& runner = figures.runners[r];
        runner.odds = odds[r];
        runner.chance = 1 / (odds[r] + 1);
        double shown = odds[r];
        if (book.target) {
            const double k = 1 / *book.target;
            // Scales the chance so that the field adds up to the target. With a total of 0.75 and
            // a target of 1, odds of 1 become 1 / (0.5 / 0.75) - 1 = 0.5, and odds of 3 become 2.
            // The result is 0 or below once the scaled chance reaches 1.
            const double adjusted = 1 / (runner.chance / (figures.totalPercent * k)) - 1;
            runner.adjustedOdds = adjusted;
            if (adjusted > 0) {
                runner.adjustedChance = 1 / (adjusted + 1);
                figures.adjustedTotal += runner.adjustedChance;
            }
            shown = adjusted;  // shown whatever its sign, counted only above 0
        }
        runner.numberCaption = FormatFixed2(shown);
        // Copies numberCaption when bet lines are off, so the line above must run first.
        runner.caption = book.betLines ? OddsToBetLine(shown) : runner.numberCaption;
    }
    figures.adjustedTotalCaption = FormatFixed2(figures.adjustedTotal);
}

// A single-precision wager's amount is narrowed before it is formatted, so its text comes from a
// single, as its odds do.
std::string TwoDecimals(const Wager& wager, double dollars) {
    return wager.precision == Precision::kSingle ? FormatFixed2(static_cast<float>(dollars))
                                                 : FormatFixed2(dollars);
}

TextTable TableOf(const PoolInput& pool, const BookInput& book, const PoolFigures& figures) {
    const Wager& wager = *pool.wager;
    const std::string unit = UnitCaption(wager, pool.unit);
    TextTable table;
    std::vector<std::string> heading{std::string(wager.name), unit};
    for (std::size_t leg = 0; leg < pool.payoffs.size(); ++leg) {
        heading.push_back("leg " + WholeNumberText(static_cast<std::int64_t>(leg) + 1) +
                          " payoff " + TwoDecimals(wager, pool.payoffs[leg]));
    }
    if (book.target) heading.push_back("target " + TwoDecimals(wager, *book.target));
    table.push_back(heading);

    const char* reading = book.reading == OddsReading::kProjected ? "projected" : "parlay";
    std::vector<std::string> header{"#", unit + " will pay", std::string(reading) + " odds"};
    // With bet lines on, caption holds the bet line and numberCaption the same odds as a number,
    // which needs this fourth column.
    if (book.betLines) header.emplace_back("odds");
    table.push_back(header);

    for (std::size_t r = 1; r <= static_cast<std::size_t>(book.field); ++r) {
        const PoolRunner& runner = figures.runners[r];
        // WorkOutPool leaves this caption empty when the held will pay is 0, so such a runner gets
        // no row.
        if (runner.willPayCaption.empty()) continue;
        std::vector<std::string> row{WholeNumberText(static_cast<std::int64_t>(r)),
                                     runner.willPayCaption, runner.caption};
        if (book.betLines) row.push_back(runner.numberCaption);
        table.push_back(row);
    }

    std::vector<std::string> totals{"percent total", figures.totalPercentCaption};
    if (book.target) {
        totals.emplace_back("adjusted total");
        totals.push_back(figures.adjustedTotalCaption);
    }
    table.push_back(totals);
    return table;
}

}  // namespace

// Checks nothing itself: pool.wager must not be null, and book.field must lie within the tables.
PoolFigures WorkOutPool(const PoolInput& pool, const BookInput& book) {
    const Wager& wager = *pool.wager;
    PoolFigures figures;
    figures.wager = wager.kind;
    figures.unit = pool.unit;
    if (wager.precision == Precision::kSingle) {
        SingleBook(pool, book, figures);
    } else {
        DoubleBook(pool, book, figures);
    }

    // The shares of the live money, from the will pays in cents, in runner order.
    double reciprocals = 0;
    // A share is in proportion to 1 / will pay, so the smaller will pay has the larger share: $10
    // and $30 give 0.75 and 0.25. Zero will pays are left out of the sum and get no share, so with
    // no will pay at all nothing is divided by the zero sum.
    for (std::size_t r = 1; r <= static_cast<std::size_t>(book.field); ++r) {
        PoolRunner& runner = figures.runners[r];
        runner.willPay = pool.cents[r];
        if (Held(wager, pool.willPays[r]) != 0) {
            runner.willPayCaption = WillPayCaption(wager, pool.willPays[r], pool.cents[r]);
        }
        if (pool.cents[r] > 0) reciprocals += 1 / static_cast<double>(pool.cents[r]);
    }
    for (std::size_t r = 1; r <= static_cast<std::size_t>(book.field); ++r) {
        if (pool.cents[r] <= 0) continue;
        figures.runners[r].share = (1 / static_cast<double>(pool.cents[r])) / reciprocals;
    }
    figures.table = TableOf(pool, book, figures);
    return figures;
}

}  // namespace tallyrun::detail
