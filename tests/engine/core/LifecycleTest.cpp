/*
 * Pins down when component hooks run and in what order, from scene load through frames to
 * destruction, unload and reset. Probes write "<id>:<hook>" into a shared record; the tests act,
 * run frames with step, and compare what takeRecord returns. Since takeRecord also empties the
 * record, calls to it mark where one checked stretch ends and the next begins. The same rules run
 * through the file: create, enable and disable happen at once, start waits for a frame, and
 * destruction requested by a test or an update is carried out later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::SceneManager;
using engine::SceneObject;
using rrtest::addProbe;
using rrtest::Probe;
using rrtest::takeRecord;
using Strings = std::vector<std::string>;

// The record without the hooks every frame repeats (late update, overlay, fixed step).
Strings withoutRepeats(Strings r) {
  // Matches on the suffix, so {"a1:update", "a1:late"} becomes {"a1:update"}. Tests that step with
  // the default time use it, which spares them from knowing whether a fixed step fell due.
  std::erase_if(r, [](const std::string& s) {
    return s.ends_with(":late") || s.ends_with(":overlay") || s.ends_with(":fixed");
  });
  return r;
}

class Lifecycle : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    takeRecord();
  }
  // A scene of A (probes a1, a2) and B (probe b1).
  void loadAB(bool bActive = true) {
    // The a and b in the builder are its own locals. The fixture's fields of the same names are
    // filled after the load.
    SceneManager::registerScene("AB", [bActive](engine::Scene&) {
      SceneObject& a = SceneObject::create("A");
      addProbe(a, "a1");
      addProbe(a, "a2");
      SceneObject& b = SceneObject::create("B");
      // Deactivating B before it gets its probe means that with bActive false the probe is created
      // without ever being enabled.
      b.setActive(bActive);
      addProbe(b, "b1");
    });
    // A failed ASSERT leaves only this helper, not the test, and a and b then stay null.
    ASSERT_TRUE(SceneManager::loadScene("AB"));
    a = SceneObject::find("A");
    // B is looked up through the scene with the extra flag because it must be found when it is
    // inactive too.
    b = engine::SceneManager::activeScene()->find("B", true);
  }
  // Returns the object's first probe, which is a1 for A. The object must have one, since the
  // result is dereferenced unchecked.
  Probe& probe(SceneObject* o) { return *o->getComponent<Probe>(); }
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
};

TEST_F(Lifecycle, ASceneEndsInCreationOrder) {
  loadAB();
  SceneManager::registerScene("Empty", [](engine::Scene&) {});
  takeRecord();
  SceneManager::loadScene("Empty");
  // An object's components are all disabled before the first of them is destroyed, and A is
  // finished before B begins.
  EXPECT_EQ(takeRecord(), (Strings{"a1:disable", "a2:disable", "a1:destroy", "a2:destroy", "b1:disable",
                                   "b1:destroy"}));
}

TEST_F(Lifecycle, SceneLoadCreatesEverythingBeforeAnyStartThenRunsTheFrameInOrder) {
  loadAB();
  EXPECT_EQ(takeRecord(), (Strings{"a1:create", "a1:enable", "a2:create", "a2:enable", "b1:create", "b1:enable"}));

  // The remaining 0.005 s is less than a step, so fixed appears once for each probe. It comes
  // after the starts and before the updates.
  step(1, 0.025);  // one fixed step of 0.02 is due
  EXPECT_EQ(takeRecord(), (Strings{"a1:start", "a2:start", "b1:start", "a1:fixed", "a2:fixed", "b1:fixed",
                                   "a1:update", "a2:update", "b1:update", "a1:late", "a2:late", "b1:late",
                                   "a1:overlay", "a2:overlay", "b1:overlay"}));

  SceneObject::destroy(a);
  EXPECT_EQ(SceneObject::find("A"), nullptr) << "a destroyed object is invisible to finds at once";
  EXPECT_TRUE(takeRecord().empty()) << "destruction waits for the end of the frame";
  // A is already marked, so its probes get no update in this frame; only b1 does, and A's end
  // hooks follow.
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()),
            (Strings{"b1:update", "a1:disable", "a2:disable", "a1:destroy", "a2:destroy"}));
}

TEST_F(Lifecycle, AnInactiveObjectIsCreatedButNotEnabledOrStartedUntilActivated) {
  loadAB(false);
  EXPECT_EQ(takeRecord(), (Strings{"a1:create", "a1:enable", "a2:create", "a2:enable", "b1:create"}));
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()), (Strings{"a1:start", "a2:start", "a1:update", "a2:update"}));
  // Enable comes straight from setActive, outside any frame, whereas start waits for the step
  // below and precedes that frame's updates.
  b->setActive(true);
  EXPECT_EQ(takeRecord(), (Strings{"b1:enable"}));
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()), (Strings{"b1:start", "a1:update", "a2:update", "b1:update"}));
}

// What a1 does during its update, and what the frame and the next one record.
struct MidUpdateCase {
  const char* name;
  // Whether B starts active. With false its probe has not been started when the action runs.
  bool bActive;
  std::function<void(Lifecycle&, SceneObject* a, SceneObject* b)> action;
  // Both lists are compared after withoutRepeats, so late, overlay and fixed entries must not be
  // written here.
  Strings frame;
  Strings nextFrame;
};
void PrintTo(const MidUpdateCase& c, std::ostream* os) { *os << c.name; }

class LifecycleMidUpdate : public Lifecycle, public ::testing::WithParamInterface<MidUpdateCase> {};

TEST_P(LifecycleMidUpdate, TakesEffectAtTheDefinedPoint) {
  const MidUpdateCase& c = GetParam();
  loadAB(c.bActive);
  // A frame before the action gets the starts of the active probes out of the way, so a start in
  // the lists below belongs to something the action brought in.
  step();
  takeRecord();
  // a1 is the first to update, which makes a2 and b1 the later ones. The second-frame lists hold
  // only because a probe runs its action once: CreateAnObject would otherwise add another C.
  probe(a).onUpdateAction = [&](Probe&) { c.action(*this, a, b); };
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()), c.frame);
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()), c.nextFrame);
}

// New or newly activated components are enabled inside a1's update but get start and their first
// update in the next frame, as with c1 and b2. A deactivated object loses its update at once when
// its turn has not come. A destroyed object also misses its turn, yet its disable and destroy are
// recorded after the remaining updates. In DestroyOneComponent only a2 goes, and a1 carries on in
// the next frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, LifecycleMidUpdate,
    ::testing::Values(
        MidUpdateCase{"CreateAnObject", true,
                      [](Lifecycle&, SceneObject*, SceneObject*) { addProbe(SceneObject::create("C"), "c1"); },
                      {"a1:update", "c1:create", "c1:enable", "a2:update", "b1:update"},
                      {"c1:start", "a1:update", "a2:update", "b1:update", "c1:update"}},
        MidUpdateCase{"AddAComponentToALaterObject", true,
                      [](Lifecycle&, SceneObject*, SceneObject* b) { addProbe(*b, "b2"); },
                      {"a1:update", "b2:create", "b2:enable", "a2:update", "b1:update"},
                      {"b2:start", "a1:update", "a2:update", "b1:update", "b2:update"}},
        MidUpdateCase{"DestroyALaterObject", true,
                      [](Lifecycle&, SceneObject*, SceneObject* b) { SceneObject::destroy(b); },
                      {"a1:update", "a2:update", "b1:disable", "b1:destroy"},
                      {"a1:update", "a2:update"}},
        MidUpdateCase{"DestroyItsOwnObject", true,
                      [](Lifecycle&, SceneObject* a, SceneObject*) { SceneObject::destroy(a); },
                      {"a1:update", "b1:update", "a1:disable", "a2:disable", "a1:destroy", "a2:destroy"},
                      {"b1:update"}},
        MidUpdateCase{"DestroyOneComponent", true,
                      [](Lifecycle&, SceneObject* a, SceneObject*) { SceneObject::destroy(a->componentAt(1)); },
                      {"a1:update", "b1:update", "a2:disable", "a2:destroy"},
                      {"a1:update", "b1:update"}},
        MidUpdateCase{"DeactivateALaterObject", true,
                      [](Lifecycle&, SceneObject*, SceneObject* b) { b->setActive(false); },
                      {"a1:update", "b1:disable", "a2:update"},
                      {"a1:update", "a2:update"}},
        MidUpdateCase{"ActivateANeverStartedObject", false,
                      [](Lifecycle&, SceneObject*, SceneObject* b) { b->setActive(true); },
                      {"a1:update", "b1:enable", "a2:update"},
                      {"b1:start", "a1:update", "a2:update", "b1:update"}},
        MidUpdateCase{"ReparentUnderAnInactiveObject", true,
                      [](Lifecycle&, SceneObject*, SceneObject* b) {
                        // B's own active flag is not touched. It becomes inactive through its new
                        // parent, and the disable hook runs during setParent.
                        SceneObject& hidden = SceneObject::create("Hidden");
                        hidden.setActive(false);
                        b->transform().setParent(&hidden.transform());
                      },
                      {"a1:update", "b1:disable", "a2:update"},
                      {"a1:update", "a2:update"}},
        MidUpdateCase{"ReparentKeepsTheUpdateOrder", true,
                      [](Lifecycle&, SceneObject* a, SceneObject* b) { a->transform().setParent(&b->transform()); },
                      {"a1:update", "a2:update", "b1:update"},
                      {"a1:update", "a2:update", "b1:update"}},
        MidUpdateCase{"DeactivateAndReactivateALaterObject", true,
                      [](Lifecycle&, SceneObject*, SceneObject* b) {
                        // Being off for a moment costs B nothing: it still updates in this frame,
                        // because its turn comes after a1's, and it gets no second start.
                        b->setActive(false);
                        b->setActive(true);
                      },
                      {"a1:update", "b1:disable", "b1:enable", "a2:update", "b1:update"},
                      {"a1:update", "a2:update", "b1:update"}},
        MidUpdateCase{"DeactivateAndReactivateItsOwnObject", true,
                      [](Lifecycle&, SceneObject* a, SceneObject*) {
                        // Both probes of A go through disable and enable while a1 is still in its
                        // update. a1 must not be updated again in this frame, and a2 must not lose
                        // its turn.
                        a->setActive(false);
                        a->setActive(true);
                      },
                      {"a1:update", "a1:disable", "a2:disable", "a1:enable", "a2:enable", "a2:update", "b1:update"},
                      {"a1:update", "a2:update", "b1:update"}},
        MidUpdateCase{"ReenableAnEarlierComponent", true,
                      [](Lifecycle&, SceneObject* a, SceneObject*) {
                        // Slot 0 is a1 itself, whose update is running. Leaving and rejoining must
                        // not earn it a second update.
                        a->componentAt(0)->setEnabled(false);
                        a->componentAt(0)->setEnabled(true);
                      },
                      {"a1:update", "a1:disable", "a1:enable", "a2:update", "b1:update"},
                      {"a1:update", "a2:update", "b1:update"}},
        MidUpdateCase{"CreateAndDestroyInOneFrame", true,
                      [](Lifecycle&, SceneObject*, SceneObject*) {
                        // c1 ends with the frame without having been started or updated, and the
                        // next frame shows no trace of it.
                        SceneObject& c = SceneObject::create("C");
                        addProbe(c, "c1");
                        SceneObject::destroy(&c);
                      },
                      {"a1:update", "c1:create", "c1:enable", "a2:update", "b1:update", "c1:disable", "c1:destroy"},
                      {"a1:update", "a2:update", "b1:update"}}),
    [](const ::testing::TestParamInfo<MidUpdateCase>& i) { return std::string(i.param.name); });

// Destroying an ancestor and a descendant in the same frame, in either order, ends each
// once; the descendant's hooks run with its ancestor's.
TEST_F(Lifecycle, AncestorAndDescendantBothDestroyedEndOnce) {
  for (bool childFirst : {true, false}) {
    SCOPED_TRACE(childFirst ? "child first" : "parent first");
    // A chain of P, C and G with one probe each, so the record shows both depth and order.
    SceneObject& p = SceneObject::create("P");
    addProbe(p, "p");
    SceneObject& c = SceneObject::create("C", &p);
    addProbe(c, "c");
    SceneObject& g = SceneObject::create("G", &c);
    addProbe(g, "g");
    // Runs the starts now, so that the record below holds end hooks alone.
    step();
    takeRecord();
    if (childFirst) {
      // This order marks the grandchild, then the root, then the middle one, which by then already
      // belongs to a tree marked for destruction.
      SceneObject::destroy(&g);
      SceneObject::destroy(&p);
      SceneObject::destroy(&c);
    } else {
      SceneObject::destroy(&p);
      SceneObject::destroy(&g);
    }
    SceneObject::destroy(&p);  // twice: no effect
    step();
    // Both passes expect the same list: disable from the top down through the whole tree, then
    // destroy in that order. The order of the destroy calls leaves no mark.
    EXPECT_EQ(withoutRepeats(takeRecord()),
              (Strings{"p:disable", "c:disable", "g:disable", "p:destroy", "c:destroy", "g:destroy"}));
    // Zero also means that the second pass starts without leftovers from the first.
    EXPECT_EQ(engine::World::get().liveComponentCount(), 0u);
  }
}

// An end hook that makes and destroys things inside the dying tree leaves nothing dangling.
TEST_F(Lifecycle, EndHooksThatDestroyInsideTheDyingTree) {
  SceneObject& x = SceneObject::create("X");
  Probe& p = addProbe(x, "x");
  // Runs while X is being ended. It hangs a new child on the dying object, destroys the child's
  // only probe and then the child, so the new requests arrive in the middle of the destruction.
  p.onDestroyAction = [](Probe& self) {
    SceneObject& made = SceneObject::create("Made", &self.sceneObject());
    SceneObject::destroy(&addProbe(made, "made"));
    SceneObject::destroy(&made);
  };
  step();
  SceneObject::destroy(&x);
  // The second frame gives anything the hook queued time to be dealt with. The check is on the
  // final count and not on the order of the hooks.
  step(2);
  EXPECT_EQ(engine::World::get().liveComponentCount(), 0u);
}

// Objects destroyed outside a frame are still pending when the scene goes.
TEST_F(Lifecycle, ObjectsPendingDestructionEndWithTheirScene) {
  for (int how = 0; how < 2; ++how) {
    SCOPED_TRACE(how == 0 ? "scene load" : "world reset");
    SceneManager::registerScene("Next", [](engine::Scene&) {});
    SceneObject& x = SceneObject::create("X");
    addProbe(x, "x");
    SceneObject& child = SceneObject::create("Child", &x);
    addProbe(child, "child");
    // The child and its parent's probe are both marked, and no step follows, so both are still
    // waiting when the scene goes.
    SceneObject::destroy(&child);
    SceneObject::destroy(x.getComponent<Probe>());
    takeRecord();
    if (how == 0) SceneManager::loadScene("Next");
    else engine::World::reset();
    // The hooks follow the tree, x before child, although the child was marked first, and neither
    // is ended twice.
    EXPECT_EQ(takeRecord(), (Strings{"x:disable", "child:disable", "x:destroy", "child:destroy"}));
    // An empty frame shows that the earlier requests are not still queued and acted on again.
    step();
    EXPECT_TRUE(takeRecord().empty());
  }
}

// Hooks that run while a scene is unloaded may create objects; those end with the scene
// and do not leak into the next one.
TEST_F(Lifecycle, ObjectsCreatedByUnloadHooksEndWithTheScene) {
  SceneManager::registerScene("First", [](engine::Scene&) {
    Probe& p = addProbe(SceneObject::create("Maker"), "maker");
    // Made is born while the old scene is being taken down, with Maker already on its way out.
    p.onDestroyAction = [](Probe&) { addProbe(SceneObject::create("Made"), "made"); };
  });
  SceneManager::registerScene("Second", [](engine::Scene&) { addProbe(SceneObject::create("Other"), "other"); });
  SceneManager::loadScene("First");
  step();
  takeRecord();
  SceneManager::loadScene("Second");
  // Made goes through its whole short life, without a start, before the builder of Second creates
  // Other.
  EXPECT_EQ(takeRecord(), (Strings{"maker:disable", "maker:destroy", "made:create", "made:enable", "made:disable",
                                   "made:destroy", "other:create", "other:enable"}));
  EXPECT_EQ(SceneObject::find("Made"), nullptr);
  EXPECT_EQ(SceneManager::activeScene()->name(), "Second");
  // Other is the only root, so Made was not handed over to the new scene.
  EXPECT_EQ(SceneManager::activeScene()->rootCount(), 1u);

  // The same on the final reset, when every scene goes.
  Probe& last = *SceneObject::find("Other")->getComponent<Probe>();
  last.onDestroyAction = [](Probe&) { addProbe(SceneObject::create("Late"), "late"); };
  takeRecord();
  // No scene follows a reset, so Late has to be ended by the reset itself, and the live count
  // below must reach zero.
  engine::World::reset();
  EXPECT_EQ(takeRecord(),
            (Strings{"other:disable", "other:destroy", "late:create", "late:enable", "late:disable", "late:destroy"}));
  EXPECT_EQ(engine::World::get().liveComponentCount(), 0u);
}

TEST_F(Lifecycle, KeptObjectsSurviveALoadAndLoadingInsideAFrameWaitsForItsEnd) {
  SceneManager::registerScene("One", [](engine::Scene&) {
    addProbe(SceneObject::create("Keep"), "keep");
    addProbe(SceneObject::create("Drop"), "drop");
  });
  SceneManager::registerScene("Two", [](engine::Scene&) { addProbe(SceneObject::create("New"), "new"); });
  SceneManager::loadScene("One");
  // Marks Keep before the load, which is why the record further down has no disable or destroy for
  // it.
  SceneManager::keepAcrossLoads(*SceneObject::find("Keep"));
  step();
  takeRecord();
  // The load is requested in the middle of the updates. drop:update still follows, which shows
  // that the old scene lives until the frame is done.
  SceneObject::find("Keep")->getComponent<Probe>()->onUpdateAction = [](Probe&) { SceneManager::loadScene("Two"); };
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()),
            (Strings{"keep:update", "drop:update", "drop:disable", "drop:destroy", "new:create", "new:enable"}));
  EXPECT_NE(SceneObject::find("Keep"), nullptr);
  EXPECT_EQ(SceneObject::find("Drop"), nullptr);
  // An unregistered name is refused with false and a log entry.
  EXPECT_FALSE(SceneManager::loadScene("Missing"));
  EXPECT_TRUE(log.contains("scene \"Missing\" is not registered"));
}

TEST_F(Lifecycle, ApplicationPauseAndQuitReachTheLiveComponents) {
  // B is inactive, which separates the two notices below: pause and resume pass b1 over, while
  // quit reaches it as well.
  loadAB(false);
  takeRecord();
  engine::Application::setPaused(true);
  engine::Application::setPaused(true);  // no change: no second call
  engine::Application::setPaused(false);
  EXPECT_EQ(takeRecord(), (Strings{"a1:pause", "a2:pause", "a1:resume", "a2:resume"}));
  engine::Application::runQuitPath();
  EXPECT_EQ(takeRecord(), (Strings{"a1:quit", "a2:quit", "b1:quit"}));
}

TEST_F(Lifecycle, DisablingAComponentCallsItsHooksAndStopsItsUpdates) {
  loadAB();
  step();
  takeRecord();
  // loadAB puts a2 second on A, and it is a Probe, so the static_cast holds.
  Probe& a2 = *static_cast<Probe*>(a->componentAt(1));
  a2.setEnabled(false);
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()), (Strings{"a2:disable", "a1:update", "b1:update"}));
  // Three changes without a frame between them: a2 comes back by itself, then A goes off and on
  // with both of its probes in slot order. No start is recorded, as nothing starts outside a
  // frame.
  a2.setEnabled(true);
  a->setActive(false);
  a->setActive(true);
  EXPECT_EQ(takeRecord(), (Strings{"a2:enable", "a1:disable", "a2:disable", "a1:enable", "a2:enable"}));
}

// Pooled objects leave and come back in any order and at any time; the updates keep the
// order the objects were made in.
TEST_F(Lifecycle, ObjectsBackFromThePoolUpdateInCreationOrder) {
  std::vector<SceneObject*> pool;
  for (const char* id : {"p0", "p1", "p2", "p3", "p4"}) {
    pool.push_back(&SceneObject::create(id));
    addProbe(*pool.back(), id);
  }
  step();
  // Parks objects from both ends and the middle in a mixed order, leaving p2 and p4 running.
  for (int i : {3, 1, 0}) pool[i]->setActive(false);
  step(3);  // long enough for the world to tidy its lists
  takeRecord();
  // The return order differs from both the creation order and the parking order. The enables
  // follow the calls, 1, 0, 3, while the updates run from p0 to p4. No start appears, because
  // these probes had theirs in the first step.
  for (int i : {1, 0, 3}) pool[i]->setActive(true);
  step();
  EXPECT_EQ(withoutRepeats(takeRecord()), (Strings{"p1:enable", "p0:enable", "p3:enable", "p0:update", "p1:update",
                                                   "p2:update", "p3:update", "p4:update"}));
}

// A component that has some per-frame hooks and not others gets exactly the ones it has,
// also when it is a copy or comes back after a pause in the pool.
class LateOnly : public engine::Cloneable<LateOnly> {
 public:
  int lates = 0;

 protected:
  void onLateUpdate() override { ++lates; }
};
// Inherits the late hook and adds the update hook, so it has to be called for both, one of them
// only through its base.
class LateOnlyWithUpdate : public engine::Cloneable<LateOnlyWithUpdate, LateOnly> {
 public:
  int updates = 0;

 protected:
  void onUpdate() override { ++updates; }
};

TEST_F(Lifecycle, EachPerFrameHookReachesTheComponentsThatHaveIt) {
  SceneObject& o = SceneObject::create("O");
  LateOnly& late = o.addComponent<LateOnly>();
  LateOnlyWithUpdate& both = o.addComponent<LateOnlyWithUpdate>();
  step(2);
  EXPECT_EQ(late.lates, 2);
  EXPECT_EQ(both.lates, 2);
  EXPECT_EQ(both.updates, 2);
  // The copy is made before o is switched off, so it keeps running in the frame that o sits out.
  SceneObject* copy = SceneObject::instantiate(o);
  o.setActive(false);
  step();
  o.setActive(true);
  step(2);
  // Two frames before the pause and two after it make 4; the frame spent inactive adds nothing.
  EXPECT_EQ(late.lates, 4);
  EXPECT_EQ(both.updates, 4);
  // The copy starts from the source's counts (2) and runs the last three frames.
  EXPECT_EQ(copy->getComponent<LateOnly>()->lates, 5);
  EXPECT_EQ(copy->getComponent<LateOnlyWithUpdate>()->updates, 5);
}

}  // namespace

namespace {
using engine::FramePhase;
using engine::World;

// The whole frame, with the engine modules' hooks, a routine, a delayed call and a destruction.
TEST_F(Lifecycle, OneFrameInItsDocumentedOrder) {
  // The same record the probes write to, so hooks, routine, delayed call and probes end up in one
  // list in the order they ran.
  auto& rec = rrtest::hookRecord();
  World& w = World::get();
  for (auto [phase, name] : {std::pair{FramePhase::Input, "input"}, std::pair{FramePhase::Animation, "animation"},
                             std::pair{FramePhase::Physics, "physics"}, std::pair{FramePhase::Render, "render"},
                             std::pair{FramePhase::EndOfFrame, "endOfFrame"}})
    w.addHook(phase, [&rec, name = std::string(name)] { rec.push_back("hook:" + name); });
  Probe& p = addProbe(SceneObject::create("P"), "p");
  // The record comes in as a parameter and not as a capture: a coroutine's captures live in the
  // lambda object and not in its frame. The reference must stay valid until the routine ends.
  auto routine = [](std::vector<std::string>& r) -> engine::Routine {
    co_await engine::NextFrame{};
    r.push_back("routine:next");
    co_await engine::EndOfFrame{};
    r.push_back("routine:endOfFrame");
  };
  p.startRoutine(routine(rec));
  // A delay of zero does not run the call here. It waits for the frame and comes after the
  // routine's step.
  p.invoke("call", 0.0f, [&rec] { rec.push_back("invoke"); });
  SceneObject& doomed = SceneObject::create("Doomed");
  // Inactive before it gets its probe, so d is never enabled and its end shows destroy with no
  // disable.
  doomed.setActive(false);
  addProbe(doomed, "d");
  // Requested during the update, yet d:destroy is the last entry, after the end-of-frame hook.
  p.onUpdateAction = [&doomed](Probe&) { SceneObject::destroy(&doomed); };
  // Clears the create and enable entries of the setup, so the list starts with the frame.
  takeRecord();
  // 0.025 s is enough for a fixed step of 0.02, so p:fixed appears once.
  step(1, 0.025);
  EXPECT_EQ(takeRecord(), (Strings{"hook:input", "p:start", "p:fixed", "p:update", "routine:next", "invoke",
                                   "hook:animation", "p:late", "hook:physics", "hook:render", "p:overlay",
                                   "routine:endOfFrame", "hook:endOfFrame", "d:destroy"}));
}

TEST_F(Lifecycle, HooksMayRemoveThemselvesAndAddOthers) {
  auto& rec = rrtest::hookRecord();
  World& w = World::get();
  // Declared ahead and captured by reference, because the id is known only after addHook returns,
  // while the lambda reads it later, when it runs.
  World::HookId self = 0;
  self = w.addHook(FramePhase::Render, [&] {
    rec.push_back("once");
    // The hook removes itself while it is running and goes on to use its captures in the next
    // statement, so they have to stay alive until it returns.
    w.removeHook(self);
    w.addHook(FramePhase::Render, [&rec, pad = std::string(64, 'x')] { rec.push_back("added"); });
  });
  step(3);
  // A hook added during its own phase still runs in that frame: the first step gives "once" and
  // "added", and the other two give "added" alone.
  EXPECT_EQ(takeRecord(), (Strings{"once", "added", "added", "added"}));
}
}  // namespace
