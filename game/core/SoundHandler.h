#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace game {

// One sound channel: an object with an audio source and this component. One-shot channels
// come from the pool ("SFX") and go back when their clip has played; loop channels are
// children of the game manager; the music channel ("MusicSource") fades each track in.
class SoundHandler : public engine::Cloneable<SoundHandler> {
 public:
  enum class SoundState : int32_t { fadingIn = 0, fadingOut = 1, standard = 2 };

  // The effect path last played.
  const std::string& clip() const { return m_soundclippath; }
  // The music track last asked for while music is on, else "".
  std::string MusicTrackClip() const;

  // Plays "Audio/" + clipname; a one-shot stops itself after the clip's length. Missing:
  // a warning, the channel is freed, 0. Else the clip's length.
  float PlayClip(const std::string& clipname, bool loop);
  // Plays "Audio/Music/" + trackname looped, fading in from silence; 0 when missing.
  float PlayMusic(const std::string& trackname);
  void FadeIn();
  void FadeOut();
  void ResetTrack();
  // Takes this one-shot channel out of use (the delayed stop after a clip has played).
  void StopClip();

  // The channel's audio source (found on first need).
  engine::AudioSource* Source();

  engine::AudioSource* source = nullptr;
  SoundState state = SoundState::standard;
  bool b_BGMusic = false;
  std::string m_soundclippath;
  std::string m_musictrack;
  // The resource path of the clip being loaded, kept so that playing a clip allocates nothing.
  std::string m_resourcePath;
  float starttime = 0.0f;

  // The name of the delayed stop of a one-shot.
  static constexpr const char* kStopClip = "StopClip";

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
  void remapReferences(const engine::CloneMap& map) override;
};

}  // namespace game
