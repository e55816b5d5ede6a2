/*
 * Checks which trigger calls the physics step raises, in which frame and in what order. Recorder
 * components on the objects append a line for each call to one list owned by the fixture, so the
 * list shows the order across objects as well. A typical test places a runner and some boxes,
 * steps once to give the sweep a starting point, moves something, steps again and compares the
 * whole list. Contacts are found along the path between two steps, so fast objects cannot skip
 * thin ones. Frame numbers are part of each line, which is why tests with several cases reset the
 * clock when they compare lines.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/WorldTest.h"

using namespace engine;

namespace {

// Writes "<frame> <object> enter|exit <other object>" for every trigger call it hears.
class Recorder : public Cloneable<Recorder> {
 public:
  // Not owned, and it must be set before the first trigger call, because write uses it directly.
  std::vector<std::string>* out = nullptr;
  // Optional; it runs after the line has been written, so the record shows the call even when the
  // hook changes the scene.
  std::function<void(Collider&)> onEnter;

 protected:
  void onTriggerEnter(Collider& other) override {
    write("enter", other);
    if (onEnter) onEnter(other);
  }
  void onTriggerExit(Collider& other) override { write("exit", other); }

 private:
  void write(const char* what, Collider& other) {
    out->push_back(std::to_string(Time::frameCount()) + " " + sceneObject().name() + " " + what + " " +
                   other.sceneObject().name());
  }
};

// All recorders made through record share the list below. Tests clear it between phases, so that
// each comparison covers just the steps since then.
class ContactsTest : public rrtest::WorldTest {
 protected:
  // A runner: a kinematic body with a capsule 2 high, 0.5 round, standing on y = 0.
  SceneObject& makeRunner(const Vector3& at) {
    // With radius 0.5 the capsule reaches half a unit to each side of its position in x and z. The
    // expected frames below depend on that reach.
    SceneObject& r = SceneObject::create("Runner");
    r.transform().setPosition(at);
    r.addComponent<Rigidbody>();
    auto& cap = r.addComponent<CapsuleCollider>();
    cap.setCenter({0, 1, 0});
    cap.setRadius(0.5f);
    cap.setHeight(2.0f);
    record(r);
    return r;
  }
  // A trigger box 4 wide, 2 high and `depth` deep, standing on y = 0.
  SceneObject& makeBox(const char* name, const Vector3& at, float depth = 1.0f) {
    SceneObject& b = SceneObject::create(name);
    b.transform().setPosition(at);
    auto& box = b.addComponent<BoxCollider>();
    // The centre is raised by half the height, so the box reaches from y = 0 to 2. In z it extends
    // half of `depth` either way, and in x two units.
    box.setSize({4, 2, depth});
    box.setCenter({0, 1, 0});
    box.setTrigger(true);
    record(b);
    return b;
  }
  Recorder& record(SceneObject& o) {
    auto& r = o.addComponent<Recorder>();
    r.out = &calls;
    return r;
  }
  std::vector<std::string> calls;
};

// One row describes a straight run along z past a single box, together with the complete list of
// calls expected from it.
struct RunCase {
  const char* label;
  float x;          // lateral offset of the runner
  float z0, speed;  // z at frame k is z0 + speed * k ...
  float stopZ;      // ... until it reaches stopZ (NAN: never)
  float boxZ, boxDepth;
  int frames;
  std::vector<std::string> expected;
};

// In the first row the box covers z 9.5 to 10.5 and the capsule reaches 0.5 ahead. They touch from
// z = 9 to z = 11 with the ends included, so the enter comes in frame 9 and the exit in frame 12.
// Sideways the reach is 2 + 0.5 = 2.5, so an offset of 2.45 grazes the box and 2.6 passes it. In
// the fast rows the runner jumps from one side to the other in frame 2, and enter and exit both
// belong to that frame.
TEST_F(ContactsTest, CapsuleRunsPastBoxes) {
  const float never = NAN;
  const std::vector<RunCase> runs = {
      {"crossing at 1 unit a frame", 0, 0, 1, never, 10, 1, 14,
       {"9 Runner enter Box", "9 Box enter Runner", "12 Runner exit Box", "12 Box exit Runner"}},
      {"tunnelling at 10 units a frame through 1 unit", 0, 0, 10, never, 15, 1, 4,
       {"2 Runner enter Box", "2 Box enter Runner", "2 Runner exit Box", "2 Box exit Runner"}},
      {"backwards at 10 units a frame", 0, 30, -10, never, 15, 1, 4,
       {"2 Runner enter Box", "2 Box enter Runner", "2 Runner exit Box", "2 Box exit Runner"}},
      {"tunnelling through a thin sheet", 0, 0, 10, never, 15, 0.05f, 4,
       {"2 Runner enter Box", "2 Box enter Runner", "2 Runner exit Box", "2 Box exit Runner"}},
      {"stopping inside", 0, 0, 10, 15, 15, 1, 8, {"2 Runner enter Box", "2 Box enter Runner"}},
      {"grazing the side", 2.45f, 0, 10, never, 15, 1, 4,
       {"2 Runner enter Box", "2 Box enter Runner", "2 Runner exit Box", "2 Box exit Runner"}},
      {"passing clear of the side", 2.6f, 0, 10, never, 15, 1, 4, {}},
      {"slow and clear of the side", 2.6f, 0, 1, never, 15, 1, 20, {}},
      {"starting inside: enter at once", 0, 15, 0, never, 15, 1, 3, {"1 Runner enter Box", "1 Box enter Runner"}},
  };
  for (const RunCase& r : runs) {
    SCOPED_TRACE(r.label);
    calls.clear();
    World::reset();
    // The expected lines carry frame numbers counted from one, so the clock has to start again for
    // each row.
    Time::reset();
    SceneObject& runner = makeRunner({r.x, 0, r.z0});
    makeBox("Box", {0, 0, r.boxZ}, r.boxDepth);
    for (int k = 1; k <= r.frames; ++k) {
      float z = r.z0 + r.speed * static_cast<float>(k);
      // Which side counts as past the stop depends on the direction of travel. In the stopping row
      // frame 2 would reach 20 and is held at 15. The NAN test comes first because it marks a run
      // without a stop.
      if (!std::isnan(r.stopZ) && (r.speed > 0 ? z >= r.stopZ : z <= r.stopZ)) z = r.stopZ;
      runner.transform().setPosition({r.x, 0, z});
      step();
    }
    // The order matters too: the runner hears of the contact before the box, and all enters of a
    // pass come before its exits.
    EXPECT_EQ(calls, r.expected);
  }
}

// Switching off an object or its collider forgets the contact silently, and switching it on again
// makes the overlap count as new.
TEST_F(ContactsTest, DeactivationDropsContactsAndReactivationEntersAgain) {
  SceneObject& runner = makeRunner({0, 0, 10});
  SceneObject& box = makeBox("Box", {0, 0, 10});
  step();
  ASSERT_EQ(calls.size(), 2u);
  calls.clear();

  box.setActive(false);
  step(2);
  EXPECT_TRUE(calls.empty()) << "no exit for a deactivated object";
  EXPECT_EQ(Physics::contactCount(), 0u);
  box.setActive(true);
  step();
  // Frame 1 made the first contact and frames 2 and 3 passed while the box was off, so the new
  // enter falls in frame 4.
  EXPECT_EQ(calls, (std::vector<std::string>{"4 Runner enter Box", "4 Box enter Runner"}));
  calls.clear();

  runner.getComponent<CapsuleCollider>()->setEnabled(false);
  step();
  runner.getComponent<CapsuleCollider>()->setEnabled(true);
  step();
  // The collider was off during frame 5, and the list shows no exit for that frame, just the new
  // enter in frame 6.
  EXPECT_EQ(calls, (std::vector<std::string>{"6 Runner enter Box", "6 Box enter Runner"}));
  calls.clear();

  runner.setActive(false);
  runner.transform().setPosition({0, 0, 100});
  runner.setActive(true);  // a teleport while away is not swept
  step();
  EXPECT_TRUE(calls.empty());
}

// What counts is movement relative to the other object. When all of them shift by the same amount
// in one frame, no path between them may be swept, or the runner would seem to race past
// everything.
TEST_F(ContactsTest, RecentringEverythingRaisesNothing) {
  SceneObject& runner = makeRunner({0, 0, 10});
  SceneObject& inside = makeBox("Inside", {0, 0, 10}, 6);
  SceneObject& ahead = makeBox("Ahead", {0, 0, 30});
  step();
  calls.clear();
  // Far larger than the distances between the objects, so a sweep of a single object over this
  // shift would pass through the others.
  const Vector3 shift{0, 0, -10000};
  for (SceneObject* o : {&runner, &inside, &ahead}) o->transform().setPosition(o->transform().position() + shift);
  step();
  EXPECT_TRUE(calls.empty()) << "the world moved back by 10000: nothing changed between objects";

  // Moving on after the shift (and through a shift) still finds what lies ahead.
  runner.transform().setPosition(runner.transform().position() + Vector3{0, 0, 8});
  step();
  // Inside covers z 7 to 13 before the shift. The runner goes from 10 to 18 in those terms, which
  // leaves it and stays short of Ahead at 29.5.
  EXPECT_EQ(calls, (std::vector<std::string>{"3 Runner exit Inside", "3 Inside exit Runner"}));
  calls.clear();
  for (SceneObject* o : {&runner, &inside, &ahead}) o->transform().setPosition(o->transform().position() - shift);
  // Added on top of the shared shift, so the runner's own step is from 18 to 38, right across
  // Ahead.
  runner.transform().setPosition(runner.transform().position() + Vector3{0, 0, 20});  // and past Ahead
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"4 Runner enter Ahead", "4 Ahead enter Runner", "4 Runner exit Ahead",
                                             "4 Ahead exit Runner"}));
}

// The box covers z 4.5 to 5.5 and the runner jumps from 0 to 10. If the query took the new place
// as the start of the next sweep, the step would begin beyond the box and find nothing.
TEST_F(ContactsTest, ARayCastBetweenStepsKeepsTheSweep) {
  SceneObject& runner = makeRunner({0, 0, 0});
  makeBox("Box", {0, 0, 5});
  step();
  runner.transform().setPosition({0, 0, 10});
  RaycastHit hit;
  EXPECT_TRUE(Physics::raycast({0, 1, -5}, {0, 0, 1}, hit));  // brings the shapes up to date
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"2 Runner enter Box", "2 Box enter Runner", "2 Runner exit Box",
                                             "2 Box exit Runner"}));
}

TEST_F(ContactsTest, ColliderOnAChildTellsTheBodysObjectToo) {
  SceneObject& runner = SceneObject::create("Runner");
  runner.addComponent<Rigidbody>();
  record(runner);
  SceneObject& body = SceneObject::create("Body", &runner);
  body.addComponent<SphereCollider>().setRadius(0.5f);
  record(body);
  makeBox("Box", {0, 0, 0});
  step();
  // The collider's own object is told first and then the object that holds the body. The box hears
  // of the contact once, and the other side it is given is the collider's object, not the body's.
  EXPECT_EQ(calls, (std::vector<std::string>{"1 Body enter Box", "1 Runner enter Box", "1 Box enter Body"}));
  EXPECT_EQ(body.getComponent<Collider>()->attachedRigidbody(), runner.getComponent<Rigidbody>());
}

TEST_F(ContactsTest, WhichPairsTouch) {
  // A pair touches when at least one side is a trigger, at least one side has an enabled body, and
  // their layers do not ignore each other. Each refused row breaks exactly one of these rules.
  struct Case {
    const char* label;
    bool runnerTrigger, boxTrigger, body, ignoreLayers;
    bool expected;
  };
  const Case cases[] = {
      {"trigger box, body", false, true, true, false, true},
      {"trigger capsule, solid box", true, false, true, false, true},
      {"neither a trigger", false, false, true, false, false},
      {"no body on either side", true, true, false, false, false},
      {"layers that ignore each other", false, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    calls.clear();
    World::reset();
    SceneObject& runner = makeRunner({0, 0, 0});
    runner.setLayer(8);
    runner.getComponent<Collider>()->setTrigger(c.runnerTrigger);
    // A disabled body counts as no body at all.
    if (!c.body) runner.getComponent<Rigidbody>()->setEnabled(false);
    SceneObject& box = makeBox("Box", {0, 0, 0});
    box.setLayer(9);
    box.getComponent<Collider>()->setTrigger(c.boxTrigger);
    // Set for each row, true or false, so that no row depends on the setting left by the one
    // before.
    Physics::ignoreLayerCollision(8, 9, c.ignoreLayers);
    step(2);
    EXPECT_EQ(!calls.empty(), c.expected);
  }
  Physics::ignoreLayerCollision(8, 9, false);
  // Asked with the layers swapped, because the setting belongs to the pair and not to an order.
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(9, 8));
  Physics::ignoreLayerCollision(9, 8, true);
  EXPECT_TRUE(Physics::getIgnoreLayerCollision(8, 9));
  // The settings outlive the objects of a test, so they are put back to the default here.
  Physics::resetLayerCollisions();
  EXPECT_FALSE(Physics::getIgnoreLayerCollision(8, 9));
}

TEST_F(ContactsTest, AColliderSwitchedOffDuringTheCallsHearsNoMore) {
  SceneObject& runner = makeRunner({0, 0, 0});
  SceneObject& token = makeBox("Token", {0, 0, 0});
  SceneObject& other = makeBox("Other", {0, 0, 0});
  // The runner picks the token up in its own call: the token hears nothing.
  runner.getComponent<Recorder>()->onEnter = [&](Collider& c) {
    // The scene changes in the middle of the calls for this very contact. The token's half of the
    // pair has not been delivered yet, and it must be dropped.
    if (&c.sceneObject() == &token) token.setActive(false);
  };
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"1 Runner enter Token", "1 Runner enter Other", "1 Other enter Runner"}));
  calls.clear();
  runner.transform().setPosition({0, 0, 50});
  step();
  // The contact with the token was forgotten when it went inactive, so moving away raises an exit
  // for the other box alone.
  EXPECT_EQ(calls, (std::vector<std::string>{"2 Runner exit Other", "2 Other exit Runner"}));
  (void)other;
}

TEST_F(ContactsTest, AColliderThatStoodStillStillCountsWhenItChanges) {
  // Both stand apart (or together, without a body) for some frames first; then one thing
  // changes and the next step must see it.
  struct Case {
    const char* label;
    std::function<void(SceneObject& runner, SceneObject& box)> change;
    std::vector<std::string> expected;
  };
  // Each change puts the box on the runner or across it in a different way: by its own place, its
  // size, its parent or a teleport. Growing to depth 40 around z = 20 makes the box cover 0 to 40,
  // which reaches the runner at 0. The last row ends in an overlap as well, but without an enabled
  // body no calls may follow.
  const std::vector<Case> cases = {
      {"the box moves onto the runner", [](SceneObject&, SceneObject& box) { box.transform().setPosition({0, 0, 0}); },
       {"6 Runner enter Box", "6 Box enter Runner"}},
      {"the box moves through the runner",
       [](SceneObject&, SceneObject& box) { box.transform().setPosition({0, 0, -20}); },
       {"6 Runner enter Box", "6 Box enter Runner", "6 Runner exit Box", "6 Box exit Runner"}},
      {"the box grows onto the runner",
       [](SceneObject&, SceneObject& box) { box.getComponent<BoxCollider>()->setSize({4, 2, 40}); },
       {"6 Runner enter Box", "6 Box enter Runner"}},
      {"the box's parent moves it onto the runner",
       [](SceneObject&, SceneObject& box) {
         SceneObject& holder = SceneObject::create("Holder");
         // The new holder stands at the origin and the box keeps its world place of 20, so moving
         // the holder to -20 brings the box to 0.
         box.transform().setParent(&holder.transform());
         holder.transform().setPosition({0, 0, -20});
       },
       {"6 Runner enter Box", "6 Box enter Runner"}},
      {"the box is teleported onto the runner",
       [](SceneObject&, SceneObject& box) {
         // Dropping the sweep forgets the path, not the overlap: the box ends up on the runner and
         // still enters.
         box.getComponent<Collider>()->resetSweep();
         box.transform().setPosition({0, 0, 0});
       },
       {"6 Runner enter Box", "6 Box enter Runner"}},
      {"the runner loses its body while apart", [](SceneObject& runner, SceneObject& box) {
         runner.getComponent<Rigidbody>()->setEnabled(false);
         box.transform().setPosition({0, 0, 0});
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    calls.clear();
    World::reset();
    Time::reset();
    SceneObject& runner = makeRunner({0, 0, 0});
    SceneObject& box = makeBox("Box", {0, 0, 20});
    // Five quiet frames give a shortcut for colliders at rest time to take hold. The change then
    // falls in frame 6, the number in the expected lines.
    step(5);
    ASSERT_TRUE(calls.empty());
    c.change(runner, box);
    step();
    EXPECT_EQ(calls, c.expected);
  }
}

TEST_F(ContactsTest, ABodyAddedToStandingCollidersBringsThemIntoContact) {
  SceneObject& ball = SceneObject::create("Ball");
  ball.addComponent<SphereCollider>().setRadius(0.5f);
  record(ball);
  makeBox("Box", {0, 0, 0});
  step(3);
  EXPECT_TRUE(calls.empty()) << "no body, no contact";
  // Neither collider moves or changes; gaining a body is the sole reason for this contact to
  // appear.
  auto& body = ball.addComponent<Rigidbody>();
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"4 Ball enter Box", "4 Box enter Ball"}));
  calls.clear();
  body.setEnabled(false);
  step();
  // Losing the body ends the contact with exit calls, unlike switching off the object or its
  // collider, which ends it silently.
  EXPECT_EQ(calls, (std::vector<std::string>{"5 Ball exit Box", "5 Box exit Ball"}));
  EXPECT_EQ(Physics::contactCount(), 0u);
}

TEST_F(ContactsTest, TwoBodiesAndAMovingTrigger) {
  // A trigger on a moving body sweeps too, whichever side moves.
  SceneObject& runner = makeRunner({0, 0, 0});
  SceneObject& shot = SceneObject::create("Shot");
  shot.addComponent<Rigidbody>();
  auto& s = shot.addComponent<SphereCollider>();
  s.setRadius(0.1f);
  s.setTrigger(true);
  record(shot);
  shot.transform().setPosition({0, 1, -20});
  step();
  // The shot starts and ends 20 units away from the standing runner, and its radius is just 0.1,
  // so neither end position overlaps the capsule.
  shot.transform().setPosition({0, 1, 20});  // through the runner in one frame
  step();
  EXPECT_EQ(calls, (std::vector<std::string>{"2 Runner enter Shot", "2 Shot enter Runner", "2 Runner exit Shot",
                                             "2 Shot exit Runner"}));
  (void)runner;
}

}  // namespace

namespace {

// Moves the runner in its update and notes when late update and trigger calls run.
class PhaseProbe : public Cloneable<PhaseProbe> {
 public:
  std::vector<std::string>* out = nullptr;

 protected:
  void onUpdate() override {
    // Frame 1 runs at the old place and gives the sweep its start; the move comes in frame 2, and
    // the contact is expected in that same frame.
    if (Time::frameCount() == 2) transform().setPosition({0, 0, 10});
  }
  void onLateUpdate() override { out->push_back(std::to_string(Time::frameCount()) + " late update"); }
  void onTriggerEnter(Collider&) override { out->push_back(std::to_string(Time::frameCount()) + " enter"); }
};

TEST_F(ContactsTest, ContactsComeAfterLateUpdateInTheFrameOfTheMove) {
  SceneObject& runner = makeRunner({0, 0, 0});
  // Added after the recorder, and called after it: its "2 enter" follows the runner's recorded
  // line and comes before the box is told.
  runner.addComponent<PhaseProbe>().out = &calls;
  makeBox("Box", {0, 0, 10});
  step(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"1 late update", "2 late update", "2 Runner enter Box", "2 enter",
                                             "2 Box enter Runner"}));
}

}  // namespace

namespace {

TEST_F(ContactsTest, VolumesFollowTheirParentsScaleAndPlace) {
  // A track piece scaled like a lane layout: its child volume is 10 wide in the world.
  SceneObject& piece = SceneObject::create("Piece");
  piece.transform().setPosition({0, 0, 100});
  piece.transform().setLocalScale({10, 1, 1});
  SceneObject& volume = SceneObject::create("Volume", &piece);
  auto& box = volume.addComponent<BoxCollider>();
  box.setCenter({0, 1, 0});
  box.setTrigger(true);
  // At 4.8 to the side the runner is within the 5 units that the stretched volume reaches. Were
  // the parent's scale ignored, it would stand far outside.
  SceneObject& runner = makeRunner({4.8f, 0, 100});
  step();
  EXPECT_TRUE(Physics::inContact(box, *runner.getComponent<Collider>()));
  piece.transform().setPosition({0, 0, 200});  // the piece is moved on: the volume goes along
  step();
  EXPECT_FALSE(Physics::inContact(box, *runner.getComponent<Collider>()));
  // The volume has no recorder, so the runner's side of each call is all that appears.
  EXPECT_EQ(calls, (std::vector<std::string>{"1 Runner enter Volume", "2 Runner exit Volume"}));
  // Without the piece's scale the volume shrinks to a tenth of its width, and the runner is moved
  // to 0.2 to stand inside the smaller box.
  volume.transform().setParent(nullptr, false);  // out of the piece, at (0, 0, 0) unscaled
  runner.transform().setPosition({0.2f, 0, 0});
  step();
  EXPECT_TRUE(Physics::inContact(box, *runner.getComponent<Collider>()));
}

TEST_F(ContactsTest, VolumesOfDifferentParentsEachFollowTheirOwn) {
  // Volumes of two pieces, made alternately, and pieces moved apart in one frame: each
  // volume must end up where its own piece puts it.
  SceneObject& near = SceneObject::create("Near");
  SceneObject& far = SceneObject::create("Far");
  far.transform().setPosition({0, 0, 500});
  std::vector<BoxCollider*> nearBoxes, farBoxes;
  // The inner loop alternates between the pieces, so neighbours in creation order have different
  // parents. A parent's placement carried over from the previous volume would put half of them in
  // the wrong spot.
  for (int i = 0; i < 3; ++i)
    for (SceneObject* piece : {&near, &far}) {
      SceneObject& v = SceneObject::create("Volume", piece);
      v.transform().setLocalPosition({0, 0, i * 10.0f});
      auto& box = v.addComponent<BoxCollider>();
      box.setCenter({0, 1, 0});
      box.setTrigger(true);
      (piece == &near ? nearBoxes : farBoxes).push_back(&box);
    }
  SceneObject& runner = makeRunner({0, 0, 300});
  step();
  EXPECT_EQ(Physics::contactCount(), 0u);
  struct Case {
    const char* label;
    float nearZ, farZ;
    int nearIndex, farIndex;  // which volume of each piece the runner stands in (-1: none)
  };
  // The volumes sit 0, 10 and 20 along their piece and the runner stands at 300. With the far
  // piece at 280 its third volume lands there, and with the near piece at 290 it is the second.
  const std::vector<Case> cases = {
      {"near piece brought to the runner", 300, 500, 0, -1},
      {"far piece brought to the runner, shifted", 1000, 280, -1, 2},
      {"both put on the runner at different volumes", 290, 300, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The pieces jump by hundreds of units, and dropping the sweep makes that a teleport instead
    // of a path through everything between.
    for (Collider* box : nearBoxes) box->resetSweep();
    for (Collider* box : farBoxes) box->resetSweep();
    near.transform().setPosition({0, 0, c.nearZ});
    far.transform().setPosition({0, 0, c.farZ});
    step();
    const Collider& cap = *runner.getComponent<Collider>();
    for (int i = 0; i < 3; ++i) {
      // All six volumes are checked, so one that follows the wrong piece shows up either as a
      // missing contact or as an extra one.
      EXPECT_EQ(Physics::inContact(*nearBoxes[static_cast<size_t>(i)], cap), i == c.nearIndex) << "near " << i;
      EXPECT_EQ(Physics::inContact(*farBoxes[static_cast<size_t>(i)], cap), i == c.farIndex) << "far " << i;
    }
  }
}

}  // namespace
