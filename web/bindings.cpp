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
#include "tallyrun/figures_json.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/wager_figures.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::web {
namespace {

using emscripten::val;

// A name the JSON does not give is a fault of the caller's: thrown, as a TypeError.
[[noreturn]] void Refuse(const std::string& what, const std::string& name) {
    val::global("TypeError").new_(val(what + " " + Quoted(name))).throw_();
}

// "daily double" or "pick-3", as the figures' JSON names them; nothing else.
WagerKind WagerOf(const std::string& wager) {
    const std::optional<WagerKind> kind = WagerNamed(wager);
    if (!kind) Refuse("unknown wager", wager);
    return *kind;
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

// The page's inputs as the engine's:
//   {wager: "daily double" | "pick-3", unit: 1.., payoffs: [leg1, leg2], willPays: [15],
//    reading: "projected" | "straight parlay", target: number | null, betLines, compared,
//    board: [15 captions or null]}
WagerInputs InputsOf(const val& in) {
    WagerInputs inputs;
    inputs.wager = WagerOf(in["wager"].as<std::string>());
    const std::string reading = in["reading"].as<std::string>();
    const std::optional<OddsReading> named = ReadingNamed(reading);
    if (!named) Refuse("unknown reading", reading);
    inputs.reading = *named;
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
    if (in["target"].isNumber() && IsAcceptedTarget(in["target"].as<double>())) {
        inputs.target = static_cast<float>(in["target"].as<double>());
    }
    inputs.betLines = in["betLines"].as<bool>();
    inputs.compared = in["compared"].as<bool>();
    return inputs;
}

// Every figure of a wager, in the command line's JSON (a row for each of the 14 runners).
val Figures(const val& in) {
    const WagerInputs inputs = InputsOf(in);
    const std::string json = FiguresJson(inputs, FiguresOf(inputs), JsonRows::kEvery);
    return val::global("JSON").call<val>("parse", json);
}

// The table the window copies, tab-separated.
std::string Table(const val& in) {
    return ToTabSeparated(FiguresOf(InputsOf(in)).table);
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
    emscripten::function("table", &Table);
    emscripten::function("unitCaptions", &UnitCaptions);
    emscripten::function("holdsWillPay", &HoldsWillPay);
    emscripten::function("formatFixed2",
                         emscripten::select_overload<std::string(double)>(&FormatFixed2));
}

}  // namespace tallyrun::web
