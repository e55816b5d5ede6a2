/*
 * Plays a clip through Audio and keeps only the channel number it was given. That number can go
 * stale when the sound ends or the backend is replaced, so ownership is checked before the backend
 * is touched.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"

namespace engine {

// Copies the settings and shares the clip, but leaves channel_ and paused_ at their defaults, so a
// copy starts silent.
AudioSource::AudioSource(const AudioSource& o)
    : Cloneable<AudioSource>(o),
      clip_(o.clip_),
      loop_(o.loop_),
      volume_(o.volume_),
      mute_(o.mute_),
      pitch_(o.pitch_),
      spatialBlend_(o.spatialBlend_),
      doppler_(o.doppler_),
      playOnEnable_(o.playOnEnable_) {}

AudioSource::~AudioSource() { Audio::releaseChannel(this, channel_); }

float AudioSource::effectiveVolume() const { return (mute_ || Audio::muted()) ? 0.0f : volume_; }

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
  if (c == clip_) return;
  stop();
  clip_ = std::move(c);
}

bool AudioSource::play() {
  stop();
  if (!clip_) return false;
  channel_ = Audio::startChannel(this, clip_, loop_, effectiveVolume());
  return channel_ >= 0;
}

void AudioSource::stop() {
  Audio::releaseChannel(this, channel_);
  channel_ = -1;
  paused_ = false;
}

void AudioSource::pause() {
  if (!Audio::ownsChannel(this, channel_)) return;
  Audio::backend().pause(channel_);
  paused_ = true;
}

void AudioSource::unPause() {
  // A paused source whose channel was lost, for instance to a new backend, falls through and plays
  // from the start.
  if (paused_ && Audio::ownsChannel(this, channel_)) {
    Audio::backend().resume(channel_);
    paused_ = false;
    return;
  }
  play();
}

bool AudioSource::isPlaying() const {
  return !paused_ && Audio::ownsChannel(this, channel_) && Audio::backend().isPlaying(channel_);
}

// Started without an owner, so stop() and later volume changes on this source do not reach it.
// Volume 0.5 with scale 0.5 plays at 0.25.
bool AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (!clip) return false;
  float v = effectiveVolume() * (volumeScale < 0 ? 0 : (volumeScale > 1 ? 1 : volumeScale));
  return Audio::startChannel(nullptr, clip, false, v) >= 0;
}

// Takes effect at the next play(); a sound already running keeps the flag it started with.
void AudioSource::setLoop(bool l) { loop_ = l; }

void AudioSource::setVolume(float v) {
  volume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  if (Audio::ownsChannel(this, channel_)) Audio::backend().setVolume(channel_, effectiveVolume());
}

void AudioSource::setMute(bool m) {
  mute_ = m;
  setVolume(volume_);
}

void AudioSource::onEnable() {
  if (playOnEnable_) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace engine
