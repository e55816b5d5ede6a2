/*
 * Checks component and object lookups against active state and liveness, on a small tree and
 * during a scene unload. The tree is Root > Off > Deep with only Off switched off, so Deep is
 * active itself but not in its hierarchy. The unload test runs name searches from destroy hooks
 * and steps a frame after each load request, so that the scene change takes place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::SceneObject;
using rrtest::Probe;

// Sits on Off alone, so finding one tells which object a search reached.
class Other : public engine::Cloneable<Other> {};

// Root { Probe r } / Off (inactive) { Probe off, Other } / Deep { Probe deep }
class Objects : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    root = &SceneObject::create("Root");
    root->addComponent<Probe>("r");
    off = &SceneObject::create("Off", root);
    // Switched off before its components are added, so they and everything on Deep start in an
    // inactive hierarchy.
    off->setActive(false);
    off->addComponent<Probe>("off");
    off->addComponent<Other>();
    deep = &SceneObject::create("Deep", off);
    deep->addComponent<Probe>("deep");
  }
  SceneObject* root = nullptr;
  SceneObject* off = nullptr;
  SceneObject* deep = nullptr;
};

TEST_F(Objects, ComponentLookupsHonourActivity) {
  struct Case {
    SceneObject* from;
    bool includeInactive;
    size_t probes;
    bool finds;
  } cases[] = {
      {root, false, 1, false}, {root, true, 3, true},  {off, false, 0, false},
      {off, true, 2, true},    {deep, false, 0, false}, {deep, true, 1, false},
  };
  // The starting object counts too: from root there is 1 probe without inactive ones (r) and 3
  // with them (r, off, deep). Starting at an inactive object without the flag gives nothing, not
  // even its own components. From deep, Other is not found because it sits above.
  for (const Case& c : cases) {
    SceneObject* o = c.from;
    SCOPED_TRACE(o->name() + (c.includeInactive ? " with inactive" : ""));
    std::vector<Probe*> probes;
    o->getComponentsInChildren(probes, c.includeInactive);
    EXPECT_EQ(probes.size(), c.probes);
    EXPECT_EQ(o->getComponentInChildren<Other>(c.includeInactive) != nullptr, c.finds);
  }
  // The upward search takes no flag here and still reaches a component on an inactive parent.
  EXPECT_EQ(deep->getComponentInParent<Other>(), off->getComponent<Other>());
  EXPECT_EQ(root->getComponent<Other>(), nullptr);
}

TEST_F(Objects, FindSeesOnlyActiveLiveObjects) {
  EXPECT_EQ(SceneObject::find("Root"), root);
  EXPECT_EQ(SceneObject::find("Off"), nullptr);
  EXPECT_EQ(SceneObject::find("Deep"), nullptr);
  EXPECT_EQ(engine::SceneManager::activeScene()->find("Deep", true), deep);
  // Deep's own flag was never cleared, so switching its parent on is enough to make it findable.
  off->setActive(true);
  EXPECT_EQ(SceneObject::find("Deep"), deep);
  EXPECT_TRUE(deep->activeInHierarchy());
  root->setActive(false);
  EXPECT_FALSE(deep->activeInHierarchy());
  EXPECT_TRUE(deep->activeSelf());
  EXPECT_EQ(deep->scene(), engine::SceneManager::activeScene());
}

TEST_F(Objects, LayersOutsideTheRangeFallBackToDefault) {
  for (int l : {-1, 32, 100}) {
    root->setLayer(l);
    EXPECT_EQ(root->layer(), 0) << l;
  }
  root->setLayer(31);
  EXPECT_EQ(root->layer(), 31);
  EXPECT_TRUE(root->compareTag("Untagged"));
}

}  // namespace

namespace {
// Looks objects up by name while its scene ends, as managers' teardown does.
class FinderOnDestroy : public engine::Cloneable<FinderOnDestroy> {
 public:
  explicit FinderOnDestroy(std::vector<std::string>* seen) : seen_(seen) {}
  void onDestroy() override {
    for (const char* n : {"A", "B", "C", "A/Child"})
      if (SceneObject* o = SceneObject::find(n)) seen_->push_back(o->name());
  }

 private:
  // Not owned: the vector is a local of the test, which ends the scene holding these components
  // before it returns.
  std::vector<std::string>* seen_;
};

using SceneEnd = rrtest::WorldTest;

TEST_F(SceneEnd, FindsDuringUnloadSeeOnlyObjectsStillAlive) {
  std::vector<std::string> seen;
  engine::SceneManager::registerScene("Three", [&](engine::Scene&) {
    for (const char* n : {"A", "B", "C"}) {
      SceneObject& o = SceneObject::create(n);
      o.addComponent<FinderOnDestroy>(&seen);
      SceneObject::create("Child", &o).addComponent<FinderOnDestroy>(&seen);
    }
  });
  engine::SceneManager::registerScene("Empty", [](engine::Scene&) {});
  engine::SceneManager::loadScene("Three");
  step();
  engine::SceneManager::loadScene("Empty");  // every lookup above runs during the unload
  step();
  EXPECT_FALSE(seen.empty());
  // A hit on the path "A/Child" would record the name "Child", so this also requires that no hook
  // finds that object.
  for (const auto& n : seen) EXPECT_TRUE(n == "A" || n == "B" || n == "C") << n;
}
}  // namespace
