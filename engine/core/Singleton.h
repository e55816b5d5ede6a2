#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// Common face of every singleton slot, so that tests can check that all are empty and so
// that a component's destruction clears any slot that still names it.
class SingletonSlotBase {
 public:
  SingletonSlotBase(const SingletonSlotBase&) = delete;
  SingletonSlotBase& operator=(const SingletonSlotBase&) = delete;
  virtual ~SingletonSlotBase();

  const char* objectName() const { return objectName_; }
  const Component* raw() const { return instance_; }

  // Names of the slots that hold an instance.
  static std::vector<std::string> occupied();
  // Clears every slot that holds `c` (called as a component is destroyed).
  static void forget(const Component* c);
  static void clearAll();

 protected:
  explicit SingletonSlotBase(const char* objectName) : objectName_(objectName) {}
  void registerSelf();
  Component* instance_ = nullptr;

 private:
  const char* objectName_;
  SingletonSlotBase* next_ = nullptr;
  bool registered_ = false;
};

// The slot behind a `The` accessor. Two ways to look an instance up when none is set:
// findByName (the component on the object of the class's name) and findOrCreate (the same,
// or a new object of that name carrying a new component).
template <class T>
class Singleton final : public SingletonSlotBase {
 public:
  explicit Singleton(const char* objectName) : SingletonSlotBase(objectName) {}

  T* get() const { return static_cast<T*>(instance_); }
  // Takes the slot; false (and nothing changes) when another instance holds it.
  bool claim(T* inst) {
    if (instance_ && instance_ != inst) return false;
    registerSelf();
    instance_ = inst;
    return true;
  }
  // Clears the slot if it holds `inst`.
  void release(const T* inst) {
    if (instance_ == inst) instance_ = nullptr;
  }
  void set(T* inst) {
    registerSelf();
    instance_ = inst;
  }

  T* findByName() {
    if (instance_) return get();
    SceneObject* o = SceneObject::find(objectName());
    T* t = o ? o->getComponent<T>() : nullptr;
    if (t) set(t);
    return t;
  }
  T* findOrCreate() {
    if (T* t = findByName()) return t;
    SceneObject& o = SceneObject::create(objectName());
    T& t = o.addComponent<T>();
    if (!instance_) set(&t);
    return get();
  }
};

}  // namespace engine
