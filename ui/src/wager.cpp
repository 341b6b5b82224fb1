#include "wager.h"

#include <array>
#include <cmath>

#include "tallyrun/number_text.h"

namespace tallyrun::ui {

std::int16_t RoundToPosition(double value) {
    return static_cast<std::int16_t>(std::nearbyint(value));  // the default mode: half to even
}

void DailyDoubleWager::StorePosition(std::int16_t runner, std::int16_t position) {
    state_.DDWillPay[runner] = position;
}

std::int16_t DailyDoubleWager::StoreTypedWillPay(std::int16_t runner, double value) {
    state_.DDWillPay[runner] = RoundToPosition(value);  // the double is rounded: 3.4999999 is 3
    return state_.DDWillPay[runner];
}

std::string DailyDoubleWager::WillPayText(std::int16_t runner) const {
    return PlainNumberText(state_.DDWillPay[runner]);
}

void DailyDoubleWager::SelectUnit(int option) {
    state_.DDWagerUnit = static_cast<std::int16_t>(option);
}

float& DailyDoubleWager::LegWinPay(int /*leg*/) {
    return state_.DDLeg1WinPay;
}

void DailyDoubleWager::Project(std::int16_t runner, BookDisplay& display) {
    ProjectDailyDouble(state_, display, runner);
}

void Pick3Wager::StorePosition(std::int16_t runner, std::int16_t position) {
    state_.P3WillPay[runner] = position;
}

std::int16_t Pick3Wager::StoreTypedWillPay(std::int16_t runner, double value) {
    state_.P3WillPay[runner] = static_cast<float>(value);
    return RoundToPosition(state_.P3WillPay[runner]);  // the single is rounded: 3.4999999 is 4
}

std::string Pick3Wager::WillPayText(std::int16_t runner) const {
    return PlainNumberText(state_.P3WillPay[runner]);
}

void Pick3Wager::SelectUnit(int option) {
    static constexpr std::array<float, 4> kUnits{0.2f, 0.5f, 1.0f, 2.0f};
    state_.P3WagerUnit = kUnits.at(static_cast<std::size_t>(option - 1));
}

float& Pick3Wager::LegWinPay(int leg) {
    return leg == 1 ? state_.P3Leg1WinPay : state_.P3Leg2WinPay;
}

void Pick3Wager::Project(std::int16_t runner, BookDisplay& display) {
    ProjectPick3(state_, display, runner);
}

}  // namespace tallyrun::ui
