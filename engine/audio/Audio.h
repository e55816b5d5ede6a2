#pragma once
#include <memory>
#include <string>

namespace engine {

class AudioBackend;
class AudioClip;
class AudioSource;

// The sound front end: the backend in use (null until a driver opens a device), the mute
// switch, the channel pool and the music stream.
class Audio {
 public:
  static AudioBackend& backend();
  // nullptr: back to a fresh null backend. Sources playing on the old backend are silenced.
  static void setBackend(std::unique_ptr<AudioBackend> b);
  // Opens the SDL mixer; on failure logs one line and keeps the null backend (silence).
  static bool openDevice();
  static void closeDevice();

  // Muted: every channel and the music play at volume 0 (positions and lengths still run).
  static bool muted() { return muted_; }
  static void setMuted(bool m);
  static int channelCount();
  static int busyChannels();

  // One music stream: a new piece replaces the current one.
  static bool playMusic(const std::shared_ptr<AudioClip>& clip, float fadeInSeconds = 0.0f, bool loop = true);
  static void stopMusic(float fadeOutSeconds = 0.0f);
  static bool isMusicPlaying();
  static void setMusicVolume(float v);
  static float musicVolume() { return musicVolume_; }
  static const std::shared_ptr<AudioClip>& currentMusic() { return music_; }

  // Frame work: backend update (channel endings). Installed as an EndOfFrame hook.
  static void update();
  static void ensureHook();

  // Channel bookkeeping for sources: a channel belongs to the source that started it until
  // the sound ends, so a finished channel reused by another play is not taken for this one.
  // A busy channel holds its clip, so a cache letting go of unused clips never cuts it off.
  static int startChannel(AudioSource* owner, const std::shared_ptr<AudioClip>& clip, bool loop, float volume);
  static bool ownsChannel(const AudioSource* owner, int channel);
  // Stops the channel if `owner` still holds it.
  static void releaseChannel(const AudioSource* owner, int channel);
  static void reset();

 private:
  static bool muted_;
  static float musicVolume_;
  static std::shared_ptr<AudioClip> music_;
};

}  // namespace engine
