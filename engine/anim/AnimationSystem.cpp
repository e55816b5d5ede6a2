/*
 * Holds the registered components as plain pointers in two static lists and advances them from a
 * single frame hook, all Animations before all Animators. The lists own nothing, so a component
 * has to be removed before it is destroyed.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

std::vector<Animation*>& AnimationSystem::animations() {
  static std::vector<Animation*> v;
  return v;
}

std::vector<Animator*>& AnimationSystem::animators() {
  static std::vector<Animator*> v;
  return v;
}

std::weak_ptr<char>& AnimationSystem::hookToken() {
  static std::weak_ptr<char> t;
  return t;
}

void AnimationSystem::ensureHook() {
  // The token lives in the hook's closure: when World::reset drops the hook, it expires.
  if (!hookToken().expired()) return;
  // Once this method returns, the hook's copy is the only owner, since hookToken merely observes
  // it. That is how the expiry check above can tell whether the hook still exists.
  auto token = std::make_shared<char>(0);
  hookToken() = token;
  World::get().addHook(FramePhase::Animation, [token] { step(Time::deltaTime()); });
}

void AnimationSystem::add(Animation* a) {
  ensureHook();
  auto& v = animations();
  // A second add is ignored, so no component advances twice in a step.
  if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

void AnimationSystem::remove(Animation* a) { std::erase(animations(), a); }

void AnimationSystem::add(Animator* a) {
  ensureHook();
  auto& v = animators();
  if (std::find(v.begin(), v.end(), a) == v.end()) v.push_back(a);
}

void AnimationSystem::remove(Animator* a) { std::erase(animators(), a); }

void AnimationSystem::step(float dt) {
  // Stepping runs no game code, so the lists cannot change underneath.
  for (Animation* a : animations()) a->advance(dt);
  for (Animator* a : animators()) a->advance(dt);
}

}  // namespace engine
