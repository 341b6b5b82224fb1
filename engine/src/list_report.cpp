#include "tallyrun/list_report.h"

#include <optional>

#include "tallyrun/number_text.h"

namespace tallyrun {

namespace {

// The code point of the UTF-8 sequence at text[i] and its length, or nothing where the bytes
// there are not UTF-8 (a stray continuation, a short, overlong or surrogate sequence).
struct CodePoint {
    char32_t value;
    std::size_t length;
};
std::optional<CodePoint> DecodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) return CodePoint{lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return std::nullopt;
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < kLeast[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, length};
}

// Characters that take no room on the screen, so that a quoted word would hide them; the C1
// controls (U+0080 to U+009F) among them, which a terminal may act on.
bool IsInvisible(char32_t c) {
    return (c >= 0x0080 && c <= 0x009F) || c == 0x00AD || c == 0x034F || c == 0x061C ||
           c == 0x180E || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F) ||
           (c >= 0xFFF9 && c <= 0xFFFB);
}

std::string Hex(unsigned value, int digits) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text(static_cast<std::size_t>(digits), '0');
    for (int k = digits - 1; k >= 0; --k, value >>= 4)
        text[static_cast<std::size_t>(k)] = kDigits[value & 0xF];
    return text;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string Quoted(std::string_view word, std::size_t shown) {
    std::string quoted = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size();) {
        if (++characters > shown) {
            quoted += "...";
            break;
        }
        const auto point = DecodeAt(word, i);
        if (!point) {  // a byte that is not UTF-8, as an escape: never raw
            quoted += "\\x" + Hex(static_cast<unsigned char>(word[i]), 2);
            ++i;
            continue;
        }
        const char32_t c = point->value;
        if (c < 0x20 || c == 0x7F)
            AppendUtf8(quoted, c == 0x7F ? 0x2421 : 0x2400 + c);  // its visible symbol
        else if (IsInvisible(c))
            quoted += "<U+" + Hex(c, 4) + ">";
        else
            quoted.append(word.substr(i, point->length));
        i += point->length;
    }
    return quoted + "\"";
}

std::string NothingTakenReason(std::string_view refusal, const std::vector<ReportedLine>& reported,
                               std::string_view none) {
    // The readers' reasons for a whole text name their subject ("the will pays follow ...")
    // or are the text's ("reads two ways: ...", "names two units ...").
    if (!refusal.empty()) {
        return (refusal.starts_with("the ") ? "" : "the text ") + std::string(refusal);
    }
    std::string why(none);
    if (!reported.empty()) why += "; left out " + SummarizeReported(reported);
    return why;
}

std::string SummarizeReported(const std::vector<ReportedLine>& reported, std::size_t shown) {
    std::string text;
    for (std::size_t i = 0; i < reported.size() && i < shown; ++i) {
        if (i > 0) text += ", ";
        text += "line " + WholeNumberText(reported[i].line) + " (" + reported[i].why + ")";
    }
    if (reported.size() > shown)
        text += " and " + WholeNumberText(reported.size() - shown) + " more";
    return text;
}

}  // namespace tallyrun
