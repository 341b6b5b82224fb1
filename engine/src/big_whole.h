/*
 * Holds a number as a vector of 32-bit limbs and does schoolbook arithmetic on it, with 64-bit
 * intermediates carrying from limb to limb. Each operation leaves the vector without a zero top
 * limb, so zero is the empty vector and a value has a single representation. Both comparisons rest
 * on that, so a new operation must restore it before returning.
 */
#pragma once
// A whole number of any size, for the few comparisons that double precision cannot decide:
// products of up to 24 will pays in cents run to some 650 bits. It multiplies, adds, takes a
// smaller number from a larger, and compares: what exact rationals need.

#include <algorithm>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

namespace tallyrun::detail {

class BigWhole {
public:
    explicit BigWhole(std::uint64_t value = 0) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    BigWhole& operator*=(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            // Cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 is still below 2^64.
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        // A factor of 0 leaves a row of zero limbs, which must go for the result to equal zero.
        if (factor == 0) limbs_.clear();
        return *this;
    }

    BigWhole& operator+=(const BigWhole& other) {
        limbs_.resize(std::max(limbs_.size(), other.limbs_.size()), 0);
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            const std::uint64_t sum =
                std::uint64_t{limbs_[i]} + (i < other.limbs_.size() ? other.limbs_[i] : 0) + carry;
            limbs_[i] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
        return *this;
    }

    BigWhole& operator*=(const BigWhole& other) {
        // Built apart from both operands, since each limb is read again for later rows; this also
        // lets a number be multiplied by itself.
        std::vector<std::uint32_t> product(limbs_.size() + other.limbs_.size(), 0);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            for (std::size_t j = 0; j < other.limbs_.size(); ++j) {
                // The largest case, (2^32 - 1)^2 + 2 * (2^32 - 1), is exactly 2^64 - 1, so it just
                // fits.
                const std::uint64_t sum =
                    std::uint64_t{limbs_[i]} * other.limbs_[j] + product[i + j] + carry;
                product[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            for (std::size_t k = i + other.limbs_.size(); carry != 0; ++k) {
                const std::uint64_t sum = std::uint64_t{product[k]} + carry;
                product[k] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
        }
        while (!product.empty() && product.back() == 0) product.pop_back();
        limbs_ = std::move(product);
        return *this;
    }

    // Defined for other <= *this only.
    BigWhole& operator-=(const BigWhole& other) {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t difference = std::int64_t{limbs_[i]} - borrow -
                                      (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = difference < 0 ? 1 : 0;
            // Borrows from the next limb: 2^32 - 1 starts as limbs {0, 1}, the low one becomes -1
            // + 2^32 = 4294967295, and the top one drops to 0 and is stripped below.
            if (difference < 0) difference += std::int64_t{1} << 32;
            limbs_[i] = static_cast<std::uint32_t>(difference);
        }
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
        return *this;
    }

    friend BigWhole operator*(BigWhole a, const BigWhole& b) { return a *= b; }
    friend BigWhole operator+(BigWhole a, const BigWhole& b) { return a += b; }
    friend BigWhole operator-(BigWhole a, const BigWhole& b) { return a -= b; }

    friend std::strong_ordering operator<=>(const BigWhole& a, const BigWhole& b) {
        // With no zero top limbs, more limbs means a larger number; equal lengths are decided by
        // the highest limb that differs.
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        }
        return std::strong_ordering::equal;
    }
    friend bool operator==(const BigWhole& a, const BigWhole& b) = default;

private:
    std::vector<std::uint32_t> limbs_;  // least significant first, no leading zero limb
};

}  // namespace tallyrun::detail
