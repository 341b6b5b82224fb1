#include "tallyrun/wager_words.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "list_text.h"
#include "tallyrun/list_report.h"
#include "tallyrun/number_text.h"

namespace tallyrun {
namespace {

struct Token {
    std::string text;  // lowered
    bool inParentheses = false;
    std::string written;  // as written, for the messages
};

// Words between blanks, "-", "," and ";"; parentheses part words too and mark those inside.
std::vector<Token> Tokens(std::string_view text) {
    std::vector<Token> tokens;
    int depth = 0;
    std::string word;
    bool wordInParentheses = false;
    const auto flush = [&] {
        if (!word.empty()) tokens.push_back({detail::Lowered(word), wordInParentheses, word});
        word.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A comma between digits groups thousands ("$45,678"); elsewhere it parts words.
        const bool grouping = c == ',' && !word.empty() && detail::IsDigit(word.back()) &&
                              i + 1 < text.size() && detail::IsDigit(text[i + 1]);
        if (c == '(' || c == ')') {
            flush();
            depth = std::max(0, depth + (c == '(' ? 1 : -1));
        } else if (detail::IsBlank(c) || c == '-' || (c == ',' && !grouping) || c == ';') {
            flush();
        } else {
            if (word.empty()) wordInParentheses = depth > 0;
            word += c;
        }
    }
    flush();
    return tokens;
}

std::vector<std::string> WordsOf(std::string_view written) {
    std::vector<std::string> words;
    for (const Token& t : Tokens(written)) words.push_back(t.text);
    return words;
}

// An amount of dollars after "$": "1", "1.00", ".50".
std::optional<double> Dollars(std::string_view text) {
    const std::optional<LeadingNumber> number = WholeTextNumber(text, {});
    if (!number) return std::nullopt;
    return ValueOf(*number);
}

// A unit at tokens[i]: its dollars and how many tokens it takes ("50 cent base" takes 3).
struct UnitAt {
    double dollars = 0;
    std::size_t length = 0;
    bool plain = false;  // a plain amount ("1.00", ".50"): a unit only right after the wager
};

// Dollars and cents as words: "one dollar", "two dollars", "fifty cent".
std::optional<double> WordAmount(const std::string& number, const std::string& unit) {
    if (unit == "dollar" || unit == "dollars") {
        if (number == "one" || number == "1") return 1.0;
        if (number == "two" || number == "2") return 2.0;
    }
    if (unit == "cent" || unit == "cents") {
        if (number == "fifty") return 0.5;
        if (number == "twenty") return 0.2;
    }
    return std::nullopt;
}

// The words of cents after their number: "50 Cent", "50 cts".
bool CentsName(const std::string& word) {
    return word == "cent" || word == "cents" || word == "ct" || word == "cts";
}

// "50c", "50¢", "50ct", "50cts", ".50c", ".50¢": up to three digits, or a point and two, and a
// cent mark; as dollars.
std::optional<double> CentsWord(std::string_view t) {
    for (const std::string_view mark : {std::string_view("cts"), std::string_view("ct"),
                                        std::string_view("c"), std::string_view("\xC2\xA2")}) {
        if (!t.ends_with(mark)) continue;
        const std::string_view number = t.substr(0, t.size() - mark.size());
        if (!number.empty() && number.size() <= 3 && detail::AllDigits(number)) {
            return ValueOf(ScanNumber(number, {})) / 100;
        }
        // ".50c": the cents after a point, as some sites write a half dollar.
        if (number.size() == 3 && number.front() == '.' && detail::AllDigits(number.substr(1))) {
            return ValueOf(ScanNumber(number, {}));
        }
    }
    return std::nullopt;
}

std::optional<UnitAt> UnitAtToken(const std::vector<Token>& tokens, std::size_t i) {
    const std::string& t = tokens[i].text;
    std::optional<UnitAt> unit;
    if (t.size() > 1 && t.front() == '$') {
        if (const std::optional<double> d = Dollars(std::string_view(t).substr(1))) unit = {*d, 1};
    } else if (t.size() > 1 && t.back() == '$') {
        // "1$", "0.50$": the sign after the amount.
        if (const std::optional<double> d = Dollars(std::string_view(t).substr(0, t.size() - 1)))
            unit = {*d, 1};
    } else if (detail::AllDigits(t) && t.size() <= 3 && i + 1 < tokens.size() &&
               CentsName(tokens[i + 1].text)) {
        unit = UnitAt{ValueOf(ScanNumber(t, {})) / 100, 2};
    } else if (const std::optional<double> cents = CentsWord(t)) {
        unit = UnitAt{*cents, 1};  // "50c", "50¢", ".50c"
    } else if (i + 1 < tokens.size() && WordAmount(t, tokens[i + 1].text)) {
        unit = UnitAt{*WordAmount(t, tokens[i + 1].text), 2};
    } else if (const std::size_t point = t.find('.');
               point != std::string::npos && point <= 1 && t.size() == point + 3) {
        // "Pick 3 .50", "Daily Double (1.00)": two places, a dollar or two at most.
        if (const std::optional<double> d = Dollars(t)) unit = UnitAt{*d, 1, true};
    }
    if (unit && i + unit->length < tokens.size() && tokens[i + unit->length].text == "base") {
        ++unit->length;
    }
    return unit;
}

// Words of money that name no unit this reader knows, or that stand beside an amount to make one:
// "half dollar", "1 buck", "USD 1", "base".
constexpr std::array<std::string_view, 68> kMoneyWords{
    "dollar",  "dollars",      "buck",    "bucks", "cent",    "cents",    "ct",     "cts",
    "pence",   "penny",        "pennies", "half",  "quarter", "quarters", "dime",   "dimes",
    "nickel",  "nickels",      "base",    "min",   "minimum", "mins",     "unit",   "units",
    "denom",   "denomination", "stake",   "usd",   "eur",     "euro",     "euros",  "gbp",
    "pound",   "pounds",       "quid",    "cad",   "aud",     "nzd",      "hkd",    "jpy",
    "yen",     "chf",          "zero",    "one",   "two",     "three",    "four",   "five",
    "six",     "seven",        "eight",   "nine",  "ten",     "eleven",   "twelve", "fifteen",
    "twenty",  "thirty",       "forty",   "fifty", "sixty",   "seventy",  "eighty", "ninety",
    "hundred", "thousand",     "grand",   "cash"};

// A word of letters only: a track's or race's name, "Late", "Card", "Ninth". Accented Latin
// letters count, and an apostrophe inside ("O'Brien") or a point after ("St."); a digit or any
// sign ("$", "\u20AC", "\u00A3", "\u00A2") does not.
bool LettersOnly(std::string_view word) {
    if (word.size() > 1 && word.back() == '.') word.remove_suffix(1);
    if (word.empty()) return false;
    for (std::size_t k = 0; k < word.size(); ++k) {
        const auto c = static_cast<unsigned char>(word[k]);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) continue;
        if (c == '\'' && k > 0 && k + 1 < word.size()) continue;
        if (k + 1 < word.size() && (c == 0xC3 || c == 0xC4 || c == 0xC5)) {
            const auto next = static_cast<unsigned char>(word[k + 1]);
            // U+00C0-U+017F, but for the signs U+00D7 and U+00F7.
            if (next >= 0x80 && next <= 0xBF && !(c == 0xC3 && (next == 0x97 || next == 0xB7))) {
                ++k;
                continue;
            }
        }
        return false;
    }
    return true;
}

// A word that headings write beside the wagers and their units, naming neither: "Will Pays",
// "Race 7", "Probables", "(Pool: $45,678)", a table's "#" and "Horse", and any word of letters
// that cannot be a unit, as a track's name ("Belmont Park"). A word that may be a unit written
// otherwise is none of these: a number or sign ("50", "(1)", "\u20AC1", "50p"), a word of money
// ("half dollar", "buck", "USD"), one letter ("c"), or a word in parentheses ("(half)"); the
// heading is not read past it.
bool IsHeadingWord(const std::vector<Token>& tokens, std::size_t i) {
    static constexpr std::array<std::string_view, 35> kWords{
        "will",   "pay",         "pays",      "payoff", "payoffs", "probable", "probables",
        "approx", "approximate", "and",       "&",      "pool",    "race",     "races",
        "leg",    "legs",        "carryover", "carry",  "over",    "jackpot",  "#",
        "no",     "no.",         "pgm",       "prog",   "program", "pp",       "post",
        "horse",  "name",        "runner",    "pgm#",   "prog#",   "p#",       "p.p"};
    // Marks between a heading's parts: "Will Pays | Race 5", "Pick 3 \u2014 Race 5".
    static constexpr std::array<std::string_view, 8> kMarks{
        "|", "/", ":", ".", "*", "\xE2\x80\x94", "\xE2\x80\x93", "\xE2\x80\xA2"};
    std::string_view word = tokens[i].text;
    if (std::find(kMarks.begin(), kMarks.end(), word) != kMarks.end()) return true;
    // "Will Pays:", "Pool:", "Will Pays.".
    if (word.size() > 1 && (word.back() == ':' || word.back() == '.')) word.remove_suffix(1);
    if (std::find(kWords.begin(), kWords.end(), word) != kWords.end()) return true;
    if (!tokens[i].inParentheses && word.size() > 1 && LettersOnly(word) &&
        std::find(kMoneyWords.begin(), kMoneyWords.end(), word) == kMoneyWords.end()) {
        return true;
    }
    if (i == 0) return false;
    std::string_view before = tokens[i - 1].text;
    if (before.size() > 1 && (before.back() == ':' || before.back() == '.'))
        before.remove_suffix(1);
    // "Race 7", "Races 5, 6, 7", "Legs 1-3".
    if (detail::AllDigits(word) && word.size() <= 2) {
        for (std::size_t k = i; k-- > 0;) {
            const std::string_view t = tokens[k].text;
            if (t == "race" || t == "races" || t == "leg" || t == "legs") return true;
            if (!detail::AllDigits(t) || t.size() > 2) break;
        }
    }
    // "Pool $45,678", "Carryover $250,000": an amount of money, no unit.
    return (before == "pool" || before == "carryover" || before == "over" || before == "jackpot") &&
           WholeTextNumber(word, {.dollar = true, .grouping = true}).has_value();
}

struct WagerAt {
    HeadingWager wager;
    std::size_t length;
};

std::optional<WagerAt> WagerAtToken(const std::vector<Token>& tokens, std::size_t i) {
    // The table's words as tokens, split once.
    static const std::vector<std::pair<std::vector<std::string>, HeadingWager>> kTokens = [] {
        std::vector<std::pair<std::vector<std::string>, HeadingWager>> all;
        all.reserve(std::size(kWagerWords));
        for (const WagerWord& word : kWagerWords)
            all.emplace_back(WordsOf(word.written), word.wager);
        return all;
    }();
    std::optional<WagerAt> best;
    for (const auto& [words, wager] : kTokens) {
        if (i + words.size() > tokens.size() || (best && best->length >= words.size())) continue;
        bool match = true;
        for (std::size_t k = 0; k < words.size() && match; ++k) {
            match = tokens[i + k].text == words[k];
        }
        if (match) best = WagerAt{wager, words.size()};
    }
    return best;
}

// The words as written, for the messages: "$2 DBL", "Daily Double".
std::string Joined(const std::vector<Token>& tokens, std::size_t from, std::size_t length) {
    std::string text;
    for (std::size_t k = from; k < from + length; ++k) {
        if (k > from) text += ' ';
        text += tokens[k].written;
    }
    return text;
}

}  // namespace

std::vector<HeadingColumn> ReadHeadingWagers(std::string_view text) {
    const std::vector<Token> tokens = Tokens(text);
    struct Item {
        bool unit;
        std::size_t column;  // for a wager, its column
        double dollars;
        std::string text;
        bool inParentheses;
        std::size_t end;  // the token after it
    };
    std::vector<HeadingColumn> columns;
    std::vector<Item> items;
    std::optional<std::string> stray;
    for (std::size_t i = 0; i < tokens.size();) {
        // "(Pool: $45,678)", "(Carryover $250,000)": the pool's money, no unit.
        const auto money = [](std::string_view t) {
            if (t.size() > 1 && t.back() == ':') t.remove_suffix(1);
            return t == "pool" || t == "carryover" || t == "over" || t == "jackpot";
        };
        const bool pool = i > 0 && money(tokens[i - 1].text);
        if (pool && UnitAtToken(tokens, i)) {
            i += UnitAtToken(tokens, i)->length;
            continue;
        }
        if (const std::optional<WagerAt> wager = WagerAtToken(tokens, i)) {
            columns.push_back({wager->wager, Joined(tokens, i, wager->length), {}, {}, {}, {}});
            items.push_back({false, columns.size() - 1, 0, {}, false, i + wager->length});
            i += wager->length;
        } else if (const std::optional<UnitAt> unit = UnitAtToken(tokens, i);
                   unit && (!unit->plain ||
                            (!items.empty() && !items.back().unit && items.back().end == i))) {
            items.push_back({true, 0, unit->dollars, Joined(tokens, i, unit->length),
                             tokens[i].inParentheses, i + unit->length});
            i += unit->length;
        } else {
            // "Will Pays", "Race 5": no wager's and no unit's
            if (!stray && !IsHeadingWord(tokens, i)) stray = tokens[i].written;
            ++i;
        }
    }
    for (HeadingColumn& column : columns) column.stray = stray;
    if (columns.empty()) {
        // "Will Pay", "$2 Will Pays": the words of a will-pay column and a unit, nothing else.
        bool will = false, pay = false, other = false;
        for (std::size_t i = 0; i < tokens.size();) {
            if (const std::optional<UnitAt> unit = UnitAtToken(tokens, i); unit && !unit->plain) {
                i += unit->length;
                continue;
            }
            will = will || tokens[i].text == "will";
            pay = pay || tokens[i].text == "pay" || tokens[i].text == "pays";
            other = other || (tokens[i].text != "will" && tokens[i].text != "pay" &&
                              tokens[i].text != "pays");
            ++i;
        }
        if (!will || !pay || other) return columns;
        columns.push_back({HeadingWager::kUnnamed, "will pay", {}, {}, {}, {}});
        items.insert(items.begin(), Item{false, 0, 0, {}, false, 0});
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (!items[k].unit) continue;
        std::optional<std::size_t> before, after;
        for (std::size_t j = k; j-- > 0;) {
            if (!items[j].unit) {
                before = items[j].column;
                break;
            }
        }
        for (std::size_t j = k + 1; j < items.size(); ++j) {
            if (!items[j].unit) {
                after = items[j].column;
                break;
            }
        }
        const std::optional<std::size_t> owner = before && after
                                                     ? (items[k].inParentheses ? before : after)
                                                 : before ? before
                                                          : after;
        if (!owner) continue;
        HeadingColumn& column = columns[*owner];
        if (column.unit && *column.unit != items[k].dollars) {
            if (!column.conflict) column.conflict = items[k].text;
        } else if (!column.unit) {
            column.unit = items[k].dollars;
            column.unitText = items[k].text;
        }
    }
    return columns;
}

std::string StrayWordWhy(std::string_view stray) {
    return "the heading's " + Quoted(stray) + " names no wager or unit that this reader knows";
}

std::optional<double> ReadUnitWord(std::string_view text) {
    const std::vector<Token> tokens = Tokens(text);
    if (tokens.empty()) return std::nullopt;
    const std::optional<UnitAt> unit = UnitAtToken(tokens, 0);
    if (!unit || unit->plain || unit->length != tokens.size()) return std::nullopt;
    return unit->dollars;
}

}  // namespace tallyrun
