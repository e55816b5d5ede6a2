/*
 * Pins down the numeric and text helpers with small inputs whose results can be worked out by
 * hand. Much of it concerns degenerate input: zero directions, parallel lines, short lists,
 * indices out of range and a zero line width. The shuffle test runs over many seeds because it
 * checks properties that must hold for each outcome.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/Array2DFloat.h"
#include "game/core/ChooseTable.h"
#include "game/core/Integration.h"
#include "game/core/MathOps.h"
#include "game/core/MatrixOps.h"
#include "game/core/StringOps.h"

namespace {

using engine::Vector3;
using game::MathOps;

TEST(MathOps, ToleranceIsStrict) {
  EXPECT_FALSE(MathOps::AboutEqual(0.0f, 1e-5f));
  EXPECT_TRUE(MathOps::AboutEqual(0.0f, 0.9e-5f));
  EXPECT_TRUE(MathOps::AboutEqual(1.0, 1.000000001));
  // As floats, 1.2 minus 1.0 comes out slightly above 0.2, so this pair lies just outside the
  // tolerance.
  EXPECT_FALSE(MathOps::AboutEqual(1.0f, 1.2f, 0.2f));
  EXPECT_TRUE(MathOps::AboutEqual(Vector3{1, 2, 3}, Vector3{1, 2, 3.000001f}));
  EXPECT_FALSE(MathOps::AboutEqual(Vector3{1, 2, 3}, Vector3{1, 2.1f, 3}));
}

TEST(MathOps, ClampsKeepTheirEdges) {
  struct Case {
    int val, lo, hi, want;
  };
  for (const Case c : {Case{5, 0, 5, 5}, Case{-1, 0, 5, 0}, Case{7, 0, 5, 5}, Case{3, 0, 5, 3}}) {
    EXPECT_EQ(MathOps::Clamp(c.val, c.lo, c.hi), c.want);
    EXPECT_FLOAT_EQ(MathOps::Clamp(float(c.val), float(c.lo), float(c.hi)), float(c.want));
  }
}

TEST(MathOps, EaseIsFlatInTheMiddle) {
  struct Case {
    float t, want;
  };
  // The wanted values fit 0.5 + 4(t - 0.5)^3: at 0.25 that is 0.5 - 0.0625 = 0.4375.
  for (const Case c : {Case{0, 0}, Case{0.5f, 0.5f}, Case{1, 1}, Case{0.25f, 0.4375f}, Case{0.75f, 0.5625f}})
    EXPECT_FLOAT_EQ(MathOps::EaseInEaseOut(c.t), c.want) << c.t;
  EXPECT_EQ(MathOps::EaseInEaseOut(Vector3{2, 4, 0}, Vector3{1, 1, 1}), (Vector3{1, 1, 1})) << "a zero axis: unchanged";
  // The first vector is the full span and the second the current value, eased per axis. For y, 1
  // of 4 is t = 0.25, giving 4 * 0.4375 = 1.75; for z, 2 of 8 is the same t.
  const Vector3 e = MathOps::EaseInEaseOut(Vector3{2, 4, 8}, Vector3{1, 1, 2});
  EXPECT_FLOAT_EQ(e.x, 1.0f);
  EXPECT_FLOAT_EQ(e.y, 4.0f * 0.4375f);
  EXPECT_FLOAT_EQ(e.z, 8.0f * 0.4375f);
}

TEST(MathOps, PointToLine) {
  float t = 0;
  Vector3 diff;
  // t counts in lengths of the direction vector: 3 * 2 / (2 * 2) = 1.5, so the foot is (3, 0, 0)
  // and the squared distance 4 * 4 = 16. diff runs from the line's start to the point, not from
  // the foot.
  EXPECT_FLOAT_EQ(MathOps::SquaredDistancePointLine({3, 4, 0}, {0, 0, 0}, {2, 0, 0}, t, diff), 16.0f);
  EXPECT_FLOAT_EQ(t, 1.5f);
  EXPECT_EQ(diff, (Vector3{3, 4, 0}));
  EXPECT_EQ(MathOps::NearestPointPointLine({3, 4, 0}, {0, 0, 0}, {2, 0, 0}), (Vector3{3, 0, 0}));
  // A zero direction stands for its start point: no NaN.
  EXPECT_FLOAT_EQ(MathOps::SquaredDistancePointLine({3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 25.0f);
}

TEST(MathOps, LineToLine) {
  float s = 0, t = 0;
  // The lines pass each other 2 apart in y. The second starts at z = 5, so it reaches its nearest
  // point at t = -5.
  EXPECT_FLOAT_EQ(MathOps::SquaredDistanceLineLine({0, 0, 0}, {1, 0, 0}, {0, 2, 5}, {0, 0, 1}, s, t), 4.0f);
  EXPECT_FLOAT_EQ(s, 0.0f);
  EXPECT_FLOAT_EQ(t, -5.0f);
  // These lines do not meet either; the result is the nearest point on the first line. Parallel
  // lines, as in the next call, give zero.
  EXPECT_EQ(MathOps::IntersectPointLineLine({-3, 0, 0}, {1, 0, 0}, {0, 2, 5}, {0, 0, 1}), (Vector3{0, 0, 0}));
  EXPECT_EQ(MathOps::IntersectPointLineLine({1, 1, 0}, {1, 0, 0}, {0, 3, 0}, {2, 0, 0}), Vector3::zero());
  EXPECT_FLOAT_EQ(MathOps::SquaredDistanceLineLine({1, 1, 0}, {1, 0, 0}, {0, 3, 0}, {2, 0, 0}, s, t), 4.0f);
  // Parallel lines have no single nearest pair, so t is held at 0.
  EXPECT_FLOAT_EQ(t, 0.0f);
  EXPECT_FLOAT_EQ(MathOps::SquaredDistanceLineLine({0, 1, 0}, {0, 0, 0}, {0, 3, 0}, {0, 0, 0}), 4.0f);
}

TEST(MathOps, ShuffleIsASingleCycle) {
  // A single cycle moves every element, so three elements have just two possible outcomes and two
  // elements are always swapped.
  std::map<std::vector<int>, int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::setSeed(seed);
    std::vector<int> a{0, 1, 2};
    MathOps::Shuffle(a);
    ++seen[a];
    std::vector<int> two{0, 1};
    MathOps::Shuffle(two);
    EXPECT_EQ(two, (std::vector<int>{1, 0}));
    std::vector<int> kept{0, 1};
    MathOps::ShuffleLastCantBeFirst(kept);
    // Swapping the pair would put the last element first, so the order has to stay.
    EXPECT_EQ(kept, (std::vector<int>{0, 1}));
    std::vector<int> five{0, 1, 2, 3, 4};
    MathOps::ShuffleLastCantBeFirst(five);
    EXPECT_NE(five[0], 4);
    std::vector<int> five2{0, 1, 2, 3, 4};
    MathOps::ShuffleSecondToLastCantBeFirst(five2);
    EXPECT_NE(five2[0], 3);
    std::vector<int> low{9, 1, 2, 3};
    // Shuffling from index 1 leaves index 0 untouched.
    MathOps::Shuffle(low, 1);
    EXPECT_EQ(low[0], 9);
  }
  EXPECT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen.count({1, 2, 0}));
  EXPECT_TRUE(seen.count({2, 0, 1}));
}

TEST(MathOps, ShufflesOfTooFewElementsOrAHighLowChangeNothing) {
  std::vector<int> one{7};
  MathOps::ShuffleLastCantBeFirst(one);
  MathOps::ShuffleSecondToLastCantBeFirst(one);
  MathOps::Shuffle(one);
  EXPECT_EQ(one, (std::vector<int>{7}));
  std::vector<int> none;
  MathOps::ShuffleLastCantBeFirst(none);
  std::vector<int> a{0, 1, 2};
  // Starting at the last index leaves one element to shuffle, so nothing moves.
  MathOps::Shuffle(a, 2);
  EXPECT_EQ(a, (std::vector<int>{0, 1, 2}));
  MathOps::Shuffle(a, -3);  // a negative start counts from 0
  EXPECT_NE(a, (std::vector<int>{0, 1, 2}));
}

TEST(MathOps, RombergIsExactForLowPolynomials) {
  int calls = 0;
  const float r = game::Integration::RombergIntegral(0.0f, 2.0f, [&](float x) {
    ++calls;
    return x * x * x + 2.0f * x;
  });
  EXPECT_NEAR(r, 4.0f + 4.0f, 1e-4f);
  // 17 samples are the ends of 16 equal intervals, that is 2^4 + 1, so no point is evaluated
  // twice.
  EXPECT_EQ(calls, 17);
  EXPECT_NEAR(game::Integration::RombergIntegral(0.0f, 3.14159265f, [](float x) { return std::sin(x); }), 2.0f, 1e-5f);
}

TEST(MathOps, ChooseTableIsBuiltOnceAsPascalsTriangle) {
  engine::LogCapture log;
  // The table and its flag are static, so the flag is lowered first to make the build run whatever
  // ran before.
  game::ChooseTable::m_IsInited = false;
  game::ChooseTable::CreateChooseTable(1, 0);
  EXPECT_FALSE(game::ChooseTable::m_IsInited);
  EXPECT_TRUE(log.contains("at least 2 control points"));
  game::ChooseTable::CreateChooseTable(10, 12);  // the degree is kept below the size
  ASSERT_TRUE(game::ChooseTable::m_IsInited);
  const auto& t = game::ChooseTable::m_aafChoose;
  EXPECT_FLOAT_EQ(t[9][4], 126.0f);
  EXPECT_FLOAT_EQ(t[4][2], 6.0f);
  EXPECT_FLOAT_EQ(t[2][3], 0.0f);
  // Once built, the table ignores later requests, so it keeps its 10 rows.
  game::ChooseTable::CreateChooseTable(3, 2);
  EXPECT_EQ(game::ChooseTable::m_aafChoose.size(), 10u);
}

TEST(MathOps, TablesCheckTheirIndices) {
  engine::LogCapture log;
  game::Array2DFloat a;
  a.Create(2, 3);
  EXPECT_EQ(a.Length(), 6);
  a.Set(1, 2, 4.5f);
  EXPECT_FLOAT_EQ(a.Get(1, 2), 4.5f);
  // Storage runs row by row: row 1, column 2 of three columns is 1 * 3 + 2 = 5.
  EXPECT_FLOAT_EQ(a.m_Array[5], 4.5f);
  a.Set(2, 0, 1.0f);
  EXPECT_FLOAT_EQ(a.Get(0, 3), 0.0f);
  EXPECT_FLOAT_EQ(a.Get(-1, 0), 0.0f);
  // One bad Set and two bad Gets log an error each, and the Gets return 0.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 3u);
  game::Array2DFloat b;
  b.Clone(a);
  EXPECT_FLOAT_EQ(b.Get(1, 2), 4.5f);
  EXPECT_EQ(b.m_ColumnCount, 3);
  // The fourth diagonal element counts too: 2 + 3 + 4 + 1 = 10.
  EXPECT_FLOAT_EQ(game::MatrixOps::Trace(engine::Matrix4x4::scale({2, 3, 4})), 10.0f);
}

TEST(MathOps, LineFeeds) {
  int index = 0;
  EXPECT_EQ(game::StringOps::CalcLineFeedCount("a\nb\n", index), 2);
  // The index is passed by reference and ends just past the last line feed.
  EXPECT_EQ(index, 4);
  // The short tail also gets a line feed, while an empty text gets none.
  EXPECT_EQ(game::StringOps::InsertLineFeeds("abcde", 2), "ab\ncd\ne\n");
  EXPECT_EQ(game::StringOps::InsertLineFeeds("", 2), "");
  engine::LogCapture log;
  EXPECT_EQ(game::StringOps::InsertLineFeeds("abc", 0), "abc");
  EXPECT_TRUE(log.contains("at least 1"));
}

}  // namespace
