// The portable floating-point texts (fast_float and fmt, for emscripten) against the standard
// library's, on the same machine: every text and value the same, bit for bit, over special
// values, subnormals, near-integers, cents, ties and random bit patterns.
#include <gtest/gtest.h>

#include <bit>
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

double FromBits(std::uint64_t bits) {
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

std::vector<double> Numbers() {
    using limits = std::numeric_limits<double>;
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
        for (const int decimals : {0, 2, 6, 14, 16}) {
            ASSERT_EQ(portable::ScientificText(value, decimals),
                      standard::ScientificText(value, decimals))
                << value << " with " << decimals;
            ++compared;
        }
        if (std::isfinite(value) && std::fabs(value) >= 1e-3 && std::fabs(value) < 1e40) {
            ASSERT_EQ(portable::FixedText(value, 2), standard::FixedText(value, 2)) << value;
            ++compared;
        }
    }
    EXPECT_GT(compared, 40000);
}

TEST(PortableFloatText, ReadsAsTheStandardLibraryDoes) {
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
        const long long exponent = static_cast<long long>(random() % 700) - 350;
        texts.push_back(digits + "e" + std::to_string(exponent));
    }
    for (const std::string& text : texts) {
        const std::optional<double> expected = standard::ParseDecimal(text);
        const std::optional<double> read = portable::ParseDecimal(text);
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (expected) {
            ASSERT_EQ(std::bit_cast<std::uint64_t>(*read), std::bit_cast<std::uint64_t>(*expected))
                << text;
        }
    }
}

}  // namespace
}  // namespace tallyrun::detail
