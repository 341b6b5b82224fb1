#include "odds_command.h"

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string_view>

#include "tallyrun/board.h"
#include "tallyrun/entry_rules.h"
#include "tallyrun/figures_json.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"
#include "tallyrun/odds_table.h"
#include "tallyrun/wager_figures.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::cli {
namespace {

constexpr std::string_view kUsage = R"(Usage: tallyrun-odds [OPTION]... [FILE]
Projects each runner's win odds from a list of will pays, as Tallyrun's window shows them.
The list is read from FILE, or from standard input without one or with "-", in any form the
window's paste reads: "1 $24.60" a line, several on a line, amounts alone, or a table.

  --double             a Daily Double: will pays for leg 2 (the default)
  --pick3              a Pick-3: will pays for leg 3
  --unit DOLLARS       the will pays' unit: 1 or 2 for a Double; .20, .50, 1 or 2 for a
                       Pick-3 (default 2, or the unit the list names)
  --leg1 PAYOFF        the $2 win payoff of leg 1's winner (default 2.10)
  --leg2 PAYOFF        the $2 win payoff of leg 2's winner, Pick-3 only (default 2.10)
  --target TOTAL       rescale the odds to this percent total, 0.10 to 2.00
  --takeout PERCENT    rescale to the win pool's total, 1 / (1 - PERCENT / 100)
  --bet-lines          show the odds as bet lines ("9-2 ") instead of numbers
  --parlay             the straight-parlay reading instead of the projected one
  --board FILE         compare with the tote board's win odds, a board list in FILE
                       ("1 5-2" a line, odds alone, or a table with an Odds column): adds
                       each runner's board odds, fair odds and edge, and the board total
  --format FORMAT      text (an aligned table, the default), tsv or json
  --help               show this and stop

A list is at most 64 KiB. The text and tsv output read back as a list.

Exit status: 0 done; 1 done, but some lines of the list or the board were left out (named on
standard error); 2 a bad option, an unreadable or oversized file, or a write error.
)";

// A bad option: the message names it.
struct Refusal {
    std::string message;
};

struct Options {
    WagerKind wager = WagerKind::kDailyDouble;
    std::optional<int> unitOption;
    std::string unitText;
    double leg1 = 2.1;
    std::optional<double> leg2;
    std::optional<float> target;
    bool betLines = false;
    bool parlay = false;
    std::string format = "text";
    std::optional<std::string> file;
    std::optional<std::string> boardFile;
    bool help = false;
};

std::string Dollars(std::string_view text) {
    return text.empty() || text.front() == '$' ? std::string(text) : "$" + std::string(text);
}

// A number and nothing else ("16", "16.5", "16%"), or nothing.
std::optional<double> PlainNumber(std::string_view text) {
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    std::size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    std::size_t digits = 0, points = 0;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (digits == 0 || points > 1) return std::nullopt;
    return ParseLeadingNumber(text);
}

// The unit's option number among the wager's buttons; its text must be a plain amount.
std::optional<int> UnitOptionOf(WagerKind wager, std::string_view text) {
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    const std::optional<double> number = PlainNumber(text);
    if (!number || text.back() == '%') return std::nullopt;
    return UnitOption(wager, *number);
}

Options Parse(const std::vector<std::string>& args) {
    Options options;
    std::optional<std::string> unit, leg2, target, takeout;
    bool sawDouble = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> value;
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != name.npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const auto takeValue = [&]() -> std::string {
            if (value) return *value;
            if (i + 1 >= args.size()) throw Refusal{name + " needs a value"};
            return args[++i];
        };
        const auto flag = [&] {
            if (value) throw Refusal{name + " takes no value"};
        };
        if (name == "--help") {
            options.help = true;
        } else if (name == "--double") {
            flag();
            sawDouble = true;
            options.wager = WagerKind::kDailyDouble;
        } else if (name == "--pick3") {
            flag();
            options.wager = WagerKind::kPick3;
        } else if (name == "--unit") {
            unit = takeValue();
        } else if (name == "--leg1") {
            const std::string text = takeValue();
            const std::optional<double> payoff = AcceptPayoff(text);
            if (!payoff) throw Refusal{"--leg1: " + text + " is not a payoff of 2.10 or more"};
            options.leg1 = *payoff;
        } else if (name == "--leg2") {
            leg2 = takeValue();
        } else if (name == "--target") {
            target = takeValue();
        } else if (name == "--takeout") {
            takeout = takeValue();
        } else if (name == "--bet-lines") {
            flag();
            options.betLines = true;
        } else if (name == "--parlay") {
            flag();
            options.parlay = true;
        } else if (name == "--board") {
            options.boardFile = takeValue();
        } else if (name == "--format") {
            options.format = takeValue();
            if (options.format != "text" && options.format != "tsv" && options.format != "json") {
                throw Refusal{"--format: " + options.format + " is not text, tsv or json"};
            }
        } else if (name == "-" || name.empty() || name.front() != '-') {
            if (options.file) throw Refusal{"one list at a time: " + name};
            options.file = name;
        } else {
            throw Refusal{"unknown option " + name};
        }
    }
    if (sawDouble && options.wager == WagerKind::kPick3) {
        throw Refusal{"--double and --pick3 together"};
    }
    if (unit) {
        options.unitOption = UnitOptionOf(options.wager, *unit);
        if (!options.unitOption) {
            throw Refusal{"--unit: " + Dollars(*unit) + " is not a unit of the " +
                          (options.wager == WagerKind::kDailyDouble
                               ? "Daily Double ($1, $2)"
                               : "Pick-3 ($.20, $.50, $1, $2)")};
        }
    }
    if (leg2) {
        if (options.wager != WagerKind::kPick3) throw Refusal{"--leg2 is for a Pick-3"};
        options.leg2 = AcceptPayoff(*leg2);
        if (!options.leg2) throw Refusal{"--leg2: " + *leg2 + " is not a payoff of 2.10 or more"};
    }
    if (target && takeout) throw Refusal{"--target and --takeout together"};
    if (target) {
        const std::optional<double> accepted = AcceptTarget(*target);
        if (!accepted) throw Refusal{"--target: " + *target + " is not from 0.10 to 2.00"};
        options.target = static_cast<float>(*accepted);
    }
    if (takeout) {
        const std::optional<double> percent = PlainNumber(*takeout);
        if (!percent || !(*percent >= 0 && *percent < 100)) {
            throw Refusal{"--takeout: " + *takeout + " is not a percent from 0 to below 100"};
        }
        const double total = 1.0 / (1.0 - *percent / 100.0);
        if (!IsAcceptedTarget(total)) {
            throw Refusal{"--takeout: " + *takeout +
                          " does not give a percent total from 0.10 to 2.00"};
        }
        options.target = static_cast<float>(total);
    }
    return options;
}

// The whole list, read no further than one byte past the limit: an endless or huge input
// stops there.
// `what` names the list in the message: "will-pay list", "board".
std::string ReadBounded(std::istream& in, const std::string& name, const char* what) {
    std::string text(kListTextLimit + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) throw Refusal{"cannot read " + name};
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kListTextLimit) {
        throw Refusal{name + " is over 64 KiB, more than any " + what};
    }
    return text;
}

std::string ReadFile(const std::string& path, const char* what) {
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) throw Refusal{path + " is a directory"};
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Refusal{"cannot read " + path};
    return ReadBounded(file, path, what);
}

// The list and the options as the window would hold them.
WagerInputs InputsOf(const WillPayList& list, const Options& options, int unit,
                     const std::optional<BoardList>& board) {
    WagerInputs inputs;
    inputs.wager = options.wager;
    inputs.unitOption = unit;
    inputs.payoffs = {static_cast<float>(options.leg1),
                      static_cast<float>(options.leg2.value_or(2.1))};
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (!list.amounts[r]) continue;
        // The reader offers only what these take.
        constexpr WillPayEntry kListed = WillPayEntry::kListed;
        inputs.willPays[r] = options.wager == WagerKind::kDailyDouble
                                 ? AcceptDailyDoubleWillPay(*list.amounts[r], kListed).value()
                                 : AcceptPick3WillPay(*list.amounts[r], kListed).value();
    }
    inputs.reading = options.parlay ? OddsReading::kStraightParlay : OddsReading::kProjected;
    inputs.target = options.target;
    inputs.betLines = options.betLines;
    if (board) {
        inputs.compared = true;
        inputs.board = board->odds;
    }
    return inputs;
}

}  // namespace

int RunOdds(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    Options options;
    std::string text;
    std::optional<std::string> boardText;
    try {
        options = Parse(args);
        if (options.help) {
            if (!(out << kUsage).flush()) {
                err << "tallyrun-odds: write error\n";
                return 2;
            }
            return 0;
        }
        constexpr const char* kList = "will-pay list";
        text = options.file && *options.file != "-" ? ReadFile(*options.file, kList)
                                                    : ReadBounded(in, "standard input", kList);
        if (options.boardFile) boardText = ReadFile(*options.boardFile, "board");
    } catch (const Refusal& refusal) {
        err << "tallyrun-odds: " << refusal.message << "\nTry 'tallyrun-odds --help'.\n";
        return 2;
    }

    const WillPayList list = ReadWillPayList(text, options.wager);
    int status = 0;
    for (const ReportedLine& line : list.reported) {
        err << "line " << line.line << ": " << line.why << '\n';
        status = 1;
    }
    std::optional<BoardList> board;
    if (boardText) {
        board = ReadBoardList(*boardText);
        for (const ReportedLine& line : board->reported) {
            err << "board line " << line.line << ": " << line.why << '\n';
            status = 1;
        }
        if (board->willPays)
            err << "the board is refused: give will pays as the list, not --board\n";
    }
    int unit = options.wager == WagerKind::kDailyDouble ? 2 : 4;  // "$2", as the window starts
    if (list.unitOption) unit = *list.unitOption;
    if (options.unitOption) {
        if (list.unitOption && *list.unitOption != *options.unitOption) {
            err << "the list names another unit than --unit, which is used\n";
            status = 1;
        }
        unit = *options.unitOption;
    }

    const WagerInputs inputs = InputsOf(list, options, unit, board);
    const WagerFigures figures = FiguresOf(inputs);
    if (options.format == "json") {
        out << FiguresJson(inputs, figures);
    } else {
        out << (options.format == "tsv" ? ToTabSeparated(figures.table) : ToAligned(figures.table));
    }
    // A full disk or a closed pipe is a failure, not a result.
    if (!out.flush()) {
        err << "tallyrun-odds: write error\n";
        return 2;
    }
    return status;
}

}  // namespace tallyrun::cli
