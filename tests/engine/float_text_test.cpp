// The portable floating-point texts (the engine's own exact decimal arithmetic, for emscripten)
// against the standard library's, on the same machine: every text and value the same, bit for
// bit, over special values, subnormals, near-integers, cents, ties and random bit patterns, and
// texts of the exact midpoints between neighbouring doubles, at them, just above and just below.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "float_text.h"

namespace tallyrun::detail {
namespace {

// Compares two implementations of the same three operations, writing in scientific form, writing
// in fixed form and parsing, with the standard library's result as the expected one. Numbers
// supplies the values to write; the reading tests build their texts from fixed lists, from random
// digits and, through MidpointText, from random doubles. The generators have fixed seeds, so each
// run sees the same cases, and an ASSERT ends a test at its first difference.
double FromBits(std::uint64_t bits) {
    double value = 0;
    // Copying the bytes keeps the pattern as it is, so any double can come out, NaNs and
    // infinities included; a cast would convert the integer's value instead.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<double> Numbers() {
    using limits = std::numeric_limits<double>;
    // Several of these sit at a rounding edge. 12345665 is an exact tie at six decimals, 1.234566
    // followed by a lone 5, while the double 2.675 lies slightly below its decimal and so is no
    // tie at two. 0x1p60 + 0x1p8 is the next double after 0x1p60.
    std::vector<double> numbers{0.0,
                                -0.0,
                                limits::denorm_min(),
                                -limits::denorm_min(),
                                limits::min(),
                                limits::min() - limits::denorm_min(),
                                limits::max(),
                                -limits::max(),
                                limits::infinity(),
                                -limits::infinity(),
                                limits::quiet_NaN(),
                                static_cast<double>(12345665.0f),
                                static_cast<double>(0.1f),
                                2.675,
                                0x1p52,
                                0x1p53,
                                0x1p60 + 0x1p8,
                                9999.99,
                                1e15,
                                1e22};
    // The first power, 1e-324, is under half the least subnormal and comes out as zero; the last,
    // 1e308, is still below the largest double.
    for (int e = -324; e <= 308; ++e) numbers.push_back(std::pow(10.0, e));
    for (int n = 1; n <= 3000; ++n) {  // near-integers, cents and singles' cents
        const double whole = n * 7.0;
        numbers.push_back(std::nextafter(whole, 0.0));
        numbers.push_back(std::nextafter(whole, 1e300));
        numbers.push_back(n / 100.0);
        numbers.push_back(static_cast<double>(static_cast<float>(n) / 100.0f));
    }
    std::mt19937_64 bits(20261220);
    for (int i = 0; i < 20000; ++i) numbers.push_back(FromBits(bits()));
    return numbers;
}

TEST(PortableFloatText, WritesAsTheStandardLibraryDoes) {
    int compared = 0;
    for (const double value : Numbers()) {
        // Sixteen decimals make 17 significant digits, enough to tell any two doubles apart; zero
        // decimals leave a single digit.
        for (const int decimals : {0, 2, 6, 14, 16}) {
            ASSERT_EQ(portable::ScientificText(value, decimals),
                      standard::ScientificText(value, decimals))
                << value << " with " << decimals;
            ++compared;
        }
        // The bounds let in values that round to 0.00, such as 0.001, and whole parts of up to 40
        // digits; zeros, NaNs and infinities are left to the scientific texts.
        if (std::isfinite(value) && std::fabs(value) >= 1e-3 && std::fabs(value) < 1e40) {
            ASSERT_EQ(portable::FixedText(value, 2), standard::FixedText(value, 2)) << value;
            ++compared;
        }
    }
    // Numbers gives over 32,000 values with five texts each, so a count this low would mean that
    // most of them had been lost.
    EXPECT_GT(compared, 40000);
}

TEST(PortableFloatText, ReadsAsTheStandardLibraryDoes) {
    // The pair ending in 327e-324 and 328e-324 lies on either side of half the least subnormal,
    // where reading turns from zero to 4.9e-324.
    std::vector<std::string> texts{"0.0e0",
                                   "1.0e-310",
                                   "4.9e-324",
                                   "2.0e-324",
                                   "1.0e-400",
                                   "1.8e308",
                                   "1.0e400",
                                   "0.0e500",
                                   "1.7976931348623157e308",
                                   "2.4703282292062327e-324",
                                   "2.4703282292062328e-324",
                                   "1.2345665e7",
                                   "2.675e0",
                                   "9999.99e0"};
    std::mt19937_64 random(11);
    for (int i = 0; i < 20000; ++i) {
        std::string digits = std::to_string(random() % 10) + ".";
        const std::size_t length = random() % 24;
        for (std::size_t k = 0; k < length; ++k) digits += static_cast<char>('0' + random() % 10);
        // The remainder is made signed before the subtraction, which would otherwise wrap around
        // below zero. Exponents run from -350 to 349, past both ends of the double range.
        const long long exponent = static_cast<long long>(random() % 700) - 350;
        texts.push_back(digits + "e" + std::to_string(exponent));
    }
    for (const std::string& text : texts) {
        const std::optional<double> expected = standard::ParseDecimal(text);
        const std::optional<double> read = portable::ParseDecimal(text);
        // Texts out of range count as well: both readers must give a value or both give none,
        // before any bits are compared.
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (expected) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected))
                << text;
        }
    }
}

// The exact decimal text of the midpoint between a positive double and the next one up, in all
// its digits (long double holds it exactly: the two add up to 54 bits).
std::string MidpointText(double value) {
    // Both operands are widened before the addition; a sum of doubles would lose the 54th bit, and
    // could overflow near the top of the range.
    const long double midpoint =
        (static_cast<long double>(value) +
         static_cast<long double>(std::nextafter(value, std::numeric_limits<double>::infinity()))) /
        2;
    // With 800 decimals the text takes a little over 800 characters, so it fits; shorter midpoints
    // are padded with zeros.
    std::array<char, 1000> text{};
    const auto end = std::to_chars(text.data(), text.data() + text.size(), midpoint,
                                   std::chars_format::scientific, 800);
    return {text.data(), end.ptr};
}

TEST(PortableFloatText, ReadsTiesAndTheirNeighboursAsTheStandardLibraryDoes) {
    ASSERT_GE(std::numeric_limits<long double>::digits, 54) << "a midpoint needs 54 bits";
    std::vector<double> values{std::numeric_limits<double>::denorm_min(),
                               std::numeric_limits<double>::min(),
                               0x1p52,
                               0x1p53,
                               2.675,
                               0.1};
    std::mt19937_64 bits(20261221);
    while (values.size() < 3000) {
        const double value = std::fabs(FromBits(bits()));
        // The largest double is left out because its upper neighbour is infinity, which has no
        // finite midpoint.
        if (std::isfinite(value) && value < std::numeric_limits<double>::max()) {
            values.push_back(value);
        }
    }
    // The texts just above a midpoint account for 3000 upward readings, one per value, so passing
    // 3000 takes ties that went up to an even neighbour as well.
    int upward = 0;
    int downward = 0;
    for (const double value : values) {
        const std::string midpoint = MidpointText(value);
        const std::size_t e = midpoint.find('e');
        const std::string mantissa = midpoint.substr(0, e);
        const std::string exponent = midpoint.substr(e);
        // The tie itself, a hair above it, and its digits cut short (a hair below it).
        std::string above = mantissa;
        // The mantissa already has 800 decimals, so this digit is the 801st: the text exceeds the
        // tie by the least amount, and a reader that drops late digits would take it for the tie.
        above += '1';
        above += exponent;
        std::vector<std::string> texts{midpoint, above};
        for (const std::size_t digits : {17, 18, 25, 40, 120}) {
            // The extra character is the decimal point. A short midpoint keeps its value when cut:
            // for 0x1p53 it is 9007199254740993, 16 digits, so each cut removes only zeros and
            // leaves the tie.
            texts.push_back(mantissa.substr(0, digits + 1) + exponent);
        }
        for (const std::string& text : texts) {
            const std::optional<double> expected = standard::ParseDecimal(text);
            const std::optional<double> read = portable::ParseDecimal(text);
            ASSERT_EQ(read.has_value(), expected.has_value()) << text;
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected))
                << text;
            upward += static_cast<int>(*expected > value);
            downward += static_cast<int>(*expected == value);
        }
    }
    // Both ways of rounding were reached, not one alone.
    EXPECT_GT(upward, 3000);
    EXPECT_GT(downward, 3000);
}

}  // namespace
}  // namespace tallyrun::detail
