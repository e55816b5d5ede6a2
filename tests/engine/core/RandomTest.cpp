/*
 * Checks the random source through its static functions: integer and float ranges, reseeding and
 * picking from a vector. The generator is shared state, so each test sets a seed before it draws,
 * which makes its numbers repeatable.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Random.h"

namespace {
using engine::Random;

// Integers: lo <= k < hi, and lo when the range is empty. Every value of a small range comes up.
TEST(Random, IntegerRangesExcludeTheUpperBound) {
  struct Case {
    int lo, hi;
    std::set<int> values;
  } cases[] = {
      {0, 1, {0}}, {5, 5, {5}}, {5, 3, {5}}, {0, 3, {0, 1, 2}}, {-2, 2, {-2, -1, 0, 1}},
  };
  Random::setSeed(3);
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int i = 0; i < 1000; ++i) seen.insert(Random::range(c.lo, c.hi));
    EXPECT_EQ(seen, c.values) << c.lo << ".." << c.hi;
  }
  // The width of this range, 2^32 - 1, does not fit in an int, so a signed hi - lo would overflow
  // here.
  for (int i = 0; i < 1000; ++i) {
    int k = Random::range(INT32_MIN, INT32_MAX);
    EXPECT_LT(k, INT32_MAX);
  }
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random::setSeed(4);
  EXPECT_EQ(Random::range(2.0f, 2.0f), 2.0f);
  EXPECT_EQ(Random::range(1.0f, 0.0f), 1.0f);
  // Starting at the opposite ends lets the first draw replace both.
  float lo = 1, hi = 0;
  for (int i = 0; i < 5000; ++i) {
    float v = Random::range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, 0.01f);
  EXPECT_GT(hi, 0.99f);
}

TEST(Random, ASeedReproducesTheSequence) {
  auto draw = [](uint64_t seed) {
    Random::setSeed(seed);
    std::vector<int> v;
    for (int i = 0; i < 20; ++i) v.push_back(Random::range(0, 1000));
    return v;
  };
  const std::vector<int> first = draw(42);
  EXPECT_EQ(draw(42), first);
  EXPECT_NE(draw(43), first);
  // draw(43) ran last, and its twenty draws leave the reported seed unchanged.
  EXPECT_EQ(Random::seed(), 43u);
  EXPECT_EQ(Random::pick(std::vector<int>{}), nullptr);
  std::vector<int> one{9};
  EXPECT_EQ(*Random::pick(one), 9);
}

}  // namespace
