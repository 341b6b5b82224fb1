/*
 * Fills in the two wagers' tables of names, captions and rectangles. Each table refers by span to
 * the small arrays defined before it; these have static storage, so the spans stay valid for as
 * long as the program runs.
 */
#include "layout.h"

#include "tallyrun/entry_rules.h"

namespace tallyrun::ui::layout {
namespace {

// Option n takes caption n - 1, so the order here must stay that of the captions array.
constexpr std::array<Control, 2> kDDUnits{{
    {"optDDWagerUnit(1)", kDailyDoubleUnitCaptions[0], {120, 240, 1215, 255}},
    {"optDDWagerUnit(2)", kDailyDoubleUnitCaptions[1], {120, 480, 1215, 255}},
}};
constexpr std::array<Control, 1> kDDLegLabels{{
    {"Label1", "Leg1 - $2 win payoff : $", {3120, 285, 1695, 255}},
}};
constexpr std::array<Control, 1> kDDLegBoxes{{
    {"txtDDLeg1WinPay", "2.10", {4800, 240, 615, 285}},
}};

// Four units fill two columns 1200 apart, downwards first: 1 and 2 at left 120, 3 and 4 at 1320.
constexpr std::array<Control, 4> kP3Units{{
    {"optP3WagerUnit(1)", kPick3UnitCaptions[0], {120, 240, 1215, 255}},
    {"optP3WagerUnit(2)", kPick3UnitCaptions[1], {120, 480, 1215, 255}},
    {"optP3WagerUnit(3)", kPick3UnitCaptions[2], {1320, 240, 1215, 255}},
    {"optP3WagerUnit(4)", kPick3UnitCaptions[3], {1320, 480, 1215, 255}},
}};
// The second leg lies 240 below the first, and each label starts 45 below the top of its box: 285
// against 240, 525 against 480.
constexpr std::array<Control, 2> kP3LegLabels{{
    {"Label231", "Leg1 - $2 win payoff : $", {3120, 285, 1695, 255}},
    {"Label201", "Leg2 - $2 win payoff : $", {3120, 525, 1695, 255}},
}};
constexpr std::array<Control, 2> kP3LegBoxes{{
    {"txtP3Leg1WinPay", "2.10", {4800, 240, 615, 285}},
    {"txtP3Leg2WinPay", "2.10", {4800, 480, 615, 285}},
}};

}  // namespace

// The note starts at 3180, under the lower block's projected odds (2160 + 720 + 195 = 3075), and
// ends at 4035, inside the frame's height of 4095. Its right edge, 3060, stops short of the board
// total's caption at 3120.
const WagerLayout kDailyDouble{
    .prefix = "DD",
    .wagerName = "Daily Double",
    .frame = {"frameDDWillPays", "via Daily Double will pays", {360, 720, 7095, 4095}},
    .rowCaptionNames = {"Label4", "Label5", "Label6", "Label2", "Label3", "Label7"},
    .unitOptions = kDDUnits,
    .legLabels = kDDLegLabels,
    .legBoxes = kDDLegBoxes,
    .totalCaption = {"Label8", "percent total : ", {5160, 3480, 975, 195}},
    .totalPercent = {6240, 3480, 375, 255},
    .totalPercent2 = {6600, 3480, 375, 255},
    .adjustBox = {"chkDDAdjustPercent", "adjust percent total to :", {4240, 3720, 1935, 255}},
    .percentTarget = {6240, 3720, 495, 195},
    .percentTargetEditor = {6240, 3720, 495, 285},
    .percentTargetIBeam = true,
    .note = {120, 3180, 2940, 855},
};

// The second total starts exactly where the first one ends, 6240 + 375 = 6615.
const WagerLayout kPick3{
    .prefix = "P3",
    .wagerName = "Pick-3",
    .frame = {"frameP3WillPays", "via Pick-3 will pays", {360, 960, 7215, 4095}},
    .rowCaptionNames = {"Label204", "Label205", "Label206", "Label202", "Label203", "Label207"},
    .unitOptions = kP3Units,
    .legLabels = kP3LegLabels,
    .legBoxes = kP3LegBoxes,
    .totalCaption = {"Label208", "percent total : ", {5160, 3480, 975, 195}},
    .totalPercent = {6240, 3480, 375, 255},
    .totalPercent2 = {6615, 3480, 375, 255},
    .adjustBox = {"chkP3AdjustPercent", "adjust percent total to :", {4240, 3720, 1935, 255}},
    .percentTarget = {6240, 3720, 375, 255},
    .percentTargetEditor = {6240, 3720, 495, 285},
    .percentTargetIBeam = false,
    .note = {120, 3180, 2940, 855},
};

}  // namespace tallyrun::ui::layout
