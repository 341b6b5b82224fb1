#pragma once
// A wager's projection as a table of texts, caption for caption as the window shows it: for
// the clipboard (tab-separated text and an HTML table) and for the command line.

#include <array>
#include <string>
#include <vector>

#include "tallyrun/board.h"
#include "tallyrun/book.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/pick3.h"

namespace tallyrun {

// The display options as the window's boxes stand.
struct BookOptions {
    bool adjust = false;
    bool betLines = false;
    OddsReading reading = OddsReading::kProjected;
};

// What one projection of all 14 runners shows. A runner that gets no caption keeps "-".
struct BookCaptions {
    std::array<std::string, kRunnerCount + 1> odds;
    std::string totalPercent;
    std::string totalPercent2;
};

// Projects the state in full (runner 0) and returns every caption; the state keeps the
// projected odds and totals.
BookCaptions SettleCaptions(DailyDoubleState& state, const BookOptions& options);
BookCaptions SettleCaptions(Pick3State& state, const BookOptions& options);

// Rows of texts: a heading (wager, unit, leg payoffs, the target while adjusting), a header,
// one row per runner with a will pay (runner, will pay and odds as shown, and the odds as a
// number where they show as a bet line), and the totals. Read back by ReadWillPayList.
using TextTable = std::vector<std::vector<std::string>>;
TextTable OddsTableOf(const DailyDoubleState& state, const BookOptions& options);
TextTable OddsTableOf(const Pick3State& state, const BookOptions& options);

// The comparison with the board beside the odds: the board odds ("-" without), the fair odds
// (two decimals) and the edge of each runner row, and the board total after the totals. A
// runner with board odds and no will pay gets a row of its own, "-" in the will pay's cells.
void AddBoardColumns(TextTable& table, const BoardFigures& figures,
                     const std::array<std::optional<BoardOdds>, kRunnerCount + 1>& board);

std::string ToTabSeparated(const TextTable& table);
std::string ToHtml(const TextTable& table);
// The runner rows in columns aligned to the right, the heading and totals as lines; for a
// terminal.
std::string ToAligned(const TextTable& table);

}  // namespace tallyrun
