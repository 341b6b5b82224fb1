// Any bytes as a pasted will-pay list, for either wager: the reader neither crashes nor
// guesses. Every line it reports exists, every amount it takes is one the window's rules for
// a listed will pay accept, and the unit it names is one of the wager's buttons.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tallyrun/entry_rules.h"
#include "tallyrun/will_pay_list.h"

namespace {

using namespace tallyrun;

void Require(bool condition) {
    if (!condition) __builtin_trap();
}

void Check(std::string_view text, WagerKind wager) {
    const WillPayList list = ReadWillPayList(text, wager);
    // Lines end at "\n", "\r\n" or a lone "\r".
    int lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        lines +=
            text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
    }
    for (const ReportedLine& line : list.reported) {
        Require(line.line >= 1 && line.line <= lines && !line.why.empty());
    }
    Require(!list.amounts[0].has_value());
    for (const auto& amount : list.amounts) {
        if (!amount) continue;
        constexpr WillPayEntry kListed = WillPayEntry::kListed;
        Require(wager == WagerKind::kDailyDouble
                    ? AcceptDailyDoubleWillPay(*amount, kListed).has_value()
                    : AcceptPick3WillPay(*amount, kListed).has_value());
    }
    if (list.unitOption) {
        const int units = wager == WagerKind::kDailyDouble
                              ? static_cast<int>(kDailyDoubleUnits.size())
                              : static_cast<int>(kPick3Units.size());
        Require(*list.unitOption >= 1 && *list.unitOption <= units);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Check(text, WagerKind::kDailyDouble);
    Check(text, WagerKind::kPick3);
    return 0;
}
