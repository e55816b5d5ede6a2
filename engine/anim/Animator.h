#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/PoseBlender.h"
#include "engine/core/Component.h"

namespace engine {

class AnimationClip;

// A small state machine over clips, driven by named bool and float parameters.
//
// Each state plays one clip (looping or holding its last pose, as the clip's wrap mode
// says) at the state's speed times the animator's speed, times a float parameter when the
// state names one. Once a frame, at the animation point, the animator advances the
// current state, takes the first transition (in the order added) out of it, or out of
// any state, whose conditions all hold, and blends from the old state into the new one
// over the transition's duration. A transition into the current state is not taken.
// The first state added is the default; the machine enters it when it first runs and
// again each time the object becomes active.
//
// Parameters are declared first; setting or reading an undeclared one logs a line and
// does nothing (reads give false or 0).
class Animator : public Cloneable<Animator> {
 public:
  enum class ConditionMode { If, IfNot, Greater, Less };
  struct Condition {
    std::string parameter;
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;
  };
  struct Transition {
    std::string from;  // empty: from any state
    std::string to;
    std::vector<Condition> conditions;
    float duration = 0.0f;  // seconds of blend
    float exitTime = -1.0f;  // when >= 0, also waits for this normalised time of `from`
  };

  Animator() = default;
  // A copy keeps the states, transitions and parameter values, and starts from the default.
  Animator(const Animator& other);
  ~Animator() override;

  void addState(std::string name, std::shared_ptr<AnimationClip> clip, float speed = 1.0f,
                std::string speedParameter = {});
  void addTransition(Transition t);
  void addBool(std::string name, bool initial = false);
  void addFloat(std::string name, float initial = 0.0f);

  void setBool(std::string_view name, bool value);
  bool getBool(std::string_view name) const;
  void setFloat(std::string_view name, float value);
  float getFloat(std::string_view name) const;

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }

  // The state entered last ("" before the first step).
  const std::string& currentState() const;
  bool isInState(std::string_view name) const { return currentState() == name; }
  bool isInTransition() const { return previous_ >= 0; }
  // The current state's time over its clip's length (past 1 for a looping clip).
  float normalizedTime() const;
  // Jumps into a state at once (no blend). False for an unknown name.
  bool play(std::string_view state);

  // The blended value of a float curve after the last frame.
  float floatValue(std::string_view name, std::string_view path = {}, float fallback = 0.0f) const {
    return blender_.floatValue(name, path, fallback);
  }

  // One animation step of `dt` seconds (the frame hook calls it).
  void advance(float dt);

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float speed = 1.0f;
    std::string speedParameter;
  };
  struct Parameter {
    std::string name;
    bool isBool = true;
    float value = 0.0f;
  };
  int stateIndex(std::string_view name) const;
  Parameter* parameter(std::string_view name, bool wantBool, const char* op) const;
  bool holds(const Transition& t) const;
  void enter(int state, float duration);
  float stateSpeed(int state) const;
  float sampleTime(int state, double time) const;

  std::vector<State> states_;
  std::vector<Transition> transitions_;
  mutable std::vector<Parameter> parameters_;
  float speed_ = 1.0f;
  int current_ = -1;
  int previous_ = -1;
  double time_ = 0.0, previousTime_ = 0.0;
  float blend_ = 1.0f, blendRate_ = 0.0f;
  PoseBlender blender_;
};

}  // namespace engine
