#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/anim/PoseBlender.h"
#include "engine/core/Component.h"

namespace engine {

enum class PlayMode { StopSameLayer, StopAll };
// CompleteOthers: starts once nothing else plays on its layer (queued copies start in the
// order they were queued). PlayNow: starts at once, as play or crossFade would.
enum class QueueMode { CompleteOthers, PlayNow };

// The legacy animation component: named states made from clips, played, stopped, rewound,
// cross-faded and queued by name.
//
// Once a frame, at the animation point (after routines and delayed calls, before late
// update), every enabled component on an active object:
//   1. advances each playing state's time by the frame delta times its speed, and its
//      fade; a state that fades out to weight 0 stops;
//   2. stops the Once states that ran past their end (below 0 when backwards), so
//      isPlaying turns false in the frame the clip's length is used up;
//   3. starts the queued copies whose turn has come (at their start time, not advanced
//      in that frame);
//   4. samples the playing states by weight into the transforms (a Once state that ended
//      this frame gives its end pose while nothing else plays on its layer).
// So what update code does in frame N is seen by late update in frame N.
//
// Names that match no clip: commands log one line and do nothing; queries answer false.
class Animation : public Cloneable<Animation> {
 public:
  Animation() = default;
  // A copy keeps the clips, the default clip and every state's settings (speed, wrap
  // mode, layer, blend mode); nothing of it plays.
  Animation(const Animation& other);
  ~Animation() override;

  // Adds a state for `clip` under `name` (the clip's name when empty); an existing state of
  // that name takes the new clip.
  AnimationState* addClip(std::shared_ptr<AnimationClip> clip, std::string name = {});
  void removeClip(std::string_view name);
  int clipCount() const;

  // The default clip, played by play() and, with playAutomatically, when the object
  // becomes active (and at start when nothing plays yet).
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AnimationClip> clip);
  bool playAutomatically() const { return playAutomatically_; }
  void setPlayAutomatically(bool on) { playAutomatically_ = on; }

  // Plays the state from its start (time 0, or its end for a negative speed) at full
  // weight and stops the others of its layer (or all). False for an unknown name.
  bool play(std::string_view name, PlayMode mode = PlayMode::StopSameLayer);
  bool play(PlayMode mode = PlayMode::StopSameLayer);
  // Fades the state in over `fadeLength` seconds from where its time stands, and the
  // others of its layer (or all) out; they stop when their weight reaches 0 and play
  // until then.
  void crossFade(std::string_view name, float fadeLength = 0.3f, PlayMode mode = PlayMode::StopSameLayer);
  // A copy of the state that plays after the others (or now). It takes the source's speed,
  // wrap mode, layer and blend mode, and can be tuned through the returned pointer; it is
  // dropped when it ends or stops. nullptr for an unknown name.
  AnimationState* playQueued(std::string_view name, QueueMode queue = QueueMode::CompleteOthers,
                             PlayMode mode = PlayMode::StopSameLayer);
  AnimationState* crossFadeQueued(std::string_view name, float fadeLength = 0.3f,
                                  QueueMode queue = QueueMode::CompleteOthers,
                                  PlayMode mode = PlayMode::StopSameLayer);
  // Stops (and rewinds) every state, or the named one and its queued copies.
  void stop();
  void stop(std::string_view name);
  void rewind();
  void rewind(std::string_view name);
  // Whether the named state, or a queued copy of it, plays.
  bool isPlaying(std::string_view name) const;
  bool isPlaying() const;

  // The named state (not a queued copy); nullptr when none.
  AnimationState* state(std::string_view name) const;
  // Every state, queued copies included, in the order they were made.
  std::vector<AnimationState*> states() const;
  template <class Fn>
  void forEachState(Fn&& fn) const {
    for (const auto& s : states_)
      if (!s->retired_) fn(*s);
  }

  // The blended value of a float curve (by its name and path) after the last frame.
  float floatValue(std::string_view name, std::string_view path = {}, float fallback = 0.0f) const {
    return blender_.floatValue(name, path, fallback);
  }

  // One animation step of `dt` seconds (the frame hook calls it).
  void advance(float dt);

 protected:
  void onEnable() override;
  void onStart() override;
  void onDisable() override;

 private:
  AnimationState* findLive(std::string_view name) const;
  AnimationState* makeCopy(const AnimationState& source);
  AnimationState* queue(std::string_view name, float fade, QueueMode queue, PlayMode mode);
  void startState(AnimationState& s, float fade, PlayMode mode, bool rewindToStart);
  void stopState(AnimationState& s);
  bool layerBusy(int layer, const AnimationState* except) const;
  void logUnknown(std::string_view name) const;

  std::vector<std::unique_ptr<AnimationState>> states_;
  // advance's working lists, kept so that a steady frame allocates nothing.
  struct Ended {
    AnimationState* state;
    float time, weight;
  };
  std::vector<Ended> ended_;
  std::vector<AnimationState*> waiting_;
  std::shared_ptr<AnimationClip> clip_;
  bool playAutomatically_ = true;
  bool startedOnce_ = false;
  uint64_t nextQueueSeq_ = 1;
  PoseBlender blender_;
};

}  // namespace engine
