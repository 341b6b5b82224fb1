#include "tallyrun/list_report.h"

#include "tallyrun/number_text.h"

namespace tallyrun {

std::string Quoted(std::string_view word) {
    constexpr std::size_t kShown = 20;
    std::string quoted = "\"";
    std::size_t characters = 0;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const auto c = static_cast<unsigned char>(word[i]);
        if ((c & 0xC0) != 0x80 && ++characters > kShown) {  // a character starts here
            quoted += "...";
            break;
        }
        if (c < 0x20 || c == 0x7F) {
            // U+2400 + c, U+2421 for DEL: three bytes of UTF-8.
            const unsigned symbol = c == 0x7F ? 0x2421 : 0x2400 + c;
            quoted += static_cast<char>(0xE0 | (symbol >> 12));
            quoted += static_cast<char>(0x80 | ((symbol >> 6) & 0x3F));
            quoted += static_cast<char>(0x80 | (symbol & 0x3F));
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + "\"";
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
