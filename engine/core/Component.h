#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Lifetime.h"
#include "engine/core/Routine.h"

namespace engine {

class SceneObject;
class Transform;
class Collider;
class CloneMap;
class World;

// A behaviour attached to a SceneObject. The World calls the hooks, in this order:
//   onCreate      once, when the component comes to life (scene load, clone, addComponent)
//   onEnable      right after onCreate when active and enabled, and on every later activation
//   onStart       once, before the first onUpdate (at the start of the next frame)
//   onFixedUpdate 0..n times a frame, at the fixed step
//   onUpdate      once a frame, while active and enabled, in creation order
//   onLateUpdate  once a frame, after routines, animation and the other updates
//   onTrigger*    trigger contacts, after late update
//   onOverlay     immediate-mode drawing after the 3D frame
//   onDisable     on deactivation, and before onDestroy
//   onDestroy     at the end of the frame of the destroy call, or on scene unload
//   onApplicationPause(bool) whenever the application is suspended or resumed
// From a destroy call on, a component gets no per-frame hooks and its routines stop; its
// onDisable and onDestroy follow at the end of the frame.
// The per-frame hooks (fixed update, update, late update, overlay) cost only the components
// that override them: the first time Component's own empty version runs, the world stops
// calling that hook on that component. So an override never calls Component::onUpdate and
// the like (an intermediate base's version is fine).
class Component : public Lifetime {
 public:
  virtual ~Component();

  SceneObject& sceneObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  // Enabled, on an object active in its hierarchy, and alive.
  bool isActiveAndEnabled() const;

  // Routines (see Routine). The first step runs before this returns.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(const RoutineHandle& handle);
  void stopAllRoutines();

  // Delayed calls by name, on game time. They run whether or not the object is active,
  // and end with the component.
  void invoke(std::string_view name, float delay, std::function<void()> fn);
  // First call after `delay`, then every `period` seconds (every frame when period <= 0).
  void invokeRepeating(std::string_view name, float delay, float period, std::function<void()> fn);
  void cancelInvoke();
  void cancelInvoke(std::string_view name);
  bool isInvoking(std::string_view name) const;
  bool isInvoking() const;

  // A deep copy for cloning (the Cloneable helper writes it).
  virtual std::unique_ptr<Component> cloneComponent() const = 0;
  // After a clone: point references into the source tree at the copies.
  virtual void remapReferences(const CloneMap&) {}

 protected:
  Component() = default;
  // Copies the settings only; the copy belongs to no object yet.
  Component(const Component& o) : Lifetime(), enabled_(o.enabled_), frameHooks_(o.frameHooks_) {}
  Component& operator=(const Component&) = delete;

  virtual void onCreate() {}
  virtual void onEnable() {}
  virtual void onStart() {}
  virtual void onUpdate();
  virtual void onLateUpdate();
  virtual void onFixedUpdate();
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onApplicationPause(bool /*paused*/) {}
  virtual void onApplicationQuit() {}
  virtual void onOverlay();
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}

 private:
  friend class World;
  friend class SceneObject;
  void schedule(std::string_view name, float delay, float period, bool repeat, std::function<void()> fn);
  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledState_ = false;  // the last of onEnable/onDisable that ran was onEnable
  bool inStartQueue_ = false;
  bool scheduled_ = false;  // has had routines or delayed calls, which must end with it
  size_t registryIndex_ = ~size_t{0};
  uint64_t order_ = 0;  // creation order, the order of every per-frame hook
  uint8_t frameHooks_ = 0xff;  // per-frame hooks not yet found to be Component's empty ones
};

// Gives a component its deep copy: class Foo : public Cloneable<Foo> { ... };
// A component deriving from another: class Bar : public Cloneable<Bar, Foo>.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  std::unique_ptr<Component> cloneComponent() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }

 protected:
  using Base::Base;
};

}  // namespace engine
