#pragma once
#include <cstdint>

namespace engine {

class AudioClip;

// The sound back end: a pool of channels for clips and one music stream. Channel numbers are
// the backend's; a play that finds no free channel returns -1. Everything runs on the main
// thread; a backend with a mixer thread posts its news and hands it over in update().
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  virtual int channelCount() const = 0;
  uint32_t generation() const { return generation_; }

  virtual int play(AudioClip& clip, bool loop, float volume) = 0;
  virtual void stop(int channel) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  virtual void setVolume(int channel, float volume) = 0;
  // Sounding now (not paused, not finished).
  virtual bool isPlaying(int channel) const = 0;
  // Playing or paused.
  virtual bool isBusy(int channel) const = 0;
  // Channels playing or paused.
  virtual int busyChannels() const = 0;

  virtual bool playMusic(AudioClip& clip, bool loop, float fadeInSeconds, float volume) = 0;
  virtual void stopMusic(float fadeOutSeconds) = 0;
  virtual void setMusicVolume(float volume) = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void pauseAll(bool paused) = 0;

  // Once a frame on the main thread, with the real seconds since the last call.
  virtual void update(float realDelta) = 0;
  virtual void releaseClip(AudioClip&) {}

 protected:
  AudioBackend();

 private:
  uint32_t generation_;
};

}  // namespace engine
