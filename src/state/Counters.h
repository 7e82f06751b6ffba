#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace krugl {

// Every addition to a balance or a statistic of the record goes through
// here: a sum past the end of its type stays at that end, so that a long
// play (or a stored value near the end) never wraps into a negative count.
inline std::int32_t SaturatingAdd(std::int32_t counter, std::int32_t amount) {
    const std::int64_t sum = std::int64_t(counter) + amount;
    return std::int32_t(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

// A float statistic stays finite; an amount that is not a number adds nothing.
inline float SaturatingAdd(float counter, float amount) {
    if (std::isnan(amount)) return counter;
    constexpr float kLargest = std::numeric_limits<float>::max();
    return std::clamp(counter + amount, -kLargest, kLargest);
}

// Rounds half to even into an int; beyond the int range it stays at the
// end, and what is not a number counts 0.
inline std::int32_t SaturatingRound(float value) {
    constexpr float kLargest = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(value)) return 0;
    const float rounded = std::nearbyint(value);
    return rounded >= kLargest ? std::numeric_limits<std::int32_t>::max()
           : rounded <= -kLargest ? std::numeric_limits<std::int32_t>::min()
                                  : std::int32_t(rounded);
}

}  // namespace krugl
