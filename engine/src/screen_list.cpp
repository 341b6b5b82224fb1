#include "tallyrun/screen_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <utility>

#include "list_text.h"
#include "runner_list.h"
#include "tallyrun/number_text.h"
#include "tallyrun/race_table.h"
#include "tallyrun/wager_words.h"

namespace tallyrun {
namespace {

using detail::Lowered;
using detail::Trimmed;

// How an amount past the cent is taken, as the two tabs' lists take it: to the cent, a half
// cent up ("$120.505" is $120.51); a Double's to the dollar from the amount as written, a half
// to even ("$25.499" is $25); or cut to the cent, to compare with the least will pay, which the
// amount as written must reach ("$2.999" is below $3).
enum class PastTheCent { kToTheCent, kToTheDollar, kCut };

// "$15,566.10", "24.60", "$8": whole cents, or nothing when the word is no amount.
std::optional<Cents> AmountCents(std::string_view word,
                                 PastTheCent past = PastTheCent::kToTheCent) {
    const std::optional<LeadingNumber> number =
        WholeTextNumber(word, {.dollar = true, .grouping = true});
    if (!number || number->whole.size() > 12) return std::nullopt;
    const std::string_view fraction = number->fraction;
    Cents cents = 0;
    for (const char c : number->whole) cents = cents * 10 + (c - '0');
    if (past == PastTheCent::kToTheDollar && fraction.size() > 2) {
        const bool half =
            fraction.front() == '5' && fraction.find_first_not_of('0', 1) == std::string_view::npos;
        const bool up = fraction.front() > '5' || (fraction.front() == '5' && !half) ||
                        (half && cents % 2 == 1);
        return (cents + (up ? 1 : 0)) * 100;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        cents = cents * 10 + (i < fraction.size() ? fraction[i] - '0' : 0);
    }
    if (past != PastTheCent::kCut && fraction.size() > 2 && fraction[2] >= '5') ++cents;
    return cents;
}

// The pool a heading's wager words name, where it is one that ends in a race here: "DBL",
// "Pick 3", "PK-4", "P5", "Pick6".
std::optional<WagerKind> PoolOf(const HeadingColumn& column) {
    if (column.wager == HeadingWager::kDailyDouble) return WagerKind::kDailyDouble;
    if (column.wager == HeadingWager::kPick3) return WagerKind::kPick3;
    std::string letters;
    for (const char c : Lowered(column.name)) {  // the name is as written: "PK4", "Pick 4"
        if (c != ' ') letters += c;
    }
    if (letters.empty() || !IsDigit(letters.back())) return std::nullopt;
    const std::string_view stem = std::string_view(letters).substr(0, letters.size() - 1);
    if (stem != "pick" && stem != "pk" && stem != "p") return std::nullopt;
    switch (letters.back()) {
        case '4':
            return WagerKind::kPick4;
        case '5':
            return WagerKind::kPick5;
        case '6':
            return WagerKind::kPick6;
        default:
            return std::nullopt;
    }
}

// The columns Tallyrun writes beside its pools, read past ("Odds" only in its own race table).
bool IsOwnFigure(std::string_view heading) {
    static constexpr std::array<std::string_view, 6> kOwn{"odds",   "projected odds", "parlay odds",
                                                          "chance", "fair odds",      "edge"};
    const std::string lowered = Lowered(Trimmed(heading));
    return std::find(kOwn.begin(), kOwn.end(), lowered) != kOwn.end();
}

// A title of will pays, its last words "Will Pays": "Pick 4 Will Pays", "Race 9 Will Pays".
bool IsWillPaysTitle(std::string_view text) {
    const std::string lowered = Lowered(Trimmed(text));
    const std::string_view words(lowered);
    return words == "will pays" || words.ends_with(" will pays") || words.ends_with(" will pay");
}

// A carryover's or jackpot's note with its amount: "Pick 6 Carryover $250,000".
bool IsCarryoverNote(std::string_view text) {
    const std::string lowered = Lowered(text);
    for (const std::string_view word : {"carryover", "carry over", "carry-over", "jackpot"}) {
        const std::size_t at = lowered.find(word);
        if (at == std::string::npos) continue;
        const std::string_view after = std::string_view(lowered).substr(at + word.size());
        if (std::any_of(after.begin(), after.end(), [](char c) { return IsDigit(c); })) return true;
    }
    return false;
}

// A line of cells that is a title: its last cell "Will Pays" ("Pick 4  Will Pays", "Pick
// 3\tWill Pays") or a cell a carryover's note ("Race 9  Pick 6 Carryover $250,000"). Its cells
// are joined with blanks, so that it is read as one text, as the same title single-spaced is.
// A heading of one pool parted by blanks or tabs ("Pick 4  ($1)") is one text as well.
bool IsTitleOfCells(const detail::Line& line) {
    if (line.cells.size() < 2 || detail::ReadRunnerWord(line.cells.front())) return false;
    return Lowered(Trimmed(line.cells.back())) == "will pays" ||
           std::any_of(line.cells.begin(), line.cells.end(), IsCarryoverNote) ||
           detail::IsHeadingOfCells(line);
}

// The text with each title of cells written as one text; the text itself without one.
std::string TitlesJoined(std::string_view text) {
    return detail::HeadingCellsJoined(text, IsTitleOfCells);
}

// A jackpot's or a carryover's column ("$.20 Pick 6 Jackpot", "Carryover"): what a single
// winning ticket would take with money carried over, in no proportion to what was bet on each
// runner, so no pool's will pays.
bool IsJackpotHeading(std::string_view heading) {
    std::string letters;
    for (const char c : Lowered(heading)) {
        if (detail::IsLetter(c)) letters += c;
    }
    return letters.find("jackpot") != std::string::npos ||
           letters.find("carryover") != std::string::npos;
}

// The board's column: "Board", "Win Odds", "Tote", as the board reader takes them; a bare
// "Odds" is the program's own odds of a pool.
bool IsBoardHeading(std::string_view heading) {
    static constexpr std::array<std::string_view, 5> kBoard{"board", "board odds", "win odds",
                                                            "tote", "tote odds"};
    const std::string lowered = Lowered(Trimmed(heading));
    return std::find(kBoard.begin(), kBoard.end(), lowered) != kBoard.end();
}

// Where a one-text heading's runner column ends, its first word or two ("#", "Saddle Cloth")
// and the blank after them; npos where it starts with none.
std::size_t RunnerWordsEnd(std::string_view text) {
    const std::size_t first = text.find(' ');
    if (first == std::string_view::npos) return first;
    const std::size_t second = text.find(' ', first + 1);
    if (second != std::string_view::npos &&
        detail::RoleOf(text.substr(0, second)) == detail::CellRole::kRunner) {
        return second;
    }
    return detail::RoleOf(text.substr(0, first)) == detail::CellRole::kRunner
               ? first
               : std::string_view::npos;
}

struct Column {
    enum class Kind { kPool, kBoard, kOwn } kind = Kind::kOwn;
    ScreenPool pool;  // for a pool
};

class ScreenGrammar final : public detail::ListGrammar {
public:
    // The wagers each heading's text names, kept over the column's readings of one text.
    using Named = std::map<std::string, std::vector<HeadingColumn>, std::less<>>;

    ScreenGrammar(std::size_t read, Named& named, int field)
        : read_(read), named_(named), field_(field) {}
    // A list of one pool, in any layout the readers know, where the text has no heading.
    void SetBare(const ScreenPool& pool) {
        columns_ = {{Column::Kind::kPool, pool}};
        bare_ = pool;
    }

    bool IsValue(std::string_view word) const override {
        // A list of one pool without a heading, or under its title, has no board column: "1-5"
        // is its winner and runner, no odds.
        const bool odds = !OnePoolList();
        return AmountCents(word).has_value() ||
               (odds && !IsDigit(word.empty() ? ' ' : word.back()) &&
                ReadBoardOdds(word).has_value()) ||
               (odds && word.find('-') != std::string_view::npos &&
                ReadBoardOdds(word).has_value());
    }
    bool LooksLikeValue(std::string_view word) const override {
        return !word.empty() && (word.front() == '$' || word.front() == '.' ||
                                 word.front() == '+' || IsDigit(word.front()));
    }
    bool JoinsSpaced(std::string_view, std::string_view, std::string_view) const override {
        return false;
    }
    // A list of one pool without a heading, or under its title ("Pick 4 Will Pays"), may name
    // the same earlier winners before each runner, as its pool's screen does ("1-5 $24.60" of a
    // Double, "3-1-5-1 $1,410.20" of a Pick-4): as many as the wager has legs before the last.
    int EarlierWinners() const override {
        return OnePoolList() ? WagerOf(bare_->wager).legs - 1 : 0;
    }
    int MostRunners() const override { return kMostRunners; }
    int Field() const override { return field_; }
    const char* ValueNoun() const override { return "will pay"; }
    const char* ValuesNoun() const override { return "will pays"; }
    const char* AValue() const override { return "a will pay"; }
    const char* LineName() const override { return "will-pay"; }

    std::optional<detail::HeadingRead> ReadHeading(std::span<const std::string_view> cells,
                                                   bool oneText) override {
        std::vector<Column> columns;
        std::optional<std::string> why;
        const auto add = [&](const HeadingColumn& named, std::string_view written,
                             const char* noun = " column") {
            Column column{Column::Kind::kPool, {}};
            const std::optional<WagerKind> pool = PoolNamed(named);
            const std::string quoted = Quoted(Trimmed(written), 30) + noun;
            if (!pool) {
                if (!why) why = "the " + quoted + " names no pool that ends in the race";
                return column;
            }
            const Wager& wager = WagerOf(*pool);
            column.pool.wager = *pool;
            column.pool.column = std::string(Trimmed(written));
            // "Will Pay" of a list of one pool: at the list's unit, unless it names its own.
            HeadingColumn unitOf = named;
            if (named.wager == HeadingWager::kUnnamed && !named.unit && !named.conflict) {
                unitOf.unit = static_cast<double>(bare_->unit) / 100;
            }
            if (named.stray) {
                if (!why) why = detail::ListOnHeadingWhy(written, ValuesNoun());
                if (!why) why = StrayWordWhy(*named.stray) + ", in the " + quoted;
            } else if (named.conflict) {
                if (!why) why = "the " + quoted + " names two units";
            } else if (!unitOf.unit) {
                if (!why) {
                    why = "the " + quoted + " names no unit of the " + std::string(wager.name);
                }
            } else {
                column.pool.unit = static_cast<Cents>(std::llround(*unitOf.unit * 100));
                if (UnitNumber(wager, column.pool.unit) == 0 && !why) {
                    why = "the " + quoted + " names a unit the " + std::string(wager.name) +
                          " has not";
                }
            }
            return column;
        };
        // A row of a runner past 14 ("17  $12.40  $31"): amounts, odds and scratches name nothing.
        if (std::all_of(cells.begin(), cells.end(), [](std::string_view cell) {
                return cell.empty() || cell == "-" || detail::IsScratch(cell) ||
                       AmountCents(cell).has_value() || ReadBoardOdds(cell).has_value() ||
                       detail::ReadRunnerWord(cell).has_value();
            })) {
            return std::nullopt;
        }
        bool any = false;
        bool poolTitle = false;  // the one pool's title over a list
        if (oneText) {
            // A line with no cells heads a screen where it names two pools or more, or one
            // after the runner's column ("# $2 DBL").
            const std::string_view text = cells.front();
            const std::vector<HeadingColumn>& named = WagersOf(text);
            const auto ours = std::find_if(named.begin(), named.end(), [&](const HeadingColumn& n) {
                return bare_ && PoolNamed(n) == bare_->wager;
            });
            const bool others =
                std::any_of(named.begin(), named.end(), [&](const HeadingColumn& n) {
                    return PoolNamed(n) && (!bare_ || PoolNamed(n) != bare_->wager);
                });
            const bool willPays = IsWillPaysTitle(text);
            const bool carryover = IsCarryoverNote(text);
            if (bare_ && ((ours != named.end() && (named.size() == 1 || willPays)) ||
                          (willPays && !others) || carryover)) {
                // A list of one pool may be titled by its wager ("Pick 3 ($.50)", "Double and
                // Pick 3 Will Pays"), by its race ("Race 9 Will Pays") or by a carryover's note:
                // its unit is the title's, else the list's, as the will-pay reader takes it.
                poolTitle = true;
                // A carryover's note takes the unit it writes ("$.20 Pick 6 (Carryover
                // $250,000)"); its amount is no unit.
                if (ours == named.end() || (carryover && !ours->unit && !ours->conflict)) {
                    columns.push_back({Column::Kind::kPool, *bare_});
                } else {
                    HeadingColumn title = *ours;
                    if (!title.unit && !title.conflict) {
                        title.unit = static_cast<double>(bare_->unit) / 100;
                        title.unitText = UnitCaption(WagerOf(bare_->wager), bare_->unit);
                    }
                    columns.push_back(add(title, text, " title"));
                }
                any = true;
            } else if (const std::size_t blank = RunnerWordsEnd(text);
                       !willPays && !carryover && named.size() == 1 && blank != text.npos) {
                columns.push_back(add(named.front(), Trimmed(text.substr(blank))));
                any = true;
            } else if (bare_ && ours == named.end() && !carryover && !named.empty()) {
                // A list titled by other wagers ("Pick 3 $.50" over a Pick-4's list): refused,
                // never taken as the pool's.
                std::string names;
                for (std::size_t i = 0; i < named.size(); ++i) {
                    if (i > 0) names += i + 1 == named.size() ? " and " : ", ";
                    const std::optional<WagerKind> pool = PoolNamed(named[i]);
                    names += "the " + (pool ? std::string(WagerOf(*pool).name) : named[i].name);
                }
                why = "the list's heading names " + names + ", not the " +
                      std::string(WagerOf(bare_->wager).name);
                columns.push_back({Column::Kind::kPool, *bare_});
                any = true;
            } else if (willPays || carryover || named.size() < 2) {
                // A title ("Pick 4 Will Pays", "Pick 6 Carryover $250,000"), or no heading.
                return std::nullopt;
            } else {
                for (const HeadingColumn& n : named) {
                    const std::string written = n.unit ? n.unitText + " " + n.name : n.name;
                    columns.push_back(add(n, written));
                }
                any = true;
            }
        } else {
            // A title above the heading ("Race 12  Will Pays", "Kentucky Derby\tWill Pays"): no
            // cell names a pool or a unit. It is no heading, and is left out as the lines above
            // one are.
            if (std::none_of(cells.begin(), cells.end(), [&](std::string_view cell) {
                    const std::vector<HeadingColumn>& named = WagersOf(cell);
                    return std::any_of(named.begin(), named.end(), [this](const HeadingColumn& n) {
                        return PoolNamed(n).has_value() || n.unit.has_value() || n.conflict;
                    });
                })) {
                return std::nullopt;
            }
            // Tallyrun's own tables write "Odds" beside their figures: a race's after each pool,
            // then "Chance" and "Fair odds"; one pool's with bet lines after "projected odds"
            // (or "parlay odds"). There "Odds" is its own figure; on any other screen it is the
            // board's, as the tabs' board reader takes it.
            const bool ownTable = std::any_of(cells.begin(), cells.end(), [](std::string_view c) {
                const std::string lowered = Lowered(Trimmed(c));
                return lowered == "chance" || lowered == "fair odds" ||
                       lowered == "projected odds" || lowered == "parlay odds" ||
                       lowered.ends_with(" will pay");
            });
            std::optional<std::string_view> board;
            for (const std::string_view cell : cells) {
                const bool bareOdds = !ownTable && Lowered(Trimmed(cell)) == "odds";
                if (bareOdds || IsBoardHeading(cell)) {
                    if (board && !why) {
                        why = "names two columns of board odds, " + Quoted(Trimmed(*board), 30) +
                              " and " + Quoted(Trimmed(cell), 30);
                    }
                    board = cell;
                    columns.push_back({Column::Kind::kBoard, {}});
                    continue;
                }
                if (IsJackpotHeading(cell)) {
                    columns.push_back({Column::Kind::kOwn, {}});
                    if (!heading_) jackpots_.emplace_back(Trimmed(cell));
                    any = true;
                    continue;
                }
                if (IsOwnFigure(cell)) {
                    columns.push_back({Column::Kind::kOwn, {}});
                    continue;
                }
                if (detail::IsMorningLineHeading(cell)) {
                    columns.push_back({Column::Kind::kOwn, {}});
                    if (!heading_) morningLines_.emplace_back(Trimmed(cell));
                    continue;
                }
                const std::vector<HeadingColumn>& named = WagersOf(cell);
                if (named.size() > 1 && !why) {
                    why = "the " + Quoted(Trimmed(cell), 30) + " column names more than one pool";
                }
                if (named.empty()) {
                    if (!why) {
                        why = "the " + Quoted(Trimmed(cell), 30) +
                              " column is not known as a runner, post or wager column";
                    }
                    columns.push_back({Column::Kind::kOwn, {}});
                    continue;
                }
                any = true;
                columns.push_back(add(named.front(), cell));
            }
        }
        if (!any) return std::nullopt;
        for (std::size_t i = 0; i < columns.size() && !why; ++i) {
            for (std::size_t j = 0; j < i && !why; ++j) {
                if (columns[i].kind == Column::Kind::kPool &&
                    columns[j].kind == Column::Kind::kPool &&
                    columns[i].pool.wager == columns[j].pool.wager) {
                    why = "the " + std::string(WagerOf(columns[i].pool.wager).name) +
                          " is named twice, " + Quoted(columns[j].pool.column, 30) + " and " +
                          Quoted(columns[i].pool.column, 30);
                }
            }
        }
        if (!why && heading_ && columns.size() != columns_.size()) {
            why = "a second heading names other columns than the first";
        }
        // A title's unit and the column's under it must agree ("Pick 4 ($.50)" over "$1 Pick-4").
        for (std::size_t i = 0; i < columns.size() && !why && heading_; ++i) {
            const Column& now = columns[i];
            const Column& first = columns_[i];
            if (now.kind != Column::Kind::kPool || first.kind != Column::Kind::kPool) continue;
            if (now.pool.wager != first.pool.wager) {
                why = "a second heading names other columns than the first";
            } else if (now.pool.unit != first.pool.unit) {
                why = "a second heading names another unit of the " +
                      std::string(WagerOf(now.pool.wager).name) + ", " +
                      Quoted(now.pool.column, 30) + " after " + Quoted(first.pool.column, 30);
            }
        }
        if (!heading_) {
            columns_ = columns;
            headingAt_ = cells.front().data();
        }
        titled_ = poolTitle && (!heading_ || titled_);  // a table's heading below ends the list
        heading_ = true;
        detail::HeadingRead read;
        read.columns = columns.size();
        read.taken = std::min(read_, columns.size() - 1);
        read.column = read.taken < columns.size() ? columns[read.taken].pool.column : "";
        read.refusal = why;
        read.refusesText = why.has_value();
        return read;
    }

    Expected<detail::AcceptedValue> Accept(std::string_view word) const override {
        using Accepted = Expected<detail::AcceptedValue>;
        if (word.empty() || word == "-" || detail::IsScratch(word)) {
            return detail::AcceptedValue{"", 0};
        }
        if (read_ < columns_.size() && columns_[read_].kind == Column::Kind::kBoard) {
            const Expected<BoardOdds> odds = ReadBoardOdds(word);
            if (!odds) return Accepted::Refused(odds.why());
            return detail::AcceptedValue{odds->caption, odds->toOne};
        }
        const bool dollars = read_ < columns_.size() &&
                             columns_[read_].kind == Column::Kind::kPool &&
                             WagerOf(columns_[read_].pool.wager).wholeDollars;
        const std::optional<Cents> cents =
            AmountCents(word, dollars ? PastTheCent::kToTheDollar : PastTheCent::kToTheCent);
        if (!cents) return Accepted::Refused(Quoted(word) + " is not an amount");
        if (*AmountCents(word, PastTheCent::kCut) < kLeastWillPay) {
            return Accepted::Refused(Quoted(word) + " is below the least will pay, $3");
        }
        if (*cents > kMostWillPay) {
            return Accepted::Refused(Quoted(word) + " is above the most, $999,999.99");
        }
        return detail::AcceptedValue{std::string(word), static_cast<double>(*cents)};
    }

    const std::vector<Column>& columns() const { return columns_; }
    // The first heading's jackpot columns, as headed.
    const std::vector<std::string>& jackpots() const { return jackpots_; }
    // The first heading's morning-line columns, as headed.
    const std::vector<std::string>& morningLines() const { return morningLines_; }
    bool headed() const { return heading_; }
    // The first heading's line among the text's lines; 0 without a heading.
    int HeadingLine(const detail::ListText& text) const {
        for (const detail::Line& line : text.lines()) {
            const char* from = line.text.data();
            if (headingAt_ != nullptr && headingAt_ >= from &&
                headingAt_ <= from + line.text.size())
                return line.number;
        }
        return 0;
    }

private:
    // The rows are a list of the one pool: no heading, or only a title of the pool above them.
    bool OnePoolList() const { return bare_ && (!heading_ || titled_); }

    // The pool a heading's column names; a will pay's column that names no wager ("Will Pay",
    // "$1 Will Pays") is the one pool's of a list, and of no screen's.
    std::optional<WagerKind> PoolNamed(const HeadingColumn& column) const {
        if (column.wager == HeadingWager::kUnnamed) {
            return bare_ ? std::optional<WagerKind>(bare_->wager) : std::nullopt;
        }
        return PoolOf(column);
    }

    const std::vector<HeadingColumn>& WagersOf(std::string_view text) {
        auto at = named_.find(text);
        if (at == named_.end())
            at = named_.emplace(std::string(text), ReadHeadingWagers(text)).first;
        return at->second;
    }

    std::size_t read_;
    Named& named_;
    int field_;
    bool heading_ = false;
    bool titled_ = false;  // every heading so far is a title of the one pool, over a list
    const char* headingAt_ = nullptr;  // the first heading's text, within the read text
    std::vector<Column> columns_;
    std::vector<std::string> jackpots_;
    std::vector<std::string> morningLines_;
    std::optional<ScreenPool> bare_;  // the one pool of a list without a heading
};

// Each entry's value by runner, and its line: outside the field, refused, or disagreeing with
// the runner's other entry (a coupled "1A" with 1), reported; the lines of the last two also
// `unread`. A coupled half scratched ("1A" SCR) where its number has a value is no
// disagreement: the entry still runs on its number's will pays, as the tote has it, and
// `said` tells so.
void Resolve(const detail::RunnerValues& values, const ScreenGrammar& grammar, int field,
             std::vector<ReportedLine>& reported, FieldTable<std::optional<double>>& keys,
             FieldTable<std::string>& texts, FieldTable<bool>& scratched, std::vector<int>& unread,
             FieldTable<int>& lineOf, std::vector<ReportedLine>& said) {
    for (const bool coupled : {false, true}) {
        for (const detail::ListEntry& entry : values.entries) {
            if (entry.coupled != coupled) continue;
            const int r = entry.runner;
            const auto at = static_cast<std::size_t>(r);
            if (coupled && r >= 1 && r <= field && keys[at] && !scratched[at] &&
                detail::IsScratch(entry.value)) {
                const std::string why = "a coupled half of entry " + WholeNumberText(r) +
                                        " is scratched: the entry runs on runner " +
                                        WholeNumberText(r) + "'s will pays";
                if (std::none_of(said.begin(), said.end(), [&](const ReportedLine& line) {
                        return line.line == entry.line && line.why == why;
                    })) {
                    said.push_back({entry.line, why});
                }
                continue;
            }
            if (r < 1 || r > field) {
                reported.push_back({entry.line, "runner " + WholeNumberText(r) +
                                                    " is outside the field of " +
                                                    WholeNumberText(field)});
                continue;
            }
            const Expected<detail::AcceptedValue> value = grammar.Accept(entry.value);
            if (!value) {
                reported.push_back({entry.line, value.why()});
                unread.push_back(entry.line);
                continue;
            }
            const auto slot = static_cast<std::size_t>(r);
            if (keys[slot] && *keys[slot] != value->key) {
                reported.push_back({entry.line, "runner " + WholeNumberText(r) +
                                                    " has another value on line " +
                                                    WholeNumberText(lineOf[slot])});
                unread.push_back(entry.line);
                continue;
            }
            if (!keys[slot]) lineOf[slot] = entry.line;
            keys[slot] = value->key;
            texts[slot] = value->text;
            if (detail::IsScratch(entry.value)) scratched[slot] = true;
        }
    }
}

// The leg payoffs of a race's title exactly as RaceTableOf writes it, its cells tabbed or
// between ", ": "Race of 20 runners", "leg payoffs 8.40 5.00" or "no leg payoffs", and an
// optional "target 1.20"; nothing for any other line.
std::optional<std::vector<Cents>> OwnRacePayoffs(const detail::Line& line) {
    const std::string_view text = Trimmed(line.text);
    const std::string_view between = line.tabbed ? "\t" : ", ";
    std::vector<std::string_view> cells;
    for (std::size_t at = 0;;) {
        const std::size_t next = text.find(between, at);
        cells.push_back(text.substr(at, next == std::string_view::npos ? next : next - at));
        if (next == std::string_view::npos) break;
        at = next + between.size();
    }
    if (cells.size() < 2 || cells.size() > 3) return std::nullopt;
    bool field = false;
    for (int n = 1; n <= kMostRunners && !field; ++n) {
        field = cells[0] == "Race of " + WholeNumberText(n) + (n == 1 ? " runner" : " runners");
    }
    if (!field) return std::nullopt;
    if (cells.size() == 3) {
        constexpr std::string_view kTarget = "target ";
        if (!cells[2].starts_with(kTarget)) return std::nullopt;
        const std::string_view target = cells[2].substr(kTarget.size());
        const std::optional<LeadingNumber> number = WholeTextNumber(target, {});
        if (!number || FormatFixed2(ValueOf(*number)) != target) return std::nullopt;
    }
    std::vector<Cents> payoffs;
    if (cells[1] == "no leg payoffs") return payoffs;
    constexpr std::string_view kPayoffs = "leg payoffs";
    if (!cells[1].starts_with(kPayoffs)) return std::nullopt;
    std::string_view rest = cells[1].substr(kPayoffs.size());
    while (!rest.empty()) {
        if (rest.front() != ' ' || payoffs.size() == static_cast<std::size_t>(kMostEarlierLegs)) {
            return std::nullopt;
        }
        rest.remove_prefix(1);
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest.remove_prefix(word.size());
        const std::optional<Cents> cents = AmountCents(word);
        // As written: two decimals, no "$", no commas, no leading zeros.
        if (!cents || *cents < kLeastPayoff || *cents > kMostPayoff ||
            FormatFixed2(static_cast<double>(*cents) / 100) != word) {
            return std::nullopt;
        }
        payoffs.push_back(*cents);
    }
    if (payoffs.empty()) return std::nullopt;
    return payoffs;
}

// A line the readers read past as a race's title: "race of 20 runners ... leg payoffs ...".
bool IsRaceTitle(const detail::Line& line) {
    return detail::IsOwnTitle(line) && Lowered(Trimmed(line.text)).starts_with("race of ");
}

// The leg payoffs the text's race titles name, or the reason two of them disagree. A title
// that is not in the program's own form is reported.
Expected<std::optional<std::vector<Cents>>> TitlePayoffs(const detail::ListText& lines,
                                                         std::vector<ReportedLine>& reported) {
    using Result = Expected<std::optional<std::vector<Cents>>>;
    std::optional<std::vector<Cents>> payoffs;
    int first = 0;
    for (const detail::Line& line : lines.lines()) {
        if (line.Blank() || !IsRaceTitle(line)) continue;
        std::optional<std::vector<Cents>> named = OwnRacePayoffs(line);
        if (!named) {
            reported.push_back({line.number,
                                "the race's title is not as Tallyrun writes it: its leg payoffs "
                                "are not read"});
            continue;
        }
        if (payoffs && *payoffs != *named) {
            return Result::Refused("line " + WholeNumberText(line.number) +
                                   ": the race's title names other leg payoffs than line " +
                                   WholeNumberText(first) + "'s");
        }
        if (!payoffs) first = line.number;
        payoffs = std::move(named);
    }
    return payoffs;
}

// The pools a table's totals line, as Tallyrun writes it, says count in no consensus:
// "percent total  $2 DBL 98.10%  $1 PK3 104.40% adjusted 100.00% not in the consensus".
void ReadTotalsConsensus(const detail::ListText& lines, std::vector<ScreenPool>& pools) {
    for (const detail::Line& line : lines.lines()) {
        if (line.Blank() || !detail::IsTotalsLine(line)) continue;
        std::string text(Trimmed(line.text));
        std::replace(text.begin(), text.end(), '\t', ' ');
        if (!text.starts_with("percent total ")) continue;
        for (ScreenPool& pool : pools) {
            const std::string cell = " " + pool.column + " ";
            for (std::size_t at = text.find(cell); at != std::string::npos;
                 at = text.find(cell, at + 1)) {
                // The percent total, perhaps the adjusted one, then the words.
                std::size_t end = text.find(' ', at + cell.size());
                constexpr std::string_view kAdjusted = " adjusted ";
                if (end != std::string::npos &&
                    text.compare(end, kAdjusted.size(), kAdjusted) == 0) {
                    end = text.find(' ', end + kAdjusted.size());
                }
                if (end != std::string::npos &&
                    text.compare(end, kNotInTheConsensus.size(), kNotInTheConsensus) == 0) {
                    pool.outOfConsensus = true;
                }
            }
        }
    }
}

// The lines a reading left out below the heading (all of them without one): rows of runners
// it could not read, whose will pays the pool then misses.
std::vector<int> RowsLeftOut(const std::vector<ReportedLine>& reported, int headingLine) {
    std::vector<int> lines;
    for (const ReportedLine& line : reported) {
        if (line.line > headingLine) lines.push_back(line.line);
    }
    return lines;
}

// The runner of a row that is its number, perhaps its name, and one scratch for all the pools
// ("2  Big Red  SCR"): a scratch in every pool. Nothing for any other row.
std::optional<int> WholeRowScratch(const detail::Line& line) {
    const std::vector<detail::Word>& words = line.words;
    if (words.size() < 2 || !detail::IsScratch(words.back().text)) return std::nullopt;
    const std::optional<detail::RunnerWord> runner = detail::ReadRunnerWord(words.front().text);
    if (!runner || runner->parts.size() != 1 || runner->parts.front().lettered) {
        return std::nullopt;
    }
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
        const std::string_view word = words[i].text;
        if (!detail::IsNameWord(word) && !(i > 1 && detail::AllDigits(word))) return std::nullopt;
    }
    return runner->parts.front().number;
}

// What one reading reports of its rows, less the rows scratched whole, which it gives in
// `scratches` as (line, runner).
std::vector<ReportedLine> RowReports(const detail::RunnerValues& values,
                                     const detail::ListText& text, int headingLine,
                                     std::vector<std::pair<int, int>>& scratches) {
    std::vector<ReportedLine> kept;
    for (const ReportedLine& reported : values.reported) {
        if (reported.line < headingLine) continue;  // a title
        const auto at = static_cast<std::size_t>(reported.line - 1);
        const std::optional<int> runner =
            headingLine > 0 && reported.line > headingLine && at < text.lines().size()
                ? WholeRowScratch(text.lines()[at])
                : std::nullopt;
        if (runner) {
            scratches.emplace_back(reported.line, *runner);
        } else {
            kept.push_back(reported);
        }
    }
    return kept;
}

// "1 $24", "2  Bravo  SCR": a runner's row, with a will pay or a scratch, which no title is.
bool IsRunnersRow(const detail::Line& line) {
    const std::vector<detail::Word>& words = line.words;
    if (words.size() < 2 || !detail::ReadRunnerWord(words.front().text)) return false;
    return std::any_of(words.begin() + 1, words.end(), [](const detail::Word& w) {
        return w.text.starts_with('$') || detail::IsScratch(w.text);
    });
}

// The lines above the heading, which name no pool: a screen's title, its race and post time,
// read past and said. A runner's row above it is a list no pool takes, and refuses the screen.
std::optional<std::string> ReadPastTitles(const detail::RunnerValues& values,
                                          const detail::ListText& text, int headingLine,
                                          Screen& screen) {
    for (const ReportedLine& reported : values.reported) {
        if (reported.line >= headingLine) continue;
        const auto at = static_cast<std::size_t>(reported.line - 1);
        if (at < text.lines().size() && IsRunnersRow(text.lines()[at])) {
            return "line " + WholeNumberText(reported.line) + ": a runner's row above line " +
                   WholeNumberText(headingLine) +
                   "'s heading, which no pool takes: paste the screen alone, or the list alone";
        }
        screen.readPast.push_back({reported.line, "read past, a title above the heading"});
    }
    return std::nullopt;
}

// "the Daily Double", "the Daily Double and the Pick-4".
std::string PoolNames(const std::vector<const ScreenPool*>& pools) {
    std::string names;
    for (std::size_t i = 0; i < pools.size(); ++i) {
        if (i > 0) names += i + 1 == pools.size() ? " and " : ", ";
        names += "the " + std::string(WagerOf(pools[i]->wager).name);
    }
    return names;
}

Expected<Screen> ReadText(std::string_view text, int field, const std::optional<ScreenPool>& bare) {
    if (field < 1 || field > kMostRunners) {
        return Expected<Screen>::Refused("a field of " + WholeNumberText(field) +
                                         " is outside 1 to 24");
    }
    if (text.size() > kListTextLimit) {
        return Expected<Screen>::Refused("the text is over 64 KiB, more than any will-pays screen");
    }
    if (detail::IsUtf16(text)) return Expected<Screen>::Refused(detail::kUtf16Why);
    const std::string source = TitlesJoined(text);
    const detail::ListText lines(source);
    if (const std::optional<int> row = bare ? detail::ResultsChartRow(lines) : std::nullopt) {
        return Expected<Screen>::Refused("line " + WholeNumberText(*row) + ": " +
                                         detail::kChartRowWhy);
    }
    Screen screen;
    std::vector<ReportedLine> reported;
    std::vector<Column> columns;
    ScreenGrammar::Named named;
    std::vector<FieldTable<bool>> poolScratches;  // by pool, as screen.pools
    std::vector<FieldTable<int>> poolLines;       // each runner's line, by pool
    for (std::size_t k = 0;; ++k) {
        ScreenGrammar grammar(k, named, field);
        if (bare) grammar.SetBare(*bare);
        const detail::RunnerValues values = detail::ReadRunnerValues(lines, grammar);
        if (values.refusal) {
            const ReportedLine& why = values.reported.front();
            return Expected<Screen>::Refused("line " + WholeNumberText(why.line) + ": " + why.why);
        }
        // A list of one pool, or one titled by its wager alone, at the title's unit.
        if (bare && (!grammar.headed() || (!values.table && grammar.columns().size() == 1))) {
            FieldTable<std::optional<double>> keys;
            FieldTable<std::string> texts;
            FieldTable<int> lineOf{};
            FieldTable<bool> scratched{};
            const int headingLine = grammar.HeadingLine(lines);
            if (const auto above = ReadPastTitles(values, lines, headingLine, screen)) {
                return Expected<Screen>::Refused(*above);
            }
            for (const ReportedLine& line : values.reported) {
                if (line.line >= headingLine) reported.push_back(line);
            }
            ScreenPool pool = grammar.columns().front().pool;
            pool.unread = RowsLeftOut(values.reported, grammar.HeadingLine(lines));
            Resolve(values, grammar, field, reported, keys, texts, scratched, pool.unread, lineOf,
                    screen.readPast);
            for (std::size_t r = 1; r <= static_cast<std::size_t>(field); ++r) {
                if (keys[r]) pool.willPays[r] = static_cast<Cents>(*keys[r]);
            }
            screen.pools.push_back(std::move(pool));
            poolScratches.push_back(scratched);
            poolLines.push_back(lineOf);
            break;
        }
        if (!grammar.headed() || !values.table) {
            return Expected<Screen>::Refused(
                "no heading names the pools: a screen's heading names the runner's column and "
                "each pool with its unit (\"#  $2 DBL  $1 PK3\")");
        }
        std::vector<std::pair<int, int>> rowScratches;
        const std::vector<ReportedLine> rows =
            RowReports(values, lines, grammar.HeadingLine(lines), rowScratches);
        if (k == 0) {
            columns = grammar.columns();
            // Nothing above the heading is read: a screen's title, its race and post time are
            // read past, and said so.
            if (const auto above =
                    ReadPastTitles(values, lines, grammar.HeadingLine(lines), screen)) {
                return Expected<Screen>::Refused(*above);
            }
            reported = rows;
            for (const std::string& jackpot : grammar.jackpots()) {
                screen.readPast.push_back(
                    {grammar.HeadingLine(lines),
                     "the " + Quoted(jackpot, 30) +
                         " column is a jackpot or carryover, read past: only a pool's will "
                         "pays count"});
            }
            for (const std::string& morning : grammar.morningLines()) {
                screen.readPast.push_back(
                    {grammar.HeadingLine(lines),
                     "the " + Quoted(morning, 30) +
                         " column is the morning line, left out: it is not the board's odds"});
            }
        }
        if (k >= columns.size()) break;
        const Column& column = columns[k];
        if (column.kind == Column::Kind::kOwn) continue;
        FieldTable<std::optional<double>> keys;
        FieldTable<std::string> texts;
        FieldTable<bool> scratched{};
        FieldTable<int> lineOf{};
        std::vector<int> unread = RowsLeftOut(rows, grammar.HeadingLine(lines));
        Resolve(values, grammar, field, reported, keys, texts, scratched, unread, lineOf,
                screen.readPast);
        for (const auto& [line, runner] : rowScratches) {
            if (runner < 1 || runner > field) {
                reported.push_back({line, "runner " + WholeNumberText(runner) +
                                              " is outside the field of " +
                                              WholeNumberText(field)});
                continue;
            }
            const auto slot = static_cast<std::size_t>(runner);
            scratched[slot] = true;
            if (lineOf[slot] == 0) lineOf[slot] = line;
        }
        if (column.kind == Column::Kind::kBoard) {
            for (std::size_t r = 1; r <= static_cast<std::size_t>(field); ++r) {
                screen.scratched[r] = screen.scratched[r] || scratched[r];
            }
            for (std::size_t r = 1; r <= static_cast<std::size_t>(field); ++r) {
                if (keys[r] && !texts[r].empty()) screen.board[r] = *ReadBoardOdds(texts[r]);
            }
            continue;
        }
        ScreenPool pool = column.pool;
        for (std::size_t r = 1; r <= static_cast<std::size_t>(field); ++r) {
            if (keys[r]) pool.willPays[r] = static_cast<Cents>(*keys[r]);
        }
        pool.unread = std::move(unread);
        screen.pools.push_back(std::move(pool));
        poolScratches.push_back(scratched);
        poolLines.push_back(lineOf);
    }
    // A runner scratched in one pool and with a will pay in another: the screen contradicts
    // itself, and which is right is not known. Its will pays are left out and every pool of
    // the two kinds misses the runner.
    for (std::size_t r = 1; r <= static_cast<std::size_t>(field); ++r) {
        std::vector<const ScreenPool*> scratchedIn, pricedIn;
        int line = 0;
        for (std::size_t p = 0; p < screen.pools.size(); ++p) {
            if (poolScratches[p][r]) scratchedIn.push_back(&screen.pools[p]);
            if (screen.pools[p].willPays[r] != 0) pricedIn.push_back(&screen.pools[p]);
            if (line == 0 && (poolScratches[p][r] || screen.pools[p].willPays[r] != 0))
                line = poolLines[p][r];
        }
        if (scratchedIn.empty()) continue;
        if (pricedIn.empty()) {
            screen.scratched[r] = true;
            continue;
        }
        reported.push_back({line, "runner " + WholeNumberText(static_cast<std::int64_t>(r)) +
                                      " is scratched in " + PoolNames(scratchedIn) +
                                      " but has a will pay in " + PoolNames(pricedIn) +
                                      ": the screen contradicts itself"});
        for (std::size_t p = 0; p < screen.pools.size(); ++p) {
            ScreenPool& pool = screen.pools[p];
            if (!poolScratches[p][r] && pool.willPays[r] == 0) continue;
            pool.willPays[r] = 0;
            pool.unread.push_back(line);
        }
    }
    for (ScreenPool& pool : screen.pools) {
        std::sort(pool.unread.begin(), pool.unread.end());
        pool.unread.erase(std::unique(pool.unread.begin(), pool.unread.end()), pool.unread.end());
    }
    if (screen.pools.empty()) {
        return Expected<Screen>::Refused(
            screen.readPast.empty()
                ? "the heading names no pool"
                : "the heading names no pool but a jackpot, whose figures are no will pays");
    }
    Expected<std::optional<std::vector<Cents>>> payoffs = TitlePayoffs(lines, reported);
    if (!payoffs) return Expected<Screen>::Refused(payoffs.why());
    screen.payoffs = *payoffs;
    ReadTotalsConsensus(lines, screen.pools);
    // A line reported by every column's reading is reported once.
    std::vector<ReportedLine> once;
    for (ReportedLine& line : reported) {
        if (std::none_of(once.begin(), once.end(), [&](const ReportedLine& o) {
                return o.line == line.line && o.why == line.why;
            })) {
            once.push_back(std::move(line));
        }
    }
    std::stable_sort(once.begin(), once.end(),
                     [](const ReportedLine& a, const ReportedLine& b) { return a.line < b.line; });
    reported = std::move(once);
    screen.reported = std::move(reported);
    return screen;
}

}  // namespace

std::string ConsensusNote(const ScreenPool& pool) {
    if (pool.unread.empty()) {
        if (!pool.outOfConsensus) return {};
        return "the " + std::string(WagerOf(pool.wager).name) +
               " is left out of the consensus, as the table's totals say";
    }
    std::string lines;
    for (std::size_t i = 0; i < pool.unread.size(); ++i) {
        if (i > 0) lines += i + 1 == pool.unread.size() ? " and " : ", ";
        lines += WholeNumberText(pool.unread[i]);
    }
    return "the " + std::string(WagerOf(pool.wager).name) + " is left out of the consensus: " +
           (pool.unread.size() == 1 ? "line " + lines + " was" : "lines " + lines + " were") +
           " not read";
}

Expected<Screen> ReadScreen(std::string_view text, int field) {
    return ReadText(text, field, std::nullopt);
}

Expected<Screen> ReadPoolList(std::string_view text, int field, WagerKind wager, Cents unit) {
    ScreenPool pool;
    pool.wager = wager;
    pool.unit = unit;
    pool.column = UnitCaption(WagerOf(wager), unit);
    return ReadText(text, field, pool);
}

}  // namespace tallyrun
