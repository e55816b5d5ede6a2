#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class AnimationBlendMode { Blend, Additive };

// One clip as an Animation component plays it: its own speed, time, weight, wrap mode and
// layer. A state is playing while it is enabled. Queued copies of a state (see
// Animation::playQueued) are states too, named after their source with " - Queued Clone".
// A state's address stays valid for as long as its Animation component lives.
class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& name() const { return name_; }
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  // The clip name this state plays under: its own, or its source's for a queued copy.
  const std::string& sourceName() const { return sourceName_; }
  bool isQueuedCopy() const { return queued_; }

  // Seconds of clip time per second; negative plays backwards.
  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  // Clip time in seconds; past the length for a looping state (it keeps counting).
  float time() const { return static_cast<float>(time_); }
  void setTime(float t) { time_ = t; }
  // Time over length (0 for an empty clip).
  float normalizedTime() const;
  void setNormalizedTime(float n);
  float length() const { return clip_ ? clip_->length() : 0.0f; }
  float weight() const { return weight_; }
  void setWeight(float w);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  // The state's own mode, or the clip's when Default.
  WrapMode wrapMode() const { return wrap_ == WrapMode::Default && clip_ ? clip_->wrapMode() : wrap_; }
  void setWrapMode(WrapMode m) { wrap_ = m; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }
  AnimationBlendMode blendMode() const { return blend_; }
  void setBlendMode(AnimationBlendMode m) { blend_ = m; }

 private:
  friend class Animation;
  std::string name_;
  std::string sourceName_;
  std::shared_ptr<AnimationClip> clip_;
  float speed_ = 1.0f;
  double time_ = 0.0;
  float weight_ = 0.0f;
  bool enabled_ = false;
  WrapMode wrap_ = WrapMode::Default;
  int layer_ = 0;
  AnimationBlendMode blend_ = AnimationBlendMode::Blend;

  // Fading: the weight moves toward `targetWeight_` at `fadeRate_` per second.
  float targetWeight_ = 1.0f;
  float fadeRate_ = 0.0f;
  bool stopWhenFaded_ = false;
  // Queued copies.
  bool queued_ = false;
  bool waiting_ = false;   // queued and not started yet
  bool startNow_ = false;  // PlayNow: starts without waiting for the others
  float queuedFade_ = 0.0f;
  bool stopAllOnStart_ = false;
  bool retired_ = false;   // a finished copy kept for its address; reused by later queues
  uint64_t queueSeq_ = 0;  // queue order
};

}  // namespace engine
