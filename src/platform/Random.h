#pragma once
#include <cstdint>

namespace krugl {

// A seedable random stream (xoshiro256**). The game keeps two: one for
// everything the game draws, one for purely visual effects, so that
// effects never change what the game draws.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);

    // A whole number from lo (included) to hi (excluded); lo when hi <= lo.
    int Range(int lo, int hi);
    // A real number from a to b, both ends included (also when a > b).
    float Range(float a, float b);

    // The raw 64-bit draw the ranges are made from.
    std::uint64_t Next();

private:
    std::uint64_t s_[4];
};

}  // namespace krugl
