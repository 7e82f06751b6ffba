/*
 * Expands a 64-bit seed into four state words and draws integers and floats from them; the same
 * seed and order of calls give the same values.
 */
#include "platform/Random.h"

namespace krugl {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63, as a shift by 64 is undefined.
std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // Each call advances seed, so even seed 0 fills the state with differing words; a state of all
    // zeros would only ever draw 0.
    for (std::uint64_t& word : s_) word = SplitMix64(seed);
}

std::uint64_t Random::Next() {
    const std::uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = RotateLeft(s_[3], 45);
    return result;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened first because hi - lo can overflow int: the full int range gives a span of
    // 4294967295.
    const std::uint64_t span = std::uint64_t(std::int64_t(hi) - lo);
    // Draws below 2^64 mod span would favour the low values.
    const std::uint64_t threshold = (0 - span) % span;
    std::uint64_t draw = Next();
    while (draw < threshold) draw = Next();
    return int(std::int64_t(lo) + std::int64_t(draw % span));
}

float Random::Range(float a, float b) {
    if (a > b) {
        const float swap = a;
        a = b;
        b = swap;
    }
    // 24 bits over 2^24 - 1 steps, so that both 0 and 1 come up.
    const double unit = double(Next() >> 40) / double(0xFFFFFF);
    const float value = float(double(a) + (double(b) - double(a)) * unit);
    // Rounding may carry the result just past an end.
    if (value < a) return a;
    if (value > b) return b;
    return value;
}

}  // namespace krugl
