// The fuzzer's bytes choose a field and the layout it is written in, as the generator of the
// readers' property test does with a seed: what is read back is what was drawn, and what is
// not taken stands on a reported line.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>

#include "list_generator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tallyrun::testing;
    if (size == 0) return 0;
    const auto kind = static_cast<ListKind>(data[0] % 3);
    ByteChoices choices(std::span<const std::uint8_t>(data + 1, size - 1));
    const ReadBack read = CheckReadBack(Generate(kind, choices));
    if (!read.fault.empty()) {
        std::fprintf(stderr, "%s\n", read.fault.c_str());
        __builtin_trap();
    }
    return 0;
}
