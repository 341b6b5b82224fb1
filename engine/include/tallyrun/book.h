#pragma once
// The book of one wager: percent total, optional rescaling to a target, and the captions
// that the window shows, handed out through BookDisplay.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tallyrun {

inline constexpr std::int16_t kRunnerCount = 14;

// How will pays become odds. The projected reading is the window's own; the straight-parlay
// reading gives the odds at which a $2 parlay of the earlier winners would pay the same.
enum class OddsReading { kProjected, kStraightParlay };

// Runner tables: entry 0 carries no runner and is never used.
using OddsTable = std::array<float, kRunnerCount + 1>;

// The window side of one wager's book. The queries report the boxes as they stand at the
// moment of the call and have no side effects; the outputs set label captions.
class BookDisplay {
public:
    virtual ~BookDisplay() = default;
    virtual bool AdjustPercentChecked() const = 0;
    virtual bool TextOddsChecked() const = 0;
    virtual void ShowProjOdds(std::int16_t runner, std::string_view text) = 0;
    virtual void ShowTotalPercent(std::string_view text) = 0;
    virtual void ShowTotalPercent2(std::string_view text) = 0;

protected:
    BookDisplay() = default;
    BookDisplay(const BookDisplay&) = default;
    BookDisplay& operator=(const BookDisplay&) = default;
};

// A runner's odds rescaled so that the field adds up to the target: 1 / (c / (total x k)) - 1,
// c its chance, k = 1 / target in single precision, the rest in double; the result a single.
// The total holds the runner's own chance, so it is above 0.
float AdjustedOdds(float odds, float percentTarget, double totalPercent);

// Rebuilds both totals from zero over runners 1..14 and shows the percent total, the
// caption of every runner with odds above 0 (rescaled while the adjust box is checked),
// then the adjusted total. Never changes the projected odds.
void SettleBook(const OddsTable& projOdds, float percentTarget, double& totalPercent,
                double& totalPercent2, BookDisplay& display);
// The same book over runners 1..size - 1 of a field of any size.
void SettleBook(std::span<const float> projOdds, float percentTarget, double& totalPercent,
                double& totalPercent2, BookDisplay& display);

}  // namespace tallyrun
