/*
 * Checks the seeded generator: repeatable streams, the range rules and a rough evenness of the
 * draws. Whole-number ranges leave out the upper bound, while real ones may return either end.
 * Seeds are fixed, so a failure repeats on the next run.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Random.h"

namespace krugl {
namespace {

TEST(Random, SameSeedGivesTheSameStream) {
    Random a(42), b(42), other(43);
    std::vector<std::uint64_t> first;
    for (int i = 0; i < 50; ++i) first.push_back(a.Next());
    int same = 0;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(b.Next(), first[i]);
        same += other.Next() == first[i];
    }
    EXPECT_EQ(same, 0);
    a.Seed(42);
    EXPECT_EQ(a.Next(), first[0]);
}

TEST(Random, WholeNumbersIncludeLoAndNeverHi) {
    const struct {
        int lo, hi;
    } cases[] = {{0, 3}, {-5, -2}, {7, 8}, {-1, 1}};
    Random random(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.lo, c.hi);
            ASSERT_GE(value, c.lo);
            ASSERT_LT(value, c.hi);
            seen.insert(value);
        }
        // For {-5, -2} the values are -5, -4 and -3, so three must turn up.
        EXPECT_EQ(int(seen.size()), c.hi - c.lo) << c.lo << ".." << c.hi;
    }
    // An empty or reversed whole-number range gives lo.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, -3), 5);
    // The width here is 2^32 - 1, which does not fit in an int.
    const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

TEST(Random, RealNumbersReachBothEnds) {
    const float lo = 1.0f;
    // The very next float after lo, so the range holds two values and both have to appear.
    const float hi = std::nextafter(1.0f, 2.0f);
    Random random(3);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(lo, hi));
    EXPECT_EQ(seen, (std::set<float>{lo, hi}));

    for (int i = 0; i < 1000; ++i) {
        const float value = random.Range(2.0f, -1.0f);
        ASSERT_GE(value, -1.0f);
        ASSERT_LE(value, 2.0f);
    }
    EXPECT_EQ(random.Range(0.5f, 0.5f), 0.5f);
}

// Chi-square over ten equal bins; the bound lies far in the tail (9 degrees
// of freedom), so only a real bias fails it.
double ChiSquare(const std::vector<int>& counts, int draws) {
    // With 100,000 draws over ten bins this is 10,000; a bin of 10,100 then adds 100 * 100 /
    // 10,000 = 1 to the sum.
    const double expected = double(draws) / double(counts.size());
    double sum = 0.0;
    for (int count : counts) sum += (count - expected) * (count - expected) / expected;
    return sum;
}

TEST(Random, DrawsAreRoughlyUniform) {
    constexpr int kDraws = 100'000;
    Random random(2026);
    std::vector<int> whole(10), real(10);
    for (int i = 0; i < kDraws; ++i) {
        ++whole[random.Range(0, 10)];
        // A real draw may be exactly 10, which would index past the last bin, so it is counted in
        // bin 9.
        ++real[std::min(9, int(random.Range(0.0f, 10.0f)))];
    }
    EXPECT_LT(ChiSquare(whole, kDraws), 40.0);
    EXPECT_LT(ChiSquare(real, kDraws), 40.0);
}

}  // namespace
}  // namespace krugl
