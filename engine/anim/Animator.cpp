/*
 * Runs a state machine over clips and hands the resulting pose to a PoseBlender. Each advance
 * moves the clock of the current state and of the one being faded out, takes at most one
 * transition, then queues one or two weighted clips and applies them. States are held by index,
 * with -1 for none, while transitions refer to them by name and are looked up when tested.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

Animator::Animator(const Animator& o)
    : Cloneable<Animator>(o), states_(o.states_), transitions_(o.transitions_), parameters_(o.parameters_),
      speed_(o.speed_) {
  // The blender is not copied, so the clips are bound afresh for this animator. The current state
  // and clocks keep their initial values.
  for (const auto& s : states_) blender_.prepare(s.clip);
}

Animator::~Animator() { AnimationSystem::remove(this); }

void Animator::onEnable() {
  // With no current state, the next advance enters state 0 from its start.
  current_ = previous_ = -1;
  AnimationSystem::add(this);
}

void Animator::onDisable() { AnimationSystem::remove(this); }

void Animator::addState(std::string name, std::shared_ptr<AnimationClip> clip, float speed, std::string speedParameter) {
  // Has to come before the push_back, which moves the clip away.
  blender_.prepare(clip);
  states_.push_back({std::move(name), std::move(clip), speed, std::move(speedParameter)});
}

void Animator::addTransition(Transition t) { transitions_.push_back(std::move(t)); }

void Animator::addBool(std::string name, bool initial) {
  parameters_.push_back({std::move(name), true, initial ? 1.0f : 0.0f});
}

void Animator::addFloat(std::string name, float initial) { parameters_.push_back({std::move(name), false, initial}); }

Animator::Parameter* Animator::parameter(std::string_view name, bool wantBool, const char* op) const {
  // Name and kind must both match, so a float asked for as a bool counts as missing and is logged.
  for (Parameter& p : parameters_)
    if (p.name == name && p.isBool == wantBool) return &p;
  Log::warning(fmt::format("Animator: {}: no {} parameter \"{}\"", op, wantBool ? "bool" : "float", name));
  return nullptr;
}

void Animator::setBool(std::string_view name, bool v) {
  if (Parameter* p = parameter(name, true, "setBool")) p->value = v ? 1.0f : 0.0f;
}
bool Animator::getBool(std::string_view name) const {
  const Parameter* p = parameter(name, true, "getBool");
  return p && p->value != 0.0f;
}
void Animator::setFloat(std::string_view name, float v) {
  if (Parameter* p = parameter(name, false, "setFloat")) p->value = std::isfinite(v) ? v : 0.0f;
}
float Animator::getFloat(std::string_view name) const {
  const Parameter* p = parameter(name, false, "getFloat");
  return p ? p->value : 0.0f;
}

const std::string& Animator::currentState() const {
  static const std::string none;
  return current_ >= 0 ? states_[static_cast<size_t>(current_)].name : none;
}

int Animator::stateIndex(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

float Animator::normalizedTime() const {
  if (current_ < 0) return 0.0f;
  const auto& clip = states_[static_cast<size_t>(current_)].clip;
  const float len = clip ? clip->length() : 0.0f;
  return len > 0.0f ? static_cast<float>(time_ / len) : 0.0f;
}

bool Animator::play(std::string_view name) {
  int i = stateIndex(name);
  if (i < 0) {
    Log::warning(fmt::format("Animator: no state named \"{}\"", name));
    return false;
  }
  enter(i, 0.0f);
  return true;
}

void Animator::enter(int state, float duration) {
  // A duration of 0.25 gives a rate of 4 per second. Only two states are kept, so entering a third
  // during a blend drops the older one at once and fades from the current one.
  if (duration > 0.0f && current_ >= 0) {
    previous_ = current_;
    previousTime_ = time_;
    blend_ = 0.0f;
    blendRate_ = 1.0f / duration;
  } else {
    previous_ = -1;
    blend_ = 1.0f;
  }
  current_ = state;
  time_ = 0.0;
}

bool Animator::holds(const Transition& t) const {
  for (const Condition& c : t.conditions) {
    const bool wantBool = c.mode == ConditionMode::If || c.mode == ConditionMode::IfNot;
    const Parameter* p = nullptr;
    for (const Parameter& q : parameters_)
      if (q.name == c.parameter && q.isBool == wantBool) p = &q;
    // An undeclared parameter, or one of the wrong kind for the mode, blocks the transition
    // without logging, as this is tested every step.
    if (!p) return false;
    switch (c.mode) {
      case ConditionMode::If: if (p->value == 0.0f) return false; break;
      case ConditionMode::IfNot: if (p->value != 0.0f) return false; break;
      case ConditionMode::Greater: if (!(p->value > c.threshold)) return false; break;
      case ConditionMode::Less: if (!(p->value < c.threshold)) return false; break;
    }
  }
  // A negative or NaN exit time means no wait. With 0.75 on a 2 second clip the transition opens
  // at 1.5 seconds and, as a looping state's time keeps counting, stays open in later loops.
  return !(t.exitTime >= 0.0f) || normalizedTime() >= t.exitTime;
}

float Animator::stateSpeed(int i) const {
  const State& s = states_[static_cast<size_t>(i)];
  float k = s.speed * speed_;
  if (!s.speedParameter.empty()) {
    // A name that matches no float parameter leaves the speed unscaled.
    for (const Parameter& p : parameters_)
      if (p.name == s.speedParameter && !p.isBool) k *= p.value;
  }
  return k;
}

float Animator::sampleTime(int i, double time) const {
  const auto& clip = states_[static_cast<size_t>(i)].clip;
  const double len = clip ? clip->length() : 0.0;
  // Also covers a missing clip, which the next line would dereference.
  if (len <= 0.0) return 0.0f;
  if (clip->wrapMode() == WrapMode::Loop) {
    // fmod keeps the sign of the time: -0.5 on a 2 second clip gives -0.5, which becomes 1.5 for
    // backward play.
    double r = std::fmod(time, len);
    return static_cast<float>(r < 0.0 ? r + len : r);
  }
  return static_cast<float>(std::clamp(time, 0.0, len));
}

void Animator::advance(float dt) {
  if (states_.empty()) return;
  if (current_ < 0) enter(0, 0.0f);
  time_ += static_cast<double>(dt) * stateSpeed(current_);
  if (previous_ >= 0) {
    // The outgoing state keeps playing at its own speed while it fades, rather than freezing.
    previousTime_ += static_cast<double>(dt) * stateSpeed(previous_);
    blend_ += blendRate_ * dt;
    if (blend_ >= 1.0f) {
      blend_ = 1.0f;
      previous_ = -1;
    }
  }
  for (const Transition& t : transitions_) {
    if (!t.from.empty() && t.from != currentState()) continue;
    if (t.to == currentState() || !holds(t)) continue;
    int to = stateIndex(t.to);
    // An unknown target is skipped and later transitions still get their chance.
    if (to < 0) continue;
    enter(to, t.duration);
    break;
  }
  if (previous_ >= 0)
    blender_.add(states_[static_cast<size_t>(previous_)].clip, sampleTime(previous_, previousTime_), 1.0f - blend_, 0,
                 false);
  // On the step that starts a blend the weight is 0, which PoseBlender::add would discard. The
  // tiny weight keeps the new clip present, so properties that it alone drives already take its
  // value.
  blender_.add(states_[static_cast<size_t>(current_)].clip, sampleTime(current_, time_), blend_ > 0.0f ? blend_ : 1e-6f,
               0, false);
  blender_.apply(transform());
}

}  // namespace engine
