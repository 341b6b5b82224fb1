#pragma once
// The undo history of a tab: every change of its will pays or unit is one step, which puts
// back the tab as it stood before it; steps of one runner's scroll bar in a row merge.

#include <QUndoCommand>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>

#include "tallyrun/book.h"

namespace tallyrun::ui {

// What undo puts back: the stored will pays, exactly, and the checked unit button.
struct TabSnapshot {
    std::array<float, kRunnerCount + 1> willPays{};
    std::size_t unit = 0;  // index of the wager unit among the buttons
    bool operator==(const TabSnapshot&) const = default;
};

class TabStep final : public QUndoCommand {
public:
    using Apply = std::function<void(const TabSnapshot&)>;
    static constexpr int kNoRunner = -1;

    // The change is made already: the first redo, which the stack runs at once, does nothing.
    // A step of a scroll bar names its runner, so that the next one of the same bar merges.
    TabStep(const QString& text, const TabSnapshot& before, const TabSnapshot& after, Apply apply,
            int barRunner = kNoRunner)
        : QUndoCommand(text),
          before_(before),
          after_(after),
          apply_(std::move(apply)),
          barRunner_(barRunner) {}

    void undo() override { apply_(before_); }
    void redo() override {
        if (std::exchange(fresh_, false)) return;
        apply_(after_);
    }
    int id() const override { return barRunner_ == kNoRunner ? -1 : 1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* step = static_cast<const TabStep*>(other);
        if (step->barRunner_ != barRunner_) return false;
        after_ = step->after_;
        setObsolete(after_ == before_);  // stepped back to where it began: no step at all
        return true;
    }

private:
    TabSnapshot before_;
    TabSnapshot after_;
    Apply apply_;
    int barRunner_;
    bool fresh_ = true;
};

}  // namespace tallyrun::ui
