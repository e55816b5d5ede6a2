/*
 * Stands in for a mixer without making sound: play() takes a channel, and update() counts the
 * clip's length down until the channel is free again. Music runs the same way, with a fade factor
 * on top of its volume. Calls that start, stop or change sound are also recorded in a fixed-size
 * ring, which calls() returns.
 */
#include "engine/audio/null/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace engine {

NullAudioBackend::NullAudioBackend(int channels) : channels_(static_cast<size_t>(std::max(1, channels))) {
  calls_.reserve(kRecordedCalls);
}

// Returns the calls oldest first. Until the ring is full nextCall_ is 0; after that it marks the
// oldest entry, so with three entries and nextCall_ at 1 the order is 1, 2, 0.
std::vector<NullAudioBackend::Call> NullAudioBackend::calls() const {
  std::vector<Call> out;
  out.reserve(calls_.size());
  for (size_t i = 0; i < calls_.size(); ++i) out.push_back(calls_[(nextCall_ + i) % calls_.size()]);
  return out;
}

void NullAudioBackend::clearCalls() {
  calls_.clear();
  // Has to go back to 0 with the list, or calls() would start in the middle of a part-filled ring.
  nextCall_ = 0;
}

void NullAudioBackend::record(Op op, std::string_view clip, int channel, float value, bool loop) {
  if (calls_.size() < kRecordedCalls) {
    Call& c = calls_.emplace_back(Call{op, {}, channel, value, loop});
    c.clip.reserve(64);  // room for most clip names once the ring is overwritten in place
    c.clip.assign(clip);
    return;
  }
  // Full: the oldest entry is overwritten in place, its string's storage reused.
  Call& c = calls_[nextCall_];
  nextCall_ = (nextCall_ + 1) % calls_.size();
  c.op = op;
  c.clip.assign(clip);
  c.channel = channel;
  c.value = value;
  c.loop = loop;
}

// Takes the lowest free channel. A play that finds none is still recorded, with channel -1.
int NullAudioBackend::play(AudioClip& clip, bool loop, float volume) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    Channel& c = channels_[i];
    if (c.busy) continue;
    c = Channel{true, false, loop, clip.length(), clip.length(), volume};
    record(Op::Play, clip.name(), static_cast<int>(i), volume, loop);
    return static_cast<int>(i);
  }
  record(Op::Play, clip.name(), -1, volume, loop);
  return -1;
}

void NullAudioBackend::stop(int ch) {
  if (ch < 0 || ch >= channelCount()) return;
  channels_[static_cast<size_t>(ch)].busy = false;
  record(Op::Stop, "", ch, 0.0f, false);
}

void NullAudioBackend::pause(int ch) {
  if (ch < 0 || ch >= channelCount()) return;
  channels_[static_cast<size_t>(ch)].paused = true;
  record(Op::Pause, "", ch, 0.0f, false);
}

void NullAudioBackend::resume(int ch) {
  if (ch < 0 || ch >= channelCount()) return;
  channels_[static_cast<size_t>(ch)].paused = false;
  record(Op::Resume, "", ch, 0.0f, false);
}

void NullAudioBackend::setVolume(int ch, float v) {
  if (ch < 0 || ch >= channelCount()) return;
  channels_[static_cast<size_t>(ch)].volume = v;
  record(Op::Volume, "", ch, v, false);
}

bool NullAudioBackend::isPlaying(int ch) const {
  if (ch < 0 || ch >= channelCount()) return false;
  const Channel& c = channels_[static_cast<size_t>(ch)];
  return c.busy && !c.paused;
}

bool NullAudioBackend::isBusy(int ch) const {
  return ch >= 0 && ch < channelCount() && channels_[static_cast<size_t>(ch)].busy;
}

int NullAudioBackend::busyChannels() const {
  return static_cast<int>(std::count_if(channels_.begin(), channels_.end(), [](const Channel& c) { return c.busy; }));
}

float NullAudioBackend::channelVolume(int ch) const {
  return ch >= 0 && ch < channelCount() ? channels_[static_cast<size_t>(ch)].volume : 0.0f;
}

bool NullAudioBackend::playMusic(AudioClip& clip, bool loop, float fadeIn, float volume) {
  musicOn_ = true;
  musicLoop_ = loop;
  musicLength_ = musicLeft_ = clip.length();
  musicVolume_ = volume;
  // A fade-in starts silent and climbs by a fixed amount each second: 2 seconds give a rate of
  // 0.5.
  fade_ = fadeIn > 0 ? 0.0f : 1.0f;
  fadeRate_ = fadeIn > 0 ? 1.0f / fadeIn : 0.0f;
  record(Op::PlayMusic, clip.name(), -1, fadeIn, loop);
  return true;
}

void NullAudioBackend::stopMusic(float fadeOut) {
  record(Op::StopMusic, "", -1, fadeOut, false);
  if (!musicOn_) return;
  if (fadeOut <= 0) {
    musicOn_ = false;
    return;
  }
  // Falls from the present level, not from full: at 0.5 with a 2 second fade the rate is -0.25,
  // reaching silence on time.
  fadeRate_ = -fade_ / fadeOut;
}

void NullAudioBackend::setMusicVolume(float v) {
  musicVolume_ = v;
  record(Op::MusicVolume, "", -1, v, false);
}

bool NullAudioBackend::isMusicPlaying() const { return musicOn_; }

float NullAudioBackend::musicLevel() const { return musicOn_ ? musicVolume_ * fade_ : 0.0f; }

void NullAudioBackend::update(float dt) {
  // While everything is paused neither sounds nor fades move on.
  if (allPaused_ || dt <= 0) return;
  for (Channel& c : channels_) {
    if (!c.busy || c.paused) continue;
    c.left -= dt;
    if (c.left > 0) continue;
    // The overshoot carries into the next round: a 1 second loop with 0.25 left and a step of 0.5
    // goes to -0.25, then 0.75. A long step may add several rounds. The length check matters
    // because adding 0 would never end the loop.
    if (c.loop && c.length > 0)
      while (c.left <= 0) c.left += c.length;
    else
      c.busy = false;
  }
  if (!musicOn_) return;
  if (fadeRate_ != 0) {
    fade_ = std::clamp(fade_ + fadeRate_ * dt, 0.0f, 1.0f);
    if (fade_ >= 1.0f && fadeRate_ > 0) fadeRate_ = 0;
    // A finished fade-out ends the music here, even if the clip had time left.
    if (fade_ <= 0.0f && fadeRate_ < 0) {
      musicOn_ = false;
      fadeRate_ = 0;
      return;
    }
  }
  musicLeft_ -= dt;
  if (musicLeft_ <= 0) {
    if (musicLoop_ && musicLength_ > 0)
      while (musicLeft_ <= 0) musicLeft_ += musicLength_;
    else
      musicOn_ = false;
  }
}

}  // namespace engine
