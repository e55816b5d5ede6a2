#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Weak.h"
#include "tests/support/WorldTest.h"

namespace {
using engine::Event;
using engine::SceneObject;
using engine::Weak;

std::vector<std::string> g_calls;
Event<int> g_hub("hub");

// Holds a member subscription, a connection to a callable, and a routine that runs every
// frame; each records under the holder's name.
class Holder : public engine::Cloneable<Holder> {
 public:
  std::string id = "holder";
  void heard(int v) { g_calls.push_back(id + ":member " + std::to_string(v)); }

 protected:
  void onStart() override {
    g_hub.subscribe(this, &Holder::heard);
    connection_ = g_hub.subscribe([this](int v) { g_calls.push_back(id + ":callable " + std::to_string(v)); }, this);
    startRoutine(tick());
  }

 private:
  engine::Routine tick() {
    for (;;) {
      co_await engine::NextFrame{};
      g_calls.push_back(id + ":routine");
    }
  }
  engine::Connection connection_;
};

class Ownership : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    g_calls.clear();
  }
  Holder& makeHolder(const std::string& id) {
    Holder& h = SceneObject::create(id).addComponent<Holder>();
    h.id = id;
    return h;
  }
};

// Destroyed in the middle of a raise, by the listener before them or by one of their own:
// from that moment nothing of theirs runs, and once freed nothing of theirs is left.
TEST_F(Ownership, HoldersDestroyedDuringADispatchHearNothingMore) {
  Holder& a = makeHolder("a");
  Holder& b = makeHolder("b");
  step();  // both subscribe and start their routines
  Weak<Holder> weakB(&b);
  // a's callable runs before b's listeners and destroys b.
  engine::Connection killer = g_hub.subscribe([&](int) {
    if (Holder* h = weakB.get()) SceneObject::destroy(&h->sceneObject());
  });
  g_calls.clear();
  g_hub.raise(1);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:member 1", "a:callable 1", "b:member 1", "b:callable 1"}))
      << "b subscribed before the killer, so it still hears this raise";
  g_calls.clear();
  g_hub.raise(2);
  EXPECT_FALSE(weakB) << "empty from the destroy call on";
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:member 2", "a:callable 2"}));
  step();  // b is freed at the end of this frame
  g_calls.clear();
  g_hub.raise(3);
  step();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a:member 3", "a:callable 3", "a:routine"}));
  EXPECT_EQ(g_hub.listenerCount(), 3u) << "a's two listeners and the killer";
  killer.disconnect();
  SceneObject::destroy(&a.sceneObject());
  step();
  EXPECT_EQ(g_hub.listenerCount(), 0u);
}

// Destroyed by a listener that runs before its own: its listeners are skipped in that very
// raise, and its routine does not run again.
TEST_F(Ownership, AHolderDestroyedBeforeItsTurnIsSkipped) {
  Holder& a = makeHolder("a");
  Weak<Holder> weakA(&a);
  engine::Connection killer = g_hub.subscribe([&](int) {
    if (Holder* h = weakA.get()) SceneObject::destroy(&h->sceneObject());
  });
  step();  // a subscribes after the killer
  g_calls.clear();
  g_hub.raise(1);
  step(2);
  g_hub.raise(2);
  EXPECT_EQ(g_calls, std::vector<std::string>{});
  EXPECT_EQ(g_hub.listenerCount(), 1u);
}

TEST_F(Ownership, ConnectionsEndWithTheirScopeAndMayOutliveTheirEvent) {
  std::vector<int> heard;
  {
    engine::Connection c = g_hub.subscribe([&](int v) { heard.push_back(v); });
    EXPECT_TRUE(c.connected());
    g_hub.raise(1);
    engine::Connection moved = std::move(c);
    EXPECT_FALSE(c.connected());
    g_hub.raise(2);
  }
  g_hub.raise(3);
  EXPECT_EQ(heard, (std::vector<int>{1, 2}));
  engine::Connection outliving;
  {
    Event<> local("local");
    outliving = local.subscribe([&] { heard.push_back(9); });
    local.raise();
  }
  EXPECT_FALSE(outliving.connected());
  outliving.disconnect();  // the event is gone: nothing to do, nothing touched
  EXPECT_EQ(heard.back(), 9);
  // A connection dropped inside the raise it belongs to takes effect from the next raise.
  engine::Connection self;
  int calls = 0;
  self = g_hub.subscribe([&](int) {
    ++calls;
    self.disconnect();
  });
  g_hub.raise(4);
  g_hub.raise(5);
  EXPECT_EQ(calls, 1);
}

// A weak reference follows the object, not the address: a component destroyed alone, or
// with its object, reads empty; a reference to nothing stays empty.
TEST_F(Ownership, WeakReferencesEmptyFromTheDestroyCall) {
  SceneObject& o = SceneObject::create("o");
  Holder& h = o.addComponent<Holder>();
  Weak<SceneObject> object(&o);
  Weak<Holder> component(&h);
  EXPECT_EQ(object.get(), &o);
  EXPECT_EQ(component->id, "holder");
  SceneObject::destroy(&h);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object);
  step();
  SceneObject::destroy(&o);
  EXPECT_FALSE(object);
  step();
  EXPECT_FALSE(object) << "still empty once the memory is gone";
  EXPECT_FALSE(Weak<Holder>());
}

}  // namespace
