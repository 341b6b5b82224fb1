// The screen reader under the fuzzer's bytes: a first byte that is even has them choose a
// whole screen as the property test's generator does with a seed, which must read back as
// drawn; one that is odd hands them to the reader as text, which must refuse it or read only
// runners of the field with will pays in range.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "screen_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallyrun;
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        testing::ByteChoices choices(std::span<const std::uint8_t>(data + 1, size - 1));
        const std::string fault = testing::CheckScreen(testing::GenerateScreen(choices));
        if (!fault.empty()) {
            std::fprintf(stderr, "%s\n", fault.c_str());
            __builtin_trap();
        }
        return 0;
    }
    const int field = 1 + data[0] / 2 % kMostRunners;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    const Expected<Screen> screen = ReadScreen(text, field);
    if (!screen) return 0;
    for (const ScreenPool& pool : screen->pools) {
        for (int r = 0; r <= kMostRunners; ++r) {
            const Cents willPay = pool.willPays[static_cast<std::size_t>(r)];
            const bool inField = r >= 1 && r <= field;
            if (willPay != 0 && (!inField || willPay < kLeastWillPay || willPay > kMostWillPay)) {
                __builtin_trap();
            }
        }
        if (UnitNumber(WagerOf(pool.wager), pool.unit) == 0) __builtin_trap();
    }
    return 0;
}
