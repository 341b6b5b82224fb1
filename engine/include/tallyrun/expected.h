#pragma once
// A value, or the reason there is none: what a reader of typed or pasted text hands back, so
// that the reason travels with the result instead of beside it.

#include <optional>
#include <string>
#include <utility>

namespace tallyrun {

template <typename T>
class Expected {
public:
    Expected(T value) : value_(std::move(value)) {}  // NOLINT(google-explicit-constructor)
    static Expected Refused(std::string why) { return Expected(std::move(why), 0); }

    explicit operator bool() const { return value_.has_value(); }
    bool has_value() const { return value_.has_value(); }
    const T& operator*() const { return *value_; }
    const T* operator->() const { return &*value_; }
    // The value, or nothing: for callers that need no reason.
    const std::optional<T>& value_or_none() const { return value_; }
    // Why there is no value; empty when there is one.
    const std::string& why() const { return why_; }

private:
    Expected(std::string why, int /*refused*/) : why_(std::move(why)) {}

    std::optional<T> value_;
    std::string why_;
};

}  // namespace tallyrun
