#pragma once
#include <memory>
#include <vector>

namespace engine {

class Animation;
class Animator;

// Runs the enabled Animation and Animator components once a frame at
// FramePhase::Animation. Components join on enable and leave on disable; the frame hook
// is installed with the first one (and again after World::reset dropped it).
class AnimationSystem {
 public:
  static void add(Animation* a);
  static void remove(Animation* a);
  static void add(Animator* a);
  static void remove(Animator* a);
  // One step for every registered component (the hook calls it with the frame delta).
  static void step(float dt);

 private:
  static void ensureHook();
  static std::vector<Animation*>& animations();
  static std::vector<Animator*>& animators();
  static std::weak_ptr<char>& hookToken();
};

}  // namespace engine
