#pragma once
// One pool worked out from values as its wager's formula reads them: the race's FiguresOf and
// the tabs' FiguresOf both come here, so that a pool shows the same whichever asks.

#include <optional>
#include <string>
#include <vector>

#include "tallyrun/race.h"

namespace tallyrun::detail {

struct PoolInput {
    const Wager* wager = nullptr;
    Cents unit = 0;
    std::vector<double> payoffs;    // the wager's earlier legs, oldest first, in dollars
    FieldTable<double> willPays{};  // per unit, in dollars as the formula reads them
    FieldTable<Cents> cents{};      // the same will pays in cents, for the shares
};

struct BookInput {
    int field = 0;
    OddsReading reading = OddsReading::kProjected;
    std::optional<double> target;
    bool betLines = false;
};

PoolFigures WorkOutPool(const PoolInput& pool, const BookInput& book);

// A will pay as the tabs' and the pools' tables write it: to the cent ("$120.50", "$24.60"),
// a Double's in the whole dollars it holds ("$24"), thousands grouped past $9,999
// ("$15,566.10"). `cents` is the same will pay in cents.
std::string WillPayCaption(const Wager& wager, double willPay, Cents cents);

// The consensus of the worked pools and the board over the field: fills the figures'
// consensusPools, runners and board total.
void WorkOutConsensus(const FieldTable<std::optional<BoardOdds>>& board, RaceFigures& figures);

}  // namespace tallyrun::detail
