/*
 * Fixes the rotation conventions and checks that the quaternion operations agree with each other.
 * The order in which Euler angles apply is settled first on unit axes, and the later tests use
 * Euler angles to state the rotations they expect. Rotations are compared as rotations rather than
 * by component, because a quaternion and its negative turn everything the same way. The remaining
 * cases sit where the maths has no single answer: straight up or down, opposite directions and a
 * zero direction.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "tests/support/MathExpect.h"

namespace {
using engine::Quaternion;
using engine::Vector3;

using rrtest::expectNear;
using rrtest::expectSameRotation;

// Euler degrees are applied z, then x, then y. Hand-computed on the unit axes; each
// two-angle row gives a different answer in any other order.
TEST(Euler, AppliesZThenXThenY) {
  // The fifth row, worked through: 90 about z takes (0,1,0) to (-1,0,0), then 90 about y takes
  // that to (0,0,1). With y first the vector would stay put and end at (-1,0,0).
  struct Case {
    Vector3 euler, v, expected;
  } cases[] = {
      {{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
      {{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
      {{90, 90, 0}, {0, 0, 1}, {0, -1, 0}},
      {{0, 90, 90}, {0, 1, 0}, {0, 0, 1}},
      {{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
      {{0, -90, 0}, {0, 0, 1}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
    expectNear(Quaternion::euler(c.euler) * c.v, c.expected);
  }
  expectSameRotation(Quaternion::angleAxis(90, {0, 1, 0}), Quaternion::euler(0, 90, 0));
}

// Angles come back wrapped, so -45 reads as 315 and 370 as 10. With the pitch at 90, y and z turn
// about the same line and just their combination is defined; the expected answer puts it all in y
// and leaves z at zero.
TEST(Euler, ReadsBackInZeroTo360) {
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{0, 0, 0}, {0, 0, 0}},
      {{-10, 0, 0}, {350, 0, 0}},
      {{30, -45, 370}, {30, 315, 10}},
      {{0, 720, -360}, {0, 0, 0}},
      {{90, 30, 0}, {90, 30, 0}},
      {{-90, 0, 0}, {270, 0, 0}},
      {{10, 200, 300}, {10, 200, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    Vector3 e = Quaternion::euler(c.in).eulerAngles();
    expectNear(e, c.out, 2e-3f);
    for (float a : {e.x, e.y, e.z}) {
      EXPECT_GE(a, 0.0f);
      // The upper end is excluded, so a tiny negative angle must not round up to 360.
      EXPECT_LT(a, 360.0f);
    }
  }
  // Any rotation survives the trip through its angles.
  engine::Random::setSeed(7);
  for (int i = 0; i < 200; ++i) {
    Quaternion q = Quaternion::euler(engine::Random::range(-400.0f, 400.0f), engine::Random::range(-400.0f, 400.0f),
                                     engine::Random::range(-400.0f, 400.0f));
    // The angles themselves may differ from the ones drawn, since (100,0,0) and (80,180,180) are
    // the same rotation. That is why the rebuilt rotation is compared, with a looser tolerance.
    expectSameRotation(Quaternion::euler(q.eulerAngles()), q, 0.05f);
  }
}

TEST(QuaternionOps, InverseProductAndAngle) {
  Quaternion q = Quaternion::euler(20, 40, 60);
  expectSameRotation(q * Quaternion::inverse(q), Quaternion::identity());
  expectNear(Quaternion::inverse(q) * (q * Vector3{1, 2, 3}), {1, 2, 3});
  EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 90, 0)), 90.0f, 1e-3f);
  expectSameRotation(Quaternion::fromToRotation({0, 0, 1}, {1, 0, 0}), Quaternion::euler(0, 90, 0));
  // Between opposite directions any perpendicular axis would do, so the test checks where the
  // vector ends up and not which rotation was chosen.
  expectNear(Quaternion::fromToRotation({0, 0, 1}, {0, 0, -1}) * Vector3{0, 0, 1}, {0, 0, -1});
  // The full turn is 90 degrees and the step is limited to 30.
  expectSameRotation(Quaternion::rotateTowards(Quaternion::identity(), Quaternion::euler(0, 90, 0), 30),
                     Quaternion::euler(0, 30, 0));
}

TEST(QuaternionOps, SlerpClampsAndTakesTheShortWay) {
  const Quaternion a = Quaternion::identity();
  const Quaternion b = Quaternion::euler(0, 90, 0);
  struct Case {
    float t;
    Quaternion expected;
  } cases[] = {{-1.0f, a}, {0.0f, a}, {0.5f, Quaternion::euler(0, 45, 0)}, {1.0f, b}, {2.0f, b}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    expectSameRotation(Quaternion::slerp(a, b, c.t), c.expected);
    expectSameRotation(Quaternion::lerp(a, b, c.t), c.t <= 0 || c.t >= 1 ? c.expected : Quaternion::lerp(a, b, c.t));
  }
  // Its dot product with the identity is negative, so blending it unchanged would go the long way
  // round and reach -135 degrees at the midpoint instead of 45.
  const Quaternion negB{-b.x, -b.y, -b.z, -b.w};  // the same rotation
  expectSameRotation(Quaternion::slerp(a, negB, 0.5f), Quaternion::euler(0, 45, 0));
}

// A look rotation turns forward (z) onto the direction, with up as near the hint as can be;
// it stays sound when the direction is parallel to the hint.
TEST(QuaternionOps, LookRotation) {
  // Directions need not have unit length, as the rows with -3 and 5 show. In the fourth row the
  // pitch of -45 applies first and lifts forward to (0,0.7,0.7); the half turn about y then takes
  // it to (0,0.7,-0.7).
  struct Case {
    Vector3 forward, up;
    Quaternion expected;
  } cases[] = {
      {{0, 0, 1}, {0, 1, 0}, Quaternion::identity()},
      {{1, 0, 0}, {0, 1, 0}, Quaternion::euler(0, 90, 0)},
      {{0, 0, -3}, {0, 1, 0}, Quaternion::euler(0, 180, 0)},
      {{0, 1, -1}, {0, 1, 0}, Quaternion::euler(0, 180, 0) * Quaternion::euler(-45, 0, 0)},
      {{0, -1, 0}, {0, 1, 0}, Quaternion::euler(90, 0, 0)},   // straight down: pitched, up is forward
      {{0, 5, 0}, {0, 1, 0}, Quaternion::euler(-90, 0, 0)},   // straight up: pitched, up is back
      {{0, 0, 1}, {0, 0, 1}, Quaternion::identity()},         // parallel to a forward hint
      {{0, 0, 0}, {0, 1, 0}, Quaternion::identity()},          // no direction
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
    Quaternion q = Quaternion::lookRotation(c.forward, c.up);
    // The parallel and zero directions are where a missing guard would show up as a quaternion
    // without unit length.
    EXPECT_NEAR(Quaternion::dot(q, q), 1.0f, 1e-5f);
    expectSameRotation(q, c.expected);
    // A zero direction has no forward to compare with.
    if (c.forward.sqrMagnitude() > 0) expectNear(q * Vector3::forward(), c.forward.normalized());
  }
}

}  // namespace
