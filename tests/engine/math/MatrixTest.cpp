/*
 * Checks matrices, scalar helpers, colours and rectangles against values worked out by hand. The
 * matrix tests fix the conventions that other code relies on: row-then-column indexing,
 * translation in the last column, and projections that look along +z. The rest concentrates on
 * limits, such as the exact tolerance, half turns, clamping and touching edges.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "tests/support/MathExpect.h"

namespace {
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

using rrtest::expectNear;

// TRS of (1,2,3), 90 degrees about y, scale (2,1,1): columns R*S*axis, then the translation.
TEST(Matrix, TRSIsIndexedRowThenColumn) {
  // The first column is the x axis stretched to (2,0,0) and turned to (0,0,-2), so the -2 stands
  // in row 2, column 0. Swapped indices would find it in row 0, column 2.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::euler(0, 90, 0), {2, 1, 1});
  const float expected[4][4] = {{0, 0, 1, 1}, {0, 1, 0, 2}, {-2, 0, 0, 3}, {0, 0, 0, 1}};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(m(r, c), expected[r][c], 1e-6f) << r << "," << c;
  expectNear(m.multiplyPoint3x4({1, 0, 0}), {1, 2, 1});
  // Unlike a point, a vector ignores the translation.
  expectNear(m.multiplyVector({1, 0, 0}), {0, 0, -2});
  expectNear(m.getPosition(), {1, 2, 3});

  Matrix4x4 id = m.inverse() * m;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
  Matrix4x4 t;
  t(1, 3) = 7;
  expectNear(t.multiplyPoint({0, 0, 0}), {0, 7, 0});
  EXPECT_EQ(t.transpose()(3, 1), 7.0f);
}

// Left-handed projections to GL clip space: +z is in front, near maps to -1, far to +1.
TEST(Matrix, ProjectionsAreLeftHanded) {
  // With a 90 degree view the half height at distance 1 is tan(45) = 1, so the point (1,0,1) lies
  // on the right edge of the near plane.
  Matrix4x4 p = Matrix4x4::perspective(90, 1, 1, 10);
  struct Case {
    Vector3 in, ndc;
  } persp[] = {{{0, 0, 1}, {0, 0, -1}}, {{0, 0, 10}, {0, 0, 1}}, {{1, 0, 1}, {1, 0, -1}}};
  for (const Case& c : persp) expectNear(p.multiplyPoint(c.in), c.ndc);
  EXPECT_GT((p * engine::Vector4{0, 0, 5, 1}).w, 0.0f) << "a point in front has a positive w";

  Matrix4x4 o = Matrix4x4::ortho(-1, 1, -2, 2, 0, 10);
  expectNear(o.multiplyPoint({0, 0, 0}), {0, 0, -1});
  expectNear(o.multiplyPoint({1, 2, 10}), {1, 1, 1});
  // Y runs from -2 to 2, so -1 maps to -0.5, and depth 5 lies halfway between 0 and 10.
  expectNear(o.multiplyPoint({-1, -1, 5}), {-1, -0.5f, 0});

  // Degenerate settings give the identity rather than infinities.
  for (const Matrix4x4& bad : {Matrix4x4::perspective(60, 0, 1, 10), Matrix4x4::perspective(60, 1, 10, 1),
                               Matrix4x4::ortho(1, 1, 0, 1, 0, 1)})
    expectNear(bad.multiplyPoint({1, 2, 3}), {1, 2, 3});

  // The eye is 5 behind the origin and looks at it, so in view space the origin lies 5 in front,
  // on +z.
  Matrix4x4 view = Matrix4x4::lookAt({0, 0, -5}, {0, 0, 0}, {0, 1, 0});
  expectNear(view.multiplyPoint({0, 0, 0}), {0, 0, 5});
  // Looking straight down makes the up hint parallel to the view direction, and the view must
  // still come out usable.
  expectNear(Matrix4x4::lookAt({0, 5, 0}, {0, 0, 0}, {0, 1, 0}).multiplyPoint({0, 0, 0}), {0, 0, 5});
}

TEST(Mathf, StrictToleranceAndNormalising) {
  using engine::Mathf::approximately;
  EXPECT_TRUE(approximately(0.0f, 0.9e-5f));
  // The comparison is strict: a difference equal to the tolerance already counts as different.
  EXPECT_FALSE(approximately(0.0f, 1e-5f));
  EXPECT_FALSE(approximately(0.0f, 2e-5f));
  EXPECT_EQ((Vector3{0, 0.5e-5f, 0}).normalized(), Vector3::zero());
  expectNear((Vector3{0, 2e-5f, 0}).normalized(), {0, 1, 0});
  EXPECT_EQ((engine::Vector2{0.5e-5f, 0}).normalized(), engine::Vector2::zero());

  // The shorter turn is returned with its sign, and a half turn comes out as +180 from either
  // side: 540 - 0 is 180 after a full turn is taken off.
  struct AngleCase {
    float a, b, delta;
  } angles[] = {{350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {0, 540, 180}, {-90, 90, 180}};
  for (const AngleCase& c : angles) EXPECT_NEAR(engine::Mathf::deltaAngle(c.a, c.b), c.delta, 1e-4f) << c.a << "->" << c.b;
  // A full negative turn must give 0 and not 360, which lies outside the range.
  EXPECT_EQ(engine::Mathf::wrapAngle360(-360.0f), 0.0f);
  EXPECT_NEAR(engine::Mathf::wrapAngle360(-30.0f), 330.0f, 1e-4f);
  // Both ends are equal, so dividing by their distance has to be avoided.
  EXPECT_EQ(engine::Mathf::inverseLerp(2, 2, 5), 0.0f);
}

TEST(SmallTypes, ColorAndRect) {
  EXPECT_EQ(engine::Color(1, 0, 0, 1).toRGBA8(), 0xFF0000FFu);
  // Blue 2 clamps to 255 and fills bits 16 to 23, while alpha -1 clamps to 0 in the top byte; red
  // takes the lowest byte.
  EXPECT_EQ(engine::Color(0, 0, 2, -1).toRGBA8(), 0x00FF0000u) << "channels clamp";
  EXPECT_EQ(engine::Color::fromBytes(255, 0, 0).r, 1.0f);
  engine::Rect r{0, 0, 10, 5};
  EXPECT_TRUE(r.contains({0, 0}));
  EXPECT_FALSE(r.contains({10, 0})) << "the maximum edges are outside";
  EXPECT_TRUE(r.overlaps({9, 4, 5, 5}));
  // The second rectangle starts at x = 10, where the first one ends, and sharing an edge is not
  // overlapping.
  EXPECT_FALSE(r.overlaps({10, 0, 5, 5}));
}

}  // namespace
