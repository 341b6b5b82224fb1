#pragma once
// What the readers of pasted lists share with their callers: the most text they read, and
// the lines they left out with the reason.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrun {

// No will-pay list or board comes near this: a text past it is refused whole, unread.
inline constexpr std::size_t kListTextLimit = std::size_t{64} * 1024;  // bytes of UTF-8

struct ReportedLine {
    int line;         // 1-based
    std::string why;  // "runner 15 is outside 1 to 14"
};

// The first `shown` lines as "line 3 (why), line 5 (why)", then "and N more".
std::string SummarizeReported(const std::vector<ReportedLine>& reported, std::size_t shown = 5);

// What a note says, after "Nothing pasted: ", of a list that names no runner: a text refused
// whole, its one reason as the text's ("the text reads two ways: ..."); else `none` ("no will
// pay in the text") and the lines left out.
std::string NothingTakenReason(std::string_view refusal, const std::vector<ReportedLine>& reported,
                               std::string_view none);

// A word of outside text as a message quotes it: in double quotes, control characters shown as
// their visible symbols (U+2400 on), characters that take no room (zero-width spaces, joiners,
// soft hyphens, direction marks) as "<U+200B>", bytes that are not UTF-8 as "\xFF", cut short
// with "..." past `shown` characters.
std::string Quoted(std::string_view word, std::size_t shown = 20);

}  // namespace tallyrun
