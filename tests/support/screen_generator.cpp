/*
 * Builds a random will pay screen as text together with the truth it holds, then checks that the
 * reader gives that truth back. GenerateScreen draws pools, units and layout from one Choices,
 * writes the text line by line, and records as it goes the amounts, the scratches, and the lines
 * that must be reported or read past. CheckScreen hands the text and field size to ReadScreen and
 * lists each difference in a string, empty when there is none. Both sides share two conventions:
 * lines count from 1, and a will pay of 0 means the runner has none in that pool.
 */
#include "screen_generator.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "tallyrun/number_text.h"

namespace tallyrun::testing {
namespace {

// The result refers into items, and callers pass a temporary array. Copy it, or turn it into a
// string, within the same statement; a reference kept longer would dangle.
template <typename T, std::size_t N>
const T& Pick(const std::array<T, N>& items, Choices& choices) {
    return items[choices.Below(N)];
}

// The words sites head each pool with.
std::string WagerWords(WagerKind wager, Choices& choices) {
    switch (wager) {
        case WagerKind::kDailyDouble:
            return Pick(std::array<const char*, 5>{"DBL", "Double", "Daily Double", "DD", "dbl"},
                        choices);
        case WagerKind::kPick3:
            return Pick(std::array<const char*, 5>{"PK3", "Pick 3", "Pick-3", "P3", "Pk 3"},
                        choices);
        case WagerKind::kPick4:
            return Pick(std::array<const char*, 5>{"PK4", "Pick 4", "Pick-4", "P4", "PICK4"},
                        choices);
        case WagerKind::kPick5:
            return Pick(std::array<const char*, 5>{"PK5", "Pick 5", "Pick-5", "P5", "PK-5"},
                        choices);
        case WagerKind::kPick6:
            return Pick(std::array<const char*, 5>{"PK6", "Pick 6", "Pick-6", "P6", "Pick6"},
                        choices);
    }
    // Reached only by a kind with no case above; the heading then carries a unit and no wager
    // word.
    return "";
}

// A unit as headings write it: "$2", "$2.00", "$.50", "$0.50", "50c", "50 Cent".
std::string UnitWords(Cents unit, Choices& choices) {
    const std::string cents = WholeNumberText(unit % 100);
    // Padded for use after a decimal point, where 5 cents must be "05". The "c" and "Cent" forms
    // below take the unpadded digits, so 5 gives "$.05" but "5c".
    const std::string twoPlaces = unit % 100 < 10 ? "0" + cents : cents;
    // Units from a dollar up are taken to be whole dollars: 200 gives "$2" or "$2.00", and the
    // remainder is not written.
    if (unit >= 100) {
        const std::string dollars = "$" + WholeNumberText(unit / 100);
        return choices.Percent(50) ? dollars : dollars + ".00";
    }
    switch (choices.Below(5)) {
        case 0:
            return "$." + twoPlaces;
        case 1:
            return "$0." + twoPlaces;
        case 2:
            return cents + "c";
        case 3:
            return cents + " Cent";
        default:
            return cents + "-Cent";
    }
}

std::string Heading(const ScreenPool& pool, Choices& choices) {
    const std::string wager = WagerWords(pool.wager, choices);
    const std::string unit = UnitWords(pool.unit, choices);
    // Below(4) gives the unit-first form half the draws, and each parenthesised form a quarter.
    switch (choices.Below(4)) {
        case 0:
            return wager + " (" + unit + ")";
        case 1:
            return wager + " (" + unit + " base)";
        default:
            return unit + " " + wager;
    }
}

// A will pay drawn over every size a screen shows, from $3 to $999,999.99.
Cents DrawWillPay(Choices& choices) {
    // The two ends of the range would hardly come up by chance, so a few draws go straight to
    // them.
    if (choices.Percent(3)) return choices.Percent(50) ? kLeastWillPay : kMostWillPay;
    // Drawing the digit count first makes small and large amounts equally common. For 5 digits
    // least is 10000, and adding 0 to 89999 gives 10000 to 99999, that is $100.00 to $999.99. With
    // 3 digits the draw starts at 100, so the outer max lifts low ones to the least will pay.
    const std::size_t digits = choices.Between(3, 8);  // of cents
    Cents least = 1;
    for (std::size_t i = 1; i < digits; ++i) least *= 10;
    Cents cents = std::max<Cents>(
        kLeastWillPay,
        least + static_cast<Cents>(choices.Below(static_cast<std::size_t>(least * 9))));
    // Rounding down comes after the floor, and stays above it because the least is itself whole
    // dollars: 357 becomes 300.
    if (choices.Percent(30)) cents -= cents % 100;  // whole dollars
    return std::min(cents, kMostWillPay);
}

// "$15,566.10", "15566.10", "$8", "$8.00".
std::string Amount(Cents cents, Choices& choices) {
    std::string whole = WholeNumberText(cents / 100);
    if (whole.size() > 3 && choices.Percent(60)) {
        std::string grouped;
        for (std::size_t i = 0; i < whole.size(); ++i) {
            // A comma goes in wherever the digits left are a multiple of three: in "15566" that is
            // at i = 2, giving "15,566". The test on i keeps a six-digit number from starting with
            // a comma.
            if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ',';
            grouped += whole[i];
        }
        whole = grouped;
    }
    const Cents rest = cents % 100;
    // Without the sign, a whole-dollar amount can come out as bare digits such as "8", which is
    // what makes some padded rows unclear in GenerateScreen.
    std::string text = (choices.Percent(85) ? "$" : "") + whole;
    // Cents that are not zero are written every time, so no spelling changes the amount. Whole
    // dollars get ".00" half the time.
    if (rest != 0 || choices.Percent(50)) {
        text += "." + std::string(rest < 10 ? "0" : "") + WholeNumberText(rest);
    }
    return text;
}

constexpr std::array<const char*, 5> kJockeys{"J. Smith", "I. Ortiz Jr.", "F. Prat", "M. Garcia",
                                              "J. Velazquez"};

// Names hold single blanks, fewer than the padded gap, and one ends in digits, so a number may sit
// just before the will pays without being one.
constexpr std::array<const char*, 8> kNames{"Dancing Star", "Catch 22",  "Mr. O'Brien",
                                            "Sea Biscuit",  "Top Hat",   "Lucky Seven",
                                            "Brown Bess",   "Dust Devil"};

}  // namespace

// All randomness comes through choices, so the same seed or bytes give the same screen. Adding or
// moving a draw shifts the ones after it, and an old seed may then give a different text.
GeneratedScreen GenerateScreen(Choices& choices) {
    GeneratedScreen g;
    g.field = static_cast<int>(choices.Between(1, kMostRunners));
    std::array<WagerKind, 5> wagers{WagerKind::kDailyDouble, WagerKind::kPick3, WagerKind::kPick4,
                                    WagerKind::kPick5, WagerKind::kPick6};
    // A shuffle from the back. The first poolCount wagers are then taken, so no wager heads two
    // pools.
    for (std::size_t i = wagers.size(); i > 1; --i)
        std::swap(wagers[i - 1], wagers[choices.Below(i)]);
    // At least two pools, so the row writer below can look at the first amount and at those after
    // it.
    const std::size_t poolCount = choices.Between(2, 5);
    for (std::size_t p = 0; p < poolCount; ++p) {
        ScreenPool pool;
        pool.wager = wagers[p];
        const Wager& wager = WagerOf(pool.wager);
        pool.unit = wager.units[choices.Below(wager.units.size())];
        g.pools.push_back(pool);
    }
    const bool tabbed = choices.Percent(50);
    const bool names = choices.Percent(30);
    // Tabbed rows name their runners where the heading has no column for the names, as some
    // sites copy: the name's cell is the row's one cell more.
    const bool unheadedNames = names && tabbed && choices.Percent(40);
    // Padding is two blanks or more, since one blank also occurs inside names and headings.
    const std::string gap = tabbed ? "\t" : std::string(choices.Between(2, 4), ' ');
    // A padded row needs "-" for a missing will pay: an empty cell would melt into the blanks and
    // move later amounts one column left. Tabs keep an empty cell's place.
    const std::string none = tabbed && choices.Percent(60) ? "" : "-";
    const std::string scratch =
        Pick(std::array<const char*, 3>{"SCR", "scr", "Scratched"}, choices);
    const std::string eol = choices.Percent(20) ? "\r\n" : "\n";
    // A post position beside the program number ("PP  Pgm"), read past; a jockey's column
    // after the name's, or in its place.
    const bool posts = choices.Percent(25);
    const bool postFirst = posts && choices.Percent(60);
    // No jockeys beside names without a heading, so that such a row has just one cell more than
    // the heading.
    const bool jockeys = !unheadedNames && choices.Percent(25);
    // Twice the field, because a coupled runner may write two rows and each row takes its own
    // post. Shuffling keeps posts from simply matching the program numbers.
    std::vector<int> postOf(static_cast<std::size_t>(2 * g.field));
    for (std::size_t i = 0; i < postOf.size(); ++i) postOf[i] = static_cast<int>(i) + 1;
    for (std::size_t i = postOf.size(); i > 1; --i)
        std::swap(postOf[i - 1], postOf[choices.Below(i)]);
    g.writer = std::string(tabbed ? "tabbed" : "padded") +
               (unheadedNames ? ", names the heading lacks"
                : names       ? ", names"
                              : "") +
               (posts ? ", post positions" : "") + (jockeys ? ", jockeys" : "") + ", " +
               WholeNumberText(static_cast<std::int64_t>(poolCount)) + " pools, field " +
               WholeNumberText(g.field);

    // Titles above the heading, which name no pool and no unit: read past, and said so.
    int line = 1;
    const std::size_t titles = choices.Percent(40) ? choices.Between(1, 2) : 0;
    for (std::size_t t = 0; t < titles; ++t) {
        const std::array<std::string, 6> kTitles{"Race 7 Will Pays",
                                                 "Race 12" + gap + "Will Pays",
                                                 "Will Pays" + gap + "(1 of 2)",
                                                 "Kentucky Derby" + gap + "Will Pays",
                                                 "Churchill Downs" + gap + "Race 11",
                                                 "Probable Payoffs"};
        g.text += kTitles[choices.Below(kTitles.size())] + eol;
        // Blank lines count too, so after the loop line is the heading's own number. One title
        // followed by a blank gives a title on 1, the heading on 3 and the first runner on 4.
        g.leftOut.push_back(line++);
        if (choices.Percent(50)) {
            g.text += eol;
            ++line;
        }
    }
    if (posts) {
        // "PP" is not offered here, since the post column may bear it; without posts it may head
        // the program numbers, as below.
        const std::string program =
            Pick(std::array<const char*, 3>{"#", "Pgm", "Program"}, choices);
        const std::string post = Pick(std::array<const char*, 2>{"PP", "Post"}, choices);
        g.text += postFirst ? post + gap + program : program + gap + post;
    } else {
        g.text += Pick(std::array<const char*, 4>{"#", "Pgm", "PP", "Program"}, choices);
    }
    if (names && !unheadedNames) g.text += gap + "Horse";
    if (jockeys) g.text += gap + "Jockey";
    // Headings and row cells both follow the order of g.pools, which ties each amount to its pool.
    for (const ScreenPool& pool : g.pools) g.text += gap + Heading(pool, choices);
    g.text += eol;

    // The row lambda advances rowLine, not the loop, as a runner may write one row or two.
    for (int r = 1, rowLine = line + 1; r <= g.field; ++r) {
        const auto slot = static_cast<std::size_t>(r);
        const bool scratched = choices.Percent(8);
        std::vector<std::string> cells;
        for (ScreenPool& pool : g.pools) {
            // A scratch fills every pool's cell, and no will pay is drawn for the runner.
            if (scratched) {
                cells.push_back(scratch);
            } else if (choices.Percent(10)) {
                cells.push_back(none);
            } else {
                pool.willPays[slot] = DrawWillPay(choices);
                cells.push_back(Amount(pool.willPays[slot], choices));
            }
        }
        g.scratched[slot] = scratched;
        // Coupled: the entry's second runner "1A" carries its will pays too; now and then the
        // row is written under "1A" alone.
        const bool coupled = choices.Percent(8);
        const bool alone = coupled && choices.Percent(30);
        bool read = false;  // a row of the runner's that the reader takes
        const auto row = [&](const std::string& runner) {
            // rowLine - line - 1 counts rows from 0, so each row takes the next post.
            const std::string post =
                posts ? WholeNumberText(
                            postOf[static_cast<std::size_t>(rowLine - line - 1) % postOf.size()])
                      : "";
            if (postFirst) (g.text += post) += gap;
            g.text += runner;
            if (posts && !postFirst) (g.text += gap) += post;
            if (names) g.text += gap + kNames[choices.Below(kNames.size())];
            if (jockeys) g.text += gap + kJockeys[choices.Below(kJockeys.size())];
            std::vector<std::string> written;
            for (const ScreenPool& pool : g.pools) {
                // The pool's index, found from its address. This needs the loop to run by
                // reference over g.pools itself; a copy would give a meaningless difference.
                const std::size_t at = static_cast<std::size_t>(&pool - g.pools.data());
                // An amount reads the same written another way.
                written.push_back(pool.willPays[slot] != 0 && choices.Percent(50)
                                      ? Amount(pool.willPays[slot], choices)
                                      : cells[at]);
                g.text += gap + written.back();
            }
            g.text += eol;
            // True for bare digits such as "8", not for "8.00" or "15,566". The empty test is
            // needed because all_of holds for an empty cell.
            const bool plainFirst = !written.front().empty() &&
                                    std::all_of(written.front().begin(), written.front().end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
            const bool dollarsAfter =
                std::any_of(written.begin() + 1, written.end(),
                            [](const std::string& w) { return w.starts_with('$'); });
            // One column of names before the pools, the horse's or the jockey's, whose last
            // word a plain number after it may belong to; a jockey's after the horse's is clear.
            if ((names != jockeys) && !tabbed && plainFirst && dollarsAfter) {
                g.unclear.push_back(rowLine);
            } else {
                read = true;
            }
            ++rowLine;
        };
        const std::string number = WholeNumberText(r);
        if (!alone) row(number);
        if (coupled) row(number + "A");
        // Done after both rows, since they write from these amounts. If "1" is unclear but "1A" is
        // clear, the amounts stay; if every row is unclear, the reader should give none, so the
        // truth becomes 0.
        if (!read) {
            for (ScreenPool& pool : g.pools) pool.willPays[slot] = 0;
        }
    }
    if (choices.Percent(20)) g.text += eol;
    return g;
}

std::string CheckScreen(const GeneratedScreen& g) {
    const Expected<Screen> read = ReadScreen(g.text, g.field);
    if (!read) return "refused: " + read.why();
    std::string fault;
    for (const ReportedLine& line : read->reported) {
        // A pool with no will pay is said empty.
        const bool empty = line.why.ends_with("column is empty") &&
                           std::any_of(g.pools.begin(), g.pools.end(), [](const ScreenPool& p) {
                               // In a field of one, a single scratch, "-" or unclear row is enough
                               // to leave a pool with zeros only.
                               return std::all_of(p.willPays.begin(), p.willPays.end(),
                                                  [](Cents c) { return c == 0; });
                           });
        // A row whose plain number may be the name's is said unclear.
        const bool unclear =
            line.why.find(" is the name's or the will pay") != std::string::npos &&
            std::find(g.unclear.begin(), g.unclear.end(), line.line) != g.unclear.end();
        if (!empty && !unclear) {
            fault += "line " + WholeNumberText(line.line) + " reported: " + line.why + "; ";
        }
    }
    // A title above the heading is read past, and said so; nothing else is.
    for (const ReportedLine& line : read->readPast) {
        if (line.why != "read past, a title above the heading" ||
            std::find(g.leftOut.begin(), g.leftOut.end(), line.line) == g.leftOut.end()) {
            fault += "line " + WholeNumberText(line.line) + " read past: " + line.why + "; ";
        }
    }
    // The loops above allow these notices; this one and the next demand them, so an ambiguous row
    // taken silently is a fault.
    for (const int row : g.unclear) {
        if (std::none_of(read->reported.begin(), read->reported.end(),
                         [row](const ReportedLine& line) { return line.line == row; })) {
            fault += "unclear row on line " + WholeNumberText(row) + " not reported; ";
        }
    }
    for (const int title : g.leftOut) {
        if (std::none_of(read->readPast.begin(), read->readPast.end(),
                         [title](const ReportedLine& line) { return line.line == title; })) {
            fault += "title on line " + WholeNumberText(title) + " not said read past; ";
        }
    }
    // Returns here because the comparison below indexes both lists by the same position.
    if (read->pools.size() != g.pools.size())
        return fault +
               "pools read: " + WholeNumberText(static_cast<std::int64_t>(read->pools.size()));
    for (std::size_t p = 0; p < g.pools.size(); ++p) {
        const ScreenPool& want = g.pools[p];
        const ScreenPool& got = read->pools[p];
        const std::string name(WagerOf(want.wager).name);
        if (got.wager != want.wager) fault += "pool " + name + " read as another; ";
        if (got.unit != want.unit) {
            fault += name + " unit " + WholeNumberText(got.unit) + " for " +
                     WholeNumberText(want.unit) + "; ";
        }
        // Covers slot 0 and numbers beyond the field as well, so an amount given to a runner that
        // was not drawn shows up. Amounts print in cents, got before wanted.
        for (int r = 0; r <= kMostRunners; ++r) {
            const auto slot = static_cast<std::size_t>(r);
            if (got.willPays[slot] != want.willPays[slot]) {
                fault += name + " runner " + WholeNumberText(r) + " " +
                         WholeNumberText(got.willPays[slot]) + " for " +
                         WholeNumberText(want.willPays[slot]) + "; ";
            }
        }
    }
    for (int r = 0; r <= kMostRunners; ++r) {
        const auto slot = static_cast<std::size_t>(r);
        // Differs both ways: "read" is a scratch the text did not have, "missed" one it did.
        if (read->scratched[slot] != g.scratched[slot]) {
            fault += "runner " + WholeNumberText(r) + " scratched " +
                     (read->scratched[slot] ? "read" : "missed") + "; ";
        }
    }
    return fault;
}

}  // namespace tallyrun::testing
