#pragma once
// The undo history: every change of a tab's will pays or unit, or of the board, is one step,
// which puts back the tab and the board as they stood before it; steps of one runner's scroll
// bar in a row merge.

#include <QUndoCommand>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"
#include "window_shared.h"

namespace tallyrun::ui {

// What undo puts back: the stored will pays, exactly, the checked unit button and the board,
// of the tab that took it.
struct TabSnapshot {
    WagerKind wager = WagerKind::kDailyDouble;
    std::array<float, kRunnerCount + 1> willPays{};
    std::size_t unit = 0;  // index of the wager unit among the buttons
    BoardOddsTable board;
    bool operator==(const TabSnapshot&) const = default;
};

class TabStep final : public QUndoCommand {
public:
    // Puts a snapshot back; undone says whether by an undo or a redo.
    using Apply = std::function<void(const TabSnapshot&, bool undone)>;
    static constexpr int kNoRunner = -1;

    // The change is made already: the first redo, which the stack runs at once, does nothing.
    // A step of a scroll bar names its frame and runner, so that the next one of the same bar
    // merges with it, and no other.
    TabStep(const QString& text, const TabSnapshot& before, const TabSnapshot& after, Apply apply,
            const void* frame, int barRunner = kNoRunner)
        : QUndoCommand(text),
          before_(before),
          after_(after),
          apply_(std::move(apply)),
          frame_(frame),
          barRunner_(barRunner) {}

    void undo() override { apply_(before_, true); }
    void redo() override {
        if (std::exchange(fresh_, false)) return;
        apply_(after_, false);
    }
    int id() const override { return barRunner_ == kNoRunner ? -1 : kBarStep; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* step = static_cast<const TabStep*>(other);
        if (step->frame_ != frame_ || step->barRunner_ != barRunner_) return false;
        after_ = step->after_;
        setObsolete(after_ == before_);  // stepped back to where it began: no step at all
        return true;
    }

private:
    static constexpr int kBarStep = 1;  // every bar's id: mergeWith tells the bars apart

    TabSnapshot before_;
    TabSnapshot after_;
    Apply apply_;
    const void* frame_;
    int barRunner_;
    bool fresh_ = true;
};

}  // namespace tallyrun::ui
