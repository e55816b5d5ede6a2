/*
 * Checks the object pool: copies made at start, handing them out, taking them back, and placing
 * pooled collectibles in a lane. SetUp makes a "Coin" template at (0, 2, 3) and a pool with two
 * free copies. Several tests use those up on purpose, because a reused copy and a newly made one
 * come out at different positions.
 */
#include <gtest/gtest.h>

#include "engine/core/TemplateLibrary.h"
#include "game/core/CacheManager.h"
#include "game/core/CollectibleOps.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using game::CacheManager;

// A marker component for pooled pick-ups.
class Pickup : public engine::Cloneable<Pickup> {};

class PoolTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    SceneObject& t = engine::TemplateLibrary::create("Coin");
    t.transform().setPosition({0, 2, 3});
    t.addComponent<Pickup>();
    tmpl = &t;
    pool = &SceneObject::create("CacheManager").addComponent<CacheManager>();
    // Only the first entry yields copies; the null template and the zero count must add nothing to
    // the two.
    CacheManager::CacheGroup group{"Pickups", {{tmpl, 2}, {nullptr, 5}, {tmpl, 0}}};
    pool->m_CacheGroups.push_back(group);
    step();  // the pool starts and makes its copies
  }
  SceneObject* tmpl = nullptr;
  CacheManager* pool = nullptr;
};

TEST_F(PoolTest, CopiesAreMadeUpFrontFreeInactiveAndParked) {
  EXPECT_EQ(pool->CountOf("Coin"), 2u);
  EXPECT_EQ(pool->FreeCountOf("Coin"), 2u);
  for (const auto& rec : pool->m_CachedObjects["Coin"]) {
    EXPECT_EQ(rec.m_Object->name(), "Coin");
    EXPECT_FALSE(rec.m_Object->activeSelf());
    EXPECT_EQ(rec.m_Object->parent(), &pool->sceneObject());
  }
  pool->LoadCacheGroup("NoSuchGroup");
  EXPECT_EQ(pool->CountOf("Coin"), 2u);
}

TEST_F(PoolTest, AReusedCopyComesOutAtTheOriginAndANewOneAtItsTemplatesPlace) {
  SceneObject* a = pool->Spawn("Coin");
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->activeSelf());
  // Zero and not the template's (0, 2, 3), so callers cannot count on the template's offset after
  // reuse.
  EXPECT_EQ(a->transform().position(), Vector3::zero());
  pool->Spawn("Coin");
  SceneObject* c = pool->Spawn(*tmpl);  // every copy in use: one more, in use
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->transform().position(), (Vector3{0, 2, 3}));
  EXPECT_EQ(pool->CountOf("Coin"), 3u);
  EXPECT_EQ(pool->FreeCountOf("Coin"), 0u);
  // The extra copy joins the pool for good: the total stays at three and this one becomes free.
  pool->Unspawn(c);
  EXPECT_EQ(pool->FreeCountOf("Coin"), 1u);
}

TEST_F(PoolTest, TakingBackIsHarmlessTwiceAndIgnoresStrangers) {
  SceneObject* a = pool->Spawn("Coin");
  SceneObject& holder = SceneObject::create("Holder");
  a->transform().setParent(&holder.transform(), true);
  // The copy is moved under another parent and renamed before its return, yet the pool must still
  // recognise it and bring it back under itself.
  a->setName("Coin(Clone)");
  pool->Unspawn(a);
  pool->Unspawn(a);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(a->parent(), &pool->sceneObject());
  // Two free, not three: the second Unspawn of the same copy is not counted.
  EXPECT_EQ(pool->FreeCountOf("Coin"), 2u);
  // It shares the name but did not come from the pool, so Unspawn leaves it active.
  SceneObject& stranger = SceneObject::create("Coin");
  pool->Unspawn(&stranger);
  EXPECT_TRUE(stranger.activeSelf());
  EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
  EXPECT_EQ(pool->Spawn<Pickup>("Nothing"), nullptr);
}

TEST_F(PoolTest, ATemplateWhoseNameHoldsCloneCanBeTakenBack) {
  SceneObject& odd = engine::TemplateLibrary::create("Odd(Clone)");
  // Nothing was prepared for this template, so Spawn makes the copy and starts a record under its
  // full name, suffix included.
  SceneObject* copy = pool->Spawn(odd);
  pool->Unspawn(copy);
  EXPECT_EQ(pool->FreeCountOf("Odd(Clone)"), 1u);
}

TEST_F(PoolTest, TwoTemplatesOfOneNameAreWarnedAbout) {
  // A separate object with the same name; copies are looked up by name, so the two would share one
  // record.
  SceneObject other("Coin");
  pool->LoadCachedObject(other, false);
  EXPECT_TRUE(log.contains("two different templates are both named \"Coin\""));
}

TEST_F(PoolTest, CollectiblesArePlacedInTheirLane) {
  SceneObject& piece = SceneObject::create("Piece");
  piece.transform().setPosition({10, 0, 100});
  piece.transform().setLocalScale({1, 2, 2});
  const Pickup& proto = *tmpl->getComponent<Pickup>();
  Pickup* reused = game::CollectibleOps::Spawn(proto, piece.transform(), 5.0f, -1);
  ASSERT_NE(reused, nullptr);
  EXPECT_EQ(reused->sceneObject().parent(), &piece);
  // The lane number times the lane width gives the local x: -1 * 5 = -5.
  EXPECT_FLOAT_EQ(reused->transform().localPosition().x, -5.0f);
  EXPECT_FLOAT_EQ(reused->transform().position().y, 0.0f) << "a reused copy adds no height";
  // Takes the second prepared copy, so the next Spawn has to make a new one.
  game::CollectibleOps::Spawn(proto, piece.transform(), 5.0f, 0);
  Pickup* fresh = game::CollectibleOps::Spawn(proto, piece.transform(), 5.0f, 1, 1.0f, 0.0f);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FLOAT_EQ(fresh->transform().localPosition().x, 5.0f);
  // The given height of 1 is added unscaled, while the template's y of 2 is multiplied by the
  // piece's scale of 2, making 5. In z, 100 + 3 * 2 gives 106.
  EXPECT_NEAR(fresh->transform().position().y, 1.0f + 2.0f * 2.0f, 1e-4f);
  EXPECT_NEAR(fresh->transform().position().z, 100.0f + 3.0f * 2.0f, 1e-4f);
}

}  // namespace
