/*
 * Plays named clip states and blends them into one pose per step. Commands such as play, crossFade
 * and queue only set flags, weights and fade rates on the states, mostly through startState and
 * stopState; advance then moves time, ends states, starts waiting copies and feeds the blender. A
 * state is live, queued (a temporary copy) or retired, and retired entries stay in the list so
 * that pointers to them remain valid. Each clip goes to the blender's prepare when its state is
 * added, before advance samples it.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// Time is a running sum of frame steps and can land a hair short of the length; without the
// tolerance a Once state would then play one frame too many.
constexpr double kEndTolerance = 1e-6;
const char* const kQueuedSuffix = " - Queued Clone";

// Where a state starts playing: the beginning, or the end when it runs backwards.
double startTime(const AnimationState& s) { return s.speed() < 0.0f ? s.length() : 0.0; }

// Maps a state's running time into its clip. fmod keeps the sign of the time, so a backwards loop
// is shifted up: with length 0.8, time -0.2 samples at 0.6. The empty clip is handled first
// because fmod by zero gives NaN.
float sampleTime(const AnimationState& s) {
  const float len = s.length();
  const float t = s.time();
  if (len <= 0.0f) return 0.0f;
  if (s.wrapMode() == WrapMode::Loop) {
    float r = std::fmod(t, len);
    return r < 0.0f ? r + len : r;
  }
  return std::clamp(t, 0.0f, len);
}
}  // namespace

// Builds new states instead of copying the old ones, so time, weight and fades start afresh.
// startedOnce_ also stays false, which leaves automatic play of the copy to its own onStart.
Animation::Animation(const Animation& o)
    : Cloneable<Animation>(o), clip_(o.clip_), playAutomatically_(o.playAutomatically_) {
  for (const auto& s : o.states_) {
    if (s->retired_ || s->queued_) continue;
    auto copy = std::make_unique<AnimationState>(s->name_, s->clip_);
    copy->speed_ = s->speed_;
    copy->wrap_ = s->wrap_;
    copy->layer_ = s->layer_;
    copy->blend_ = s->blend_;
    blender_.prepare(copy->clip_);
    states_.push_back(std::move(copy));
  }
}

Animation::~Animation() { AnimationSystem::remove(this); }

void Animation::onEnable() {
  AnimationSystem::add(this);
  // Before the first start this does nothing and onStart decides; on later enables the default
  // clip plays again from its start.
  if (startedOnce_ && playAutomatically_ && clip_) play();
}

void Animation::onStart() {
  startedOnce_ = true;
  // Something played between enabling and start is left alone.
  if (playAutomatically_ && clip_ && !isPlaying()) play();
}

// The states keep their flags and times, so they stand still until the component is enabled again.
void Animation::onDisable() { AnimationSystem::remove(this); }

void Animation::logUnknown(std::string_view name) const {
  Log::warning(fmt::format("Animation on \"{}\": no clip named \"{}\"", sceneObject().name(), name));
}

AnimationState* Animation::findLive(std::string_view name) const {
  for (const auto& s : states_)
    if (!s->retired_ && !s->queued_ && s->name_ == name) return s.get();
  return nullptr;
}

AnimationState* Animation::addClip(std::shared_ptr<AnimationClip> clip, std::string name) {
  if (!clip) {
    Log::warning(fmt::format("Animation: addClip without a clip (\"{}\") ignored", name));
    return nullptr;
  }
  if (name.empty()) name = clip->name();
  // Must come before the moves below, which leave `clip` empty.
  blender_.prepare(clip);
  if (AnimationState* s = findLive(name)) {
    // Only the clip is swapped; the state's time, weight and settings carry on, and pointers to it
    // stay good.
    s->clip_ = std::move(clip);
    return s;
  }
  states_.push_back(std::make_unique<AnimationState>(std::move(name), std::move(clip)));
  return states_.back().get();
}

void Animation::removeClip(std::string_view name) {
  // Retired rather than freed, so that pointers handed out stay valid.
  for (auto& s : states_)
    if (!s->retired_ && s->sourceName_ == name) {
      stopState(*s);
      s->retired_ = true;
    }
}

int Animation::clipCount() const {
  int n = 0;
  for (const auto& s : states_) n += (!s->retired_ && !s->queued_) ? 1 : 0;
  return n;
}

void Animation::setClip(std::shared_ptr<AnimationClip> clip) {
  clip_ = std::move(clip);
  // play() looks the default clip up by its name, so a state of that name has to exist.
  if (clip_ && !findLive(clip_->name())) addClip(clip_);
}

AnimationState* Animation::state(std::string_view name) const { return findLive(name); }

std::vector<AnimationState*> Animation::states() const {
  std::vector<AnimationState*> out;
  forEachState([&](AnimationState& s) { out.push_back(&s); });
  return out;
}

// Puts a state back to rest at time 0 and weight 0. A queued copy is also retired, which frees its
// entry for makeCopy, but its clip and layer stay readable until then; advance relies on that for
// end poses.
void Animation::stopState(AnimationState& s) {
  s.enabled_ = false;
  s.weight_ = 0.0f;
  s.targetWeight_ = 1.0f;
  s.fadeRate_ = 0.0f;
  s.stopWhenFaded_ = false;
  s.time_ = 0.0;
  if (s.queued_) {
    s.waiting_ = false;
    s.retired_ = true;
  }
}

// Waiting copies count as busy too, so a newly queued clip lines up behind them instead of jumping
// ahead.
bool Animation::layerBusy(int layer, const AnimationState* except) const {
  for (const auto& o : states_)
    if (o.get() != except && !o->retired_ && o->layer_ == layer && (o->enabled_ || o->waiting_)) return true;
  return false;
}

// Starts `s` and stops or fades out the others that `mode` covers. Fade rates are weight per
// second over the full range: a fade of 0.5 gives rate 2, so a state at weight 0.6 is gone after
// 0.3 seconds.
void Animation::startState(AnimationState& s, float fade, PlayMode mode, bool rewindToStart) {
  // Written as a negation so that a NaN fade, like zero or a negative one, starts at once and
  // never reaches the divisions by `fade`.
  const bool instant = !(fade > 0.0f);
  // A queued copy that starts leaves the rest of the queue waiting; a direct play clears it.
  const bool clearQueue = !s.queued_;
  for (auto& o : states_) {
    if (o.get() == &s || o->retired_) continue;
    if (mode == PlayMode::StopSameLayer && o->layer_ != s.layer_) continue;
    if (o->waiting_) {
      if (clearQueue) stopState(*o);
    } else if (instant && o->enabled_) {
      stopState(*o);
    } else if (o->enabled_) {
      o->targetWeight_ = 0.0f;
      o->fadeRate_ = 1.0f / fade;
      o->stopWhenFaded_ = true;
    }
  }
  s.waiting_ = false;
  s.enabled_ = true;
  s.stopWhenFaded_ = false;
  // crossFade passes false here, so a state that is already playing goes on from its current time.
  if (rewindToStart) s.time_ = startTime(s);
  s.targetWeight_ = 1.0f;
  if (instant) {
    s.weight_ = 1.0f;
    s.fadeRate_ = 0.0f;
  } else {
    s.fadeRate_ = 1.0f / fade;
  }
}

bool Animation::play(std::string_view name, PlayMode mode) {
  AnimationState* s = findLive(name);
  if (!s) {
    logUnknown(name);
    return false;
  }
  startState(*s, 0.0f, mode, true);
  return true;
}

bool Animation::play(PlayMode mode) {
  if (!clip_) {
    Log::warning(fmt::format("Animation on \"{}\": no default clip to play", sceneObject().name()));
    return false;
  }
  return play(clip_->name(), mode);
}

void Animation::crossFade(std::string_view name, float fadeLength, PlayMode mode) {
  AnimationState* s = findLive(name);
  if (!s) return logUnknown(name);
  startState(*s, fadeLength, mode, false);
}

// Reuses the entry of a finished queued copy if there is one, so an old pointer to that copy then
// refers to the new one.
AnimationState* Animation::makeCopy(const AnimationState& src) {
  AnimationState* copy = nullptr;
  for (auto& s : states_)
    if (s->retired_ && s->queued_) {
      copy = s.get();
      break;
    }
  if (!copy) {
    states_.push_back(std::make_unique<AnimationState>(std::string(), nullptr));
    copy = states_.back().get();
  }
  // A recycled copy keeps its strings' storage, so that queueing again allocates nothing.
  std::string name = std::move(copy->name_);
  // Both strings are moved out before the assignment below replaces the whole state.
  std::string source = std::move(copy->sourceName_);
  name.assign(src.name_).append(kQueuedSuffix);
  source.assign(src.name_);
  *copy = AnimationState(std::string(), src.clip_);
  copy->name_ = std::move(name);
  copy->sourceName_ = std::move(source);
  copy->speed_ = src.speed_;
  copy->wrap_ = src.wrap_;
  copy->layer_ = src.layer_;
  copy->blend_ = src.blend_;
  copy->queued_ = true;
  // A reused entry may sit anywhere in the list, so queue order is kept by this number, not by
  // position.
  copy->queueSeq_ = nextQueueSeq_++;
  return copy;
}

AnimationState* Animation::queue(std::string_view name, float fade, QueueMode queue, PlayMode mode) {
  AnimationState* src = findLive(name);
  if (!src) {
    logUnknown(name);
    return nullptr;
  }
  // This may grow the list, but `src` stays valid because the states are held by pointer.
  AnimationState* copy = makeCopy(*src);
  copy->queuedFade_ = fade;
  // Kept for advance, which starts a waiting copy later with the same mode and fade.
  copy->stopAllOnStart_ = mode == PlayMode::StopAll;
  if (queue == QueueMode::PlayNow || !layerBusy(copy->layer_, copy)) {
    startState(*copy, fade, mode, true);
  } else {
    copy->waiting_ = true;
  }
  return copy;
}

AnimationState* Animation::playQueued(std::string_view name, QueueMode q, PlayMode mode) {
  return queue(name, 0.0f, q, mode);
}

AnimationState* Animation::crossFadeQueued(std::string_view name, float fadeLength, QueueMode q, PlayMode mode) {
  return queue(name, fadeLength, q, mode);
}

void Animation::stop() {
  for (auto& s : states_)
    if (!s->retired_) stopState(*s);
}

void Animation::stop(std::string_view name) {
  if (!findLive(name)) return logUnknown(name);
  // Matching on the source name catches the queued copies, whose own names carry a suffix.
  for (auto& s : states_)
    if (!s->retired_ && s->sourceName_ == name) stopState(*s);
}

void Animation::rewind() {
  for (auto& s : states_)
    if (!s->retired_) s->time_ = 0.0;
}

void Animation::rewind(std::string_view name) {
  if (!findLive(name)) return logUnknown(name);
  for (auto& s : states_)
    if (!s->retired_ && s->sourceName_ == name) s->time_ = 0.0;
}

bool Animation::isPlaying(std::string_view name) const {
  for (const auto& s : states_)
    if (!s->retired_ && s->enabled_ && s->sourceName_ == name) return true;
  return false;
}

// Copies that are still waiting do not count, as they are not enabled yet.
bool Animation::isPlaying() const {
  for (const auto& s : states_)
    if (!s->retired_ && s->enabled_) return true;
  return false;
}

void Animation::advance(float dt) {
  std::vector<Ended>& ended = ended_;
  ended.clear();

  // 1-2. Time, fades and the ends of Once states.
  for (auto& sp : states_) {
    AnimationState& s = *sp;
    if (s.retired_ || !s.enabled_) continue;
    s.time_ += static_cast<double>(dt) * s.speed_;
    if (s.fadeRate_ > 0.0f) {
      // With a fade of 0.3 and frames of 0.1 the step is a third, so the weight goes 0, 0.33, 0.67
      // and 1.
      float step = s.fadeRate_ * dt;
      // A little slack so that a fade of n frames ends in frame n despite rounding.
      if (std::fabs(s.targetWeight_ - s.weight_) <= step + 1e-5f) {
        s.weight_ = s.targetWeight_;
        s.fadeRate_ = 0.0f;
      } else {
        s.weight_ += s.targetWeight_ > s.weight_ ? step : -step;
      }
      if (s.stopWhenFaded_ && s.weight_ <= 0.0f) {
        stopState(s);
        // Already stopped, so it must not reach the end check and leave an end pose.
        continue;
      }
    }
    // At speed 0 a Once state holds its pose and does not end, even at the end of its clip.
    if (s.wrapMode() == WrapMode::Once && s.speed_ != 0.0f) {
      const double len = s.length();
      const bool done = s.speed_ > 0.0f ? s.time_ >= len - kEndTolerance : s.time_ <= kEndTolerance;
      if (done) {
        // Recorded before stopState, which clears the weight and time that the end pose needs.
        ended.push_back({&s, s.speed_ > 0.0f ? static_cast<float>(len) : 0.0f, s.weight_});
        stopState(s);
      }
    }
  }

  // 3. Queued copies whose turn has come: in queue order, each starts when nothing
  // plays on its layer (a copy that starts keeps the later ones of its layer waiting).
  std::vector<AnimationState*>& waiting = waiting_;
  waiting.clear();
  for (auto& sp : states_)
    if (sp->waiting_ && !sp->retired_) waiting.push_back(sp.get());
  std::sort(waiting.begin(), waiting.end(),
            [](const AnimationState* a, const AnimationState* b) { return a->queueSeq_ < b->queueSeq_; });
  for (AnimationState* w : waiting) {
    bool busy = false;
    // Looks at enabled states only, unlike layerBusy: if waiting copies counted, two on one layer
    // would block each other for good.
    for (auto& sp : states_)
      if (sp.get() != w && !sp->retired_ && sp->enabled_ && sp->layer_ == w->layer_) busy = true;
    if (!busy)
      startState(*w, w->queuedFade_, w->stopAllOnStart_ ? PlayMode::StopAll : PlayMode::StopSameLayer, true);
  }

  // 4. The pose.
  for (auto& sp : states_) {
    const AnimationState& s = *sp;
    if (s.retired_ || !s.enabled_) continue;
    blender_.add(s.clip_, sampleTime(s), s.weight_, s.layer_, s.blend_ == AnimationBlendMode::Additive);
  }
  for (const Ended& e : ended) {
    // A state at weight 0, such as one just starting to fade in, does not cover the layer; the end
    // pose then fills the frame that would otherwise have none.
    bool covered = false;
    for (auto& sp : states_)
      if (!sp->retired_ && sp->enabled_ && sp->layer_ == e.state->layer_ && sp->weight_ > 0.0f) covered = true;
    if (!covered && e.state->clip_)
      blender_.add(e.state->clip_, e.time, e.weight, e.state->layer_,
                   e.state->blend_ == AnimationBlendMode::Additive);
  }
  blender_.apply(transform());
}

}  // namespace engine
