#pragma once
// A whole number of any size, for the few comparisons that double precision cannot decide:
// products of up to fourteen will pays in cents run to some 300 bits. It multiplies by small
// factors, adds, and compares; nothing more is needed.

#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

namespace tallyrun::detail {

class BigWhole {
public:
    explicit BigWhole(std::uint32_t value = 0) {
        if (value != 0) limbs_.push_back(value);
    }

    BigWhole& operator*=(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : limbs_) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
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

    friend std::strong_ordering operator<=>(const BigWhole& a, const BigWhole& b) {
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
