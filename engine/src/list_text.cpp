#include "list_text.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "tallyrun/wager_table.h"

namespace tallyrun::detail {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

bool HeadsWinPlaceShow(std::span<const std::string_view> cells) {
    std::vector<std::string> words;
    for (const std::string_view cell : cells) {
        const std::string lowered = Lowered(cell);
        for (std::size_t i = 0; i < lowered.size();) {
            while (i < lowered.size() && IsBlank(lowered[i])) ++i;
            const std::size_t start = i;
            while (i < lowered.size() && !IsBlank(lowered[i])) ++i;
            if (i > start) words.push_back(lowered.substr(start, i - start));
        }
    }
    const auto has = [&words](std::string_view word) {
        return std::find(words.begin(), words.end(), word) != words.end();
    };
    return has("win") && (has("place") || has("show"));
}

std::optional<int> ResultsChartRow(const ListText& text) {
    // "$8.40", "4.20": a payoff to the cent, in cents.
    const auto cents = [](std::string_view word) -> std::optional<long> {
        if (word.starts_with('$')) word.remove_prefix(1);
        const std::size_t point = word.find('.');
        if (point == 0 || point == std::string_view::npos || word.size() != point + 3 ||
            point > 5) {
            return std::nullopt;
        }
        long value = 0;
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (i == point) continue;
            if (!IsDigit(word[i])) return std::nullopt;
            value = value * 10 + (word[i] - '0');
        }
        return value;
    };
    for (const Line& line : text.lines()) {
        const std::vector<Word>& words = line.words;
        if (words.size() < 4 || words.front().text.size() > 2 || !AllDigits(words.front().text)) {
            continue;
        }
        std::optional<long> win, place, show;
        const std::size_t n = words.size();
        win = cents(words[n - 3].text);
        place = cents(words[n - 2].text);
        show = cents(words[n - 1].text);
        bool named = true;
        for (std::size_t i = 1; i + 3 < n; ++i) {  // "Catch 22": a name may end in digits
            named = named && (IsNameWord(words[i].text) || (i > 1 && AllDigits(words[i].text)));
        }
        // Payoffs may tie at the least one pays ("$4.20  $4.20"), but a chart's fall from win.
        if (named && win && place && show && *win >= *place && *place >= *show && *win > *show) {
            return line.number;
        }
    }
    return std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), IsDigit);
}

bool IsScratch(std::string_view word) {
    std::string w = Lowered(word);
    if (w.size() > 2 && w.front() == '(' && w.back() == ')') w = w.substr(1, w.size() - 2);
    return w == "scr" || w == "scr." || w == "scratched" || w == "scratch";
}

bool IsSeparator(std::string_view word) {
    return word == "," || word == ";";
}

bool IsNameWord(std::string_view word) {
    return !word.empty() && IsLetter(word.front()) && !IsScratch(word) &&
           std::all_of(word.begin(), word.end(), [](char c) {
               return IsLetter(c) || IsDigit(c) || c == '\'' || c == '.' || c == '-' ||
                      static_cast<unsigned char>(c) >= 0x80;
           });
}

namespace {

// The UTF-8 of the no-break space, the figure space, the thin space and the narrow no-break
// space: blanks as copied from web pages. Gives the length of the one at i, or 0.
std::size_t WideBlankAt(std::string_view text, std::size_t i) {
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("\xC2\xA0")) return 2;
    for (const std::string_view blank : {"\xE2\x80\x87", "\xE2\x80\x89", "\xE2\x80\xAF"}) {
        if (rest.starts_with(blank)) return 3;
    }
    return 0;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// What a character copied from a web page or typed on a phone reads as: every dash and hyphen
// (the hyphen, the non-breaking hyphen, the figure, en and em dashes, the minus sign, the small
// and full-width hyphen-minus, and the others below) as "-", full-width and Arabic-Indic digits as
// digits, the full-width dollar sign as "$", and characters that take no room (zero-width spaces
// and joiners, the soft hyphen, direction marks, a byte-order mark inside the text) as nothing.
// Gives its length at i, or 0 for any other character.
std::size_t ReadAsAt(std::string_view text, std::size_t i, std::string& out) {
    const auto byte = [&](std::size_t k) {
        return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u;
    };
    const unsigned b0 = byte(0);
    if (b0 == 0xC2 && byte(1) == 0xAD) return 2;  // soft hyphen
    if ((b0 == 0xD9 && byte(1) >= 0xA0 && byte(1) <= 0xA9) ||
        (b0 == 0xDB && byte(1) >= 0xB0 && byte(1) <= 0xB9)) {
        out += static_cast<char>('0' + (byte(1) & 0x0F));  // Arabic-Indic digits
        return 2;
    }
    if (b0 == 0xEF && byte(1) == 0xBC && byte(2) >= 0x90 && byte(2) <= 0x99) {
        out += static_cast<char>('0' + byte(2) - 0x90);  // full-width digits
        return 3;
    }
    if (b0 == 0xEF && byte(1) == 0xBC && byte(2) == 0x84) {
        out += '$';  // the full-width dollar sign, beside full-width digits
        return 3;
    }
    if (b0 == 0xEF && byte(1) == 0xBB && byte(2) == 0xBF) return 3;  // a byte-order mark
    if (b0 == 0xE2 && byte(1) == 0x80) {
        const unsigned b2 = byte(2);
        if (b2 >= 0x90 && b2 <= 0x95) {  // hyphen, non-breaking hyphen, figure, en, em dash, bar
            out += '-';
            return 3;
        }
        if ((b2 >= 0x8B && b2 <= 0x8F) || (b2 >= 0xAA && b2 <= 0xAE)) return 3;  // zero-width
    }
    if (b0 == 0xE2 && byte(1) == 0x81 && (byte(2) == 0xA0 || (byte(2) >= 0xA6 && byte(2) <= 0xA9)))
        return 3;                                            // word joiner, isolates
    if (b0 == 0xE2 && byte(1) == 0x88 && byte(2) == 0x92) {  // minus sign
        out += '-';
        return 3;
    }
    // The hyphen bullet, the superscript and subscript minus, the heavy minus sign, the two- and
    // three-em dashes, the small em dash and hyphen-minus, the full-width hyphen-minus.
    const auto dash = [&](unsigned a, unsigned b, unsigned c) {
        return b0 == a && byte(1) == b && byte(2) == c;
    };
    if (dash(0xE2, 0x81, 0x83) || dash(0xE2, 0x81, 0xBB) || dash(0xE2, 0x82, 0x8B) ||
        dash(0xE2, 0x9E, 0x96) || dash(0xE2, 0xB8, 0xBA) || dash(0xE2, 0xB8, 0xBB) ||
        dash(0xEF, 0xB9, 0x98) || dash(0xEF, 0xB9, 0xA3) || dash(0xEF, 0xBC, 0x8D)) {
        out += '-';
        return 3;
    }
    if (b0 == 0xCB && byte(1) == 0x97) {  // the modifier letter minus sign
        out += '-';
        return 2;
    }
    return 0;
}

std::vector<std::string_view> CellsOf(std::string_view line, bool tabbed) {
    std::vector<std::string_view> cells;
    if (tabbed) {
        std::size_t start = 0;
        while (true) {
            const std::size_t tab = line.find('\t', start);
            cells.push_back(Trimmed(line.substr(start, tab - start)));
            if (tab == std::string_view::npos) return cells;
            start = tab + 1;
        }
    }
    const std::string_view trimmed = Trimmed(line);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < trimmed.size()) {
        if (trimmed[i] == ' ' && i + 1 < trimmed.size() && trimmed[i + 1] == ' ') {
            std::size_t after = i;
            while (after < trimmed.size() && trimmed[after] == ' ') ++after;
            // A "$" of its own before an amount is the amount's: "2 $  8.20" as "2 $ 8.20".
            const bool sign = trimmed[i - 1] == '$' && (i - 1 == start || trimmed[i - 2] == ' ') &&
                              (IsDigit(trimmed[after]) || trimmed[after] == '.');
            if (!sign) {
                cells.push_back(trimmed.substr(start, i - start));
                start = after;
            }
            i = after;
        } else {
            ++i;
        }
    }
    if (!trimmed.empty()) cells.push_back(trimmed.substr(start));
    return cells;
}

void AddWords(std::string_view cell, std::size_t index, std::vector<Word>& words) {
    std::size_t i = 0;
    while (i < cell.size()) {
        if (IsBlank(cell[i])) {
            ++i;
            continue;
        }
        if (cell[i] == ';' || cell[i] == ',') {
            words.push_back({cell.substr(i, 1), index});
            ++i;
            continue;
        }
        const std::size_t start = i;
        bool grouping = true;  // a comma may still group thousands: no point, dash or slash yet
        while (i < cell.size() && !IsBlank(cell[i]) && cell[i] != ';') {
            // A comma between digits stays in an amount's word: it groups thousands, or it makes
            // the word no amount ("12,40"), which is reported rather than read as two. After a
            // point or odds ("87.00,2", "5-2,3") it separates.
            if (cell[i] == ',' && !(grouping && i > start && IsDigit(cell[i - 1]) &&
                                    i + 1 < cell.size() && IsDigit(cell[i + 1]))) {
                break;
            }
            if (cell[i] == '.' || cell[i] == '-' || cell[i] == '/') grouping = false;
            if (cell[i] == ':' || cell[i] == ')' || cell[i] == '=' || cell[i] == '$') {
                grouping = true;  // an amount may start here: "1-5:$1,410.20"
            }
            ++i;
        }
        const std::string_view word = cell.substr(start, i - start);
        // Where a runner may stand, a runner's closing mark ends its word: "1=5 - 2".
        const bool first =
            words.empty() || words.back().cell != index || IsSeparator(words.back().text);
        const std::optional<RunnerAt> at = first ? ReadRunnerAt(word) : std::nullopt;
        if (at && !at->rest.empty()) {
            words.push_back({word.substr(0, word.size() - at->rest.size()), index});
            words.push_back({at->rest, index});
        } else {
            words.push_back({word, index});
        }
    }
}

int NumberOf(std::string_view digits) {
    const std::optional<std::int64_t> number = SmallWhole(ScanNumber(digits, {}), 4);
    return number ? static_cast<int>(*number) : 9999;  // far outside 1..14 either way
}

}  // namespace

std::string Cleaned(std::string_view text) {
    std::string cleaned;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    cleaned.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Every blank or character read as another starts past ASCII: the rest is copied.
        if (static_cast<unsigned char>(text[i]) < 0x80 && text[i] != '\r') {
            cleaned += text[i];
            continue;
        }
        if (text[i] == '\r') {
            cleaned += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (const std::size_t wide = WideBlankAt(text, i); wide > 0) {
            cleaned += ' ';
            i += wide - 1;
        } else if (const std::size_t read = ReadAsAt(text, i, cleaned); read > 0) {
            i += read - 1;
        } else {
            cleaned += text[i];
        }
    }
    return cleaned;
}

bool IsUtf16(std::string_view text) {
    if (text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF")) return true;
    if (text.size() < 2) return false;
    // ASCII in UTF-16: every byte at one parity zero, and some byte at the other not.
    for (std::size_t parity = 0; parity < 2; ++parity) {
        bool zeros = true;
        bool other = false;
        for (std::size_t i = 0; i < text.size() && zeros; ++i) {
            if (i % 2 == parity) {
                zeros = text[i] == '\0';
            } else {
                other = other || text[i] != '\0';
            }
        }
        if (zeros && other) return true;
    }
    return false;
}

ListText::ListText(std::string_view text) : text_(Cleaned(text)) {
    const std::string_view all(text_);
    std::size_t start = 0;
    int number = 0;
    while (start <= all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        Line line;
        line.number = ++number;
        line.text = all.substr(start, end - start);
        line.tabbed = line.text.find('\t') != std::string_view::npos;
        line.cells = CellsOf(line.text, line.tabbed);
        for (std::size_t c = 0; c < line.cells.size(); ++c) AddWords(line.cells[c], c, line.words);
        lines_.push_back(std::move(line));
        start = end + 1;
    }
}

std::optional<RunnerAt> ReadRunnerAt(std::string_view word) {
    RunnerAt at;
    RunnerWord& runner = at.runner;
    std::size_t i = 0;
    if (word.starts_with('#')) {
        ++i;
        runner.marked = true;
    }
    while (true) {
        const std::size_t start = i;
        while (i < word.size() && IsDigit(word[i])) ++i;
        if (i == start || i - start > 4) return std::nullopt;
        RunnerWord::Part part{NumberOf(word.substr(start, i - start)), false};
        if (i < word.size() && IsLetter(word[i])) {
            part.lettered = true;
            runner.marked = true;
            ++i;
        }
        runner.parts.push_back(part);
        if (i == word.size()) break;
        const char next = word[i];
        if (std::string_view(":)=").find(next) != std::string_view::npos ||
            (next == '.' && i + 1 == word.size())) {
            // A closing mark; a point ends the word ("1." is a runner, "1.5" an amount).
            runner.marked = true;
            at.rest = word.substr(i + 1);
            break;
        }
        if (std::string_view("/&-").find(next) == std::string_view::npos) return std::nullopt;
        if (runner.separator != '\0' && runner.separator != next) return std::nullopt;
        runner.separator = next;
        ++i;
    }
    if (runner.parts.size() > 1) runner.marked = true;
    return at;
}

std::optional<RunnerWord> ReadRunnerWord(std::string_view word) {
    std::optional<RunnerAt> at = ReadRunnerAt(word);
    if (!at || !at->rest.empty()) return std::nullopt;
    return std::move(at->runner);
}

namespace {

// Whether a line's text starts with a letter, as every totals line and title does: a runner's
// row, which starts with its number, is no such line, and is told so without its text lowered.
bool StartsWithLetter(const Line& line) {
    const std::string_view text = Trimmed(line.text);
    return !text.empty() && IsLetter(text.front());
}
static_assert(std::all_of(kWagers.begin(), kWagers.end(),
                          [](const Wager& wager) {
                              const char first = wager.name.empty() ? '\0' : wager.name.front();
                              return (first >= 'a' && first <= 'z') ||
                                     (first >= 'A' && first <= 'Z');
                          }),
              "a pool's title starts with its wager's name");

}  // namespace

bool IsTotalsLine(const Line& line) {
    if (!StartsWithLetter(line)) return false;
    const std::string lowered = Lowered(Trimmed(line.text));
    for (const std::string_view totals : {"percent total", "adjusted total", "board total"}) {
        if (lowered.starts_with(totals)) return true;
    }
    return false;
}

bool IsOwnTitle(const Line& line) {
    if (!StartsWithLetter(line)) return false;
    const std::string lowered = Lowered(Trimmed(line.text));
    // A pool's: "Pick-4, $.50 Pick-4, leg 1 payoff 4.00, ...", tabbed or not.
    const bool pool = std::any_of(kWagers.begin(), kWagers.end(), [&](const Wager& wager) {
        return lowered.starts_with(Lowered(wager.name));
    });
    if (pool && lowered.find("leg 1 payoff ") != std::string::npos) return true;
    // A race's: "Race of 14 runners, leg payoffs 4.00 5.00", "Race of 1 runner, no leg payoffs".
    constexpr std::string_view kRace = "race of ";
    if (!lowered.starts_with(kRace)) return false;
    std::size_t at = kRace.size();
    const std::size_t digits = at;
    while (at < lowered.size() && IsDigit(lowered[at])) ++at;
    if (at == digits) return false;
    const std::string_view rest = std::string_view(lowered).substr(at);
    return rest.starts_with(" runner") && rest.find("leg payoffs") != std::string_view::npos;
}

}  // namespace tallyrun::detail
