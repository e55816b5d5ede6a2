/*
 * Routes sound calls to the current backend and remembers which source and clip hold each channel.
 * backend() creates a null backend on first use, so callers need no device. startChannel() fills
 * in a channel's owner and clip, and update(), hooked to the end of the frame, clears them once
 * the sound has ended. Sources keep bare channel numbers and must ask ownsChannel() before acting
 * on one.
 */
#include "engine/audio/Audio.h"

#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/null/NullAudioBackend.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

std::unique_ptr<AudioBackend> makeSdlMixerBackend();  // sdl_mixer/SdlMixerBackend.cpp

namespace {
// owners and clips are indexed by channel number and resized together in sizeOwners(). A busy
// channel with a null owner is a one-shot: it has a clip but no source controls it.
struct State {
  std::unique_ptr<AudioBackend> backend;
  std::vector<const AudioSource*> owners;
  std::vector<std::shared_ptr<AudioClip>> clips;  // what each busy channel plays
  World::HookId hook = 0;
};
// Never destroyed: meshes, textures and clips in static caches release into it at exit.
State& st() {
  static State& s = *new State;
  return s;
}
void sizeOwners() {
  auto& s = st();
  s.owners.assign(static_cast<size_t>(s.backend->channelCount()), nullptr);
  s.clips.assign(s.owners.size(), nullptr);
}
}  // namespace

bool Audio::muted_ = false;
float Audio::musicVolume_ = 1.0f;
std::shared_ptr<AudioClip> Audio::music_;

AudioBackend& Audio::backend() {
  auto& s = st();
  if (!s.backend) {
    s.backend = std::make_unique<NullAudioBackend>();
    sizeOwners();
  }
  return *s.backend;
}

void Audio::setBackend(std::unique_ptr<AudioBackend> b) {
  auto& s = st();
  // Sources keep their channel numbers, but no channel is theirs any more.
  std::unique_ptr<AudioBackend> old = std::move(s.backend);
  // The new backend goes in before any clip is let go, because ~AudioClip() may call backend(),
  // which would create another null backend if it found none.
  s.backend = b ? std::move(b) : std::make_unique<NullAudioBackend>();
  old.reset();
  std::vector<std::shared_ptr<AudioClip>> played = std::move(s.clips);  // released into the new backend
  sizeOwners();
  played.clear();
  music_.reset();
}

bool Audio::openDevice() {
  auto b = makeSdlMixerBackend();
  if (!b) return false;
  setBackend(std::move(b));
  return true;
}

void Audio::closeDevice() { setBackend(nullptr); }

void Audio::setMuted(bool m) {
  // Must come first: the loop below sets each source's volume to its present value, which resends
  // effectiveVolume(), and that reads muted_.
  muted_ = m;
  backend().setMusicVolume(m ? 0.0f : musicVolume_);
  // Sources pick the switch up through their volume.
  auto& s = st();
  for (size_t i = 0; i < s.owners.size(); ++i)
    if (s.owners[i]) const_cast<AudioSource*>(s.owners[i])->setVolume(s.owners[i]->volume());
}

int Audio::channelCount() { return backend().channelCount(); }
int Audio::busyChannels() { return backend().busyChannels(); }

bool Audio::playMusic(const std::shared_ptr<AudioClip>& clip, float fadeIn, bool loop) {
  if (!clip) return false;
  ensureHook();
  music_ = clip;
  return backend().playMusic(*clip, loop, fadeIn, muted_ ? 0.0f : musicVolume_);
}

void Audio::stopMusic(float fadeOut) {
  backend().stopMusic(fadeOut);
  // During a fade the clip is still sounding, so update() drops it once the music has stopped.
  if (fadeOut <= 0.0f) music_.reset();
}

bool Audio::isMusicPlaying() { return backend().isMusicPlaying(); }

void Audio::setMusicVolume(float v) {
  musicVolume_ = v < 0 ? 0 : (v > 1 ? 1 : v);
  backend().setMusicVolume(muted_ ? 0.0f : musicVolume_);
}

void Audio::update() {
  auto& s = st();
  // The backend moves on first, so a sound that ends in this frame gives up its channel at once.
  // Paused channels count as busy and keep their owner.
  backend().update(Time::unscaledDeltaTime());
  for (size_t i = 0; i < s.owners.size(); ++i)
    if (!s.backend->isBusy(static_cast<int>(i))) {
      s.owners[i] = nullptr;
      s.clips[i].reset();
    }
  if (music_ && !s.backend->isMusicPlaying()) music_.reset();
}

void Audio::ensureHook() {
  auto& s = st();
  // A World reset drops its hooks, so a remembered id alone does not prove that update() still
  // runs.
  if (s.hook != 0 && World::get().hasHook(s.hook)) return;
  s.hook = World::get().addHook(FramePhase::EndOfFrame, [] { update(); });
}

int Audio::startChannel(AudioSource* owner, const std::shared_ptr<AudioClip>& clip, bool loop, float volume) {
  if (!clip) return -1;
  ensureHook();
  int ch = backend().play(*clip, loop, volume);
  auto& s = st();
  if (ch >= 0 && static_cast<size_t>(ch) < s.owners.size()) {
    s.owners[static_cast<size_t>(ch)] = owner;
    s.clips[static_cast<size_t>(ch)] = clip;
  }
  return ch;
}

// A null owner never matches, so one-shots belong to nobody. Once a channel is reused, the source
// that had it before gets false.
bool Audio::ownsChannel(const AudioSource* owner, int ch) {
  auto& s = st();
  backend();
  return owner && ch >= 0 && static_cast<size_t>(ch) < s.owners.size() && s.owners[static_cast<size_t>(ch)] == owner;
}

void Audio::releaseChannel(const AudioSource* owner, int ch) {
  if (!ownsChannel(owner, ch)) return;
  backend().stop(ch);
  st().owners[static_cast<size_t>(ch)] = nullptr;
  st().clips[static_cast<size_t>(ch)].reset();
}

void Audio::reset() {
  setBackend(nullptr);
  muted_ = false;
  musicVolume_ = 1.0f;
}

}  // namespace engine
