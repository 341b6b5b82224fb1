#pragma once
// The floating-point conversions the number texts rest on, and nothing more. Where the standard
// library's <charconv> has them they come from it; elsewhere (emscripten's libc++ 13 has none)
// from the engine's own exact decimal arithmetic, which gives the same texts and values bit for
// bit. Both build natively, so that the tests hold one against the other.

#include <optional>
#include <string>
#include <string_view>

namespace tallyrun::detail {

namespace standard {
std::string ScientificText(double value, int decimals);
std::string FixedText(double value, int decimals);
std::optional<double> ParseDecimal(std::string_view text);
}  // namespace standard

namespace portable {
std::string ScientificText(double value, int decimals);
std::string FixedText(double value, int decimals);
std::optional<double> ParseDecimal(std::string_view text);
}  // namespace portable

#if TALLYRUN_PORTABLE_FLOAT_TEXT
namespace chosen = portable;
#else
namespace chosen = standard;
#endif

// A finite value in scientific form with `decimals` digits after the point: "1.235e+03".
inline std::string ScientificText(double value, int decimals) {
    return chosen::ScientificText(value, decimals);
}
// A finite value with exactly `decimals` decimals, all its whole digits: "1152921504606846976.00".
inline std::string FixedText(double value, int decimals) {
    return chosen::FixedText(value, decimals);
}
// The whole of a decimal number "d.de-N", correctly rounded; nothing where it rounds to zero
// from digits that are not all zero, or past the largest double.
inline std::optional<double> ParseDecimal(std::string_view text) {
    return chosen::ParseDecimal(text);
}

}  // namespace tallyrun::detail
