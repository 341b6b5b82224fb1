#pragma once
// What the window accepts of a typed value, stated once for the window, the command line, the
// soak and the fuzzers: the range of each kind of value, the forms of text that are refused
// outright, the rounding of a will pay to its scroll-bar position, and the wager units.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallyrun {

inline constexpr std::int16_t kWillPayCeiling =
    9999;  // the scroll bars' top; typed must stay below

// Where a will pay comes from: typed into its editor, which stays below the bars' top, or read
// from a list (a paste, the command line), which takes every will pay the window holds, the
// top that the arrows reach included, so that a copy reads back whole.
enum class WillPayEntry { kTyped, kListed };

// 0 (no will pay) or 3 <= v < 9999 typed, 3 <= v <= 9999 listed, tested in double precision.
bool IsAcceptedWillPay(double value, WillPayEntry entry = WillPayEntry::kTyped);
// At least 2.1 and within the range of a single, which stores it.
bool IsAcceptedPayoff(double value);
// 0.1 to 2, both ends included.
bool IsAcceptedTarget(double value);

// A will pay rounded to its 16-bit position, halves to the even neighbour (4.5 gives 4).
// Defined for accepted will pays only; the callers range-test first.
std::int16_t RoundToPosition(double value);

// A typed text as the readers see a pasted one: characters that take no room (zero-width
// spaces and joiners, soft hyphens, direction marks, a byte-order mark) dropped, the no-break
// and thin spaces as blanks, the en dash, the figure dash and the minus sign as "-", full-width
// and Arabic-Indic digits and the full-width "$" as their ASCII. Every typed value below, and
// typed board odds (board.h), are read through it, so that "5\u20132" typed is what pasted it is.
std::string TypedAsPasted(std::string_view typed);

// Whether a typed text is plainly mistyped: its leading number runs on into a comma or a second
// decimal point and a digit ("6,20", "5.607.4"). Such a text is refused, never cut short.
bool IsMistypedNumber(std::string_view text);

// A typed will pay as every will-pay box reads it, the wagers' tabs and the Race tab's cells
// alike, in a text already cleaned (TypedAsPasted): blanks, a "$" and blanks after it, then a
// number as ScanLeadingNumber reads it; the text after the number is ignored ("45abc" is 45).
// A lone "-" is none, as a blank is, and a lone scratch ("SCR", "scr", "scratched", blanks
// around it) a scratch, both as the screens write them. Each box then holds the value to its
// own range; a wagers' tab, which holds no scratch, takes one as none, as its paste does.
struct TypedWillPay {
    enum class Read { kBlank, kNoNumber, kMistyped, kNumber, kScratch };
    Read read = Read::kBlank;
    double value = 0;  // the number, its sign kept; 0 unless read
    // Hundredths, rounded half away from zero on the digits as typed ("12.345" is 1235); an
    // infinity past $100,000,000.
    double cents = 0;
};
TypedWillPay ReadTypedWillPay(std::string_view cleaned);

// Typed will pays. A leading "$" (after blanks) is read past; an empty or blank text, a "-" or a
// scratch clears the will pay (0); a text without a leading number, or mistyped, is refused
// (nullopt), as is one out of range. The Daily Double rounds the double half to even; the Pick-3
// keeps the cents, rounded half away from zero on the digits as typed ("12.345" is 12.35).
std::optional<std::int16_t> AcceptDailyDoubleWillPay(std::string_view typed,
                                                     WillPayEntry entry = WillPayEntry::kTyped);
std::optional<float> AcceptPick3WillPay(std::string_view typed,
                                        WillPayEntry entry = WillPayEntry::kTyped);

// Typed payoffs and targets: mistyped or out of range is refused; no number reads as 0. The
// accepted double is returned; the caller narrows it to the single it stores. A payoff is
// money: tested as typed, it is kept to the cent, rounded half away from zero on the digits as
// typed ("8.401" is 8.40, "8.405" 8.41), so that the box, the copy and the odds agree.
std::optional<double> AcceptPayoff(std::string_view typed);
std::optional<double> AcceptTarget(std::string_view typed);

// A position reached by one step from a will pay with cents goes to the next whole dollar in
// that direction ($12.60 up is 13, down 12), not a dollar from its rounded position. Any
// other position stands as it is.
std::int16_t StepFromCents(float willPay, std::int16_t position);

// The wager units, by option number (1-based) as the window's buttons list them, with the
// buttons' captions.
inline constexpr std::array<std::int16_t, 2> kDailyDoubleUnits{1, 2};  // dollars = option
inline constexpr std::array<const char*, 2> kDailyDoubleUnitCaptions{"$1 Double", "$2 Double"};
inline constexpr std::array<float, 4> kPick3Units{0.2f, 0.5f, 1.0f, 2.0f};
inline constexpr std::array<const char*, 4> kPick3UnitCaptions{"$.20 Pick-3", "$.50 Pick-3",
                                                               "$1 Pick-3", "$2 Pick-3"};

enum class WagerKind { kDailyDouble, kPick3, kPick4, kPick5, kPick6 };  // rows of wager_table.h

// The option number of a unit in dollars among the wager's buttons; nothing for another amount.
// A Pick-3 unit is compared as the single it is stored as; a longer wager's units as its row in
// wager_table.h lists them.
std::optional<int> UnitOption(WagerKind wager, double dollars);

}  // namespace tallyrun
