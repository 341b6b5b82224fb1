#pragma once
// What the window's two frames share: the display options, the tote board (the race the will
// pays end in is the race on the board) and the one history of changes.

#include <array>
#include <optional>

#include "tallyrun/board.h"
#include "tallyrun/book.h"

class QAction;
class QCheckBox;
class QUndoStack;

namespace tallyrun::ui {

using BoardOddsTable = std::array<std::optional<BoardOdds>, kRunnerCount + 1>;

struct WindowShared {
    const QCheckBox& textOdds;   // "format projected odds as a bet line"
    QAction& straightParlay;     // the odds' reading, offered by both context menus
    const QCheckBox& boardOdds;  // "compare with the win board"
    BoardOddsTable& board;       // one board for both tabs
    QUndoStack& history;         // both tabs' changes, in the order they were made
};

}  // namespace tallyrun::ui
