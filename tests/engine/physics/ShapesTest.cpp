/*
 * Runs swept-shape contact and raycasts against expected values held in tables. The contact test
 * builds its shapes directly, passes each pair with a motion to shapesTouch and compares the
 * answer, without needing a scene. The raycast tests go through real scene objects instead: the
 * fixture places four colliders before each test, and the rays are aimed so that distance, layer
 * mask, trigger flag or starting point decides what is hit. Changing a position or size in the
 * fixture therefore shifts the expected points further down.
 */
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldShape.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Turns the three unit axes by the yaw, so the box gets its orientation as world-space axes.
// `half` is the half extent: cube({}, 2) spans -2 to 2 on each axis.
WorldShape cube(const Vector3& c, float half, float yawDeg = 0.0f) {
  const Quaternion q = Quaternion::euler(0, yawDeg, 0);
  const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
  return WorldShape::box(c, axes, {half, half, half});
}
// A sphere is a capsule whose two end points coincide, so the sphere rows also exercise a
// zero-length capsule segment.
WorldShape ball(const Vector3& c, float r) { return WorldShape::capsule(c, c, r); }

// `motion` is the whole displacement of `moving` in one step, and `fixed` stays put. An empty
// motion makes the row a plain overlap test.
struct TouchCase {
  const char* label;
  WorldShape moving;
  Vector3 motion;
  WorldShape fixed;
  bool expected;
};

TEST(ShapesTest, TouchTable) {
  // Exact contact counts as touching: the sphere at x = 3 with radius 1 just reaches the face at x
  // = 2. A cube of half size 1 turned by 45 degrees reaches 1.414 along x, so at 2.5 its corner
  // stops at 1.086, clear of the face at 1, while at 2.3 it gets to 0.886. The "in one step" rows
  // start and end clear of the target, so testing the end positions alone would miss them.
  const TouchCase cases[] = {
      // Corners are round for a sphere: 1.13 from the corner is clear, 0.85 is not.
      {"sphere clear of a box corner", ball({2.8f, 2.8f, 0}, 1), {}, cube({}, 2), false},
      {"sphere on a box corner", ball({2.6f, 2.6f, 0}, 1), {}, cube({}, 2), true},
      {"sphere on a box face", ball({3.0f, 0, 0}, 1), {}, cube({}, 2), true},
      {"sphere sweeping past a corner, clear", ball({-10, 2.8f, 2.8f}, 1), {20, 0, 0}, cube({}, 2), false},
      {"sphere sweeping past a corner, touching", ball({2.6f, -10, 2.6f}, 1), {0, 20, 0}, cube({}, 2), true},
      {"sphere sweeping diagonally over a corner", ball({4, 0, 6}, 1), {0, 0, -12}, cube({}, 2), false},
      {"capsule lying across a box edge", WorldShape::capsule({-5, 2.5f, 0}, {5, 2.5f, 0}, 0.6f), {}, cube({}, 2),
       true},
      {"capsule through a box in one step", WorldShape::capsule({0, 0, -20}, {0, 2, -20}, 0.5f), {0, 0, 40},
       cube({}, 0.5f), true},
      {"capsules side by side", WorldShape::capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       {}, WorldShape::capsule({0.99f, 0, 0}, {0.99f, 2, 0}, 0.5f), true},
      {"capsules apart", WorldShape::capsule({0, 0, 0}, {0, 2, 0}, 0.5f),
       {}, WorldShape::capsule({1.1f, 0, 0}, {1.1f, 2, 0}, 0.5f), false},
      {"capsule crossing a capsule", WorldShape::capsule({-9, 0, 0}, {-9, 2, 0}, 0.5f), {18, 0, 0},
       WorldShape::capsule({0, 0, 0}, {0, 2, 0}, 0.2f), true},
      {"turned box clear of a box", cube({2.5f, 0, 0}, 1, 45), {}, cube({}, 1), false},
      {"turned box corner in a box", cube({2.3f, 0, 0}, 1, 45), {}, cube({}, 1), true},
      {"box through a box in one step", cube({0, 0, -30}, 0.5f), {0, 0, 60}, cube({}, 0.5f), true},
      {"box sliding past a box", cube({1.2f, 1.2f, -30}, 0.5f), {0, 0, 60}, cube({}, 0.5f, 0), false},
      {"box sweeping through a capsule", cube({0, 1, -30}, 0.5f), {0, 0, 60},
       WorldShape::capsule({0, 0, 0}, {0, 2, 0}, 0.5f), true},
      {"box sweeping past a capsule", cube({3, 1, -30}, 0.5f), {0, 0, 60},
       WorldShape::capsule({0, 0, 0}, {0, 2, 0}, 0.5f), false},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the label tells
  // which row failed.
  for (const TouchCase& c : cases) EXPECT_EQ(shapesTouch(c.moving, c.motion, c.fixed), c.expected) << c.label;
}

class RaycastTest : public rrtest::WorldTest {
 protected:
  // The base set-up runs first, before any object is created. Wall fills z 9 to 11 and FarWall z
  // 19 to 21 behind it, Ball lies on +x alone on layer 3, and Post on -x is the one trigger.
  void SetUp() override {
    WorldTest::SetUp();
    SceneObject& box = SceneObject::create("Wall");
    box.transform().setPosition({0, 0, 10});
    box.addComponent<BoxCollider>().setSize({4, 4, 2});  // front face at z = 9
    SceneObject& ball = SceneObject::create("Ball");
    ball.transform().setPosition({5, 0, 0});
    ball.addComponent<SphereCollider>().setRadius(1);
    ball.setLayer(3);
    SceneObject& post = SceneObject::create("Post");
    post.transform().setPosition({-5, 0, 0});
    auto& cap = post.addComponent<CapsuleCollider>();
    cap.setRadius(0.5f);
    // The height includes the round caps: 4 centred on y = 0 puts the top at y = 2, where the ray
    // from above is expected to land.
    cap.setHeight(4);
    cap.setTrigger(true);
    SceneObject& far = SceneObject::create("FarWall");
    far.transform().setPosition({0, 0, 20});
    far.addComponent<BoxCollider>().setSize({4, 4, 2});
  }
};

TEST_F(RaycastTest, HitsAndMisses) {
  // `point` and `normal` are compared when `hit` is set, so rows that expect a miss leave them
  // empty.
  struct Case {
    const char* label;
    Vector3 origin, direction;
    float maxDistance;
    uint32_t mask;
    bool hitTriggers;
    const char* hit;  // nullptr: no hit
    Vector3 point, normal;
  };
  // The ray starting at z = 10 begins inside Wall, which is not reported, so FarWall's face at z =
  // 19 is the answer. At y = 1 the ray meets the straight part of Post, which gives a purely
  // horizontal normal.
  const Case cases[] = {
      {"the nearer of two walls", {0, 0, 0}, {0, 0, 1}, 100, Physics::kAllLayers, true, "Wall", {0, 0, 9}, {0, 0, -1}},
      {"not far enough", {0, 0, 0}, {0, 0, 1}, 8.5f, Physics::kAllLayers, true, nullptr, {}, {}},
      {"a sphere, direction not unit", {0, 0, 0}, {3, 0, 0}, 100, Physics::kAllLayers, true, "Ball", {4, 0, 0},
       {-1, 0, 0}},
      {"the sphere's layer masked out", {0, 0, 0}, {1, 0, 0}, 100, ~(1u << 3), true, nullptr, {}, {}},
      {"a capsule side", {0, 1, 0}, {-1, 0, 0}, 100, Physics::kAllLayers, true, "Post", {-4.5f, 1, 0}, {1, 0, 0}},
      {"a capsule cap from above", {-5, 10, 0}, {0, -1, 0}, 100, Physics::kAllLayers, true, "Post", {-5, 2, 0},
       {0, 1, 0}},
      {"triggers left out", {0, 1, 0}, {-1, 0, 0}, 100, Physics::kAllLayers, false, nullptr, {}, {}},
      {"from inside a wall: the wall behind", {0, 0, 10}, {0, 0, 1}, 100, Physics::kAllLayers, true, "FarWall",
       {0, 0, 19}, {0, 0, -1}},
      {"a wall's side face", {10, 1, 10}, {-1, 0, 0}, 100, Physics::kAllLayers, true, "Wall", {2, 1, 10}, {1, 0, 0}},
      {"pointing away", {0, 0, 0}, {0, 0, -1}, 100, Physics::kAllLayers, true, nullptr, {}, {}},
      {"zero direction", {0, 0, 0}, {0, 0, 0}, 100, Physics::kAllLayers, true, nullptr, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit hit;
    const bool any = Physics::raycast(c.origin, c.direction, hit, c.maxDistance, c.mask, c.hitTriggers);
    // This has to stop the test on a mismatch, because the lines below dereference hit.collider.
    ASSERT_EQ(any, c.hit != nullptr);
    if (!any) continue;
    EXPECT_EQ(hit.collider->sceneObject().name(), c.hit);
    EXPECT_NEAR((hit.point - c.point).magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((hit.normal - c.normal).magnitude(), 0.0f, 1e-4f);
    // Distance is in world units whatever the length of the direction: {3, 0, 0} towards Ball must
    // give 4, not 4/3.
    EXPECT_NEAR(hit.distance, (c.point - c.origin).magnitude(), 1e-4f);
  }
}

TEST_F(RaycastTest, FollowsObjectsThatMoveAndScale) {
  SceneObject* wall = SceneObject::find("Wall");
  wall->transform().setPosition({0, 0, 5});
  // Depth 2 scaled by 3 is 6, so half of it reaches from the centre at z = 5 back to z = 2.
  wall->transform().setLocalScale({1, 1, 3});  // 6 deep: front face at z = 2
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.0f, 1e-4f);
  // With Wall inactive, the same ray must carry on to FarWall.
  wall->setActive(false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->sceneObject().name(), "FarWall") << "inactive objects are not hit";
  EXPECT_TRUE(wall->getComponent<Collider>()->raycast({0, 0, 0}, {0, 0, 1}, 100, hit))
      << "a collider can still be asked on its own";
}

}  // namespace
