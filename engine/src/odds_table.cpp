/*
 * Runs a wager's projection against a display that merely records captions, and lays the result
 * out as rows of text. OddsTableOf gathers what is particular to a wager, TableOf settles the
 * captions on a copy of the state, and Table builds the rows. AddBoardColumns can then widen a
 * finished table, and three writers turn it into tab-separated, HTML or aligned text. They all
 * share one layout by position: heading first, column header second, totals last, and runner rows
 * between.
 */
#include "tallyrun/odds_table.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

#include "pool_work.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

// The window's side of the book over plain texts, with the boxes as the options set them.
class CaptureDisplay final : public BookDisplay {
public:
    explicit CaptureDisplay(const BookOptions& options) : options_(options) {
        // A runner whose odds the projection does not show keeps this "-", which goes into the
        // table as it is.
        captions.odds.fill("-");
    }

    // The projection asks these two as it would ask a window's check boxes, so the options steer
    // it through the display.
    bool AdjustPercentChecked() const override { return options_.adjust; }
    bool TextOddsChecked() const override { return options_.betLines; }
    void ShowProjOdds(std::int16_t runner, std::string_view text) override {
        // A negative runner turns into a huge index, so at() throws for it as for one too high.
        // The text is copied, as the view may not outlive the call.
        captions.odds.at(static_cast<std::size_t>(runner)) = std::string(text);
    }
    void ShowTotalPercent(std::string_view text) override { captions.totalPercent = text; }
    void ShowTotalPercent2(std::string_view text) override { captions.totalPercent2 = text; }

    BookCaptions captions;

private:
    BookOptions options_;
};

// What the two wagers' tables differ in.
struct WagerTexts {
    const char* name;
    std::string unit;  // the unit button's caption
    std::vector<float> payoffs;
    float target;
    std::array<std::string, kRunnerCount + 1> willPays;  // as the labels show them, "" for none
};

// Both caption sets come from the same wager: shown follows the options as given, and numbers is
// settled with bet lines off. They differ just when options.betLines is set.
TextTable Table(const WagerTexts& wager, const BookCaptions& shown, const BookCaptions& numbers,
                const BookOptions& options) {
    TextTable table;
    std::vector<std::string> heading{wager.name, wager.unit};
    for (std::size_t leg = 0; leg < wager.payoffs.size(); ++leg) {
        // Legs count from 1 in the text: a single payoff of 8.4 reads "leg 1 payoff 8.40".
        heading.push_back("leg " + WholeNumberText(leg + 1) + " payoff " +
                          FormatFixed2(wager.payoffs[leg]));
    }
    if (options.adjust) heading.push_back("target " + FormatFixed2(wager.target));
    table.push_back(heading);

    const char* reading = options.reading == OddsReading::kProjected ? "projected" : "parlay";
    std::vector<std::string> header{"#", wager.unit + " will pay", std::string(reading) + " odds"};
    if (options.betLines) header.emplace_back("odds");
    table.push_back(header);

    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        // Runners without a will pay are left out, so a row's place does not tell its runner; its
        // first cell does.
        if (wager.willPays[r].empty()) continue;
        std::vector<std::string> row{WholeNumberText(r), wager.willPays[r], shown.odds[r]};
        // With bet lines on, the third cell holds the odds as the display showed them and this
        // added one holds the same odds as a number.
        if (options.betLines) row.push_back(numbers.odds[r]);
        table.push_back(row);
    }

    std::vector<std::string> totals{"percent total", shown.totalPercent};
    if (options.adjust) {
        totals.emplace_back("adjusted total");
        totals.push_back(shown.totalPercent2);
    }
    table.push_back(totals);
    return table;
}

template <typename State>
TextTable TableOf(const State& state, const WagerTexts& wager, const BookOptions& options) {
    // SettleCaptions takes its state by a reference it may change, so the work is done on a copy.
    // A second pass starts from what the first one left in it.
    State copy = state;
    const BookCaptions shown = SettleCaptions(copy, options);
    BookOptions asNumbers = options;
    asNumbers.betLines = false;
    // The second projection is run just for the bet lines' extra column; otherwise the first
    // captions serve for both.
    const BookCaptions numbers = options.betLines ? SettleCaptions(copy, asNumbers) : shown;
    return Table(wager, shown, numbers, options);
}

// Goes through the source once, character by character, so the ampersand that begins a replacement
// is not itself replaced.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

}  // namespace

// Changes the state it is given, as the projection works on it in place; the captions are copied
// out before the local display goes.
BookCaptions SettleCaptions(DailyDoubleState& state, const BookOptions& options) {
    CaptureDisplay display(options);
    ProjectDailyDouble(state, display, 0, options.reading);
    return display.captions;
}

BookCaptions SettleCaptions(Pick3State& state, const BookOptions& options) {
    CaptureDisplay display(options);
    ProjectPick3(state, display, 0, options.reading);
    return display.captions;
}

TextTable OddsTableOf(const DailyDoubleState& state, const BookOptions& options) {
    WagerTexts wager{"Daily Double",
                     kDailyDoubleUnitCaptions.at(static_cast<std::size_t>(state.DDWagerUnit - 1)),
                     {state.DDLeg1WinPay},
                     state.DDPercentTarget,
                     {}};
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        // Zero stands for no will pay: the text stays empty, and Table drops the runner by that.
        if (state.DDWillPay[r] != 0) {
            wager.willPays[r] =
                detail::WillPayCaption(WagerOf(WagerKind::kDailyDouble), state.DDWillPay[r],
                                       Cents{state.DDWillPay[r]} * 100);
        }
    }
    return TableOf(state, wager, options);
}

TextTable OddsTableOf(const Pick3State& state, const BookOptions& options) {
    // A unit amount that is not among the options gives nothing here, and its caption is then
    // written from the amount itself, such as "$3" for 3.
    const std::optional<int> unit = UnitOption(WagerKind::kPick3, state.P3WagerUnit);
    WagerTexts wager{"Pick-3",
                     unit ? kPick3UnitCaptions.at(static_cast<std::size_t>(*unit - 1))
                          : "$" + PlainNumberText(state.P3WagerUnit),
                     {state.P3Leg1WinPay, state.P3Leg2WinPay},
                     state.P3PercentTarget,
                     {}};
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (state.P3WillPay[r] != 0) {
            const double willPay = state.P3WillPay[r];
            wager.willPays[r] = detail::WillPayCaption(WagerOf(WagerKind::kPick3), willPay,
                                                       std::llround(willPay * 100));
        }
    }
    return TableOf(state, wager, options);
}

void AddBoardColumns(TextTable& table, const BoardFigures& figures,
                     const std::array<std::optional<BoardOdds>, kRunnerCount + 1>& board) {
    if (table.size() < 3) return;               // a heading, a header and the totals at the least
    // Must be read before the next line lengthens the header, or the rows made for runners without
    // a will pay would be three cells too wide.
    const std::size_t plain = table[1].size();  // a runner row's cells before the board's
    for (const char* column : {"board odds", "fair odds", "edge"}) table[1].emplace_back(column);
    // The totals come out first because new runner rows are appended at the end and the totals
    // must stay last. In a table of just three rows, the range moved below is empty.
    std::vector<std::string> totals = std::move(table.back());
    TextTable rows(std::make_move_iterator(table.begin() + 2),
                   std::make_move_iterator(table.end() - 1));
    table.resize(2);
    // The rows stay in runner order; a runner with board odds and no will pay gets a row of
    // "-" cells, so that every copy holds the whole board.
    std::size_t next = 0;
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        std::vector<std::string> row;
        // next moves on when its row is used, which works because the rows are already in runner
        // order. With rows for 1 and 3 and board odds for 2, runner 1 takes the first row, 2 gets
        // a new one, and 3 takes the second.
        if (next < rows.size() && rows[next].front() == WholeNumberText(r)) {
            row = std::move(rows[next++]);
        } else if (board.at(r)) {
            row.assign(plain, "-");
            row.front() = WholeNumberText(r);
        } else {
            continue;
        }
        // Every row gets exactly three more cells, in the order of the header's new columns, with
        // "-" holding the place of missing odds.
        row.push_back(board.at(r) ? board[r]->caption : "-");
        row.push_back(figures.fairOdds.at(r) ? FormatFixed2(*figures.fairOdds[r]) : "-");
        row.push_back(figures.edgeCaption.at(r));
        table.push_back(std::move(row));
    }
    totals.emplace_back("board total");
    totals.push_back(figures.boardTotalCaption);
    table.push_back(std::move(totals));
}

// Cells are written as they stand, so they must hold no tab or newline of their own, or the
// columns would shift. Each row ends its line, the last one too.
std::string ToTabSeparated(const TextTable& table) {
    std::string text;
    for (const auto& row : table) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            if (i > 0) text += '\t';
            text += row[i];
        }
        text += '\n';
    }
    return text;
}

std::string ToHtml(const TextTable& table) {
    std::string html = "<table>\n";
    for (std::size_t r = 0; r < table.size(); ++r) {
        // The header is known by its place, the second row; the heading above it gets ordinary
        // cells.
        const char* cell = r == 1 ? "th" : "td";  // the header row
        html += "<tr>";
        for (const std::string& text : table[r]) {
            html += std::string("<") + cell + ">" + Escaped(text) + "</" + cell + ">";
        }
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::string ToAligned(const TextTable& table) {
    // The heading and the totals are lines of their own; the runner rows are aligned.
    std::vector<std::size_t> widths;
    // Written as r + 1 < size because size() - 1 would wrap to a huge number for an empty table.
    // The same bounds leave out the heading and the totals, whose long cells would stretch the
    // columns.
    for (std::size_t r = 1; r + 1 < table.size(); ++r) {
        for (std::size_t i = 0; i < table[r].size(); ++i) {
            // The list grows as longer rows turn up, so rows may differ in their number of cells.
            if (widths.size() <= i) widths.push_back(0);
            widths[i] = std::max(widths[i], table[r][i].size());
        }
    }
    std::string text;
    const auto line = [&text](const std::vector<std::string>& cells, const char* between) {
        for (std::size_t i = 0; i < cells.size(); ++i) text += (i ? between : "") + cells[i];
        text += '\n';
    };
    if (!table.empty()) line(table.front(), ", ");
    for (std::size_t r = 1; r + 1 < table.size(); ++r) {
        std::string row;
        for (std::size_t i = 0; i < table[r].size(); ++i) {
            const std::string& cell = table[r][i];
            // The padding goes before the cell, which aligns columns to the right: "8.40" in a
            // column 6 wide gets two blanks. The subtraction cannot wrap, as the width is the
            // largest size found in that column.
            const std::string pad(widths[i] - cell.size(), ' ');
            if (i > 0) row += "  ";
            row += pad;
            row += cell;
        }
        while (!row.empty() && row.back() == ' ') row.pop_back();
        text += row + '\n';
    }
    // A table of one row has already been written as its heading, and must not appear again as
    // totals.
    if (table.size() > 1) line(table.back(), " ");
    return text;
}

}  // namespace tallyrun
