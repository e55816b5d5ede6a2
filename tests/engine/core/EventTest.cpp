/*
 * Checks who hears an Event raise when listeners come, go or die around it or in the middle of it.
 * Listeners append their id and value to the fixture's calls vector, so a single comparison covers
 * both who was called and in what order. The parameterized part gives the first listener a
 * one-time action, then raises 1 and 2: the first raise shows the effect on a dispatch under way,
 * the second the state it leaves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"
#include "tests/engine/core/Probe.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::SceneObject;
using Strings = std::vector<std::string>;

// A listener component that records "<id>(<value>)" and may act once while it is called.
class Listener : public engine::Cloneable<Listener> {
 public:
  Listener(std::string id, Strings& out) : id_(std::move(id)), out_(&out) {}
  void onValue(int v) {
    out_->push_back(id_ + "(" + std::to_string(v) + ")");
    // The action is taken out before it runs, so a nested raise that reaches this listener again
    // does not repeat it. In the nested case a records a(1), the action raises 10, and a(10) finds
    // no action left. A moved-from std::function has an unspecified state, hence the explicit
    // nullptr.
    if (action) {
      auto fn = std::move(action);
      action = nullptr;
      fn(v);
    }
  }
  std::function<void(int)> action;

 private:
  std::string id_;
  // Not owned: the vector has to outlive the listener's calls. The fixture passes its own member.
  Strings* out_;
};

class Events : public rrtest::WorldTest {
 protected:
  Listener& make(const std::string& id) {
    // A separate object for each listener lets a test destroy one without touching the others.
    Listener& l = SceneObject::create(id).addComponent<Listener>(id, calls);
    event.subscribe(&l, &Listener::onValue);
    return l;
  }
  void TearDown() override {
    // Subscriptions are dropped while the world still holds the listeners, before the base
    // teardown.
    event.clear();
    WorldTest::TearDown();
  }
  engine::Event<int> event{"test event"};
  Strings calls;
};

TEST_F(Events, ARaiseWithNoListenersDoesNothing) {
  event.raise(1);
  EXPECT_TRUE(event.empty());
}

TEST_F(Events, ListenersAreCalledInSubscriptionOrderOnceEach) {
  Listener& a = make("a");
  make("b");
  event.subscribe(&a, &Listener::onValue);  // already there
  event.raise(1);
  EXPECT_EQ(calls, (Strings{"a(1)", "b(1)"}));
  event.unsubscribe(&a, &Listener::onValue);
  event.unsubscribe(&a, &Listener::onValue);  // not there: no effect
  event.raise(2);
  EXPECT_EQ(calls, (Strings{"a(1)", "b(1)", "b(2)"}));
  EXPECT_EQ(event.listenerCount(), 1u);
}

// What `a` (the first of a, b, c) does when it is called with 1, and who hears the raise
// of 1 and the raise of 2 that follows.
struct DispatchCase {
  const char* name;
  // Takes the base fixture because EventDispatch is declared further down; the cases cast it back,
  // which holds as the test passes itself.
  std::function<void(Events&, Listener& a, Listener& b, Listener& c, int v)> act;
  Strings expected;
};
// GoogleTest finds this by argument lookup and prints the name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const DispatchCase& c, std::ostream* os) { *os << c.name; }

class EventDispatch : public Events, public ::testing::WithParamInterface<DispatchCase> {
 public:
  // The cases are lambdas and not members, so they need public ways to the protected event and
  // make.
  engine::Event<int>& ev() { return event; }
  Listener& makeListener(const std::string& id) { return make(id); }
};

TEST_P(EventDispatch, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  Listener& a = make("a");
  Listener& b = make("b");
  Listener& c = make("c");
  // Only a gets an action. It is first in line, so b and c have not yet been called when the
  // change is made.
  a.action = [&](int v) { GetParam().act(*this, a, b, c, v); };
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(calls, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventDispatch,
    ::testing::Values(
        DispatchCase{"SubscribeDuringARaise",
                     [](Events& t, Listener&, Listener&, Listener&, int) {
                       static_cast<EventDispatch&>(t).makeListener("d");
                     },
                     {"a(1)", "b(1)", "c(1)", "a(2)", "b(2)", "c(2)", "d(2)"}},
        DispatchCase{"UnsubscribeALaterListenerDuringARaise",
                     [](Events& t, Listener&, Listener&, Listener& c, int) {
                       // c still hears 1, because a raise keeps to the listeners it began with,
                       // and misses 2.
                       static_cast<EventDispatch&>(t).ev().unsubscribe(&c, &Listener::onValue);
                     },
                     {"a(1)", "b(1)", "c(1)", "a(2)", "b(2)"}},
        DispatchCase{"UnsubscribeItselfDuringARaise",
                     [](Events& t, Listener& a, Listener&, Listener&, int) {
                       static_cast<EventDispatch&>(t).ev().unsubscribe(&a, &Listener::onValue);
                     },
                     {"a(1)", "b(1)", "c(1)", "b(2)", "c(2)"}},
        DispatchCase{"ARaiseInsideAListenerRunsToCompletionFirst",
                     [](Events& t, Listener&, Listener&, Listener&, int v) {
                       // The nested raise reaches a, b and c before the outer one goes on, so b
                       // hears 10 before 1.
                       if (v == 1) static_cast<EventDispatch&>(t).ev().raise(10);
                     },
                     {"a(1)", "a(10)", "b(10)", "c(10)", "b(1)", "c(1)", "a(2)", "b(2)", "c(2)"}},
        // The nested raise is a next raise: it sees what changed before it.
        DispatchCase{"ANestedRaiseSeesChangesMadeBeforeIt",
                     [](Events& t, Listener&, Listener& b, Listener&, int) {
                       // The two raises work from different lists: the nested one calls a, c and
                       // d, while the outer one still calls b and does not call d.
                       auto& e = static_cast<EventDispatch&>(t);
                       e.makeListener("d");
                       e.ev().unsubscribe(&b, &Listener::onValue);
                       e.ev().raise(10);
                     },
                     {"a(1)", "a(10)", "c(10)", "d(10)", "b(1)", "c(1)", "a(2)", "c(2)", "d(2)"}},
        DispatchCase{"AListenerDestroyedDuringARaiseIsNotCalled",
                     [](Events& t, Listener&, Listener& b, Listener&, int) {
                       // Unsubscribing alone would leave b in the raise under way, as with c
                       // above. Destroying its object as well takes it out at once, even though no
                       // frame has ended yet.
                       static_cast<EventDispatch&>(t).ev().unsubscribe(&b, &Listener::onValue);
                       SceneObject::destroy(&b.sceneObject());
                     },
                     {"a(1)", "c(1)", "a(2)", "c(2)"}}),
    [](const ::testing::TestParamInfo<DispatchCase>& i) { return std::string(i.param.name); });

// A listener freed without unsubscribing is skipped, not called through a dangling pointer.
TEST_F(Events, AListenerFreedWithoutUnsubscribingIsSkipped) {
  make("a");
  Listener& b = make("b");
  SceneObject::destroy(&b.sceneObject());
  step();  // frees b
  event.raise(1);
  EXPECT_EQ(calls, (Strings{"a(1)"}));
}

TEST_F(Events, TaggedCallablesUnsubscribeByTagOrOwner) {
  // Only the address matters here: it identifies the subscriber, and the value is not read.
  int owner = 0;
  event.subscribe(&owner, 1, [&](int v) { calls.push_back("t1(" + std::to_string(v) + ")"); });
  event.subscribe(&owner, 2, [&](int v) { calls.push_back("t2(" + std::to_string(v) + ")"); });
  // Owner and tag match the line before, so this callable is dropped and the first one stays;
  // "dup" must not appear.
  event.subscribe(&owner, 2, [&](int) { calls.push_back("dup"); });
  event.raise(1);
  // Removes tag 1 alone, so 2 is heard by t2 only, and unsubscribeAll then takes the remaining
  // tag.
  event.unsubscribe(&owner, 1);
  event.raise(2);
  event.unsubscribeAll(&owner);
  event.raise(3);
  EXPECT_EQ(calls, (Strings{"t1(1)", "t2(1)", "t2(2)"}));
  EXPECT_TRUE(event.empty());
}

TEST_F(Events, ClearDuringARaiseLetsTheRaiseFinish) {
  Listener& a = make("a");
  make("b");
  // b still hears 1 from the raise in progress, and the raise of 2 finds nobody.
  a.action = [&](int) { event.clear(); };
  event.raise(1);
  event.raise(2);
  EXPECT_EQ(calls, (Strings{"a(1)", "b(1)"}));
  EXPECT_EQ(event.listenerCount(), 0u);
}

}  // namespace
