#pragma once
#include <memory>

#include "engine/core/Lifetime.h"

namespace engine {

// A reference to a scene object, a component or anything else with a Lifetime that turns
// empty from the object's destroy call on (and stays safe once its memory is gone).
//   Weak<Runner> runner(&r);  ...  if (Runner* r = runner.get()) r->Jump();
template <class T>
class Weak {
 public:
  Weak() = default;
  Weak(T* object) : object_(object), gone_(object ? static_cast<const Lifetime*>(object)->watch() : nullptr) {}

  // The object while it lives; nullptr once it is destroyed or was never set.
  T* get() const { return gone_ && !*gone_ ? object_ : nullptr; }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Weak(); }
  // Whether this refers to `object` (alive or not).
  bool refersTo(const T* object) const { return object_ == object && gone_; }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> gone_;
};

}  // namespace engine
