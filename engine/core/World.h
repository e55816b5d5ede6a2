#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"

namespace engine {

class Component;
class Scene;
class SceneObject;

// Points of the frame where engine modules (animation, physics, rendering) hook in.
enum class FramePhase { Input, Animation, Physics, Render, EndOfFrame };

// The per-frame hooks of components, each dispatched from its own list.
enum class FrameHook : uint8_t { FixedUpdate, Update, LateUpdate, Overlay };

// The running game world: loaded scenes, the live components in creation order, routines,
// delayed calls and the deferred destruction queue. One per process.
//
// A frame, in order:
//   1. Input hooks (the platform driver has polled events before)
//   2. onStart of components that came to life since the last frame
//   3. onFixedUpdate, as many fixed steps as are due
//   4. onUpdate, in creation order
//   5. routines and delayed calls
//   6. Animation hooks
//   7. onLateUpdate
//   8. Physics hooks (trigger contacts)
//   9. Render hooks (cameras by depth), then onOverlay
//  10. end-of-frame routines, then EndOfFrame hooks
//  11. deferred destruction, then a pending scene load
class World {
 public:
  static World& get();
  // Destroys every scene (with hooks), drops routines and delayed calls, clears the
  // scene registry and resets Time. Tests call it between cases.
  static void reset();

  // One frame that lasted `rawDelta` real seconds.
  void runFrame(double rawDelta);
  bool inFrame() const { return inFrame_; }

  using HookId = uint64_t;
  HookId addHook(FramePhase phase, std::function<void()> fn);
  void removeHook(HookId id);
  // Whether the hook is still installed (World::reset drops every hook).
  bool hasHook(HookId id) const;

  // Calls onApplicationPause on every live component.
  void applicationPause(bool paused);
  void applicationQuit();

  size_t liveComponentCount() const;
  size_t routineCount() const { return routines_.size(); }
  size_t invokeCount() const { return invokes_.size(); }

  // Hook dispatch for components (used by the modules that own those hooks).
  static void callTriggerEnter(Component& c, class Collider& other);
  static void callTriggerExit(Component& c, class Collider& other);
  // Every live, active and enabled component, in creation order.
  template <class Fn>
  void forEachActive(Fn&& fn) const;

 private:
  friend class SceneObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;
  World() = default;

  // Lifecycle plumbing.
  void bringToLife(SceneObject& root);
  void bringComponentToLife(Component& c);
  void refreshEnabled(SceneObject& o, bool objectLevelChange);
  void setComponentEnabledState(Component& c, bool on, bool objectLevelChange);
  void markForDestroy(SceneObject& o);
  void markForDestroy(Component& c);
  void destroyNow(SceneObject& o);
  void teardownComponent(Component& c);
  void flushDestroyed();
  void compactRegistry();
  Scene& targetSceneForNewObjects();

  // Scenes.
  void loadSceneNow(const std::string& name);
  void stepAsyncLoads();
  void unloadScene(Scene& s);
  // Drops the queued destructions that point into a tree about to be freed.
  void forgetQueued(const std::vector<SceneObject*>& tree);

  // Routines and delayed calls.
  struct RoutineEntry {
    Component* owner;
    Routine routine;
    std::shared_ptr<RoutineState> state;
    int64_t lastFrame;
    int64_t lastEndOfFrame;
    bool dead;
  };
  struct InvokeEntry {
    Component* owner;
    std::string name;
    double due;
    float period;
    bool repeat;
    bool cancelled;
    std::function<void()> fn;
  };
  RoutineHandle startRoutine(Component& owner, Routine r);
  bool resumeRoutine(RoutineEntry& e, bool endOfFrame);
  void runRoutines(bool endOfFrame);
  void runInvokes();
  void stopRoutinesOf(const Component& c);
  void cancelInvokesOf(const Component& c, std::string_view name, bool all);

  void runHooks(FramePhase phase);
  // Gets this frame's per-frame hooks: started, and enabled on an active object (the last of
  // onEnable/onDisable it heard was onEnable), and not destroyed.
  static bool dispatchable(const Component* c);

  // The components a per-frame hook goes to: enabled, alive and not known to leave the hook
  // empty, in creation order. A component that leaves keeps its place as an empty entry
  // until the end of the frame, so that leaving and coming back are cheap; `next` is where a
  // running pass stands.
  struct DispatchEntry {
    uint64_t order;
    Component* component;  // null: left
    friend bool operator<(const DispatchEntry& e, uint64_t order) { return e.order < order; }
  };
  struct DispatchList {
    std::vector<DispatchEntry> entries;
    size_t holes = 0;
    size_t next = 0;
  };
  static constexpr size_t kFrameHooks = 4;
  void dispatch(FrameHook hook, void (Component::*fn)());
  void listForHooks(Component& c);
  void unlistFromHooks(Component& c);
  static void unlist(DispatchList& list, const Component& c);
  void dropFrameHook(Component& c, FrameHook hook);
  void compactDispatchLists();
  DispatchList lists_[kFrameHooks];
  uint64_t nextOrder_ = 0;
  size_t registryHoles_ = 0;

  std::vector<Component*> registry_;  // creation order; null where one was torn down
  std::vector<Component*> startQueue_;
  std::vector<SceneObject*> destroyQueue_;
  std::vector<Component*> componentDestroyQueue_;
  std::vector<RoutineEntry> routines_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;  // stable nodes: a call may add more
  // Finished entries kept for the next delayed calls, so that a steady frame allocates none.
  std::vector<std::unique_ptr<InvokeEntry>> spareInvokes_;
  InvokeEntry& newInvoke();
  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
    bool removed;
  };
  std::vector<std::unique_ptr<Hook>> hooks_;  // stable nodes: a hook may add or remove hooks
  HookId nextHook_ = 1;
  int hookDepth_ = 0;

  std::vector<std::unique_ptr<Scene>> scenes_;  // [0] the persistent scene, then the loaded ones
  Scene* active_ = nullptr;
  Scene* unloading_ = nullptr;  // the scene whose roots are being torn down
  std::string pendingLoad_;
  struct AsyncLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> op;
    int framesLeft;
  };
  std::vector<AsyncLoad> asyncLoads_;
  std::vector<Component*> awakeQueue_;  // components made while a scene builds
  int building_ = 0;
  int routineDepth_ = 0;
  bool inFrame_ = false;
  bool insideTeardown_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace engine {
inline bool World::dispatchable(const Component* c) {
  return c && c->started_ && c->enabledState_ && !c->isDestroyed();
}

template <class Fn>
void World::forEachActive(Fn&& fn) const {
  const size_t n = registry_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = registry_[i];
    if (c && c->isActiveAndEnabled()) fn(*c);
  }
}
}  // namespace engine
