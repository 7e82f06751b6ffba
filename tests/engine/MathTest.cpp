/*
 * Checks that RoundToEven sends halves to the even neighbour, clamps floats beyond the int range
 * to its nearest end and turns NaN into 0.
 */
#include <cmath>
#include <utility>

#include <gtest/gtest.h>

#include "engine/Math.h"

namespace krugl {
namespace {

TEST(RoundToEven, HalvesGoToTheEvenNeighbourAndOutOfRangeValuesSaturate) {
    const std::pair<float, int> cases[] = {
        {0.5f, 0},          {1.5f, 2},         {2.5f, 2},         {-2.5f, -2},      {7.4999f, 7},
        {1e10f, 2147483647}, {-1e10f, -2147483647 - 1}, {INFINITY, 2147483647}, {NAN, 0},
    };
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToEven(value), rounded) << value;
}

}  // namespace
}  // namespace krugl
