#pragma once
// Where every control stands, in twips: window controls in client-area coordinates, frame
// controls in frame coordinates. One table per wager; the runner grid by its formula.

#include <array>
#include <span>

#include "twips.h"

namespace tallyrun::ui::layout {

inline constexpr TwipRect kClientArea{0, 0, 7800, 5760};
inline constexpr TwipRect kTabStrip{120, 120, 7575, 5295};
inline constexpr TwipRect kTextOdds{2640, 4920, 2895, 375};
inline constexpr TwipRect kBoardOdds{360, 4920, 2250, 375};
inline constexpr TwipRect kDonate1{1680, 5520, 1095, 195};
inline constexpr TwipRect kDonate{2760, 5520, 2175, 195};
inline constexpr TwipRect kDonate2{5040, 5520, 780, 195};

// Left and top of the window before start-up centres it.
inline constexpr int kInitialLeft = 1860;
inline constexpr int kInitialTop = 1455;

// The runner grid: runners 1..7 in the upper block, 8..14 in the lower one.
inline constexpr int kGridLeft = 960;
inline constexpr int kColumnPitch = 840;
inline constexpr std::array<int, 2> kBlockTop{960, 2160};

constexpr int ColumnLeft(int runner) {
    return kGridLeft + kColumnPitch * ((runner - 1) % 7);
}
constexpr int BlockTop(int runner) {
    return kBlockTop[runner <= 7 ? 0 : 1];
}

constexpr TwipRect RunnerLabel(int r) {
    return {ColumnLeft(r), BlockTop(r), 615, 255};
}
constexpr TwipRect WillPayLabel(int r) {
    return {r == 1 ? 975 : ColumnLeft(r), BlockTop(r) + 360, 360, 195};
}
constexpr TwipRect WillPayEditor(int r) {
    return {ColumnLeft(r), BlockTop(r) + 240, 495, 375};
}
constexpr TwipRect WillPayBar(int r) {
    return {ColumnLeft(r) + 480, BlockTop(r) + 260, 255, 375};
}
// The grid's rows, by their offset below a block's top; the board's two rows are shown only
// while the will pays are compared with the board, and push down what lies below them.
struct GridRow {
    const char* caption;
    int offset;
    bool board;
};
inline constexpr int kRowPitch = 360;
inline constexpr std::array<GridRow, 5> kGridRows{{
    {"runner:", 0, false},
    {"will pay:", kRowPitch, false},
    {"projected:", 2 * kRowPitch, false},
    {"board:", 3 * kRowPitch, true},
    {"edge:", 4 * kRowPitch, true},
}};
inline constexpr int kBoardRowsHeight = 2 * kRowPitch;     // in each block
inline constexpr int kBoardGrowth = 2 * kBoardRowsHeight;  // of the frame and the window
// How far a control of runner r's column moves down while the board's rows are shown: the
// lower block's, by the upper block's board rows.
constexpr int GridShift(int r) {
    return r <= 7 ? 0 : kBoardRowsHeight;
}

// Row captions left of each block.
constexpr TwipRect RowCaption(int block, int row) {
    return {120, kBlockTop[block] + kGridRows[row].offset, 735, 255};
}
// The odds label of the original layout is 495 wide: too narrow for "12-1 odds". It widens
// about its own centre to 825, inside the 840 pitch, so neighbouring columns never touch; the
// first column's only as far as a pixel short of its row caption ("projected:").
inline constexpr int kOddsWidening = 165;
constexpr TwipRect ProjOddsLabel(int r) {
    const int widening = (r - 1) % 7 == 0
                             ? ColumnLeft(r) - (RowCaption(0, 2).right() + kTwipsPerPixel)
                             : kOddsWidening;
    return {ColumnLeft(r) - widening, BlockTop(r) + 720, 495 + 2 * widening, 195};
}

// The board's rows: the board odds under the projected odds, the edge under them.
constexpr TwipRect BoardOddsLabel(int r) {
    const TwipRect odds = ProjOddsLabel(r);
    return {odds.left, odds.top + kRowPitch, odds.width, odds.height};
}
constexpr TwipRect BoardOddsEditor(int r) {
    return {ColumnLeft(r) - 60, BlockTop(r) + kGridRows[3].offset - 45, 615, 285};
}
constexpr TwipRect EdgeLabel(int r) {
    const TwipRect odds = ProjOddsLabel(r);
    return {odds.left, odds.top + 2 * kRowPitch, odds.width, odds.height};
}
inline constexpr TwipRect kBoardTotalCaption{3120, 3480, 975, 195};
inline constexpr TwipRect kBoardTotal{4140, 3480, 375, 255};

struct Control {
    const char* name;
    const char* caption;  // a payoff box's tag: the payoff it starts from
    TwipRect rect;
};

// The controls that differ between the two wagers' frames.
struct WagerLayout {
    const char* prefix;     // "DD" or "P3", the infix of every name
    const char* wagerName;  // for accessible names
    Control frame;
    std::array<const char*, 6> rowCaptionNames;  // upper block, then lower block
    std::span<const Control> unitOptions;        // optXXWagerUnit(1..n)
    std::span<const Control> legLabels;          // "Leg1 - $2 win payoff : $", ...
    std::span<const Control> legBoxes;           // txtXXLeg1WinPay, ...
    Control totalCaption;                        // "percent total : "
    TwipRect totalPercent;
    TwipRect totalPercent2;
    Control adjustBox;
    TwipRect percentTarget;
    TwipRect percentTargetEditor;
    bool percentTargetIBeam;
    // The note of a paste or a refusal: the frame's empty lower left, clear of the grid, the
    // totals and the board total, and inside the frame; it moves down with what lies below
    // the grid, and a longer note scrolls in it.
    TwipRect note;
};

extern const WagerLayout kDailyDouble;
extern const WagerLayout kPick3;

}  // namespace tallyrun::ui::layout

namespace tallyrun::ui::layout::race {

// The Race tab's page, in the tab strip's page coordinates: the pools and the field on the
// first line, the earlier winners' payoffs on the second, the runners' table below them, its
// totals and a note under it, clear of the window's check boxes below the page.
inline constexpr TwipRect kFieldCaption{60, 90, 480, 255};
inline constexpr TwipRect kField{540, 45, 660, 315};
inline constexpr TwipRect kPoolCaption{1380, 90, 480, 255};
inline constexpr TwipRect kWager{1860, 45, 1455, 315};
inline constexpr TwipRect kUnit{3375, 45, 1455, 315};
inline constexpr TwipRect kAddRemove{4890, 45, 1335, 315};
// Payoff box i (0-based, the oldest first) and its caption.
inline constexpr int kPayoffPitch = 1470;
constexpr TwipRect PayoffCaption(int i) {
    return {60 + kPayoffPitch * i, 465, 690, 255};
}
constexpr TwipRect PayoffBox(int i) {
    return {750 + kPayoffPitch * i, 420, 675, 315};
}
inline constexpr int kTableTop = 810;
inline constexpr int kSideMargin = 60;
// Below the table: the totals, the note, then the room the window's check boxes take over the
// page.
inline constexpr int kAboveTotals = 30;
inline constexpr int kTotalsHeight = 390;  // two lines: five pools' totals wrap
inline constexpr int kNoteHeight = 585;    // three lines
inline constexpr int kBelowNote = 510;

}  // namespace tallyrun::ui::layout::race
