// fast_float and fmt, header-only: for a standard library without floating-point <charconv>.
#define FMT_HEADER_ONLY
#define FMT_STATIC_THOUSANDS_SEPARATOR ','  // no std::locale: the texts are the C locale's anyway
#include <fast_float/fast_float.h>
#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "float_text.h"

namespace tallyrun::detail::portable {

std::string ScientificText(double value, int decimals) {
    std::array<char, 64> buf{};
    const auto end = fmt::format_to(buf.data(), FMT_COMPILE("{:.{}e}"), value, decimals);
    return {buf.data(), end};
}

std::string FixedText(double value, int decimals) {
    std::array<char, 400> buf{};  // the largest double has 309 whole digits
    const auto end = fmt::format_to(buf.data(), FMT_COMPILE("{:.{}f}"), value, decimals);
    return {buf.data(), end};
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    const auto parsed = fast_float::from_chars(text.data(), text.data() + text.size(), value);
    if (parsed.ec != std::errc()) return std::nullopt;
    // fast_float rounds past the range to infinity or zero where <charconv> reports the range.
    if (std::isinf(value)) return std::nullopt;
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    const bool digits =
        std::any_of(mantissa.begin(), mantissa.end(), [](char c) { return c >= '1' && c <= '9'; });
    if (value == 0 && digits) return std::nullopt;
    return value;
}

}  // namespace tallyrun::detail::portable
