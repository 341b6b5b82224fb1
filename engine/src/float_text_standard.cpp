/*
 * Each conversion is a single <charconv> call, independent of the locale and sharing no state.
 */
#include <array>
#include <charconv>
#include <system_error>

#include "float_text.h"

namespace tallyrun::detail::standard {

std::string ScientificText(double value, int decimals) {
    // A sign, digit, point and "e-308" take 8 places, leaving 56 for decimals.
    std::array<char, 64> buf{};
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::scientific, decimals);
    // to_chars writes no closing null, so its end pointer gives the length.
    return {buf.data(), end.ptr};
}

std::string FixedText(double value, int decimals) {
    std::array<char, 400> buf{};  // the largest double has 309 whole digits
    const auto end = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                                   std::chars_format::fixed, decimals);
    return {buf.data(), end.ptr};
}

std::optional<double> ParseDecimal(std::string_view text) {
    double value = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
    // Also nothing where no number starts the text, as in "+5": from_chars takes only a minus.
    if (parsed.ec != std::errc()) return std::nullopt;  // out of range either way
    return value;
}

}  // namespace tallyrun::detail::standard
