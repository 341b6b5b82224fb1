#pragma once
// What the Race tab's tests share: amounts written as screens and bettors write them, the race
// of a snapshot as the engine takes it, and the tab's table held against a fresh run of the
// engine on it, caption for caption.
#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <random>
#include <string>

#include "tab_history.h"
#include "tallyrun/race.h"
#include "tallyrun/race_table.h"
#include "tallyrun/wager_table.h"

namespace tallyrun::testing {

// An amount as screens and bettors write it, or now and then one the reader refuses.
inline QString RandomAmount(std::mt19937& rng) {
    static const QStringList kOdd{"",  "abc", "2.99",       "1000000", "6,20", "12.345",
                                  "$", "-5",  "9999999.99", "SCR",     "0",    "3"};
    if (rng() % 6 == 0) return kOdd[static_cast<int>(rng() % kOdd.size())];
    const qint64 cents = 300 + static_cast<qint64>(rng() % (rng() % 3 == 0 ? 99999700u : 500000u));
    QString text = QString::fromStdString(GroupedDollars(cents));
    if (rng() % 2 == 0) text.remove(QLatin1Char(','));
    if (rng() % 2 == 0) text.remove(QLatin1Char('$'));
    return text;
}

// The race a snapshot of the tab holds, read with the window's options: the board and the
// scratches within the field, as the tab shows them.
inline Race RaceOf(const ui::RaceSnapshot& snapshot, OddsReading reading, bool betLines) {
    Race race;
    race.field = snapshot.field;
    race.payoffs = snapshot.payoffs;
    race.pools = snapshot.pools;
    for (std::size_t r = 1; r <= static_cast<std::size_t>(race.field) && r <= kMostRunners; ++r) {
        race.board[r] = snapshot.board[r];
        race.scratched[r] = snapshot.scratched[r];
    }
    race.reading = reading;
    race.betLines = betLines;
    return race;
}

// Whether each pool takes an earlier winner's payoff not entered (ui::kNotEntered).
inline std::vector<bool> PoolsWithoutPayoffs(const Race& race) {
    std::vector<bool> without(race.pools.size());
    for (std::size_t p = 0; p < race.pools.size(); ++p) {
        const auto earlier = static_cast<std::size_t>(WagerOf(race.pools[p].wager).legs - 1);
        for (std::size_t k = race.payoffs.size() - std::min(earlier, race.payoffs.size());
             k < race.payoffs.size(); ++k) {
            without[p] = without[p] || race.payoffs[k] == ui::kNotEntered;
        }
    }
    return without;
}

// The engine's table of the race (its last row the totals), or the reason the engine refuses it.
// A pool that takes a payoff not entered has no odds and no totals ("-"); every other figure is
// the engine's whatever that payoff is, here the most.
inline Expected<TextTable> EngineTable(const Race& given) {
    Race race = given;
    const std::vector<bool> without = PoolsWithoutPayoffs(race);
    std::replace(race.payoffs.begin(), race.payoffs.end(), ui::kNotEntered, kMostPayoff);
    const Expected<RaceFigures> worked = FiguresOf(race);
    if (!worked) return Expected<TextTable>::Refused(worked.why());
    RaceFigures figures = *worked;
    for (std::size_t p = 0; p < race.pools.size(); ++p) {
        if (!without[p]) continue;
        PoolFigures& pool = figures.pools[p];
        for (PoolRunner& runner : pool.runners) runner.caption = "-";
        pool.totalPercentCaption = "-";
        pool.adjustedTotalCaption = "-";
    }
    return RaceTableOf(race, figures, race.scratched);
}

// The engine's reason a race's first pool without all its payoffs shows no odds; empty if none.
inline std::string NoOddsReason(const Race& race) {
    const std::vector<bool> without = PoolsWithoutPayoffs(race);
    for (std::size_t p = 0; p < race.pools.size(); ++p) {
        if (!without[p]) continue;
        // The pool alone, with the payoffs entered of those it takes, the last (legs - 1).
        Race alone;
        alone.field = race.field;
        const auto earlier = static_cast<std::size_t>(WagerOf(race.pools[p].wager).legs - 1);
        for (std::size_t k = race.payoffs.size() - std::min(earlier, race.payoffs.size());
             k < race.payoffs.size(); ++k) {
            if (race.payoffs[k] != ui::kNotEntered) alone.payoffs.push_back(race.payoffs[k]);
        }
        alone.pools = {{race.pools[p].wager, race.pools[p].unit, {}, true}};
        const Expected<RaceFigures> refused = FiguresOf(alone);
        return refused ? std::string() : refused.why();
    }
    return {};
}

// Empty where the tab's table shows every caption of the engine's: its header, then each row
// of the engine's at its runner's row; else the first caption that differs.
inline QString TableViolation(const QAbstractItemModel& shown, const TextTable& engine, int field) {
    if (shown.rowCount() != field) {
        return QStringLiteral("%1 rows for a field of %2").arg(shown.rowCount()).arg(field);
    }
    QStringList header;
    for (const std::string& cell : engine[1]) header << QString::fromStdString(cell);
    for (int c = 0; c < header.size(); ++c) {
        const QString heading = shown.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        if (heading != header[c]) {
            return QStringLiteral("column %1 headed %2, the engine %3")
                .arg(c)
                .arg(heading, header[c]);
        }
    }
    for (std::size_t row = 2; row + 1 < engine.size(); ++row) {
        const int runner = std::stoi(engine[row][0]);
        for (std::size_t c = 0; c < engine[row].size(); ++c) {
            const QString cell = shown.index(runner - 1, static_cast<int>(c)).data().toString();
            const QString want = QString::fromStdString(engine[row][c]);
            if (cell != want) {
                return QStringLiteral("runner %1, %2 shows %3, the engine %4")
                    .arg(runner)
                    .arg(header[static_cast<int>(c)], cell, want);
            }
        }
    }
    return {};
}

// The totals' caption as the tab shows it: the table's last row, "percent total: a, b", and
// why a pool shows no odds ("; no odds: the Pick-4 needs ...").
inline QString TotalsCaption(const TextTable& engine, const Race& race) {
    const std::vector<std::string>& totals = engine.back();
    QStringList parts;
    for (std::size_t i = 1; i < totals.size(); ++i) parts << QString::fromStdString(totals[i]);
    QString caption = QString::fromStdString(totals.front()) + QStringLiteral(": ") +
                      parts.join(QStringLiteral(", "));
    const std::string reason = NoOddsReason(race);
    if (!reason.empty()) caption += QStringLiteral("; no odds: ") + QString::fromStdString(reason);
    return caption;
}

}  // namespace tallyrun::testing
