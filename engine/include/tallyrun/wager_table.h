#pragma once
// The wagers that end in a race, a row each: name, legs, units, default unit and the formula
// from a runner's will pay to its odds. The engine works every pool through its row; a column
// kept elsewhere (the words the readers know for a wager) is an array of its own indexed by the
// same WagerKind, as this one is.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"

namespace tallyrun {

// Money in the value API: whole cents.
using Cents = std::int64_t;

// The arithmetic of a wager's odds and book: single precision for the wagers of the window's
// tabs, bit for bit as they have always shown; double precision for the longer ones.
enum class Precision { kSingle, kDouble };

// A runner's odds from its will pay per unit in dollars, the unit in cents and the $2 win
// payoffs of the wager's earlier legs in dollars, oldest first (one per leg but the last);
// 0 for a will pay below $3. Odds of 0 or below are out of the book and show "-".
using OddsFormula = double (*)(double willPay, Cents unit, std::span<const double> payoffs,
                               OddsReading reading);

struct Wager {
    WagerKind kind;
    std::string_view name;      // "Daily Double", as a table's heading names it
    std::string_view unitWord;  // "Double": a unit button's caption is "$1 Double"
    int legs;
    std::span<const Cents> units;  // in the order the unit buttons list them
    Cents defaultUnit;
    Precision precision;
    bool wholeDollars;  // will pays held to the dollar, halves to even, as the Double's tab does
    OddsFormula odds;
};

inline constexpr std::array<Cents, 2> kDailyDoubleUnitCents{100, 200};
inline constexpr std::array<Cents, 4> kPick3UnitCents{20, 50, 100, 200};
inline constexpr std::array<Cents, 5> kLongPickUnitCents{10, 20, 50, 100, 200};

double DailyDoubleFormula(double willPay, Cents unit, std::span<const double> payoffs,
                          OddsReading reading);
double Pick3Formula(double willPay, Cents unit, std::span<const double> payoffs,
                    OddsReading reading);
// The Pick-3's formula with one division per earlier leg, in the order written, in double
// precision: W2 / (L1 / 2) / (L2 / 2) / ... / (Ln-1 / 2) / 2, W2 = will pay x 200 / unit.
double LongPickFormula(double willPay, Cents unit, std::span<const double> payoffs,
                       OddsReading reading);

// Indexed by WagerKind. The longer wagers start on the units their pools are most often dealt
// in ("$0.50 PK4", "$0.20 PK5", "$1 PK6").
inline constexpr std::array<Wager, 5> kWagers{{
    {WagerKind::kDailyDouble, "Daily Double", "Double", 2, kDailyDoubleUnitCents, 200,
     Precision::kSingle, true, DailyDoubleFormula},
    {WagerKind::kPick3, "Pick-3", "Pick-3", 3, kPick3UnitCents, 200, Precision::kSingle, false,
     Pick3Formula},
    {WagerKind::kPick4, "Pick-4", "Pick-4", 4, kLongPickUnitCents, 50, Precision::kDouble, false,
     LongPickFormula},
    {WagerKind::kPick5, "Pick-5", "Pick-5", 5, kLongPickUnitCents, 20, Precision::kDouble, false,
     LongPickFormula},
    {WagerKind::kPick6, "Pick-6", "Pick-6", 6, kLongPickUnitCents, 100, Precision::kDouble, false,
     LongPickFormula},
}};

constexpr const Wager& WagerOf(WagerKind kind) {
    return kWagers[static_cast<std::size_t>(kind)];
}

// What turns a will pay per unit into the $2 will pay: 20, 10, 4, 2 or 1 for $.10 to $2.
Cents TwoDollarFactor(Cents unit);

// The unit's place among the wager's units, 1-based as the buttons list them; 0 for none.
int UnitNumber(const Wager& wager, Cents unit);

// A unit button's caption: "$1 Double", "$.20 Pick-3".
std::string UnitCaption(const Wager& wager, Cents unit);

// Money as the tote screens write it past four figures: "$15,566.10", "-$2.50".
std::string GroupedDollars(Cents cents);

// A race's will pay to the cent, the one text its table and its JSON write: "$24.60", "$9999.00",
// and past $9,999 as the screens write them, "$9,999.50", "$15,566.10".
std::string MoneyText(Cents cents);

}  // namespace tallyrun
