// The engine as the web page sees it, bound with embind: the rules of typed values, the list
// and board readers, and every figure of a wager from its inputs, each handing back plain
// JavaScript objects. The page keeps only its inputs; nothing of a figure or a rule is worked
// out in JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "tallyrun/board.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/wager_figures.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::web {
namespace {

using emscripten::val;

WagerKind WagerOf(const std::string& wager) {
    return wager == "pick3" ? WagerKind::kPick3 : WagerKind::kDailyDouble;
}

val Accepted(double value) {
    val result = val::object();
    result.set("ok", true);
    result.set("value", value);
    return result;
}

val Refused(std::string why) {
    val result = val::object();
    result.set("ok", false);
    result.set("why", why);
    return result;
}

template <typename Number>
val NumberOrNull(const std::optional<Number>& value) {
    return value ? val(static_cast<double>(*value)) : val::null();
}

// Why a typed number was refused, in the words of the window's rules: below the least, or
// above the most.
std::string WhyNot(const std::string& typed, double least, const char* below, const char* above) {
    if (IsMistypedNumber(typed)) return Quoted(typed) + " is mistyped";
    if (!ScanLeadingNumber(typed).HasDigits()) return Quoted(typed) + " is not a number";
    return Quoted(typed) + (ParseLeadingNumber(typed) < least ? below : above);
}

// A will pay typed into its box: its value as the wager holds it, or why not.
val AcceptWillPay(const std::string& wager, const std::string& typed) {
    const std::optional<double> value = WagerOf(wager) == WagerKind::kDailyDouble
                                            ? std::optional<double>(AcceptDailyDoubleWillPay(typed))
                                            : std::optional<double>(AcceptPick3WillPay(typed));
    if (value) return Accepted(*value);
    std::string trimmed = typed;
    if (const auto at = trimmed.find('$'); at != std::string::npos) trimmed.erase(0, at + 1);
    if (IsMistypedNumber(trimmed)) return Refused(Quoted(typed) + " is mistyped");
    if (!ScanLeadingNumber(trimmed).HasDigits())
        return Refused(Quoted(typed) + " is not an amount");
    const double read = ParseLeadingNumber(trimmed);
    return Refused(Quoted(typed) + (read < 3 ? " is below the least will pay, $3"
                                             : " is not below the most, $9,999"));
}

val AcceptPayoffText(const std::string& typed) {
    const std::optional<double> payoff = AcceptPayoff(typed);
    return payoff
               ? Accepted(*payoff)
               : Refused(WhyNot(typed, 2.1, " is below the least payoff, 2.10", " is too large"));
}

val AcceptTargetText(const std::string& typed) {
    const std::optional<double> target = AcceptTarget(typed);
    if (target) return Accepted(static_cast<float>(*target));
    return Refused(
        WhyNot(typed, 0.1, " is below the least target, 0.10", " is above the most target, 2.00"));
}

val ReadBoardOddsText(const std::string& typed) {
    const Expected<BoardOdds> odds = ReadBoardOdds(typed);
    if (!odds) return Refused(odds.why());
    val result = Accepted(odds->toOne);
    result.set("caption", odds->caption);
    return result;
}

val Reports(const std::vector<ReportedLine>& reported) {
    val lines = val::array();
    for (const ReportedLine& line : reported) {
        val entry = val::object();
        entry.set("line", line.line);
        entry.set("why", line.why);
        lines.call<void>("push", entry);
    }
    return lines;
}

// A pasted will-pay list: each runner's will pay as the wager holds it (null where the list
// names none), the unit it names, and the lines it left out.
val ReadWillPays(const std::string& text, const std::string& wager) {
    const WagerKind kind = WagerOf(wager);
    const WillPayList list = ReadWillPayList(text, kind);
    val amounts = val::array();
    for (std::size_t r = 0; r <= kRunnerCount; ++r) {
        std::optional<double> amount;
        if (r > 0 && list.amounts[r]) {
            constexpr WillPayEntry kListed = WillPayEntry::kListed;
            amount =
                kind == WagerKind::kDailyDouble
                    ? std::optional<double>(AcceptDailyDoubleWillPay(*list.amounts[r], kListed))
                    : std::optional<double>(AcceptPick3WillPay(*list.amounts[r], kListed));
        }
        amounts.call<void>("push", NumberOrNull(amount));
    }
    val result = val::object();
    result.set("amounts", amounts);
    result.set("unitOption", NumberOrNull(list.unitOption));
    result.set("taken", list.Taken());
    result.set("scratched", list.Scratched());
    result.set("reported", Reports(list.reported));
    result.set("summary", SummarizeReported(list.reported));
    return result;
}

val ReadBoard(const std::string& text) {
    const BoardList list = ReadBoardList(text);
    val odds = val::array();
    for (std::size_t r = 0; r <= kRunnerCount; ++r) {
        odds.call<void>("push", list.odds[r] ? val(list.odds[r]->caption) : val::null());
    }
    val result = val::object();
    result.set("odds", odds);
    result.set("taken", list.Taken());
    result.set("scratched", list.Scratched());
    result.set("column", list.column);
    result.set("willPays", list.willPays);
    result.set("reported", Reports(list.reported));
    result.set("summary", SummarizeReported(list.reported));
    return result;
}

// Every figure of a wager from the page's inputs:
//   {wager: "double" | "pick3", unit: 1.., payoffs: [leg1, leg2], willPays: [15],
//    reading: "projected" | "parlay", target: number | null, betLines, compared,
//    board: [15 captions or null]}
val Figures(const val& in) {
    WagerInputs inputs;
    inputs.wager = WagerOf(in["wager"].as<std::string>());
    const int units = inputs.wager == WagerKind::kDailyDouble
                          ? static_cast<int>(kDailyDoubleUnits.size())
                          : static_cast<int>(kPick3Units.size());
    inputs.unitOption = std::clamp(in["unit"].as<int>(), 1, units);
    for (std::size_t leg = 0; leg < 2; ++leg) {
        const double payoff = in["payoffs"][leg].as<double>();
        inputs.payoffs[leg] = static_cast<float>(IsAcceptedPayoff(payoff) ? payoff : 2.1);
    }
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        const double willPay = in["willPays"][r].as<double>();
        inputs.willPays[r] =
            IsAcceptedWillPay(willPay, WillPayEntry::kListed) ? static_cast<float>(willPay) : 0;
        const val board = in["board"][r];
        if (board.isString())
            inputs.board[r] = ReadBoardOdds(board.as<std::string>()).value_or_none();
    }
    inputs.reading = in["reading"].as<std::string>() == "parlay" ? OddsReading::kStraightParlay
                                                                 : OddsReading::kProjected;
    if (in["target"].isNumber() && IsAcceptedTarget(in["target"].as<double>())) {
        inputs.target = static_cast<float>(in["target"].as<double>());
    }
    inputs.betLines = in["betLines"].as<bool>();
    inputs.compared = in["compared"].as<bool>();

    const WagerFigures figures = FiguresOf(inputs);
    val runners = val::array();
    for (std::size_t r = 0; r <= kRunnerCount; ++r) {
        const RunnerFigures& runner = figures.runners[r];
        val row = val::object();
        row.set("willPay", runner.willPay);
        row.set("willPayCaption", "$" + PlainNumberText(runner.willPay));
        row.set("caption", runner.caption);
        row.set("odds", NumberOrNull(runner.odds));
        row.set("chance", runner.chance);
        row.set("adjustedOdds", NumberOrNull(runner.adjustedOdds));
        row.set("board", inputs.board[r] ? val(inputs.board[r]->caption) : val::null());
        row.set("fairOdds", runner.fairOdds ? val(FormatFixed2(*runner.fairOdds)) : val("-"));
        row.set("edgeCaption", runner.edgeCaption);
        row.set("overlay", runner.overlay);
        runners.call<void>("push", row);
    }
    val result = val::object();
    result.set("runners", runners);
    result.set("totalPercent", figures.totalPercentCaption);
    result.set("adjustedTotal", figures.adjustedTotalCaption);
    result.set("boardTotal", figures.boardTotalCaption);
    result.set("tsv", ToTabSeparated(figures.table));
    result.set("html", ToHtml(figures.table));
    return result;
}

// A will pay the wager can hold: 0, or 3 to 9999 (a Double's whole dollars).
bool HoldsWillPay(const std::string& wager, double value) {
    if (!IsAcceptedWillPay(value, WillPayEntry::kListed)) return false;
    return WagerOf(wager) == WagerKind::kPick3 || value == std::floor(value);
}

val UnitCaptions(const std::string& wager) {
    val captions = val::array();
    if (WagerOf(wager) == WagerKind::kDailyDouble) {
        for (const char* caption : kDailyDoubleUnitCaptions)
            captions.call<void>("push", val(caption));
    } else {
        for (const char* caption : kPick3UnitCaptions) captions.call<void>("push", val(caption));
    }
    return captions;
}

}  // namespace

EMSCRIPTEN_BINDINGS(tallyrun) {
    emscripten::function("acceptWillPay", &AcceptWillPay);
    emscripten::function("acceptPayoff", &AcceptPayoffText);
    emscripten::function("acceptTarget", &AcceptTargetText);
    emscripten::function("readBoardOdds", &ReadBoardOddsText);
    emscripten::function("readWillPayList", &ReadWillPays);
    emscripten::function("readBoardList", &ReadBoard);
    emscripten::function("figures", &Figures);
    emscripten::function("unitCaptions", &UnitCaptions);
    emscripten::function("holdsWillPay", &HoldsWillPay);
    emscripten::function("formatFixed2",
                         emscripten::select_overload<std::string(double)>(&FormatFixed2));
}

}  // namespace tallyrun::web
