#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class AudioClip;

// Plays a clip on a mixer channel. Sources are 2D: spatial blend and Doppler level are kept
// but do not change the sound. Disabling the object stops the sound; pause keeps the place.
class AudioSource : public Cloneable<AudioSource> {
 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);
  ~AudioSource() override;

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  // A new clip stops the current sound.
  void setClip(std::shared_ptr<AudioClip> c);
  // From the start (stops what this source was playing). False when no channel was free.
  bool play();
  void stop();
  void pause();
  // Continues a paused sound; a source that is not paused starts over (as play()).
  void unPause();
  void resume() { unPause(); }
  bool isPlaying() const;
  bool isPaused() const { return paused_; }
  // Plays `clip` once on a channel of its own, overlapping other plays of this source.
  bool playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);

  bool loop() const { return loop_; }
  void setLoop(bool l);
  // Clamped to 0..1.
  float volume() const { return volume_; }
  void setVolume(float v);
  bool mute() const { return mute_; }
  void setMute(bool m);
  float pitch() const { return pitch_; }
  void setPitch(float p) { pitch_ = p; }
  float spatialBlend() const { return spatialBlend_; }
  void setSpatialBlend(float b) { spatialBlend_ = b < 0 ? 0 : (b > 1 ? 1 : b); }
  float dopplerLevel() const { return doppler_; }
  void setDopplerLevel(float d) { doppler_ = d; }
  bool playOnEnable() const { return playOnEnable_; }
  void setPlayOnEnable(bool p) { playOnEnable_ = p; }
  // The channel in use (-1: none).
  int channel() const { return channel_; }

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  float effectiveVolume() const;
  std::shared_ptr<AudioClip> clip_;
  int channel_ = -1;
  bool paused_ = false;
  bool loop_ = false;
  float volume_ = 1.0f;
  bool mute_ = false;
  float pitch_ = 1.0f;
  float spatialBlend_ = 0.0f;
  float doppler_ = 1.0f;
  bool playOnEnable_ = false;
};

}  // namespace engine
