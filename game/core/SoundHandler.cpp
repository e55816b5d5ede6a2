/*
 * Plays one clip or track at a time on a lazily found audio source and ramps its volume from the
 * per-frame update. PlayClip leaves the volume and fade state alone, while PlayMusic starts a
 * fade. The fade calls only set the state and start time that onUpdate reads. A finished one-shot
 * is handed to the game manager, which takes the channel out of use.
 */
#include "game/core/SoundHandler.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/core/GameManager.h"
#include "game/core/ResourcesMonitor.h"

namespace game {

namespace {
// Volume step per frame for each second since the ramp began: at 60 frames a second, silence
// reaches full volume in about 0.8 s.
constexpr float kRampRate = 0.05f;

void makeNonSpatial(engine::AudioSource& s) {
  s.setSpatialBlend(0.0f);
  s.setDopplerLevel(0.0f);
}
}  // namespace

// Looked up on demand, so a channel can play before its onStart has run.
engine::AudioSource* SoundHandler::Source() {
  if (!source) source = sceneObject().getComponent<engine::AudioSource>();
  return source;
}

void SoundHandler::onStart() { Source(); }

// The cached pointer must be remapped, or a clone would drive the source of the object it was
// copied from.
void SoundHandler::remapReferences(const engine::CloneMap& map) { map.remapInPlace(source); }

void SoundHandler::onDestroy() {
  if (GameManager* gm = GameManager::Registered()) gm->ForgetChannel(*this);
}

std::string SoundHandler::MusicTrackClip() const {
  const GameManager* gm = GameManager::The();
  return (gm && gm->m_MusicEnabled()) ? m_musictrack : std::string();
}

float SoundHandler::PlayClip(const std::string& clipname, bool loop) {
  m_soundclippath = clipname;
  // A stop still pending from an earlier use of this pooled channel must not cut this clip.
  cancelInvoke(kStopClip);
  engine::AudioSource* src = Source();
  if (src) {
    src->stop();
    makeNonSpatial(*src);
  }
  std::shared_ptr<engine::AudioClip> c =
      ResourcesMonitor::Load<engine::AudioClip>(m_resourcePath.assign("Audio/").append(clipname));
  if (!c || !src) {
    engine::Log::warning("the clip " + clipname + " was not found in the Resource folder");
    if (GameManager* gm = GameManager::The()) gm->StopClip(this);
    return 0.0f;
  }
  src->setClip(c);
  src->setLoop(loop);
  src->play();
  // Only one-shots schedule a stop; a loop plays until something else stops it. The name lets the
  // next PlayClip cancel it.
  if (!loop) invoke(kStopClip, c->length(), [this] { StopClip(); });
  return c->length();
}

float SoundHandler::PlayMusic(const std::string& trackname) {
  engine::AudioSource* src = Source();
  if (src) makeNonSpatial(*src);
  // Stored before loading, so MusicTrackClip reports the track asked for even when it is missing.
  m_musictrack = trackname;
  std::shared_ptr<engine::AudioClip> c =
      ResourcesMonitor::Load<engine::AudioClip>(m_resourcePath.assign("Audio/Music/").append(trackname));
  if (!c || !src) {
    engine::Log::warning("the Music track " + trackname + " was not found in the Resource folder");
    if (src) src->setClip(nullptr);  // the channel is left without a clip
    return 0.0f;
  }
  src->setClip(c);
  src->setLoop(true);
  // Silenced before play() so the track does not start at the previous volume.
  src->setVolume(0.0f);
  starttime = engine::Time::time();
  state = SoundState::fadingIn;
  src->play();
  return c->length();
}

// Ramps on from the current volume and does not start playback.
void SoundHandler::FadeIn() {
  starttime = engine::Time::time();
  state = SoundState::fadingIn;
}

void SoundHandler::FadeOut() {
  starttime = engine::Time::time();
  state = SoundState::fadingOut;
}

void SoundHandler::ResetTrack() {
  if (engine::AudioSource* src = Source()) src->play();
}

void SoundHandler::StopClip() {
  if (GameManager* gm = GameManager::The()) gm->StopClip(this);
}

// The ramp step grows with the time since the ramp began, so the volume moves quadratically.
void SoundHandler::onUpdate() {
  engine::AudioSource* src = Source();
  if (!src || state == SoundState::standard) return;
  const float step = (engine::Time::time() - starttime) * kRampRate;
  if (state == SoundState::fadingIn) {
    // The state returns to standard on the update after full volume is reached.
    if (src->volume() < 1.0f) src->setVolume(src->volume() + step);
    else state = SoundState::standard;
    return;
  }
  if (src->volume() > 0.0f) {
    src->setVolume(src->volume() - step);
  } else if (b_BGMusic) {
    // Background music only drops its clip and keeps the channel; other channels are released
    // through the manager.
    src->setClip(nullptr);
  } else {
    StopClip();
  }
}

}  // namespace game
