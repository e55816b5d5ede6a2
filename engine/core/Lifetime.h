#pragma once

namespace engine {

// Marks an object whose destruction is announced before its memory goes away, so that
// dispatchers holding it (events, routines) can skip it from that moment on.
class Lifetime {
 public:
  bool isDestroyed() const { return destroyed_; }

 protected:
  friend class World;
  Lifetime() = default;
  Lifetime(const Lifetime&) {}
  Lifetime& operator=(const Lifetime&) { return *this; }
  ~Lifetime() = default;
  void markDestroyed() { destroyed_ = true; }

 private:
  bool destroyed_ = false;
};

}  // namespace engine
