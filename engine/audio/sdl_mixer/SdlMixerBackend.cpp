/*
 * Plays sounds and music through SDL_mixer. The factory opens the device before it constructs the
 * backend, and the destructor closes it again. A clip is decoded on its first play, and the chunk
 * stays on the clip until releaseClip or the destructor frees it. SDL_mixer's callbacks only post
 * finished channels to a locked mailbox; update() moves them into the finish counts, so a channel
 * stays busy until the update after its sound ends, even when stop() ended it.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int kChannels = 32;

// Filled by SDL_mixer's callbacks (audio thread, or inside a halt call); read on the main thread.
struct Mailbox {
  std::mutex lock;
  std::vector<int> finishedChannels;
  bool musicFinished = false;
};
// Allocated once and never deleted, so a callback on the audio thread still finds a valid mutex
// while static objects are destroyed at exit.
Mailbox& mailbox() {
  static Mailbox& m = *new Mailbox;
  return m;
}
void onChannelFinished(int channel) {
  std::lock_guard<std::mutex> g(mailbox().lock);
  mailbox().finishedChannels.push_back(channel);
}
void onMusicFinished() {
  std::lock_guard<std::mutex> g(mailbox().lock);
  mailbox().musicFinished = true;
}

// Adding 0.5 rounds to the nearest step: with MIX_MAX_VOLUME at 128, 0.7 gives 90.1 and so 90,
// where plain truncation would give 89.
int mixVolume(float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

class SdlMixerBackend final : public AudioBackend {
 public:
  SdlMixerBackend() : plays_(kChannels, 0), finished_(kChannels, 0) {
    Mix_AllocateChannels(kChannels);
    Mix_ChannelFinished(onChannelFinished);
    Mix_HookMusicFinished(onMusicFinished);
  }
  ~SdlMixerBackend() override {
    // Unhooked before the halts, which would otherwise post to the mailbox. Playback stops before
    // the music and chunks are freed, and the device closes last.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (AudioClip* c : loaded_) {
      Mix_FreeChunk(static_cast<Mix_Chunk*>(c->backendData));
      c->backendData = nullptr;
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // Finishes left here would be counted by a later backend, whose counters start at zero.
    std::lock_guard<std::mutex> g(mailbox().lock);
    mailbox().finishedChannels.clear();
  }

  const char* name() const override { return "sdl_mixer"; }
  int channelCount() const override { return kChannels; }

  int play(AudioClip& clip, bool loop, float volume) override {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return -1;
    int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (ch < 0 || ch >= kChannels) return -1;
    Mix_Volume(ch, mixVolume(volume));
    ++plays_[static_cast<size_t>(ch)];
    return ch;
  }
  void stop(int ch) override {
    if (valid(ch)) Mix_HaltChannel(ch);
  }
  void pause(int ch) override {
    if (valid(ch)) Mix_Pause(ch);
  }
  void resume(int ch) override {
    if (valid(ch)) Mix_Resume(ch);
  }
  void setVolume(int ch, float v) override {
    if (valid(ch)) Mix_Volume(ch, mixVolume(v));
  }
  bool isBusy(int ch) const override {
    // Counts rather than a flag, because a channel can be reused before its finish is collected:
    // with 2 plays and 0 finishes, update() adds the old finish, and 2 > 1 keeps the new sound
    // busy.
    return valid(ch) && plays_[static_cast<size_t>(ch)] > finished_[static_cast<size_t>(ch)];
  }
  bool isPlaying(int ch) const override { return isBusy(ch) && !Mix_Paused(ch); }
  int busyChannels() const override {
    int n = 0;
    for (int i = 0; i < kChannels; ++i) n += isBusy(i) ? 1 : 0;
    return n;
  }

  bool playMusic(AudioClip& clip, bool loop, float fadeIn, float volume) override {
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = clip.file().empty() ? nullptr : Mix_LoadMUS(clip.file().string().c_str());
    if (!music_) {
      Log::warning(fmt::format("could not play the music {}: {}", clip.name(), Mix_GetError()));
      return false;
    }
    Mix_VolumeMusic(mixVolume(volume));
    // Music takes the number of plays, so 1 is once; the chunks in play() take the number of
    // repeats, so there 0 is once.
    int loops = loop ? -1 : 1;
    int r = fadeIn > 0 ? Mix_FadeInMusic(music_, loops, static_cast<int>(fadeIn * 1000)) : Mix_PlayMusic(music_, loops);
    return r == 0;
  }
  void stopMusic(float fadeOut) override {
    if (fadeOut > 0 && Mix_PlayingMusic())
      Mix_FadeOutMusic(static_cast<int>(fadeOut * 1000));
    else
      Mix_HaltMusic();
  }
  void setMusicVolume(float v) override { Mix_VolumeMusic(mixVolume(v)); }
  bool isMusicPlaying() const override { return Mix_PlayingMusic() != 0; }
  void pauseAll(bool paused) override {
    if (paused) {
      Mix_Pause(-1);
      Mix_PauseMusic();
    } else {
      Mix_Resume(-1);
      Mix_ResumeMusic();
    }
  }

  void update(float) override {
    // Make no mixer call under this lock: a halt can run the finish callback in place, and that
    // takes the same non-recursive mutex.
    std::lock_guard<std::mutex> g(mailbox().lock);
    for (int ch : mailbox().finishedChannels)
      if (valid(ch)) ++finished_[static_cast<size_t>(ch)];
    mailbox().finishedChannels.clear();
    mailbox().musicFinished = false;
  }

  void releaseClip(AudioClip& clip) override {
    if (clip.backendGeneration != generation() || !clip.backendData) return;
    Mix_FreeChunk(static_cast<Mix_Chunk*>(clip.backendData));
    clip.backendData = nullptr;
    std::erase(loaded_, &clip);
  }

 private:
  // SDL_mixer reads channel -1 as all channels, so without this check, handing the -1 of a failed
  // play() to stop() would silence every sound.
  static bool valid(int ch) { return ch >= 0 && ch < kChannels; }
  Mix_Chunk* chunkFor(AudioClip& clip) {
    if (clip.backendData && clip.backendGeneration == generation()) return static_cast<Mix_Chunk*>(clip.backendData);
    if (clip.file().empty()) return nullptr;
    Mix_Chunk* c = Mix_LoadWAV(clip.file().string().c_str());
    if (!c) {
      Log::warning(fmt::format("could not decode the sound {}: {}", clip.file().string(), Mix_GetError()));
      return nullptr;
    }
    clip.backendData = c;
    clip.backendGeneration = generation();
    loaded_.push_back(&clip);
    return c;
  }

  std::vector<uint64_t> plays_, finished_;
  // Not owned, but the destructor writes to each clip, so a clip must pass through releaseClip
  // before it dies.
  std::vector<AudioClip*> loaded_;
  Mix_Music* music_ = nullptr;
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlMixerBackend() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::warning(fmt::format("no audio device ({}); playing without sound", SDL_GetError()));
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::warning(fmt::format("no audio device ({}); playing without sound", Mix_GetError()));
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return std::make_unique<SdlMixerBackend>();
}

}  // namespace engine
