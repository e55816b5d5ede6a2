/*
 * Checks that slots, delayed calls and routines do not outlive the component they belong to. A
 * slot finds its instance by object name, then answers from its cache until that instance is
 * destroyed. The last test leaves a listener and a filled slot behind on purpose, to compare the
 * report of leftovers word for word.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/World.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::SceneObject;

class Manager : public engine::Cloneable<Manager> {
 public:
  // Built on first use and then shared by the whole program, so what it holds carries over into
  // the next test unless it is emptied.
  static engine::Singleton<Manager>& slot() {
    static engine::Singleton<Manager> s("GameManager");
    return s;
  }
  static Manager* The() { return slot().findByName(); }
};

using Singletons = rrtest::WorldTest;

TEST_F(Singletons, FoundByNameCachedAndClearedWhenTheInstanceGoes) {
  EXPECT_EQ(Manager::The(), nullptr);
  SceneObject& o = SceneObject::create("GameManager");
  Manager& m = o.addComponent<Manager>();
  EXPECT_EQ(Manager::The(), &m);
  o.setName("Renamed");
  EXPECT_EQ(Manager::The(), &m) << "cached";

  // A second instance must not displace the first: claim refuses while the slot is filled.
  Manager other;
  EXPECT_FALSE(Manager::slot().claim(&other));
  EXPECT_EQ(Manager::The(), &m);

  SceneObject::destroy(&o);
  step();
  EXPECT_EQ(Manager::slot().get(), nullptr);
  // No object bears the name now, so one is created with a Manager on it; the second call has to
  // return that same one.
  Manager* made = Manager::slot().findOrCreate();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->sceneObject().name(), "GameManager");
  EXPECT_EQ(Manager::slot().findOrCreate(), made);
}

// Work scheduled on a component that never came to life (a template's) ends with it.
TEST_F(Singletons, ScheduledWorkOfADormantComponentEndsWithIt) {
  auto forever = []() -> engine::Routine {
    for (;;) co_await engine::NextFrame{};
  };
  rrtest::Probe& p = engine::TemplateLibrary::create("Dormant").addComponent<rrtest::Probe>("dormant");
  bool called = false;
  p.invoke("later", 0.1f, [&] { called = true; });
  p.startRoutine(forever());
  // Ends the component before its 0.1 s are up; the ten frames that follow would otherwise reach
  // the call.
  engine::TemplateLibrary::clear();
  step(10);
  EXPECT_FALSE(called);
  EXPECT_EQ(engine::World::get().routineCount(), 0u);
  EXPECT_EQ(engine::World::get().invokeCount(), 0u);
}

}  // namespace

namespace {
engine::Event<> g_hubEvent{"HubEvent"};

// What a careless component leaves behind is what the test world's teardown reports.
TEST_F(Singletons, TheTestWorldReportsWhatOutlivesTheScenes) {
  class Careless : public engine::Cloneable<Careless> {
   public:
    void onHub() {}
  };
  Careless& c = SceneObject::create("GameManager").addComponent<Careless>();
  g_hubEvent.subscribe(&c, &Careless::onHub);
  Manager m;
  Manager::slot().set(&m);
  EXPECT_EQ(leftovers(), "singleton slot GameManager is set; event HubEvent has 1 listener(s); ");
  // m is a local, while the slot and the event live as long as the program, so both are emptied
  // before m goes.
  Manager::slot().release(&m);
  g_hubEvent.clear();
  EXPECT_EQ(leftovers(), "");
}
}  // namespace
