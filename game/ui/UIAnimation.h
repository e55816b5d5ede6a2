#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/ui/Easing.h"

namespace game {

class UIObject;

enum class UIAnimationProperty { Position = 0, Scale = 1, EulerAngles = 2, Alpha = 3, Color = 4 };

// A one-property tween of a UI object. At most one tween per (object, property) runs:
// starting another ends the older one at its next step (its onComplete still runs). A tween
// belongs to its object: when the object is destroyed the tween ends without its onComplete.
class UIAnimation : public std::enable_shared_from_this<UIAnimation> {
 public:
  using Ease = Easing::Function;
  static std::unordered_map<UIObject*, std::vector<std::shared_ptr<UIAnimation>>> _spriteAnimations;

  std::function<void()> onComplete;
  bool autoreverse = false;
  float startTime = 0.0f;
  UIObject* sprite = nullptr;
  float duration = 0.0f;
  bool affectedByTimeScale = true;
  Ease ease = Easing::Linear::easeInOut;
  engine::Vector3 start, target;
  float startFloat = 0.0f, targetFloat = 0.0f;
  engine::Color startColor, targetColor;

  UIAnimation(UIObject* sprite, float duration, UIAnimationProperty p, engine::Vector3 start, engine::Vector3 target,
              Ease ease, bool affectedByTimeScale = true);
  UIAnimation(UIObject* sprite, float duration, UIAnimationProperty p, float start, float target, Ease ease,
              bool affectedByTimeScale = true);
  UIAnimation(UIObject* sprite, float duration, UIAnimationProperty p, engine::Color start, engine::Color target,
              Ease ease, bool affectedByTimeScale = true);

  bool running() const { return _running; }
  UIAnimationProperty aniProperty() const { return _aniProperty; }
  // The routine that moves the property; start it on the UI root.
  engine::Routine animate();
  // A wait until the tween's planned end, on game time.
  engine::WaitForSeconds chain() const;
  // A routine that ends when real time reaches the tween's planned end.
  engine::Routine realChain() const;
  void stop() { _running = false; }
  void restartStartToCurrent();
  void setDuration(float d);
  void setTarget(const engine::Vector3& t);

  // Starts the tween's routine on the UI root (does nothing without a root).
  void startOnRoot();
  // Ends every tween of an object that is going away; they stop writing into it.
  static void cancelAllFor(UIObject* object);

 private:
  float now() const;
  void apply(float e);
  bool _running = false;
  UIAnimationProperty _aniProperty = UIAnimationProperty::Position;
};

// One-call tweens. Each starts at once on the UI root; the object takes the start value
// within the call.
struct UIObjectAnimationExtensions {
  using Ease = Easing::Function;
  using Ptr = std::shared_ptr<UIAnimation>;
  static Ptr alphaTo(UIObject* s, float duration, float target, Ease ease);
  static Ptr alphaFrom(UIObject* s, float duration, float target, Ease ease);
  static Ptr alphaFromTo(UIObject* s, float duration, float start, float target, Ease ease);
  static Ptr colorTo(UIObject* s, float duration, engine::Color target, Ease ease);
  static Ptr colorFrom(UIObject* s, float duration, engine::Color target, Ease ease);
  static Ptr colorFromTo(UIObject* s, float duration, engine::Color start, engine::Color target, Ease ease);
  static Ptr eulerAnglesTo(UIObject* s, float duration, engine::Vector3 target, Ease ease);
  static Ptr eulerAnglesFrom(UIObject* s, float duration, engine::Vector3 target, Ease ease);
  static Ptr eulerAnglesFromTo(UIObject* s, float duration, engine::Vector3 start, engine::Vector3 target, Ease ease);
  static Ptr scaleTo(UIObject* s, float duration, engine::Vector3 target, Ease ease);
  static Ptr scaleFrom(UIObject* s, float duration, engine::Vector3 target, Ease ease);
  static Ptr scaleFromTo(UIObject* s, float duration, engine::Vector3 start, engine::Vector3 target, Ease ease);
  static Ptr positionTo(UIObject* s, float duration, engine::Vector3 target, Ease ease);
  static Ptr positionFrom(UIObject* s, float duration, engine::Vector3 target, Ease ease);
  static Ptr positionFromTo(UIObject* s, float duration, engine::Vector3 start, engine::Vector3 target, Ease ease);
  static Ptr to(UIObject* s, float duration, UIAnimationProperty p, engine::Vector3 target, Ease ease);
  static Ptr from(UIObject* s, float duration, UIAnimationProperty p, engine::Vector3 target, Ease ease);
  static Ptr fromTo(UIObject* s, float duration, UIAnimationProperty p, engine::Vector3 start, engine::Vector3 target,
                    Ease ease);
  static Ptr to(UIObject* s, float duration, UIAnimationProperty p, float target, Ease ease);
  static Ptr from(UIObject* s, float duration, UIAnimationProperty p, float target, Ease ease);
  static Ptr fromTo(UIObject* s, float duration, UIAnimationProperty p, float start, float target, Ease ease);
  static Ptr to(UIObject* s, float duration, UIAnimationProperty p, engine::Color target, Ease ease);
  static Ptr from(UIObject* s, float duration, UIAnimationProperty p, engine::Color target, Ease ease);
  static Ptr fromTo(UIObject* s, float duration, UIAnimationProperty p, engine::Color start, engine::Color target,
                    Ease ease);

  static engine::Vector3 currentVector(UIObject* s, UIAnimationProperty p);
  static float currentFloat(UIObject* s, UIAnimationProperty p);
};

}  // namespace game
