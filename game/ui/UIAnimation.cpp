/*
 * Moves one property of a UI object from a start to a target value, as a coroutine that writes an
 * eased value on each step. The one-call helpers build a tween and hand it to the UI root;
 * animate() then registers it in a map shared by all tweens, displaces a rival on the same
 * property and steps until the end. Through that map cancelAllFor() reaches the tweens of an
 * object that goes away. A tween counts as running from construction, so one prepared for later
 * must be stopped before its duration or target can be changed.
 */
#include "game/ui/UIAnimation.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Weak.h"
#include "game/ui/UI.h"
#include "game/ui/UIObject.h"

namespace game {

// Filled by animate(), not by the constructors. An entry goes when its last tween finishes, or as
// a whole in cancelAllFor().
std::unordered_map<UIObject*, std::vector<std::shared_ptr<UIAnimation>>> UIAnimation::_spriteAnimations;

// Sets the vector ends alone, so p must be Position, Scale or EulerAngles; for Alpha or Color,
// apply() reads the float or colour fields instead.
UIAnimation::UIAnimation(UIObject* s, float d, UIAnimationProperty p, engine::Vector3 a, engine::Vector3 b, Ease e,
                         bool affected)
    : sprite(s), duration(d), affectedByTimeScale(affected), ease(e), start(a), target(b), _running(true),
      _aniProperty(p) {
  startTime = now();
}

UIAnimation::UIAnimation(UIObject* s, float d, UIAnimationProperty p, float a, float b, Ease e, bool affected)
    : sprite(s), duration(d), affectedByTimeScale(affected), ease(e), startFloat(a), targetFloat(b), _running(true),
      _aniProperty(p) {
  startTime = now();
}

UIAnimation::UIAnimation(UIObject* s, float d, UIAnimationProperty p, engine::Color a, engine::Color b, Ease e,
                         bool affected)
    : sprite(s), duration(d), affectedByTimeScale(affected), ease(e), startColor(a), targetColor(b), _running(true),
      _aniProperty(p) {
  startTime = now();
}

// startTime and the progress in animate() both come from this clock, so affectedByTimeScale must
// not change while the tween runs.
float UIAnimation::now() const {
  return affectedByTimeScale ? engine::Time::time() : engine::Time::realtimeSinceStartup();
}

// Plain interpolation on the eased progress: alpha from 0.2 to 1.0 at e = 0.5 gives 0.6.
void UIAnimation::apply(float e) {
  if (!sprite) return;
  switch (_aniProperty) {
    case UIAnimationProperty::Position:
      sprite->setLocalPosition(start + (target - start) * e);
      break;
    case UIAnimationProperty::Scale:
      sprite->setScale(start + (target - start) * e);
      break;
    case UIAnimationProperty::EulerAngles:
      sprite->setEulerAngles(start + (target - start) * e);
      break;
    case UIAnimationProperty::Alpha: {
      // The colour is read afresh on each step and only its alpha replaced, so red, green and blue
      // set elsewhere between steps survive.
      engine::Color c = sprite->color();
      c.a = startFloat + (targetFloat - startFloat) * e;
      sprite->setColor(c);
      break;
    }
    case UIAnimationProperty::Color:
      sprite->setColor({startColor.r + (targetColor.r - startColor.r) * e,
                        startColor.g + (targetColor.g - startColor.g) * e,
                        startColor.b + (targetColor.b - startColor.b) * e,
                        startColor.a + (targetColor.a - startColor.a) * e});
      break;
  }
}

engine::Routine UIAnimation::animate() {
  std::shared_ptr<UIAnimation> self = shared_from_this();  // the routine keeps the tween alive
  // Kept apart from sprite, which cancelAllFor() may clear while the routine is suspended; the
  // test after the loop still has to know that there was an object.
  UIObject* const object = sprite;
  _running = true;
  if (object) {
    auto& list = _spriteAnimations[object];
    auto it = std::find_if(list.begin(), list.end(), [&](const std::shared_ptr<UIAnimation>& a) {
      return a->_aniProperty == _aniProperty;
    });
    if (it != list.end()) {
      (*it)->_running = false;
      // Taken out here, so the older tween's own cleanup later finds nothing to erase and leaves
      // the new entry alone.
      list.erase(it);
    }
    list.push_back(self);
  }
  // The clock restarts here, so a tween built long before it is started still gets its full
  // duration.
  startTime = now();
  // The tween belongs to its object: once the object is destroyed nothing more happens.
  const engine::Weak<UIObject> alive(object);
  while (_running && sprite && alive) {
    const float t_now = now();
    // A zero-length tween jumps to its target instead of dividing by zero.
    const float t = duration > 0.0f ? std::clamp((t_now - startTime) / duration, 0.0f, 1.0f) : 1.0f;
    // Clamping cuts off curves that overshoot: an ease result of 1.1 is applied as 1. Without an
    // ease function the motion is linear.
    const float e = std::clamp(ease ? ease(t) : t, 0.0f, 1.0f);
    apply(e);
    // The value is written before this test, so the step that passes the end still applies t = 1.
    // With duration 0.3, steps at 0.27 and 0.31 after the start give t = 0.9 and 1.
    if (t_now < startTime + duration) {
      co_await engine::NextFrame{};
      continue;
    }
    // The way back is the same tween with its ends swapped; clearing the flag makes it happen
    // once. The second leg begins without waiting a frame, and the ends stay swapped afterwards.
    if (autoreverse) {
      autoreverse = false;
      std::swap(start, target);
      std::swap(startFloat, targetFloat);
      std::swap(startColor, targetColor);
      startTime = t_now;
      continue;
    }
    _running = false;
  }
  // Leaves before the map lookup and the callback, because sprite may still hold the address of
  // the destroyed object.
  if (object && !alive) co_return;
  if (sprite) {
    auto it = _spriteAnimations.find(sprite);
    if (it != _spriteAnimations.end()) {
      // Removes this tween alone; tweens of other properties on the same object stay registered.
      std::erase(it->second, self);
      if (it->second.empty()) _spriteAnimations.erase(it);
    }
  }
  if (onComplete) {
    // The copy keeps the callable alive while it runs, even if the callback assigns a new
    // onComplete to this tween.
    auto done = onComplete;
    done();
  }
}

// Autoreverse counts double: started at 10 with duration 2, the end is 14. After the turn
// startTime is 12 and the flag is off, which gives 14 again. The subtraction needs a startTime
// taken from game time.
engine::WaitForSeconds UIAnimation::chain() const {
  return {startTime + duration * (autoreverse ? 2.0f : 1.0f) - engine::Time::time()};
}

engine::Routine UIAnimation::realChain() const {
  // Worked out once, so a later restart does not move the end. startTime must be real time here,
  // which means affectedByTimeScale is false.
  const float end = startTime + duration * (autoreverse ? 2.0f : 1.0f);
  while (engine::Time::realtimeSinceStartup() < end) co_await engine::NextFrame{};
}

// Lets a reused tween set off from where the object is now; the target stays as it was.
void UIAnimation::restartStartToCurrent() {
  if (!sprite) return;
  switch (_aniProperty) {
    case UIAnimationProperty::Position: start = sprite->localPosition(); break;
    case UIAnimationProperty::Scale: start = sprite->scale(); break;
    case UIAnimationProperty::EulerAngles: start = sprite->eulerAngles(); break;
    case UIAnimationProperty::Alpha: startFloat = sprite->color().a; break;
    case UIAnimationProperty::Color: startColor = sprite->color(); break;
  }
}

// Ignored while running, as a change midway would make the progress jump: 1 second into 2, halving
// the duration would take t from 0.5 to 1.
void UIAnimation::setDuration(float d) {
  if (!_running) duration = d;
}

// Also ignored for Alpha and Color, whose targets live in other fields.
void UIAnimation::setTarget(const engine::Vector3& t) {
  if (!_running && (_aniProperty == UIAnimationProperty::Position || _aniProperty == UIAnimationProperty::Scale ||
                    _aniProperty == UIAnimationProperty::EulerAngles))
    target = t;
}

void UIAnimation::startOnRoot() {
  if (UI::instance) UI::instance->startRoutine(animate());
}

// Clearing sprite as well as the flag makes animate() skip both the object and the map cleanup
// when it resumes. Tweens that animate() has not registered are not reached.
void UIAnimation::cancelAllFor(UIObject* object) {
  auto it = _spriteAnimations.find(object);
  if (it == _spriteAnimations.end()) return;
  for (auto& a : it->second) {
    a->_running = false;
    a->sprite = nullptr;
  }
  _spriteAnimations.erase(it);
}

// ---------------------------------------------------------------------------------------

using X = UIObjectAnimationExtensions;
using P = UIAnimationProperty;

namespace {
// Hands the tween back so that the caller can keep or stop it; with no UI root it comes back
// unstarted.
X::Ptr run(X::Ptr a) {
  a->startOnRoot();
  return a;
}
}  // namespace

// Properties without a vector value give a zero vector.
engine::Vector3 X::currentVector(UIObject* s, P p) {
  switch (p) {
    case P::Position: return s->localPosition();
    case P::Scale: return s->scale();
    case P::EulerAngles: return s->eulerAngles();
    default: return {};
  }
}
float X::currentFloat(UIObject* s, P p) { return p == P::Alpha ? s->color().a : 0.0f; }

X::Ptr X::fromTo(UIObject* s, float d, P p, engine::Vector3 a, engine::Vector3 b, Ease e) {
  return run(std::make_shared<UIAnimation>(s, d, p, a, b, e));
}
// The start is read during this call, so s must not be null.
X::Ptr X::to(UIObject* s, float d, P p, engine::Vector3 b, Ease e) { return fromTo(s, d, p, currentVector(s, p), b, e); }
// The present value becomes the target: an object at x = 100 moved from x = 0 ends at 100 again.
X::Ptr X::from(UIObject* s, float d, P p, engine::Vector3 a, Ease e) {
  return fromTo(s, d, p, a, currentVector(s, p), e);
}
X::Ptr X::fromTo(UIObject* s, float d, P p, float a, float b, Ease e) {
  return run(std::make_shared<UIAnimation>(s, d, p, a, b, e));
}
X::Ptr X::to(UIObject* s, float d, P p, float b, Ease e) { return fromTo(s, d, p, currentFloat(s, p), b, e); }
X::Ptr X::from(UIObject* s, float d, P p, float a, Ease e) { return fromTo(s, d, p, a, currentFloat(s, p), e); }
X::Ptr X::fromTo(UIObject* s, float d, P p, engine::Color a, engine::Color b, Ease e) {
  return run(std::make_shared<UIAnimation>(s, d, p, a, b, e));
}
// The colour overloads start from the present colour whatever p is, so p should be Color.
X::Ptr X::to(UIObject* s, float d, P p, engine::Color b, Ease e) { return fromTo(s, d, p, s->color(), b, e); }
X::Ptr X::from(UIObject* s, float d, P p, engine::Color a, Ease e) { return fromTo(s, d, p, a, s->color(), e); }

// The named forms fix the property, which keeps it matched to the type of the values.
X::Ptr X::alphaTo(UIObject* s, float d, float b, Ease e) { return to(s, d, P::Alpha, b, e); }
X::Ptr X::alphaFrom(UIObject* s, float d, float a, Ease e) { return from(s, d, P::Alpha, a, e); }
X::Ptr X::alphaFromTo(UIObject* s, float d, float a, float b, Ease e) { return fromTo(s, d, P::Alpha, a, b, e); }
X::Ptr X::colorTo(UIObject* s, float d, engine::Color b, Ease e) { return to(s, d, P::Color, b, e); }
X::Ptr X::colorFrom(UIObject* s, float d, engine::Color a, Ease e) { return from(s, d, P::Color, a, e); }
X::Ptr X::colorFromTo(UIObject* s, float d, engine::Color a, engine::Color b, Ease e) {
  return fromTo(s, d, P::Color, a, b, e);
}
X::Ptr X::eulerAnglesTo(UIObject* s, float d, engine::Vector3 b, Ease e) { return to(s, d, P::EulerAngles, b, e); }
X::Ptr X::eulerAnglesFrom(UIObject* s, float d, engine::Vector3 a, Ease e) { return from(s, d, P::EulerAngles, a, e); }
X::Ptr X::eulerAnglesFromTo(UIObject* s, float d, engine::Vector3 a, engine::Vector3 b, Ease e) {
  return fromTo(s, d, P::EulerAngles, a, b, e);
}
X::Ptr X::scaleTo(UIObject* s, float d, engine::Vector3 b, Ease e) { return to(s, d, P::Scale, b, e); }
X::Ptr X::scaleFrom(UIObject* s, float d, engine::Vector3 a, Ease e) { return from(s, d, P::Scale, a, e); }
X::Ptr X::scaleFromTo(UIObject* s, float d, engine::Vector3 a, engine::Vector3 b, Ease e) {
  return fromTo(s, d, P::Scale, a, b, e);
}
X::Ptr X::positionTo(UIObject* s, float d, engine::Vector3 b, Ease e) { return to(s, d, P::Position, b, e); }
X::Ptr X::positionFrom(UIObject* s, float d, engine::Vector3 a, Ease e) { return from(s, d, P::Position, a, e); }
X::Ptr X::positionFromTo(UIObject* s, float d, engine::Vector3 a, engine::Vector3 b, Ease e) {
  return fromTo(s, d, P::Position, a, b, e);
}

}  // namespace game
