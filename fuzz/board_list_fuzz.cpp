// Any bytes as a pasted board, and as one typed board odds: the readers neither crash nor
// guess. Every line reported exists, every runner's odds read back to the same caption, and
// typed odds are positive and at most 999 to 1, or refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "tallyrun/board.h"

namespace {

using namespace tallyrun;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const BoardList list = ReadBoardList(text);
    // Lines end at "\n", "\r\n" or a lone "\r".
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines +=
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    }
    for (const ReportedLine& line : list.reported) {
        Require(line.line >= 1 && line.line <= lines && !line.why.empty());
    }
    Require(!list.odds[0].has_value() && !list.scratched[0]);
    for (std::size_t r = 0; r < list.odds.size(); ++r) {
        const std::optional<BoardOdds>& odds = list.odds[r];
        Require(!(odds && list.scratched[r]));
        if (!odds) continue;
        const Expected<BoardOdds> read = ReadBoardOdds(odds->caption);
        Require(read.has_value() && *read == *odds);
    }
    Require(!list.willPays || (list.Taken() == 0 && list.reported.size() == 1));

    if (const Expected<BoardOdds> typed = ReadBoardOdds(text)) {
        Require(typed->toOne > 0 && typed->toOne <= kMostBoardOdds && !typed->caption.empty());
        const Expected<BoardOdds> again = ReadBoardOdds(typed->caption);
        Require(again.has_value() && *again == *typed);
    } else {
        Require(!typed.why().empty());
    }
    return 0;
}
