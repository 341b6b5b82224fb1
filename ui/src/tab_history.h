#pragma once
// The undo history: every change of a tab's will pays or unit, or of the board, is one step,
// which puts back the tab and the board as they stood before it; steps of one runner's scroll
// bar in a row merge. The Race tab's steps put back its race whole.

#include <QUndoCommand>
#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "tallyrun/book.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/race.h"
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

// A Race tab's payoff box the bettor has not filled.
inline constexpr Cents kNotEntered = 0;

// What undo puts back of the Race tab: its field, payoffs (kNotEntered where a box is empty),
// pools and scratches, and the board of its whole field, the shared board's runners included.
struct RaceSnapshot {
    int field = 14;
    std::vector<Cents> payoffs;
    std::vector<Pool> pools;
    FieldTable<std::optional<BoardOdds>> board;
    FieldTable<bool> scratched{};

    bool operator==(const RaceSnapshot& other) const {
        const auto samePool = [](const Pool& a, const Pool& b) {
            return a.wager == b.wager && a.unit == b.unit && a.willPays == b.willPays &&
                   a.whole == b.whole;
        };
        return field == other.field && payoffs == other.payoffs && board == other.board &&
               scratched == other.scratched &&
               std::equal(pools.begin(), pools.end(), other.pools.begin(), other.pools.end(),
                          samePool);
    }
};

// One change of the Race tab; as a TabStep, the change is made already when it is pushed.
// Steps of the field in a row (its list box stepped with the arrows) merge into one.
class RaceStep final : public QUndoCommand {
public:
    // Puts a snapshot back; undone says whether by an undo or a redo, text names the step.
    using Apply = std::function<void(const RaceSnapshot&, bool undone, const QString& text)>;
    enum class Kind { kOther, kField };

    RaceStep(const QString& text, RaceSnapshot before, RaceSnapshot after, Apply apply, Kind kind)
        : QUndoCommand(text),
          before_(std::move(before)),
          after_(std::move(after)),
          apply_(std::move(apply)),
          kind_(kind) {}

    void undo() override { apply_(before_, true, text()); }
    void redo() override {
        if (std::exchange(fresh_, false)) return;
        apply_(after_, false, text());
    }
    int id() const override { return kind_ == Kind::kField ? kFieldStep : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* step = static_cast<const RaceStep*>(other);
        after_ = step->after_;
        setText(step->text());
        setObsolete(after_ == before_);  // back where it began: no step at all
        return true;
    }

private:
    static constexpr int kFieldStep = 2;  // apart from the scroll bars' steps

    RaceSnapshot before_;
    RaceSnapshot after_;
    Apply apply_;
    Kind kind_;
    bool fresh_ = true;
};

}  // namespace tallyrun::ui
