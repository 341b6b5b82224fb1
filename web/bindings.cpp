// The engine as the web page sees it, bound with embind: the rules of typed values, the list,
// board and screen readers, the wager table, and every figure of a wager or a race from its
// inputs, each handing back plain JavaScript objects. The page keeps only its inputs; nothing of a
// figure or a rule is worked out in JavaScript.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/board.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/figures_json.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/race.h"
#include "tallyrun/race_table.h"
#include "tallyrun/screen_list.h"
#include "tallyrun/wager_figures.h"
#include "tallyrun/wager_table.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::web {
namespace {

using emscripten::val;

// A name the JSON does not give, or a value of the wrong kind, is a fault of the caller's:
// thrown, as a TypeError.
[[noreturn]] void Throw(const std::string& message) {
    val::global("TypeError").new_(val(message)).throw_();
}
[[noreturn]] void Refuse(const std::string& what, const std::string& name) {
    Throw(what + " " + Quoted(name));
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
    result.set("nothingTaken",
               NothingTakenReason(list.refusal, list.reported, "no will pay in the text"));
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
    result.set("nothingTaken",
               NothingTakenReason(list.refusal, list.reported, "no board odds in the text"));
    return result;
}

// A race's board of `field` runners, in the shape of the wagers' board above (odds to runner
// 24); a runner past the field is reported.
val ReadRaceBoardText(const std::string& text, int field) {
    const RaceBoard list = ReadRaceBoard(text, field);
    val odds = val::array();
    int taken = 0;
    int scratched = 0;
    for (std::size_t r = 0; r < list.odds.size(); ++r) {
        odds.call<void>("push", list.odds[r] ? val(list.odds[r]->caption) : val::null());
        if (r == 0) continue;
        taken += list.odds[r] || list.scratched[r] ? 1 : 0;
        scratched += !list.odds[r] && list.scratched[r] ? 1 : 0;
    }
    val result = val::object();
    result.set("odds", odds);
    result.set("taken", taken);
    result.set("scratched", scratched);
    result.set("column", std::string());
    result.set("willPays", list.willPays);
    result.set("reported", Reports(list.reported));
    result.set("summary", SummarizeReported(list.reported));
    result.set("nothingTaken",
               NothingTakenReason(list.refusal, list.reported, "no board odds in the text"));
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

// A will pay the wager can hold, as a list gives it: 0, or 3 to 9999, a Double's in whole
// dollars, a Pick-3's the single of a whole number of cents.
bool HoldsWillPay(const std::string& wager, double value) {
    if (!IsAcceptedWillPay(value, WillPayEntry::kListed)) return false;
    if (WagerOf(wager) == WagerKind::kDailyDouble) return value == std::floor(value);
    return value == static_cast<double>(static_cast<float>(std::nearbyint(value * 100) / 100));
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

// --- the race, every pool that ends in it: money in whole cents, as the engine's race holds it

// The wager a race's pool names, by the figures' JSON's name ("pick-4"); nothing else.
WagerKind RaceWagerOf(const std::string& name) {
    for (const Wager& wager : kWagers) {
        if (WagerName(wager.kind) == name) return wager.kind;
    }
    Refuse("unknown wager", name);
}

// A whole number the caller hands in: anything else is its fault, thrown.
Cents WholeOf(const val& value, const char* what) {
    const double number = value.isNumber() ? value.as<double>() : NAN;
    if (!(std::abs(number) < 1e15) || number != std::floor(number)) {
        Throw(std::string(what) + " is not a whole number");
    }
    return static_cast<Cents>(number);
}

// The wager table as the Race tab is made from it, a row a wager in its order: the JSON's name,
// the heading's name, legs, units in cents with their captions, and the unit a pool starts at.
val WagerRows() {
    val rows = val::array();
    for (const Wager& wager : kWagers) {
        val row = val::object();
        row.set("wager", std::string(WagerName(wager.kind)));
        row.set("title", std::string(wager.name));
        row.set("legs", wager.legs);
        val units = val::array();
        val captions = val::array();
        for (const Cents unit : wager.units) {
            units.call<void>("push", static_cast<double>(unit));
            captions.call<void>("push", UnitCaption(wager, unit));
        }
        row.set("units", units);
        row.set("unitCaptions", captions);
        row.set("defaultUnit", static_cast<double>(wager.defaultUnit));
        rows.call<void>("push", row);
    }
    return rows;
}

// A race's will pay or an earlier winner's $2 payoff typed into its box, in cents, by the
// rules the window's Race tab types them by. An empty will pay or "-" is none (0); "SCR" is
// none with `scratch` true: the runner scratched.
val AcceptRaceAmount(const std::string& kind, const std::string& typed) {
    if (kind == "will pay") {
        const Expected<RaceWillPay> read = ReadRaceWillPay(typed);
        if (!read) return Refused(read.why());
        val accepted = Accepted(static_cast<double>(read->cents));
        if (read->scratch) accepted.set("scratch", true);
        return accepted;
    }
    if (kind != "payoff") Refuse("unknown amount", kind);
    const Expected<Cents> cents = ReadRacePayoff(typed);
    if (!cents) return Refused(cents.why());
    return Accepted(static_cast<double>(*cents));
}

// A will pay taken for a pool, in cents, as the pool holds it ("daily double": to the dollar).
double HoldWillPay(const std::string& wager, double cents) {
    return static_cast<double>(HeldWillPay(RaceWagerOf(wager), static_cast<Cents>(cents)));
}

// Numbers handed to the page as one array, in one crossing rather than one a number.
val ArrayOf(const std::vector<double>& numbers) {
    return val::global("Array").call<val>(
        "from", val(emscripten::typed_memory_view(numbers.size(), numbers.data())));
}

// A pool's will pays read from a screen (cents by runner), each as the pool holds it.
val HoldWillPays(const std::string& wager, const val& willPays) {
    const WagerKind kind = RaceWagerOf(wager);
    std::vector<double> held = emscripten::convertJSArrayToNumberVector<double>(willPays);
    for (double& cents : held) {
        cents = static_cast<double>(HeldWillPay(kind, static_cast<Cents>(cents)));
    }
    return ArrayOf(held);
}

// Money as the race's boxes show it: "24.60", "15,566.10".
std::string CentsText(double cents) {
    return GroupedDollars(static_cast<Cents>(cents)).substr(1);
}

// The page's race as the engine's:
//   {field: 1..24, payoffs: [cents, oldest first], pools: [{wager: "pick-4", unit: cents,
//    willPays: [cents by runner, 0 for none]}], board: [captions or null by runner],
//    scratched: [true by runner taken out], reading: "projected" | "straight parlay",
//    target: number | null, betLines}
// What the engine's race refuses (a field, a payoff or a will pay out of range, a unit the
// wager has not) is left to it, with its reason.
Race RaceOf(const val& in) {
    Race race;
    race.field = static_cast<int>(
        std::clamp<Cents>(WholeOf(in["field"], "the field"), -1, kMostRunners + 1));
    const val payoffs = in["payoffs"];
    const int count = payoffs["length"].as<int>();
    for (int i = 0; i < count; ++i)
        race.payoffs.push_back(WholeOf(payoffs[i], "a payoff in cents"));
    const val pools = in["pools"];
    const int pooled = pools["length"].as<int>();
    for (int p = 0; p < pooled; ++p) {
        const val from = pools[p];
        Pool pool;
        pool.wager = RaceWagerOf(from["wager"].as<std::string>());
        pool.unit = WholeOf(from["unit"], "a unit in cents");
        const val willPays = from["willPays"];
        const auto runners = static_cast<std::size_t>(willPays["length"].as<int>());
        for (std::size_t r = 1; r < runners && r < pool.willPays.size(); ++r) {
            pool.willPays[r] = WholeOf(willPays[r], "a will pay in cents");
        }
        pool.whole = !from["whole"].isFalse();  // false: a row of its screen was left out
        race.pools.push_back(pool);
    }
    const val board = in["board"];
    for (std::size_t r = 1; r < race.board.size(); ++r) {
        const val odds = board[r];
        if (odds.isString()) race.board[r] = ReadBoardOdds(odds.as<std::string>()).value_or_none();
    }
    // A scratch with a will pay, or past the field, is the engine's to refuse.
    const val scratched = in["scratched"];
    if (!scratched.isUndefined()) {
        const auto runners = static_cast<std::size_t>(scratched["length"].as<int>());
        for (std::size_t r = 1; r < runners && r < race.scratched.size(); ++r) {
            race.scratched[r] = scratched[r].isTrue();
        }
    }
    const std::string reading = in["reading"].as<std::string>();
    const std::optional<OddsReading> named = ReadingNamed(reading);
    if (!named) Refuse("unknown reading", reading);
    race.reading = *named;
    if (in["target"].isNumber()) race.target = in["target"].as<double>();
    race.betLines = in["betLines"].as<bool>();
    return race;
}

// Every figure of the race in the command line's JSON (--screen ... --json), or the reason the
// engine refuses the race.
val FiguresOfRace(const val& in) {
    const Race race = RaceOf(in);
    const Expected<tallyrun::RaceFigures> figures = FiguresOf(race);
    if (!figures) return Refused(figures.why());
    val result = val::object();
    result.set("ok", true);
    result.set("figures", val::global("JSON").call<val>("parse", RaceJson(race, *figures)));
    return result;
}

// A caption as the page shows it: without the blanks a column's alignment gives it ("9-2 ").
std::string_view Unpadded(std::string_view caption) {
    while (!caption.empty() && caption.front() == ' ') caption.remove_prefix(1);
    while (!caption.empty() && caption.back() == ' ') caption.remove_suffix(1);
    return caption;
}

// What the Race tab shows of the race, as one text of a caption a line (no caption holds a line
// break): for each runner of the field, per pool the text of its will pay's box ("1,410.20", ""
// for none or a scratch, which the page shows "SCR") and its odds, then its fair odds, its chance
// ("" for none), its edge, and "1" where the edge is an overlay ("" where not); a runner the race
// holds nothing of shows "-" for each figure. Then each pool's percent total and the board total.
// The captions of the command line's table and the window's; one text, where a value a caption
// costs the page a crossing each. Or the reason the engine refuses the race.
val RaceShown(const val& in) {
    const Race race = RaceOf(in);
    const Expected<tallyrun::RaceFigures> figures = FiguresOf(race);
    if (!figures) return Refused(figures.why());
    std::string shown;
    shown.reserve(4096);
    const auto line = [&shown](std::string_view caption) {
        shown += caption;
        shown += '\n';
    };
    for (std::size_t r = 1; r <= static_cast<std::size_t>(figures->field); ++r) {
        const bool held =
            race.board[r] || race.scratched[r] ||
            std::any_of(figures->pools.begin(), figures->pools.end(),
                        [r](const PoolFigures& pool) { return pool.runners[r].willPay != 0; });
        for (std::size_t p = 0; p < figures->pools.size(); ++p) {
            const Cents cents = race.pools[p].willPays[r];
            line(cents == 0 ? std::string() : GroupedDollars(cents).substr(1));
            line(held ? Unpadded(figures->pools[p].runners[r].caption) : "-");
        }
        const ConsensusRunner& consensus = figures->runners[r];
        line(held ? FairOddsCell(consensus) : "-");
        line(held && consensus.chance ? ChanceCell(consensus) : "");
        line(held ? consensus.edgeCaption : "-");
        line(held && consensus.overlay ? "1" : "");
    }
    for (const PoolFigures& pool : figures->pools) {
        line(pool.whole ? pool.totalPercentCaption
                        : pool.totalPercentCaption + std::string(kNotInTheConsensus));
    }
    line(figures->boardTotalCaption);
    val result = val::object();
    result.set("ok", true);
    result.set("shown", shown);
    return result;
}

// The race's table as the command line prints it (--screen ... --format tsv) and the window
// copies it, its scratches "SCR", which reads back as a screen. Empty where the engine refuses
// the race.
std::string RaceTableText(const val& in) {
    const Race race = RaceOf(in);
    const Expected<tallyrun::RaceFigures> figures = FiguresOf(race);
    if (!figures) return {};
    return ToTabSeparated(RaceTableOf(race, *figures, race.scratched));
}

// A pasted will-pays screen of a race of `field` runners: each pool (wager, unit in cents, its
// column's heading, will pays in cents by runner), the board, the scratched runners, the
// lines left out and those read past; or why the screen is refused whole.
val ScreenRead(const Expected<Screen>& screen) {
    if (!screen) return Refused(screen.why());
    // Written as JSON and parsed at once: a value set or pushed a crossing each would cost the
    // page more than the reading.
    const auto cents = [](Cents amount) { return WholeNumberText(amount); };
    std::string json = "{\"ok\":true,\"pools\":[";
    for (const ScreenPool& pool : screen->pools) {
        if (json.back() != '[') json += ',';
        json += "{\"wager\":" + JsonString(WagerName(pool.wager)) +
                ",\"unit\":" + cents(pool.unit) + ",\"column\":" + JsonString(pool.column) +
                ",\"whole\":" + (pool.Whole() ? "true" : "false") +
                // "the Pick-4 is left out of ..."
                ",\"consensusNote\":" + JsonString(ConsensusNote(pool)) + ",\"willPays\":[";
        for (std::size_t r = 0; r < pool.willPays.size(); ++r) {
            json += (r ? "," : "") + cents(pool.willPays[r]);
        }
        json += "]}";
    }
    json += "],\"board\":[";
    for (std::size_t r = 0; r < screen->board.size(); ++r) {
        json += (r ? "," : "") +
                (screen->board[r] ? JsonString(screen->board[r]->caption) : std::string("null"));
    }
    json += "],\"scratched\":[";
    for (std::size_t r = 0; r < screen->scratched.size(); ++r) {
        json += (r ? "," : "") + std::string(screen->scratched[r] ? "true" : "false");
    }
    // The earlier winners' payoffs in cents, oldest first, where the text is Tallyrun's own copy.
    json += "],\"payoffs\":";
    if (screen->payoffs) {
        json += '[';
        for (std::size_t i = 0; i < screen->payoffs->size(); ++i) {
            json += (i ? "," : "") + cents((*screen->payoffs)[i]);
        }
        json += ']';
    } else {
        json += "null";
    }
    json += ",\"reported\":[";
    for (const ReportedLine& line : screen->reported) {
        if (json.back() != '[') json += ',';
        json +=
            "{\"line\":" + WholeNumberText(line.line) + ",\"why\":" + JsonString(line.why) + "}";
    }
    json += "],\"summary\":" + JsonString(SummarizeReported(screen->reported));
    // What the reader read past and said (titles above the heading, a jackpot's column), as the
    // window's note and the command line say it.
    json += ",\"readPast\":" + JsonString(SummarizeReported(screen->readPast));
    // Why a one-pool list that gives its pool nothing is refused whole, as the tabs say it.
    json += ",\"nothingTaken\":" +
            JsonString(NothingTakenReason({}, screen->reported, "no will pay in the text")) + "}";
    return val::global("JSON").call<val>("parse", json);
}

val ReadScreenText(const std::string& text, int field) {
    return ScreenRead(ReadScreen(text, field));
}

// A list of one pool, the pool of `wager` at `unit` (cents) where no heading names its unit; as a
// screen is read.
val ReadPoolListText(const std::string& text, int field, const std::string& wager, double unit) {
    return ScreenRead(ReadPoolList(text, field, RaceWagerOf(wager), static_cast<Cents>(unit)));
}

}  // namespace

EMSCRIPTEN_BINDINGS(tallyrun) {
    emscripten::function("acceptWillPay", &AcceptWillPay);
    emscripten::function("acceptPayoff", &AcceptPayoffText);
    emscripten::function("acceptTarget", &AcceptTargetText);
    emscripten::function("readBoardOdds", &ReadBoardOddsText);
    emscripten::function("readWillPayList", &ReadWillPays);
    emscripten::function("readBoardList", &ReadBoard);
    emscripten::function("readRaceBoard", &ReadRaceBoardText);
    emscripten::function("figures", &Figures);
    emscripten::function("table", &Table);
    emscripten::function("unitCaptions", &UnitCaptions);
    emscripten::function("holdsWillPay", &HoldsWillPay);
    emscripten::constant("mostRunners", kMostRunners);
    emscripten::function("wagerTable", &WagerRows);
    emscripten::function("acceptRaceAmount", &AcceptRaceAmount);
    emscripten::function("holdWillPay", &HoldWillPay);
    emscripten::function("holdWillPays", &HoldWillPays);
    emscripten::function("centsText", &CentsText);
    emscripten::function("raceFigures", &FiguresOfRace);
    emscripten::function("raceShown", &RaceShown);
    emscripten::function("readScreen", &ReadScreenText);
    emscripten::function("raceTable", &RaceTableText);
    emscripten::function("readPoolList", &ReadPoolListText);
    emscripten::function("formatFixed2",
                         emscripten::select_overload<std::string(double)>(&FormatFixed2));
}

}  // namespace tallyrun::web
