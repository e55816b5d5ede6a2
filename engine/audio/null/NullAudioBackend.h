#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// Plays nothing; records the latest calls, and lets each sound run for its clip's length (in
// real frame time), so isPlaying and the channel pool behave as with a device.
class NullAudioBackend final : public AudioBackend {
 public:
  enum class Op { Play, Stop, Pause, Resume, Volume, PlayMusic, StopMusic, MusicVolume };
  struct Call {
    Op op;
    std::string clip;  // "" where the call names no clip
    int channel = -1;
    float value = 0.0f;  // volume, or fade seconds for music
    bool loop = false;
  };

  explicit NullAudioBackend(int channels = 32);
  const char* name() const override { return "null"; }
  int channelCount() const override { return static_cast<int>(channels_.size()); }
  int play(AudioClip& clip, bool loop, float volume) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  void setVolume(int channel, float volume) override;
  bool isPlaying(int channel) const override;
  bool isBusy(int channel) const override;
  int busyChannels() const override;
  bool playMusic(AudioClip& clip, bool loop, float fadeIn, float volume) override;
  void stopMusic(float fadeOut) override;
  void setMusicVolume(float volume) override;
  bool isMusicPlaying() const override;
  void pauseAll(bool paused) override { allPaused_ = paused; }
  void update(float realDelta) override;

  // The most recent calls (up to kRecordedCalls), oldest first. The record stays that size in
  // a long headless run and, once full, is overwritten in place without allocating.
  static constexpr size_t kRecordedCalls = 64;
  std::vector<Call> calls() const;
  void clearCalls();
  float channelVolume(int channel) const;
  // The music's current volume including its fade.
  float musicLevel() const;

 private:
  struct Channel {
    bool busy = false;
    bool paused = false;
    bool loop = false;
    float left = 0.0f;
    float length = 0.0f;
    float volume = 1.0f;
  };
  std::vector<Channel> channels_;
  void record(Op op, std::string_view clip, int channel, float value, bool loop);
  std::vector<Call> calls_;  // a ring once full: nextCall_ is the oldest
  size_t nextCall_ = 0;
  bool musicOn_ = false;
  bool musicLoop_ = false;
  float musicLeft_ = 0.0f, musicLength_ = 0.0f;
  float musicVolume_ = 1.0f;
  float fade_ = 1.0f, fadeRate_ = 0.0f;  // fade level 0..1 and its change per second
  bool allPaused_ = false;
};

}  // namespace engine
