/*
 * Checks that seeds repeat their sequence, that draws respect their bounds, and that the shared
 * generator does the same through its static functions.
 */
#include "engine/base/random.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(SeededRandomTest, OneSeedGivesOneSequence) {
  SeededRandom a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Next();
    EXPECT_EQ(x, b.Next());
    // Two seeds may agree on a single draw, so one difference in 100 is enough.
    differs |= x != c.Next();
  }
  EXPECT_TRUE(differs);
  // Pinned so that a change of algorithm, which would move every stored seed, is noticed.
  SeededRandom pinned(1);
  // The three pinned values are consecutive draws from one generator, so their order matters too.
  EXPECT_EQ(pinned.NextUInt32(), 1695105466u);
  EXPECT_EQ(pinned.Next(), 1423115009);
  EXPECT_EQ(pinned.Next(0, 100), 93);
}

TEST(SeededRandomTest, BoundedDrawsStayInRange) {
  SeededRandom r(7);
  for (int i = 0; i < 1000; ++i) {
    int v = r.Next(-3, 4);
    EXPECT_GE(v, -3);
    EXPECT_LT(v, 4);
    double d = r.NextDouble();
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
  EXPECT_EQ(r.Next(5, 5), 5);
  // A span of 1 at the lowest int leaves one possible result and checks that the bounds arithmetic
  // does not overflow.
  EXPECT_EQ(r.Next(INT32_MIN, INT32_MIN + 1), INT32_MIN);
  EXPECT_THROW(r.Next(2, 1), std::invalid_argument);
}

TEST(RandomTest, SharedGeneratorRanges) {
  Random::InitState(3);
  for (int i = 0; i < 1000; ++i) {
    float v = Random::Value();
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
    int n = Random::Range(0, 3);
    EXPECT_GE(n, 0);
    EXPECT_LT(n, 3);
    float f = Random::Range(2.0f, 4.0f);
    EXPECT_GE(f, 2.0f);
    EXPECT_LE(f, 4.0f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

}  // namespace
}  // namespace engine
