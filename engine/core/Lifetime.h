#pragma once
#include <memory>

namespace engine {

// Marks an object whose destruction is announced before its memory goes away, so that
// dispatchers holding it (events, routines) can skip it from that moment on.
class Lifetime {
 public:
  bool isDestroyed() const { return destroyed_; }
  // A flag that outlives the object: set once the object is destroyed or freed. Holders
  // that may outlive the object (event listeners) keep this instead of the object.
  std::shared_ptr<const bool> watch() const {
    if (!gone_) gone_ = std::make_shared<bool>(destroyed_);
    return gone_;
  }

 protected:
  friend class World;
  Lifetime() = default;
  Lifetime(const Lifetime&) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() {
    if (gone_) *gone_ = true;
  }
  void markDestroyed() {
    destroyed_ = true;
    if (gone_) *gone_ = true;
  }

 private:
  bool destroyed_ = false;
  mutable std::shared_ptr<bool> gone_;
};

}  // namespace engine
