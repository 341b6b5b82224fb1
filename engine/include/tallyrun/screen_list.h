#pragma once
// Reads a will-pays screen whole: a runner column and one column per pool that ends in the
// race, each heading naming its wager and unit in the words of wager_words.h ("$2 DBL",
// "$0.50 PK4", "Pick 4 ($.50)", "50c P5"), a row a runner. Cells are amounts ("$24.60",
// "$15,566.10", to $999,999.99), "SCR" or empty; "1A" is coupled with 1 and must agree with it.
// A "Board" column is read as board odds, and so is a bare "Odds" column, but in Tallyrun's own
// tables (beside "Chance" and "Fair odds", or "projected odds"): there the columns it writes
// beside its pools ("Odds", "Chance", "Fair odds", "Edge") are read past, so its own output
// reads back. A jackpot's or carryover's columns are read past too, said in readPast, and so
// is a morning line's ("ML", "M/L"), which is never the board's odds. Lines
// above the heading (titles that name no pool and no unit: "Race 12  Will Pays") are read past
// and said in readPast; Tallyrun's own titles are read past unsaid. Rows may name their runners
// though the heading has no column for names.
//
// Refused whole, with the reason: no heading naming a pool, a column whose heading is none of
// a runner's, a post position's, a name's or a wager's, or names a wager that is no pool here, a
// pool's heading without its unit or with one the wager has not, the same pool named twice. A row
// that cannot be used (a runner outside the field, an amount out of range, a coupled entry that
// disagrees) is reported, never taken.

#include <string>
#include <string_view>
#include <vector>

#include "tallyrun/expected.h"
#include "tallyrun/list_report.h"
#include "tallyrun/race.h"

namespace tallyrun {

struct ScreenPool {
    WagerKind wager = WagerKind::kDailyDouble;
    Cents unit = 0;
    std::string column;            // as headed: "$0.50 PK4"
    FieldTable<Cents> willPays{};  // per unit; 0 for none
    // The lines of rows this pool's column left out, a cell or a whole row refused (not those
    // of a runner outside the field), in order: the pool misses a runner's will pay, and
    // counts in no consensus (Pool::whole).
    std::vector<int> unread;
    // The table's totals say the pool counts in no consensus ("$1 PK3 104.40% not in the
    // consensus"): a copy of a race whose pool had missed a row.
    bool outOfConsensus = false;

    // Every runner's will pay read: the pool counts in a consensus (Pool::whole).
    bool Whole() const { return unread.empty() && !outOfConsensus; }
};

struct Screen {
    std::vector<ScreenPool> pools;  // in the screen's order
    FieldTable<std::optional<BoardOdds>> board;
    FieldTable<bool> scratched{};  // "SCR" in a cell of the row
    std::vector<ReportedLine> reported;
    // The earlier winners' $2 payoffs, oldest first, where the text carries the title of a race
    // as Tallyrun writes it ("Race of 20 runners, leg payoffs 8.40 5.00", tabbed or not); none
    // without one. Only that exact form is read: a race's title written otherwise is reported,
    // and two titles naming other payoffs refuse the text.
    std::optional<std::vector<Cents>> payoffs;
    // Said but not left out: the titles above the heading, a jackpot's or carryover's column
    // ("$.20 Pick 6 Jackpot"), which is no pool's will pays.
    std::vector<ReportedLine> readPast;
};

// The screen of a race of `field` runners (1 to 24).
Expected<Screen> ReadScreen(std::string_view text, int field);

// A list of one pool: a screen whose heading names it among others, or, without a heading, a
// list in any layout of the will-pay reader ("1 $24.60" a line, amounts alone, ...), taken as
// the pool of `wager` at `unit`.
Expected<Screen> ReadPoolList(std::string_view text, int field, WagerKind wager, Cents unit);

// Why a pool with rows left out counts in no consensus: "the Pick-3 is left out of the
// consensus: line 2 was not read" ("lines 2 and 5 were"), or "..., as the table's totals say";
// empty for a whole pool.
std::string ConsensusNote(const ScreenPool& pool);

// A board list of a race of `field` runners (1 to 24), in any layout ReadBoardList reads: a
// runner past the field is reported ("runner 21 is outside the field of 20").
struct RaceBoard {
    FieldTable<std::optional<BoardOdds>> odds;
    FieldTable<bool> scratched{};
    std::vector<ReportedLine> reported;
    bool willPays = false;  // refused whole: the text is a will-pay list
    std::string refusal;    // refused whole: the reason, which one of the reported lines gives
};
RaceBoard ReadRaceBoard(std::string_view text, int field);

}  // namespace tallyrun
