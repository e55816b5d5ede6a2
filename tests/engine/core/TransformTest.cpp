/*
 * Pins down how a transform converts between local and world placement, how it behaves when its
 * parent changes, and how children are ordered and found by name. The tests share a fixture that
 * rebuilds the same turned and stretched parent with one child, so the expected numbers can be
 * worked out by hand from that single placement. The placement tests write one side, local or
 * world, and read the other back; the hierarchy tests change a link, an order or a scale and check
 * what stays put.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "tests/support/WorldTest.h"
#include "tests/support/MathExpect.h"

namespace {
using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

using rrtest::expectNear;
using rrtest::expectSameRotation;

class Transforms : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // P at (1,2,3), turned 90 degrees about y, stretched twice along its own x.
    parent = &SceneObject::create("P").transform();
    parent->setLocalPosition({1, 2, 3});
    parent->setLocalEulerAngles({0, 90, 0});
    parent->setLocalScale({2, 1, 1});
    // The child gets no placement of its own, so it starts exactly on P and inherits its turn and
    // stretch.
    child = &SceneObject::create("C", &parent->sceneObject()).transform();
  }
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

// Hand-computed: world = P.pos + Ry(90) * (scale (2,1,1) * local); Ry(90) takes (x,y,z) to (z,y,-x).
TEST_F(Transforms, WorldPlacementFollowsTheParentsNonUniformScale) {
  // The third row, worked through: local (1,1,0) scales to (2,1,0), turns to (0,1,-2) and lands at
  // (1,3,1) once (1,2,3) is added.
  struct Case {
    Vector3 local, world;
  } cases[] = {
      {{1, 0, 0}, {1, 2, 1}},
      {{0, 0, 1}, {2, 2, 3}},
      {{1, 1, 0}, {1, 3, 1}},
      {{0, 0, 0}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    child->setLocalPosition(c.local);
    expectNear(child->position(), c.world);
    // Writing the world position has to run the same steps backwards: subtract P's position, turn
    // back, then divide by the stretch.
    child->setPosition(c.world);
    expectNear(child->localPosition(), c.local);
    expectNear(parent->inverseTransformPoint(parent->transformPoint(c.local)), c.local);
  }
  child->setLocalEulerAngles({0, 90, 0});
  expectSameRotation(child->rotation(), Quaternion::euler(0, 180, 0));
  expectNear(child->forward(), {0, 0, -1});
  // To stand unturned in the world the child must cancel P's 90 degrees, and -90 is the same turn
  // as 270.
  child->setRotation(Quaternion::identity());
  expectSameRotation(child->localRotation(), Quaternion::euler(0, 270, 0));
}

// The world scale along the object's own axes: a child turned 90 degrees inside the
// stretched parent is stretched along its own z, not its x.
TEST_F(Transforms, LossyScaleFollowsTheChildsOwnAxes) {
  expectNear(child->lossyScale(), {2, 1, 1});
  child->setLocalEulerAngles({0, 90, 0});
  child->setLocalScale({1, 3, 1});
  // The child's z axis now lies along P's x and picks up the 2, its x lies along P's z and keeps
  // 1, and y shows its own 3.
  expectNear(child->lossyScale(), {1, 3, 2});
}

// When the world placement stays, the local scale must cancel P's stretch on whichever own axis
// lies along P's x. An unturned object has its z there, so z becomes 0.5; one turned like P has
// its x there. The last row keeps the local numbers, so the object jumps in the world.
TEST_F(Transforms, ReparentingKeepsTheWorldOrTheLocalPlacement) {
  struct Case {
    bool worldStays;
    Vector3 rootEuler;
    Vector3 localPos, localScale;
  } cases[] = {
      {true, {0, 0, 0}, {1, 1, 0}, {1, 1, 0.5f}},
      {true, {0, 90, 0}, {1, 1, 0}, {0.5f, 1, 1}},
      {false, {0, 0, 0}, {1, 3, 1}, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    Transform& t = SceneObject::create("Loose").transform();
    t.setPosition({1, 3, 1});
    t.setEulerAngles(c.rootEuler);
    const Quaternion worldRot = t.rotation();
    t.setParent(parent, c.worldStays);
    EXPECT_EQ(t.parent(), parent);
    expectNear(t.localPosition(), c.localPos);
    expectNear(t.localScale(), c.localScale);
    if (c.worldStays) {
      expectNear(t.position(), {1, 3, 1});
      expectSameRotation(t.rotation(), worldRot);
      // Each own axis still has its length of one in the world.
      expectNear(t.transformVector({1, 0, 0}), t.right());
      expectNear(t.transformVector({0, 0, 1}), t.forward());
    }
    t.setParent(nullptr, true);
    EXPECT_EQ(t.parent(), nullptr);
    // In the last row the object stood at (2,5,1) under P, and detaching keeps that place, so the
    // starting position is expected just for the rows that kept the world.
    if (c.worldStays) {
      expectNear(t.position(), {1, 3, 1});
      expectNear(t.localScale(), {1, 1, 1});
    }
  }
}

// A parent scaled to zero (a widget about to grow) flattens its children but never makes
// their placement infinite.
TEST_F(Transforms, AParentScaledToZeroKeepsPlacementsFinite) {
  parent->setLocalScale({0, 0, 0});
  Transform& t = SceneObject::create("Loose").transform();
  t.setPosition({5, 5, 5});
  // Keeping the world placement means dividing by the parent's scale, which is zero here.
  t.setParent(parent, true);
  for (float v : {t.localPosition().x, t.localPosition().y, t.localPosition().z}) EXPECT_TRUE(std::isfinite(v));
  expectNear(t.localScale(), {1, 1, 1});
  // Any finite local offset times zero vanishes, which leaves P's own position.
  expectNear(t.position(), {1, 2, 3});
  child->setPosition({9, 9, 9});
  expectNear(child->localPosition(), {0, 0, 0});
  parent->setLocalScale({1, 1, 1});
  // The local scale of one survived the flattening, so restoring the parent restores the object.
  expectNear(t.lossyScale(), {1, 1, 1});
}

TEST_F(Transforms, ParentingUnderOwnDescendantIsRefused) {
  // Accepting this would close a loop in which walking up the parents never ends; both existing
  // links must survive the refusal.
  parent->setParent(child);
  EXPECT_EQ(parent->parent(), nullptr);
  EXPECT_EQ(child->parent(), parent);
  EXPECT_TRUE(log.contains("cannot parent \"P\" under its own descendant \"C\""));
}

// A path starts at the direct children, matches case and treats spaces and dots as part of a name,
// while the deep search looks through the whole subtree.
TEST_F(Transforms, ChildrenByNameAndByPath) {
  SceneObject& hips = SceneObject::create("Hips", &child->sceneObject());
  SceneObject& head = SceneObject::create("Head Top.L", &hips);
  SceneObject::create("Hips", &head);  // same name deeper down
  struct Case {
    const char* path;
    const Transform* expected;
  } cases[] = {
      {"C", child},
      {"C/Hips", &hips.transform()},
      {"C/Hips/Head Top.L", &head.transform()},
      {"Hips", nullptr},
      {"c", nullptr},
      {"", nullptr},
      {"C/Nope/Head Top.L", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(parent->find(c.path), c.expected) << c.path;
  EXPECT_EQ(parent->findDeep("Head Top.L"), &head.transform());
  EXPECT_EQ(parent->findDeep("Hips"), &hips.transform()) << "depth first, nearest first";
  SceneObject::destroy(&hips);
  EXPECT_EQ(parent->find("C/Hips"), nullptr) << "pending destruction is invisible at once";
  // The head hangs below the destroyed hips, so it disappears from the search with them.
  EXPECT_EQ(parent->findDeep("Head Top.L"), nullptr);
}

TEST_F(Transforms, SiblingOrderAndEulerReadBack) {
  Transform& b = SceneObject::create("B", &parent->sceneObject()).transform();
  Transform& c = SceneObject::create("C2", &parent->sceneObject()).transform();
  EXPECT_EQ(c.siblingIndex(), 2);
  // The order C, B, C2 becomes C2, C, B, so the two others each move back one place.
  c.setSiblingIndex(0);
  EXPECT_EQ(parent->child(0), &c);
  EXPECT_EQ(parent->child(1), child);
  EXPECT_EQ(b.siblingIndex(), 2);
  EXPECT_EQ(parent->child(3), nullptr);

  child->setLocalEulerAngles({-30, 370, -30});
  expectNear(child->localEulerAngles(), {330, 10, 330}, 1e-3f);
}

TEST_F(Transforms, MovesAndTurns) {
  Transform& t = SceneObject::create("T").transform();
  t.setEulerAngles({0, 90, 0});
  t.translate({0, 0, 2});  // along its own forward, which is world +x
  expectNear(t.position(), {2, 0, 0});
  t.translate({0, 1, 0}, engine::Space::World);
  expectNear(t.position(), {2, 1, 0});
  t.lookAt({2, 1, 5});
  expectNear(t.forward(), {0, 0, 1});
  t.lookAt(t.position());  // no direction: unchanged
  expectNear(t.forward(), {0, 0, 1});
  // The offset from the pivot, (2,0,0), turns to (0,0,-2), and adding the pivot (0,1,0) gives the
  // new position. The object turns along with it, from +z to +x.
  t.rotateAround({0, 1, 0}, {0, 1, 0}, 90);
  expectNear(t.position(), {0, 1, -2});
  expectNear(t.forward(), {1, 0, 0});
}

}  // namespace
