/*
 * Runs the odds command from its argument list to a printed table or JSON and an exit status.
 * RunOdds has Parse turn the arguments into Options, then takes one of two paths: a plain Daily
 * Double or Pick-3 list goes through InputsOf to its figures, while a longer pool, a screen,
 * --legs or --field goes to RunRace. Parsing and reading throw Refusal, which becomes a message on
 * the error stream and status 2. Input lines left out are named there too and make the status 1,
 * while the rest is still worked out.
 */
#include "odds_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>
#include <utility>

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
#include "tallyrun/wager_words.h"
#include "tallyrun/will_pay_list.h"

namespace tallyrun::cli {
namespace {

// Printed as it stands by --help, so option names, defaults, limits and exit statuses must be
// changed here together with Options, Parse and the returns of RunRace and RunOdds. The text
// starts right after the opening parenthesis, since a line break there would print as a blank
// first line.
constexpr std::string_view kUsage = R"(Usage: tallyrun-odds [OPTION]... [--] [FILE]
Projects each runner's win odds from a list of will pays, as Tallyrun's window shows them.
The list is read from FILE, or from standard input without one or with "-", in any form the
window's paste reads: "1 $24.60" a line, several on a line, amounts alone, or a table. After
"--" every argument is the FILE, even one that starts with "-".

  --double             a Daily Double: will pays for leg 2 (the default)
  --pick3              a Pick-3: will pays for leg 3
  --wager WAGER        double, pick3, pick4, pick5 or pick6: the pool of the list
  --unit DOLLARS       the will pays' unit: 1 or 2 for a Double; .20, .50, 1 or 2 for a
                       Pick-3 (default 2, or the unit the list's heading names; another
                       unit than the heading's is an error); .10, .20, .50, 1 or 2 for a
                       Pick-4, Pick-5 or Pick-6 (default .50, .20 and 1)
  --leg1 PAYOFF        the $2 win payoff of leg 1's winner (default 2.10)
  --leg2 PAYOFF        the $2 win payoff of leg 2's winner, Pick-3 only (default 2.10)
  --legs P1,P2,...     the $2 win payoffs of the earlier legs' winners, oldest first, up to
                       five (2.10 to 999999.99): a pool takes its own last ones, the Double
                       the last race's winner, the Pick-6 the last five (default the payoffs
                       the title of a race as this command prints it names; other payoffs
                       than the title's are an error)
  --field N            the race's runners, 1 to 24 (default 14)
  --screen FILE        a whole will-pays screen: a runner column and a column a pool, each
                       heading its wager and unit ("#  $2 DBL  $1 PK3  $.50 PK4"), "-" for
                       standard input; prints each pool's will pay and odds, the pools'
                       consensus chance and fair odds, and with a board the edge
  --target TOTAL       rescale the odds to this percent total, 0.10 to 2.00
  --takeout PERCENT    rescale to the win pool's total, 1 / (1 - PERCENT / 100)
  --bet-lines          show the odds as bet lines ("9-2 ") instead of numbers
  --parlay             the straight-parlay reading instead of the projected one
  --board FILE         compare with the tote board's win odds, a board list in FILE
                       ("1 5-2" a line, odds alone, or a table with an Odds column): adds
                       each runner's board odds, fair odds and edge, and the board total;
                       "-" reads the board from standard input, and the list from FILE
  --format FORMAT      text (an aligned table, the default), tsv or json
  --help               show this and stop

A list is at most 64 KiB. The text and tsv output read back as a list, and a race's as a
screen. With --wager pick4, pick5 or pick6, --legs, --field or --screen the race is worked out
whole: units, will pays to $999,999.99 and runners to 24; the leg payoffs have no default but
those of a race's title.

Exit status: 0 done; 1 done, but some lines of the list or the board were left out (named on
standard error), or the list or screen holds no will pay; 2 a bad option or one given twice,
a --unit that the list's heading contradicts, leg payoffs that a race's title contradicts, an
unreadable or oversized file, a screen or race refused (the reason on standard error), or a
write error.
)";

// A bad option: the message names it.
struct Refusal {
    // Holds only the reason. The catch blocks put "tallyrun-odds: " before it and the --help hint
    // after it, so a message needs neither.
    std::string message;
};

// What Parse settled, read but not changed by the code that runs afterwards. Some settings are
// kept twice, because the two paths want different forms: unitOption, leg1, leg2 and target serve
// the plain list, while unitCents, payoffs and raceTarget serve the race. Except under --help,
// boardFile is not "-" when the list or screen also comes from standard input.
struct Options {
    WagerKind wager = WagerKind::kDailyDouble;
    // Counts from 1 in the order of the wager's unit captions, so "$2" is 2 for a Daily Double and
    // 4 for a Pick-3. It stays empty without --unit, which lets the heading's unit or the default
    // apply.
    std::optional<int> unitOption;
    // The unit as typed, kept for the message that says it contradicts the heading.
    std::string unitText;
    double leg1 = 2.1;
    std::optional<double> leg2;
    std::optional<float> target;
    bool betLines = false;
    bool parlay = false;
    std::string format = "text";
    std::optional<std::string> file;       // "-" or none: standard input
    std::optional<std::string> boardFile;  // "-": standard input
    bool help = false;
    // The race, worked out whole: with --wager pick4 to pick6, --legs, --field or --screen.
    bool race = false;
    std::optional<Cents> unitCents;
    std::vector<Cents> payoffs;  // oldest first
    std::string payoffsOption;   // the option that gave them: "--legs", "--leg1"; empty for none
    int field = 14;
    std::optional<std::string> screenFile;  // "-": standard input
    std::optional<double> raceTarget;       // the target unrounded, for the race
};

// A file's or an option's name as a message quotes it: whole, since any path that opens is
// shorter than this, and with bytes that are not UTF-8 as escapes.
constexpr std::size_t kNameShown = 4096;
std::string QuotedName(std::string_view name) {
    return tallyrun::Quoted(name, kNameShown);
}

// Why a typed payoff or target is refused, in the page's words: mistyped, not a number, below
// the least or above the most.
std::string WhyNot(std::string_view typed, double least, const char* below, const char* above) {
    // Call this only for text already refused, because a number that is not below the least is
    // reported as above the most without a check of its own. For a target, with a least of 0.1,
    // "0.05" is named as below and "3" as above. The digit test comes before the parse, so text
    // without a number never gets a verdict on its size.
    if (IsMistypedNumber(typed)) return tallyrun::Quoted(typed) + " is mistyped";
    if (!ScanLeadingNumber(typed).HasDigits()) return tallyrun::Quoted(typed) + " is not a number";
    return tallyrun::Quoted(typed) + (ParseLeadingNumber(typed) < least ? below : above);
}

// Gives --leg1 and --leg2 the same wording: "1.90" is below the least payoff, and a refused number
// of 2.10 or more is too large.
std::string WhyNotPayoff(std::string_view typed) {
    return WhyNot(typed, 2.1, " is below the least payoff, 2.10", " is too large");
}

// Declared ahead of its definition because ParseRace, which comes first, words its unit refusal
// with it.
std::string Dollars(std::string_view text);

// A number and nothing else ("16", "16.5", "16%"), or nothing.
std::optional<double> PlainNumber(std::string_view text) {
    // Drops one percent sign from this function's own view of the text. The caller's text still
    // ends in it, so callers that want an amount of money must look for '%' themselves, as
    // UnitOptionOf, ParseRace and Dollars do.
    if (!text.empty() && text.back() == '%') text.remove_suffix(1);
    const std::optional<LeadingNumber> number = WholeTextNumber(text, {.sign = true});
    if (!number) return std::nullopt;
    return ValueOf(*number);
}

// The unit's option number among the wager's buttons; its text must be a plain amount.
// A unit as a number of dollars ("1", "$.50") or as headings write it ("50c", "50 Cent").
std::optional<int> UnitOptionOf(WagerKind wager, std::string_view text) {
    // Unit words are tried first, on the text as typed. Only when that fails is a leading "$"
    // taken off and the rest read as a number, so "$.50" becomes ".50" and then 0.5.
    if (const std::optional<double> word = ReadUnitWord(text)) return UnitOption(wager, *word);
    if (!text.empty() && text.front() == '$') text.remove_prefix(1);
    const std::optional<double> number = PlainNumber(text);
    // PlainNumber reads "50%" as 50, so the percent sign has to be refused here. The number is
    // tested first, and text.back() is reached only when there was one to read.
    if (!number || text.back() == '%') return std::nullopt;
    return UnitOption(wager, *number);
}

// A payoff of --legs: a plain amount to the cent, 2.10 to 999999.99.
Cents LegPayoff(std::string_view text) {
    const std::optional<LeadingNumber> number = WholeTextNumber(text, {.dollar = true});
    // The length limits come before the arithmetic: with nine whole digits and two of cents the
    // sum below cannot pass 99,999,999,999 cents. A third decimal is refused rather than rounded,
    // so "5.205" is not a payoff.
    if (!number || number->fraction.size() > 2 || number->whole.size() > 9) {
        throw Refusal{"--legs: " + tallyrun::Quoted(text) + " is not a payoff to the cent"};
    }
    Cents cents = 0;
    for (const char c : number->whole) cents = cents * 10 + (c - '0');
    // Two rounds always run, with a zero for a digit that was not typed, so the result is in cents
    // whatever the number of decimals. "5.2" goes from 5 to 52 to 520, and "5" goes from 5 to 50
    // to 500.
    for (std::size_t i = 0; i < 2; ++i) {
        cents = cents * 10 + (i < number->fraction.size() ? number->fraction[i] - '0' : 0);
    }
    if (cents < kLeastPayoff) {
        throw Refusal{"--legs: " + tallyrun::Quoted(text) + " is below the least payoff, 2.10"};
    }
    if (cents > kMostPayoff) {
        throw Refusal{"--legs: " + tallyrun::Quoted(text) + " is above the most payoff, 999999.99"};
    }
    return cents;
}

// "$.50", "$2": a unit as the help lists them.
std::string UnitText(Cents cents) {
    // Expects a unit below a dollar or of whole dollars, since the division drops leftover cents:
    // 200 gives "$2". Below a dollar the zero is put in for a single digit, so 50 gives "$.50" and
    // 5 gives "$.05".
    if (cents >= 100) return "$" + WholeNumberText(cents / 100);
    return "$." + std::string(cents < 10 ? "0" : "") + WholeNumberText(cents);
}

std::string UnitsOf(const Wager& wager) {
    std::string units;
    for (const Cents unit : wager.units) units += (units.empty() ? "" : ", ") + UnitText(unit);
    return units;
}

// The options of every wager: the target, or the takeout that gives it.
Options ParseCommon(Options options, const std::optional<std::string>& target,
                    const std::optional<std::string>& takeout) {
    // Both options set the same two fields, so one would overwrite the other.
    if (target && takeout) throw Refusal{"--target and --takeout together"};
    if (target) {
        const std::optional<double> accepted = AcceptTarget(*target);
        if (!accepted) {
            throw Refusal{"--target: " + WhyNot(*target, 0.1, " is below the least target, 0.10",
                                                " is above the most target, 2.00")};
        }
        // The window's inputs hold the target as a float, while the race takes the unrounded
        // double. Both are set here because this function serves either path.
        options.target = static_cast<float>(*accepted);
        options.raceTarget = *accepted;
    }
    if (takeout) {
        const std::optional<double> percent = PlainNumber(*takeout);
        // The upper bound is exclusive because 100 percent would make the divisor below zero.
        if (!percent || !(*percent >= 0 && *percent < 100)) {
            throw Refusal{"--takeout: " + tallyrun::Quoted(*takeout) +
                          " is not a percent from 0 to below 100"};
        }
        // A takeout of 16 gives 1 / (1 - 0.16), about 1.19, a total of 119 percent. The result
        // must pass the same test as a typed target, so a takeout of 60, which gives 2.5, is
        // refused although it is a valid percent.
        const double total = 1.0 / (1.0 - *percent / 100.0);
        if (!IsAcceptedTarget(total)) {
            throw Refusal{"--takeout: " + tallyrun::Quoted(*takeout) +
                          " does not give a percent total from 0.10 to 2.00"};
        }
        options.target = static_cast<float>(total);
        options.raceTarget = total;
    }
    return options;
}

// The race's own options: its pools' units in cents, its payoffs, its field, its screen.
Options ParseRace(Options options, const std::optional<std::string>& unit,
                  const std::optional<std::string>& leg2, const std::optional<std::string>& target,
                  const std::optional<std::string>& takeout, const std::optional<std::string>& legs,
                  const std::optional<std::string>& field, bool sawLeg1) {
    const Wager& wager = WagerOf(options.wager);
    // Any FILE operand counts here, "-" included, because RunRace reads either the screen or the
    // list and would leave the other unread.
    if (options.screenFile && options.file) {
        throw Refusal{"--screen and a list FILE together: " + QuotedName(*options.file)};
    }
    if (options.screenFile && unit) throw Refusal{"--unit is for one pool: a screen heads its own"};
    if (unit) {
        std::string_view text = *unit;
        // After the "$" is gone, a number above 0 and below 10 is turned into cents, so "$.50"
        // gives 50. Everything else, such as a percent or text that is not a number, becomes 0 and
        // is left for the check below to refuse.
        if (!text.empty() && text.front() == '$') text.remove_prefix(1);
        const std::optional<double> dollars = PlainNumber(text);
        const Cents cents =
            dollars && !text.empty() && text.back() != '%' && *dollars > 0 && *dollars < 10
                ? static_cast<Cents>(std::llround(*dollars * 100))
                : 0;
        // Rounding alone would let near misses through: ".501" rounds to 50 cents, but 50.1 is a
        // tenth of a cent away from it and is refused. The small tolerance only forgives the error
        // of binary fractions.
        if (UnitNumber(wager, cents) == 0 ||
            std::abs(*dollars * 100 - static_cast<double>(cents)) > 1e-6) {
            throw Refusal{"--unit: " + Dollars(*unit) + " is not a unit of the " +
                          std::string(wager.name) + " (" + UnitsOf(wager) + ")"};
        }
        options.unitCents = cents;
        options.unitText = *unit;
    }
    if (legs && (sawLeg1 || leg2)) throw Refusal{"--legs with --leg1 or --leg2"};
    // Besides naming the option in messages, this text tells RunRace whether the command line gave
    // payoffs at all. While it is empty, the payoffs of a title may be used.
    if (legs) options.payoffsOption = "--legs";
    if (sawLeg1) options.payoffsOption = leg2 ? "--leg1 and --leg2" : "--leg1";
    if (legs) {
        std::string_view rest = *legs;
        // Takes one item for each turn up to the next comma; without a comma the item is the whole
        // rest and the loop ends. "5.20,3.40" gives 520 and then 340. After a trailing comma an
        // empty item still goes to LegPayoff, so it is not skipped. The count is checked before
        // the push, so the list never grows past its limit.
        while (true) {
            const std::size_t comma = rest.find(',');
            const std::string_view item = rest.substr(0, comma);
            if (options.payoffs.size() == kMostEarlierLegs) {
                throw Refusal{"--legs: more than five payoffs"};
            }
            options.payoffs.push_back(LegPayoff(item));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
    } else {
        // Rounds to the nearest cent instead of cutting off, because a product of doubles can land
        // just below the whole number: 2.3 * 100 is slightly less than 230 and a plain cast would
        // give 229.
        const auto cents = [](double payoff) {
            return static_cast<Cents>(std::llround(payoff * 100));
        };
        // Leg 1 goes in before leg 2, since the payoffs are kept oldest first.
        if (sawLeg1) options.payoffs.push_back(cents(options.leg1));
        if (leg2) {
            const std::optional<double> payoff = AcceptPayoff(*leg2);
            if (!payoff) throw Refusal{"--leg2: " + WhyNotPayoff(*leg2)};
            if (!sawLeg1) throw Refusal{"--leg2 needs --leg1"};
            options.payoffs.push_back(cents(*payoff));
        }
    }
    if (field) {
        const std::optional<LeadingNumber> number = WholeTextNumber(*field, {});
        const std::optional<std::int64_t> n = number ? SmallWhole(*number, 2) : std::nullopt;
        if (!n || *n < 1 || *n > kMostRunners) {
            throw Refusal{"--field: " + tallyrun::Quoted(*field) + " is not a field of 1 to 24"};
        }
        options.field = static_cast<int>(*n);
    }
    // Standard input can be read only once. It is taken when the screen is "-", or when there is
    // no screen and the list has no FILE or has "-"; a board of "-" would then find nothing left.
    // With --help nothing is read, so the clash does not matter.
    const bool screenFromInput = options.screenFile == "-" ||
                                 (!options.screenFile && (!options.file || *options.file == "-"));
    if (options.boardFile == "-" && screenFromInput && !options.help) {
        throw Refusal{"--board - reads the board from standard input: name the list's FILE"};
    }
    return ParseCommon(std::move(options), target, takeout);
}

// A unit as given: a plain number as dollars ("$5"), any other text quoted as written.
std::string Dollars(std::string_view text) {
    // "$5" stays as it is, "5" becomes "$5", and "50c" or "50%" is quoted, so a message never puts
    // a dollar sign on text that is not an amount.
    if (!text.empty() && text.front() == '$') return std::string(text);
    if (PlainNumber(text) && text.back() != '%') return "$" + std::string(text);
    return tallyrun::Quoted(text);
}

Options Parse(const std::vector<std::string>& args) {
    // Works in two stages. The loop collects the options, and what depends on the wager is checked
    // after it, because --unit or --leg2 may stand before the option that names the wager. The end
    // hands over to ParseRace when the race is to be worked out whole, and otherwise finishes the
    // plain list's options here.
    Options options;
    std::optional<std::string> unit, leg2, target, takeout, wager, legs, field;
    bool sawDouble = false;
    bool sawPick3 = false;
    bool sawLeg1 = false;
    bool operands = false;           // after "--": every argument is the list's file
    std::vector<std::string> given;  // the options with a value seen so far
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A copy, because an argument of the form --name=value is cut down to its name below.
        std::string name = args[i];
        if (!operands && name == "--") {
            operands = true;
            continue;
        }
        // A lone "-" and an empty argument count as operands; testing for empty first also keeps
        // front() from being called on an empty string. After "--" even "-list.txt" lands here and
        // becomes the file.
        if (operands || name == "-" || name.empty() || name.front() != '-') {
            if (options.file) throw Refusal{"one list at a time: " + QuotedName(name)};
            options.file = name;
            continue;
        }
        std::optional<std::string> value;
        // Splits at the first '=', so "--unit=1" gives the name "--unit" and the value "1", and a
        // later '=' stays in the value. With the name cut, both spellings of an option match the
        // same branch and count as the same one in the check for repeats.
        if (const std::size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != name.npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        }
        const auto takeValue = [&]() -> std::string {
            // One value an option: a second would silently win over the first.
            if (std::find(given.begin(), given.end(), name) != given.end())
                throw Refusal{name + " is given twice"};
            given.push_back(name);
            // A value after '=' wins, even an empty one. Otherwise the next argument is taken
            // whatever it begins with, which is what lets "--board -" work. The ++i moves the
            // loop's own index, so that argument is not read again as an option or file.
            if (value) return *value;
            if (i + 1 >= args.size()) throw Refusal{name + " needs a value"};
            return args[++i];
        };
        // For options without a value: turns down "--parlay=yes" instead of ignoring the "yes".
        // Repeating such an option is not refused, as it goes past takeValue.
        const auto flag = [&] {
            if (value) throw Refusal{name + " takes no value"};
        };
        if (name == "--help") {
            // Only noted, so the remaining arguments are still checked and a bad option is refused
            // even beside --help.
            options.help = true;
        } else if (name == "--double") {
            flag();
            sawDouble = true;
            options.wager = WagerKind::kDailyDouble;
        } else if (name == "--pick3") {
            flag();
            sawPick3 = true;
            options.wager = WagerKind::kPick3;
        } else if (name == "--wager") {
            wager = takeValue();
        } else if (name == "--legs") {
            legs = takeValue();
        } else if (name == "--field") {
            field = takeValue();
        } else if (name == "--screen") {
            options.screenFile = takeValue();
        } else if (name == "--unit") {
            unit = takeValue();
        } else if (name == "--leg1") {
            const std::string text = takeValue();
            // Checked at once because its limits are the same for either wager. --leg2 is only
            // stored in the loop, since whether it may be given at all depends on the wager.
            const std::optional<double> payoff = AcceptPayoff(text);
            if (!payoff) throw Refusal{"--leg1: " + WhyNotPayoff(text)};
            options.leg1 = *payoff;
            sawLeg1 = true;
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
                throw Refusal{"--format: " + tallyrun::Quoted(options.format) +
                              " is not text, tsv or json"};
            }
        } else {
            throw Refusal{"unknown option " + QuotedName(name)};
        }
    }
    if (sawDouble && options.wager == WagerKind::kPick3) {
        throw Refusal{"--double and --pick3 together"};
    }
    if (wager) {
        static constexpr std::array<std::pair<std::string_view, WagerKind>, 5> kNames{{
            {"double", WagerKind::kDailyDouble},
            {"pick3", WagerKind::kPick3},
            {"pick4", WagerKind::kPick4},
            {"pick5", WagerKind::kPick5},
            {"pick6", WagerKind::kPick6},
        }};
        // The name must match exactly, so "Pick4" is refused.
        const auto named = std::find_if(kNames.begin(), kNames.end(),
                                        [&](const auto& n) { return n.first == *wager; });
        if (named == kNames.end()) {
            throw Refusal{"--wager: " + tallyrun::Quoted(*wager) +
                          " is not double, pick3, pick4, pick5 or pick6"};
        }
        if (sawDouble || sawPick3) throw Refusal{"--wager with --double or --pick3"};
        options.wager = named->second;
    }
    if (options.screenFile && (wager || sawDouble || sawPick3)) {
        throw Refusal{std::string(wager       ? "--wager"
                                  : sawDouble ? "--double"
                                              : "--pick3") +
                      " is for one pool: a screen names its own"};
    }
    // Any one of these sends the run to RunRace. A Daily Double or Pick-3 therefore goes there too
    // when --legs or --field is given, and its unit is then checked in cents instead of by option
    // number.
    options.race = options.screenFile || legs || field ||
                   (options.wager != WagerKind::kDailyDouble && options.wager != WagerKind::kPick3);
    if (options.race)
        return ParseRace(std::move(options), unit, leg2, target, takeout, legs, field, sawLeg1);
    // From here on the wager is a Daily Double or a Pick-3 and is final, which UnitOptionOf needs
    // in order to number the unit among the right captions.
    if (unit) {
        options.unitOption = UnitOptionOf(options.wager, *unit);
        options.unitText = *unit;
        if (!options.unitOption) {
            throw Refusal{"--unit: " + Dollars(*unit) + " is not a unit of the " +
                          (options.wager == WagerKind::kDailyDouble
                               ? "Daily Double ($1, $2)"
                               : "Pick-3 ($.20, $.50, $1, $2)")};
        }
    }
    if (leg2) {
        // The wager is checked before the value, so a Daily Double gets this message even when the
        // payoff is malformed too.
        if (options.wager != WagerKind::kPick3) throw Refusal{"--leg2 is for a Pick-3"};
        options.leg2 = AcceptPayoff(*leg2);
        if (!options.leg2) throw Refusal{"--leg2: " + WhyNotPayoff(*leg2)};
    }
    options = ParseCommon(std::move(options), target, takeout);
    const bool listFromInput = !options.file || *options.file == "-";
    // The same clash as in ParseRace, without a screen: the list and the board cannot both come
    // from standard input.
    if (options.boardFile == "-" && listFromInput && !options.help) {
        throw Refusal{"--board - reads the board from standard input: name the list's FILE"};
    }
    return options;
}

// "cannot read NAME: REASON", the reason as the system words the error number (none for 0).
Refusal CannotRead(const std::string& shown, int error) {
    return Refusal{"cannot read " + shown +
                   (error != 0 ? ": " + std::generic_category().message(error) : "")};
}

// The whole list, read no further than one byte past the limit: an endless or huge input
// stops there. `shown` names the input in messages ("standard input", a quoted path); `what`
// names the list: "will-pay list", "board".
std::string Bounded(std::string text, std::size_t read, const std::string& shown,
                    const char* what) {
    // Cuts the buffer from its full size to the bytes really read, which must come before the size
    // test. The buffer has room for one byte over the limit, so 64 KiB exactly passes and a longer
    // input shows itself by filling that byte.
    text.resize(read);
    if (text.size() > kListTextLimit) {
        throw Refusal{shown + " is over 64 KiB, more than any " + what};
    }
    return text;
}

std::string ReadInput(std::istream& in, const char* what) {
    std::string text(kListTextLimit + 1, '\0');
    // Cleared so that a failure is not explained by an error left over from an earlier call.
    errno = 0;
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // An input shorter than the buffer sets the end and fail bits, which is the normal case here,
    // so only bad() counts as an error. The number of bytes then comes from gcount().
    if (in.bad()) throw CannotRead("standard input", errno);
    return Bounded(std::move(text), static_cast<std::size_t>(in.gcount()), "standard input", what);
}

struct Closer {
    // unique_ptr does not call its deleter on a null pointer, so a failed fopen never reaches
    // fclose.
    void operator()(std::FILE* file) const { std::fclose(file); }
};

std::string ReadFile(const std::string& path, const char* what) {
    const std::string shown = QuotedName(path);
    std::error_code error;
    // Asked beforehand because on some systems fopen opens a directory and only the read fails.
    // The form with an error code does not throw: for a missing path it gives false, and fopen
    // below then supplies the reason.
    if (std::filesystem::is_directory(path, error)) throw Refusal{shown + " is a directory"};
    errno = 0;
    const std::unique_ptr<std::FILE, Closer> file(std::fopen(path.c_str(), "rb"));
    if (!file) throw CannotRead(shown, errno);
    std::string text(kListTextLimit + 1, '\0');
    const std::size_t read = std::fread(text.data(), 1, text.size(), file.get());
    // fread returns a short count both at the end of the file and on an error, so ferror has to
    // tell them apart. Without it a half-read list would pass as a whole one.
    if (std::ferror(file.get()) != 0) throw CannotRead(shown, errno);
    return Bounded(std::move(text), read, shown, what);
}

// The list and the options as the window would hold them.
WagerInputs InputsOf(const WillPayList& list, const Options& options, int unit,
                     const std::optional<BoardList>& board) {
    WagerInputs inputs;
    inputs.wager = options.wager;
    inputs.unitOption = unit;
    // Leg 2 falls back to 2.10, the same default as leg 1, when --leg2 was not given.
    inputs.payoffs = {static_cast<float>(options.leg1),
                      static_cast<float>(options.leg2.value_or(2.1))};
    // Runners are counted from 1, so slot 0 is not looked at. A runner without an amount is passed
    // over and keeps the default of WagerInputs.
    for (std::size_t r = 1; r <= kRunnerCount; ++r) {
        if (!list.amounts[r]) continue;
        // The reader offers only what these take.
        constexpr WillPayEntry kListed = WillPayEntry::kListed;
        // Taking value() unchecked rests on the reader having refused whatever these functions
        // refuse, so the rules of both must change together. InputsOf is called outside the try
        // block of RunOdds, which in any case catches only Refusal.
        inputs.willPays[r] = options.wager == WagerKind::kDailyDouble
                                 ? AcceptDailyDoubleWillPay(*list.amounts[r], kListed).value()
                                 : AcceptPick3WillPay(*list.amounts[r], kListed).value();
    }
    inputs.reading = options.parlay ? OddsReading::kStraightParlay : OddsReading::kProjected;
    inputs.target = options.target;
    inputs.betLines = options.betLines;
    if (board) {
        // Set whenever a board was given, even if no odds could be read from it.
        inputs.compared = true;
        inputs.board = board->odds;
    }
    return inputs;
}

// Output that could not be written: a full disk, a closed pipe; the system's reason where the
// failed write left one in errno.
int WriteError(std::ostream& err) {
    // Saved first, because writing the message may itself change errno. Callers set errno to 0
    // before they print, so a value other than 0 dates from the output.
    const int error = errno;
    err << "tallyrun-odds: write error"
        << (error != 0 ? ": " + std::generic_category().message(error) : std::string()) << '\n';
    return 2;
}

// --- the race, worked out whole ---

int RunRace(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    // Reads everything before it works anything out, and writes to the output stream only once
    // every check that returns 2 has passed. A refused race therefore leaves no partial table
    // behind, and only a failed write can still give 2 after that.
    std::string text;
    std::optional<std::string> boardText;
    try {
        constexpr const char* kList = "will-pay list";
        const std::optional<std::string>& file =
            options.screenFile ? options.screenFile : options.file;
        text = file && *file != "-" ? ReadFile(*file, options.screenFile ? "screen" : kList)
                                    : ReadInput(in, options.screenFile ? "screen" : kList);
        if (options.boardFile) {
            boardText = *options.boardFile == "-" ? ReadInput(in, "board")
                                                  : ReadFile(*options.boardFile, "board");
        }
    } catch (const Refusal& refusal) {
        err << "tallyrun-odds: " << refusal.message << "\nTry 'tallyrun-odds --help'.\n";
        return 2;
    }
    const Wager& wager = WagerOf(options.wager);
    const Expected<Screen> read = options.screenFile
                                      ? ReadScreen(text, options.field)
                                      : ReadPoolList(text, options.field, options.wager,
                                                     options.unitCents.value_or(wager.defaultUnit));
    if (!read) {
        err << "tallyrun-odds: " << read.why() << '\n';
        return 2;
    }
    // The lines left out, which make the status 1, and those read past, in the text's order.
    int status = read->reported.empty() ? 0 : 1;
    // Both kinds of line are shown, but only those in reported make the status 1. The stable sort
    // puts them in one sequence by line number, and on the same line the ones left out stay before
    // the ones read past.
    std::vector<ReportedLine> said = read->reported;
    said.insert(said.end(), read->readPast.begin(), read->readPast.end());
    std::stable_sort(said.begin(), said.end(),
                     [](const ReportedLine& a, const ReportedLine& b) { return a.line < b.line; });
    for (const ReportedLine& line : said) err << "line " << line.line << ": " << line.why << '\n';
    Race race;
    race.field = options.field;
    race.payoffs = options.payoffs;
    // The payoffs a race's own title names, unless an option gives them; never against it.
    if (read->payoffs && options.payoffsOption.empty()) race.payoffs = *read->payoffs;
    // The lists are compared as a whole, so a different length is a contradiction too: "--legs
    // 5.20,3.40" does not agree with a title that names only 3.40.
    if (read->payoffs && !options.payoffsOption.empty() && *read->payoffs != options.payoffs) {
        const auto listed = [](const std::vector<Cents>& payoffs) {
            std::string text;
            for (const Cents payoff : payoffs) {
                text += (text.empty() ? "" : " ") + FormatFixed2(static_cast<double>(payoff) / 100);
            }
            return text.empty() ? std::string("none") : text;
        };
        err << "tallyrun-odds: " << options.payoffsOption << ' ' << listed(options.payoffs)
            << " is not the leg payoffs " << listed(*read->payoffs) << " the "
            << (options.screenFile ? "screen" : "list") << "'s title names\n";
        return 2;
    }
    race.reading = options.parlay ? OddsReading::kStraightParlay : OddsReading::kProjected;
    race.target = options.raceTarget;
    race.betLines = options.betLines;
    // Odds that came with the list or screen itself. A board given with --board replaces them
    // further down.
    race.board = read->board;
    race.scratched = read->scratched;
    if (options.screenFile) {
        // A screen's pools all go in, each with its own wager and unit; options.wager plays no
        // part, since Parse refuses a wager option beside --screen.
        for (const ScreenPool& pool : read->pools)
            race.pools.push_back({pool.wager, pool.unit, pool.willPays, pool.Whole()});
    } else {
        // One pool: the list's, or its column of a screen, at the unit its heading names.
        const auto ours =
            std::find_if(read->pools.begin(), read->pools.end(),
                         [&](const ScreenPool& p) { return p.wager == options.wager; });
        if (ours == read->pools.end()) {
            err << "tallyrun-odds: the list's heading names no " << wager.name << " column\n";
            return 2;
        }
        // The pool keeps the unit that ReadPoolList gave it. --unit went into that call as the
        // unit to assume, so a difference here means that the text named another one.
        if (options.unitCents && *options.unitCents != ours->unit) {
            err << "tallyrun-odds: --unit " << Dollars(options.unitText) << " is not the "
                << UnitCaption(wager, ours->unit) << " the list's heading names\n";
            return 2;
        }
        race.pools.push_back({ours->wager, ours->unit, ours->willPays, ours->Whole()});
    }
    for (const ScreenPool& pool : read->pools) {
        // Notes are printed only for pools that take part in this race, so other columns of a
        // table read for one pool stay unmentioned. A note does not change the status.
        const bool raced = std::any_of(race.pools.begin(), race.pools.end(),
                                       [&](const Pool& p) { return p.wager == pool.wager; });
        if (raced && !pool.Whole()) err << ConsensusNote(pool) << '\n';
    }
    if (boardText) {
        // Read with the same field as the list, so that both cover the same runners. A board line
        // left out makes the status 1 just as a list line does.
        const RaceBoard board = ReadRaceBoard(*boardText, race.field);
        for (const ReportedLine& line : board.reported) {
            err << "board line " << line.line << ": " << line.why << '\n';
            status = 1;
        }
        if (board.willPays)
            err << "the board is refused: give will pays as the list, not --board\n";
        race.board = board.odds;
    }
    // The race must be complete by now: its pools, payoffs, target and board are all set above and
    // nothing is added later. A failure here gives its own reason and ends the run before any
    // output.
    const Expected<RaceFigures> figures = FiguresOf(race);
    if (!figures) {
        err << "tallyrun-odds: " << figures.why() << '\n';
        return 2;
    }
    // A race with no will pay in any pool is worked out to nothing: said, as for an empty list.
    if (std::none_of(race.pools.begin(), race.pools.end(), [](const Pool& pool) {
            return std::any_of(pool.willPays.begin(), pool.willPays.end(),
                               [](Cents cents) { return cents != 0; });
        })) {
        err << "tallyrun-odds: the " << (options.screenFile ? "screen" : "will-pay list")
            << " holds no will pay\n";
        // Zero cents stands for no will pay. The status changes, but the run goes on and the table
        // or JSON is still printed.
        status = 1;
    }
    // Looks at the odds themselves and not at whether --board was given, so a board without a
    // single usable price leaves a one-pool list with its own table. Odds found beside the list
    // count as a board as well.
    const bool board = std::any_of(race.board.begin(), race.board.end(),
                                   [](const auto& odds) { return odds.has_value(); });
    errno = 0;
    if (options.format == "json") {
        out << RaceJson(race, *figures);
    } else {
        // One pool without a board prints its own table, as the window copies it.
        const TextTable table = !options.screenFile && !board
                                    ? figures->pools.front().table
                                    : RaceTableOf(race, *figures, read->scratched);
        out << (options.format == "tsv" ? ToTabSeparated(table) : ToAligned(table));
    }
    // The flush brings out a write error that buffering would otherwise hide until after the
    // status was returned. It also replaces a status of 1, since the output is then not complete.
    if (!out.flush()) return WriteError(err);
    return status;
}

}  // namespace

int RunOdds(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
            std::ostream& err) {
    // These are declared outside the try block because the work after it needs them. Everything
    // that can throw Refusal happens inside, and from there on problems are reported directly.
    Options options;
    std::string text;
    std::optional<std::string> boardText;
    try {
        options = Parse(args);
        if (options.help) {
            errno = 0;
            // Help goes to the output stream and is flushed and checked like a result, so a closed
            // pipe gives 2 here too.
            if (!(out << kUsage).flush()) return WriteError(err);
            return 0;
        }
        // Leaves before any input is read, since RunRace reads the list or screen and the board
        // itself. It also catches its own reading failures.
        if (options.race) return RunRace(options, in, out, err);
        constexpr const char* kList = "will-pay list";
        constexpr const char* kBoard = "board";
        // No FILE and "-" mean the same thing. Parse has already made sure that the board does not
        // ask for standard input as well.
        text = options.file && *options.file != "-" ? ReadFile(*options.file, kList)
                                                    : ReadInput(in, kList);
        if (options.boardFile) {
            boardText = *options.boardFile == "-" ? ReadInput(in, kBoard)
                                                  : ReadFile(*options.boardFile, kBoard);
        }
    } catch (const Refusal& refusal) {
        err << "tallyrun-odds: " << refusal.message << "\nTry 'tallyrun-odds --help'.\n";
        return 2;
    }

    // The wager is needed for reading, as the amounts and units a list may hold differ between the
    // two.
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
    // The unit the list's heading names, unless --unit says it; never against the heading.
    int unit = options.wager == WagerKind::kDailyDouble ? 2 : 4;  // "$2", as the window starts
    // The heading's unit replaces the default, and --unit below may then only confirm it. Without
    // a heading, --unit decides alone.
    if (list.unitOption) unit = *list.unitOption;
    if (options.unitOption) {
        if (list.unitOption && *list.unitOption != *options.unitOption) {
            const auto caption = [&](int option) {
                // Unit options count from 1 and the captions from 0, so option 2 of a Daily Double
                // is found at index 1.
                const auto at = static_cast<std::size_t>(option - 1);
                return std::string(options.wager == WagerKind::kDailyDouble
                                       ? kDailyDoubleUnitCaptions.at(at)
                                       : kPick3UnitCaptions.at(at));
            };
            err << "tallyrun-odds: --unit " << Dollars(options.unitText) << " is not the "
                << caption(*list.unitOption) << " the list's heading names\n";
            return 2;
        }
        unit = *options.unitOption;
    }

    // An empty file, or one of blank lines: nothing left out, and nothing read either.
    if (list.reported.empty() &&
        std::none_of(list.amounts.begin(), list.amounts.end(),
                     [](const std::optional<std::string>& a) { return a.has_value(); })) {
        err << "tallyrun-odds: the will-pay list holds no will pay\n";
        status = 1;
    }
    // The list, the options, the settled unit and the board are joined into one set of inputs, and
    // both the figures and the JSON are made from it, so they cannot disagree. An empty list goes
    // this way too, with its status already 1.
    const WagerInputs inputs = InputsOf(list, options, unit, board);
    const WagerFigures figures = FiguresOf(inputs);
    // Clears what reading the files or writing messages may have left, so that WriteError names
    // only a reason that arose during the output.
    errno = 0;
    if (options.format == "json") {
        out << FiguresJson(inputs, figures);
    } else {
        out << (options.format == "tsv" ? ToTabSeparated(figures.table) : ToAligned(figures.table));
    }
    // A full disk or a closed pipe is a failure, not a result.
    if (!out.flush()) return WriteError(err);
    return status;
}

}  // namespace tallyrun::cli
