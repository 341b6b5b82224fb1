/*
 * Adapts the state of each of the two wagers to the one interface a frame works through. A will
 * pay comes in as a scroll-bar position, as typed text or as a restored snapshot value, and goes
 * into the wager's own array by runner. Project then computes from that state and reports through
 * the BookDisplay passed in, so callers store first and project afterwards.
 */
#include "wager.h"

#include "tallyrun/entry_rules.h"
#include "tallyrun/number_text.h"

namespace tallyrun::ui {

void DailyDoubleWager::StorePosition(std::int16_t runner, std::int16_t position) {
    state_.DDWillPay[runner] = position;
}

std::optional<std::int16_t> DailyDoubleWager::StoreTypedWillPay(std::int16_t runner,
                                                                std::string_view typed,
                                                                WillPayEntry entry) {
    // The will pay is a whole number here, so one value serves as both the stored will pay and the
    // bar's position.
    const std::optional<std::int16_t> willPay = AcceptDailyDoubleWillPay(typed, entry);
    if (willPay) state_.DDWillPay[runner] = *willPay;
    return willPay;
}

std::string DailyDoubleWager::WillPayText(std::int16_t runner) const {
    return PlainNumberText(state_.DDWillPay[runner]);
}

float DailyDoubleWager::WillPay(std::int16_t runner) const {
    return state_.DDWillPay[runner];
}

void DailyDoubleWager::RestoreWillPay(std::int16_t runner, float willPay) {
    // The cast drops any fraction; a value that came from WillPay has none, and a float holds
    // every 16-bit integer exactly.
    state_.DDWillPay[runner] = static_cast<std::int16_t>(willPay);
}

void DailyDoubleWager::SelectUnit(int option) {
    // Options count from 1 and the table from 0; at() throws for an option outside the table, 0
    // included.
    state_.DDWagerUnit = kDailyDoubleUnits.at(static_cast<std::size_t>(option - 1));
}

// One leg has a payoff box, so the leg number is ignored.
float& DailyDoubleWager::LegWinPay(int /*leg*/) {
    return state_.DDLeg1WinPay;
}

void DailyDoubleWager::Project(std::int16_t runner, BookDisplay& display, OddsReading reading) {
    ProjectDailyDouble(state_, display, runner, reading);
}

void Pick3Wager::StorePosition(std::int16_t runner, std::int16_t position) {
    state_.P3WillPay[runner] = position;
}

std::optional<std::int16_t> Pick3Wager::StoreTypedWillPay(std::int16_t runner,
                                                          std::string_view typed,
                                                          WillPayEntry entry) {
    const std::optional<float> willPay = AcceptPick3WillPay(typed, entry);
    if (!willPay) return std::nullopt;
    state_.P3WillPay[runner] = *willPay;
    return RoundToPosition(*willPay);  // the single is rounded: 3.4999999 is 4
}

std::int16_t Pick3Wager::StepPosition(std::int16_t runner, std::int16_t position) const {
    // Reads the will pay still stored, so it must run before StorePosition overwrites the cents.
    return StepFromCents(state_.P3WillPay[runner], position);
}

std::string Pick3Wager::WillPayText(std::int16_t runner) const {
    return PlainNumberText(state_.P3WillPay[runner]);
}

float Pick3Wager::WillPay(std::int16_t runner) const {
    return state_.P3WillPay[runner];
}

void Pick3Wager::RestoreWillPay(std::int16_t runner, float willPay) {
    state_.P3WillPay[runner] = willPay;
}

void Pick3Wager::SelectUnit(int option) {
    state_.P3WagerUnit = kPick3Units.at(static_cast<std::size_t>(option - 1));
}

int Pick3Wager::SelectedUnit() const {
    // The state holds the unit itself, so its option is looked up; a unit with no option reads as
    // the first.
    return UnitOption(WagerKind::kPick3, state_.P3WagerUnit).value_or(1);
}

float& Pick3Wager::LegWinPay(int leg) {
    return leg == 1 ? state_.P3Leg1WinPay : state_.P3Leg2WinPay;
}

void Pick3Wager::Project(std::int16_t runner, BookDisplay& display, OddsReading reading) {
    ProjectPick3(state_, display, runner, reading);
}

}  // namespace tallyrun::ui
