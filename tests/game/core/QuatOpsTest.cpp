/*
 * Checks the quaternion and transform helpers against values that can be worked out by hand. The
 * quaternion cases are pure arithmetic and need no world; the transform cases run on a fixture
 * that supplies live scene objects and a log to search. Within a transform case the calls build on
 * one another, so an expectation depends on the edits made before it and the order of the lines
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/QuatOps.h"
#include "game/core/TransformOps.h"
#include "tests/support/WorldTest.h"

namespace {

using engine::Quaternion;
using engine::Vector3;
using game::QuatOps;
using game::TransformOps;

// Sine and cosine of 45 degrees, the half angle of a quarter turn, so {0, kHalf, 0, kHalf} is 90
// degrees about y.
constexpr float kHalf = 0.70710678f;

// Norm is the squared length, so a unit rotation can be recognised without a square root.
bool unit(const Quaternion& q) { return std::fabs(QuatOps::Norm(q) - 1.0f) < 1e-5f; }

TEST(QuatOps, RotationsFromAForwardDirection) {
  struct Case {
    Vector3 forward;
    Quaternion want;
  };
  // Lengths 7 and 3 stand beside length 1 to show that the direction alone decides the result. The
  // last row is a half turn, where w is 0.
  const Case cases[] = {
      {{0, 0, 1}, {0, 0, 0, 1}},
      {{0, 0, 7}, {0, 0, 0, 1}},
      {{1, 0, 0}, {0, kHalf, 0, kHalf}},
      {{3, 0, 0}, {0, kHalf, 0, kHalf}},
      {{-1, 0, 0}, {0, -kHalf, 0, kHalf}},
      {{0, 0, -1}, {0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    const Quaternion q = QuatOps::QuatFromForwardVec(c.forward);
    // A quaternion and its negation describe the same rotation, so either sign is accepted.
    EXPECT_TRUE(QuatOps::AboutEqual(q, c.want) || QuatOps::AboutEqual(q, {-c.want.x, -c.want.y, -c.want.z, -c.want.w}))
        << c.forward.x << "," << c.forward.y << "," << c.forward.z << " -> " << q.x << " " << q.y << " " << q.z << " " << q.w;
    const Vector3 f = q * Vector3::forward();
    // With f of unit length the dot product is the input's length times the cosine between them.
    // Scaling 0.99 by the magnitude therefore asks for the same angle, about 8 degrees at most,
    // whatever the input length.
    EXPECT_TRUE(f.x * c.forward.x + f.y * c.forward.y + f.z * c.forward.z > 0.99f * c.forward.magnitude());
  }
  // The XZ form drops the height, so {1, 5, 0} turns like {1, 0, 0}.
  EXPECT_TRUE(QuatOps::AboutEqual(QuatOps::QuatFromForwardVecXZ({1, 5, 0}), QuatOps::QuatFromForwardVec({1, 0, 0})));
  // The forward is the first point minus the second: 5 - 4 gives +1 along x. Swapping the
  // arguments would turn the result round.
  EXPECT_TRUE(QuatOps::AboutEqual(QuatOps::LookAtQuat({5, 1, 1}, {4, 1, 1}), QuatOps::QuatFromForwardVec({1, 0, 0})));
}

TEST(QuatOps, DegenerateForwardsStillGiveUnitRotations) {
  EXPECT_EQ(QuatOps::QuatFromForwardVec(Vector3::zero()), Quaternion::identity());
  // Dropping y from {0, 3, 0} leaves no direction at all, the same case as the zero vector.
  EXPECT_EQ(QuatOps::QuatFromForwardVecXZ({0, 3, 0}), Quaternion::identity());
  // Straight up and down are parallel to the y axis, where a cross product with that axis
  // vanishes. The result must still have unit length and point the right way.
  for (const Vector3 f : {Vector3{0, 1, 0}, Vector3{0, -2, 0}}) {
    const Quaternion q = QuatOps::QuatFromForwardVec(f);
    EXPECT_TRUE(unit(q));
    const Vector3 z = q * Vector3::forward();
    EXPECT_NEAR(z.y, f.y > 0 ? 1.0f : -1.0f, 1e-5f);
  }
}

TEST(QuatOps, MatrixToQuatRoundTripsEveryBranch) {
  // The three half turns have w = 0 and each leaves a different diagonal element of the matrix
  // largest, while the identity has the largest possible trace. Together they reach the separate
  // cases of a matrix conversion.
  const Vector3 eulers[] = {{0, 0, 0}, {10, 20, 30}, {0, 180, 0}, {180, 0, 0}, {0, 0, 180}, {90, 45, 0}, {170, 10, 170}};
  for (const Vector3& e : eulers) {
    const Quaternion q = Quaternion::euler(e);
    const Quaternion back = QuatOps::MatrixToQuat(engine::Matrix4x4::rotate(q));
    EXPECT_TRUE(QuatOps::AboutEqual(back, q, 1e-4f) || QuatOps::AboutEqual(back, {-q.x, -q.y, -q.z, -q.w}, 1e-4f))
        << e.x << " " << e.y << " " << e.z;
  }
}

TEST(QuatOps, NormsAndNormalising) {
  Quaternion q{0, 3, 0, 4};
  // Norm is 9 + 16 = 25, Modulus its root 5, and InverseModulus 1 / 5.
  EXPECT_FLOAT_EQ(QuatOps::Norm(q), 25.0f);
  EXPECT_FLOAT_EQ(QuatOps::Modulus(q), 5.0f);
  EXPECT_FLOAT_EQ(QuatOps::InverseModulus(q), 0.2f);
  EXPECT_TRUE(QuatOps::AboutEqual(QuatOps::Normalize(q), {0, 0.6f, 0, 0.8f}));
  // Normalize changes its argument as well as returning the result; callers that need the old
  // value must copy it first.
  EXPECT_TRUE(QuatOps::AboutEqual(q, {0, 0.6f, 0, 0.8f}));
  Quaternion zero{0, 0, 0, 0};
  // A zero quaternion has no length to divide by and becomes the identity.
  EXPECT_EQ(QuatOps::Normalize(zero), Quaternion::identity());
  // A difference of 1e-5 in one component is already unequal, so the default tolerance is finer
  // than the 1e-4 passed in the round trip.
  EXPECT_FALSE(QuatOps::AboutEqual({0, 0, 0, 1}, {0, 0, 1e-5f, 1}));
}

class TransformOpsTest : public rrtest::WorldTest {};

TEST_F(TransformOpsTest, OneComponentChangesAndTheOthersStay) {
  auto& parent = engine::SceneObject::create("P");
  parent.transform().setPosition({10, 0, 0});
  auto& o = engine::SceneObject::create("O", &parent);
  auto& t = o.transform();
  TransformOps::SetLocalPosition(t, 1, 2, 3);
  TransformOps::SetLocalPositionY(t, 5);
  EXPECT_EQ(t.localPosition(), (Vector3{1, 5, 3}));
  TransformOps::SetPositionX(t, 0);
  // World x 0 under a parent at x = 10 is local x -10, which tells the world setter from the local
  // one.
  EXPECT_NEAR(t.localPosition().x, -10.0f, 1e-5f);
  TransformOps::AddPositionXZ(t, 1, 1);
  TransformOps::AddLocalPositionZ(t, 1);
  // x goes from 0 to 1. z is 3, plus 1 from the world call and 1 from the local one; the parent
  // sits at z = 0, so both count alike.
  EXPECT_NEAR(t.position().x, 1.0f, 1e-5f);
  EXPECT_NEAR(t.position().z, 5.0f, 1e-5f);
  TransformOps::SetLocalScale(t, 2);
  EXPECT_EQ(t.localScale(), (Vector3{2, 2, 2}));
  TransformOps::SetLocalEulerY(t, 90);
  // Setting x after y must keep the 90 degrees already there.
  TransformOps::SetLocalEulerX(t, 30);
  EXPECT_NEAR(t.localEulerAngles().y, 90.0f, 1e-3f);
  EXPECT_NEAR(t.localEulerAngles().x, 30.0f, 1e-3f);
}

TEST_F(TransformOpsTest, RotationsAboutAPivot) {
  auto& t = engine::SceneObject::create("O").transform();
  t.setLocalPosition({2, 0, 0});
  TransformOps::RotateAboutPoint(t, {1, 0, 0}, Quaternion::identity());
  EXPECT_EQ(t.localPosition(), (Vector3{2, 0, 0}));
  EXPECT_EQ(t.localRotation(), Quaternion::identity());
  TransformOps::RotateAboutPointXZ(t, {1, 0, 0}, 90);
  // The offset from the pivot is {1, 0, 0}; a quarter turn carries it onto the z axis, leaving x
  // at the pivot's 1. Taking the absolute z leaves the sense of the turn open.
  EXPECT_NEAR(t.localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(std::fabs(t.localPosition().z), 1.0f, 1e-5f);
}

TEST_F(TransformOpsTest, VelocityClampIsStrictAndLayersReachInactiveChildren) {
  // A speed equal to the limit passes unchanged, whereas {6, 8, 0} has speed 10 and is halved.
  EXPECT_EQ(TransformOps::ConstrainVelocity({3, 4, 0}, 5), (Vector3{3, 4, 0}));
  const Vector3 v = TransformOps::ConstrainVelocity({6, 8, 0}, 5);
  EXPECT_NEAR(v.x, 3.0f, 1e-5f);
  EXPECT_NEAR(v.y, 4.0f, 1e-5f);
  // Speed 0 is above a limit of -1, so the clamp would scale by a zero length; the result must
  // still be zero and not NaN.
  EXPECT_EQ(TransformOps::ConstrainVelocity({0, 0, 0}, -1), Vector3::zero());

  auto& moving = engine::SceneObject::create("Body");
  auto& body = moving.addComponent<engine::Rigidbody>();
  TransformOps::SetRigidBodyVelocity(moving.transform(), 6, 8, 0);
  TransformOps::ConstrainVelocity(moving.transform(), 5);
  // The clamp brings {6, 8, 0} down to {3, 4, 0} and the doubling restores it. Without the clamp x
  // would end at 12.
  TransformOps::ScaleVelocity(moving.transform(), 2);
  TransformOps::SetRigidBodyVelocityZ(moving.transform(), 1);
  EXPECT_NEAR(body.velocity().x, 6.0f, 1e-5f);
  EXPECT_NEAR(body.velocity().y, 8.0f, 1e-5f);
  EXPECT_FLOAT_EQ(body.velocity().z, 1.0f);
  auto& still = engine::SceneObject::create("NoBody");
  TransformOps::SetRigidBodyVelocityX(still.transform(), 1);
  EXPECT_TRUE(log.contains("NoBody has no physics body"));

  auto& root = engine::SceneObject::create("R");
  auto& child = engine::SceneObject::create("C", &root);
  auto& grandchild = engine::SceneObject::create("G", &child);
  // The grandchild hangs below an inactive child, so its layer shows that the walk does not stop
  // at inactive objects.
  child.setActive(false);
  TransformOps::SetLayerRecursively(root, 9);
  EXPECT_EQ(root.layer(), 9);
  EXPECT_EQ(grandchild.layer(), 9);
}

}  // namespace
