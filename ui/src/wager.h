#pragma once
// What a wager's frame needs of its calculation state: the twin frames share one class and
// reach their wager through this interface, whose two implementations hold the differences
// of the two wagers' fields (16-bit or single will pays, unit as option number or dollars).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tallyrun/book.h"
#include "tallyrun/daily_double.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/pick3.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::ui {

class Wager {
public:
    virtual ~Wager() = default;

    // Stores a scroll-bar position as runner i's will pay.
    virtual void StorePosition(std::int16_t runner, std::int16_t position) = 0;
    // Stores a typed or listed will pay that the window accepts and returns the scroll-bar
    // position that goes with it; a refused text (nullopt) changes nothing.
    virtual std::optional<std::int16_t> StoreTypedWillPay(
        std::int16_t runner, std::string_view typed, WillPayEntry entry = WillPayEntry::kTyped) = 0;
    // Where a move of runner i's scroll bar to position lands, given the will pay it left.
    virtual std::int16_t StepPosition(std::int16_t runner, std::int16_t position) const = 0;
    // Whether a typed will pay stands as typed (cents kept) rather than as its position.
    virtual bool KeepsTypedCents() const = 0;
    virtual std::string WillPayText(std::int16_t runner) const = 0;
    // The stored will pay as a single, exactly, and its restoring (an undo), which the typed
    // rules would not all take back: the arrows reach 9999.
    virtual float WillPay(std::int16_t runner) const = 0;
    virtual void RestoreWillPay(std::int16_t runner, float willPay) = 0;

    virtual void SelectUnit(int option) = 0;  // option 1..n of the frame's unit buttons
    virtual int SelectedUnit() const = 0;
    virtual float& LegWinPay(int leg) = 0;  // leg 1..n of the frame's payoff boxes
    virtual float& PercentTarget() = 0;
    virtual double TotalPercent() const = 0;

    virtual void Project(std::int16_t runner, BookDisplay& display, OddsReading reading) = 0;

    virtual WagerKind Kind() const = 0;
    virtual TextTable OddsTable(const BookOptions& options) const = 0;

protected:
    Wager() = default;
    Wager(const Wager&) = default;
    Wager& operator=(const Wager&) = default;
};

class DailyDoubleWager final : public Wager {
public:
    explicit DailyDoubleWager(DailyDoubleState& state) : state_(state) {}

    void StorePosition(std::int16_t runner, std::int16_t position) override;
    std::optional<std::int16_t> StoreTypedWillPay(std::int16_t runner, std::string_view typed,
                                                  WillPayEntry entry) override;
    bool KeepsTypedCents() const override { return false; }
    std::int16_t StepPosition(std::int16_t, std::int16_t position) const override {
        return position;
    }
    std::string WillPayText(std::int16_t runner) const override;
    float WillPay(std::int16_t runner) const override;
    void RestoreWillPay(std::int16_t runner, float willPay) override;
    void SelectUnit(int option) override;
    int SelectedUnit() const override { return state_.DDWagerUnit; }  // the option is the dollars
    float& LegWinPay(int leg) override;
    float& PercentTarget() override { return state_.DDPercentTarget; }
    double TotalPercent() const override { return state_.DDTotalPercent; }
    void Project(std::int16_t runner, BookDisplay& display, OddsReading reading) override;
    WagerKind Kind() const override { return WagerKind::kDailyDouble; }
    TextTable OddsTable(const BookOptions& options) const override {
        return OddsTableOf(state_, options);
    }

private:
    DailyDoubleState& state_;
};

class Pick3Wager final : public Wager {
public:
    explicit Pick3Wager(Pick3State& state) : state_(state) {}

    void StorePosition(std::int16_t runner, std::int16_t position) override;
    std::optional<std::int16_t> StoreTypedWillPay(std::int16_t runner, std::string_view typed,
                                                  WillPayEntry entry) override;
    bool KeepsTypedCents() const override { return true; }
    std::int16_t StepPosition(std::int16_t runner, std::int16_t position) const override;
    std::string WillPayText(std::int16_t runner) const override;
    float WillPay(std::int16_t runner) const override;
    void RestoreWillPay(std::int16_t runner, float willPay) override;
    void SelectUnit(int option) override;
    int SelectedUnit() const override;
    float& LegWinPay(int leg) override;
    float& PercentTarget() override { return state_.P3PercentTarget; }
    double TotalPercent() const override { return state_.P3TotalPercent; }
    void Project(std::int16_t runner, BookDisplay& display, OddsReading reading) override;
    WagerKind Kind() const override { return WagerKind::kPick3; }
    TextTable OddsTable(const BookOptions& options) const override {
        return OddsTableOf(state_, options);
    }

private:
    Pick3State& state_;
};

}  // namespace tallyrun::ui
