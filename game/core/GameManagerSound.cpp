// GameManager: sound effects, loops and music.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"
#include "game/core/SoundHandler.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ZorviniCloudManager.h"
#include "game/run/Runner.h"

namespace game {

namespace {
constexpr size_t kMaxOneShotChannels = 16;
constexpr const char* kSoundKey = "_SoundEnabledkey";
constexpr const char* kMusicKey = "_MusicEnabledkey";

// Into a kept buffer: a loop played again finds its channel without building a name.
const std::string& loopChannelName(std::string_view clip) {
  // One buffer per thread: the returned reference holds this name only until the next call on the
  // same thread. "a/b" becomes "a_b", so both spellings share a channel name.
  thread_local std::string name;
  name.assign(clip);
  std::replace(name.begin(), name.end(), '/', '_');
  return name;
}

std::string_view fileNameOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

SoundHandler* handlerOf(engine::SceneObject* o) { return o ? o->getComponent<SoundHandler>() : nullptr; }

// The upper bound of range is exclusive, as the indexing in PlayRandomClip also relies on, so a
// count of 4 picks a number from 1 to 4.
const std::string& numbered(const std::string& stem, int count) {
  return AudioClipFiles::Numbered(stem, engine::Random::range(1, count + 1));
}
}  // namespace

void GameManager::m_SoundEnabled(bool on) {
  if (ZorviniCloudManager* store = ZorviniCloudManager::The()) store->SetItem(kSoundKey, on ? 1 : 0);
  g_SoundEnabled = on;
}

// Switching off mutes an existing source instead of releasing it, so switching on again needs only
// the volume. Without a source, switching on starts the track remembered by PlayMusic.
void GameManager::m_MusicEnabled(bool on) {
  if (ZorviniCloudManager* store = ZorviniCloudManager::The()) store->SetItem(kMusicKey, on ? 1 : 0);
  // Must be set before the PlayMusic call below, which returns early while this flag is false.
  g_MusicEnabled = on;
  if (g_MusicSource) {
    if (engine::AudioSource* src = g_MusicSource->Source()) src->setVolume(on ? 1.0f : 0.0f);
    // A fade-in still running would bring the music back up while it is switched off.
    g_MusicSource->state = SoundHandler::SoundState::standard;
  } else if (on && g_CurrentMusicTrack.size() > 1) {
    PlayMusic(g_CurrentMusicTrack);
  }
}

void GameManager::SetPlayerSavedSoundSettings() {
  // On the first launch both settings are switched on and stored. From the second on the stored
  // values decide, and with no store both end up off.
  if (PlayerData::AllTimeAppLaunches() < 2) {
    m_MusicEnabled(true);
    m_SoundEnabled(true);
    return;
  }
  const ZorviniCloudManager* store = ZorviniCloudManager::The();
  m_MusicEnabled(store && store->GetBoolItem(kMusicKey));
  m_SoundEnabled(store && store->GetBoolItem(kSoundKey));
}

// Returns -1 when sound is off and 0 when no channel could be used; otherwise the result comes
// from the channel's handler.
float GameManager::PlayClip(const std::string& clip) {
  if (!g_SoundEnabled) return -1.0f;
  // With 16 one-shots in use a further request is dropped, not queued.
  if (m_UsedChannels.size() >= kMaxOneShotChannels) return 0.0f;
  CacheManager* pool = CacheManager::The();
  engine::SceneObject* channel = pool ? pool->Spawn("SFX") : nullptr;
  SoundHandler* handler = handlerOf(channel);
  if (!handler) {
    engine::Log::warning("PlayClip: the pool has no \"SFX\" channel for " + clip);
    // An object without a handler goes straight back, since it never enters m_UsedChannels and
    // nothing else here would return it.
    if (channel) pool->Unspawn(channel);
    return 0.0f;
  }
  m_UsedChannels.push_back(channel);
  return handler->PlayClip(clip, false);
}

float GameManager::PlayRandomClip(std::span<const std::string> clips) {
  // An empty list has no valid index to draw, so this check must come before the random pick.
  if (clips.empty()) return 0.0f;
  return PlayClip(clips[static_cast<size_t>(engine::Random::range(0, static_cast<int>(clips.size())))]);
}

// Loops are not counted against the one-shot limit and do not come from the pool: their objects
// are created under this one and reused through m_SpareLoopChannels. The caller gets the handler,
// or null when sound is off.
SoundHandler* GameManager::PlayLoopClip(const std::string& clip) {
  if (!g_SoundEnabled) return nullptr;
  const std::string& name = loopChannelName(clip);
  // A stopped channel of the same name first, else any stopped one, else a new one.
  auto spare = std::find_if(m_SpareLoopChannels.begin(), m_SpareLoopChannels.end(),
                            [&](const engine::SceneObject* o) { return o->name() == name; });
  if (spare == m_SpareLoopChannels.end() && !m_SpareLoopChannels.empty()) spare = m_SpareLoopChannels.begin();
  SoundHandler* handler = nullptr;
  if (spare != m_SpareLoopChannels.end()) {
    // Read before the erase, which invalidates the iterator.
    engine::SceneObject* channel = *spare;
    m_SpareLoopChannels.erase(spare);
    // StopClipLoop finds loops by object name, so a channel taken over from another clip must be
    // renamed.
    if (channel->name() != name) channel->setName(name);
    channel->setActive(true);
    handler = handlerOf(channel);
    // The channel may still carry a fade state or lowered volume from its last use; both are reset
    // before the new clip plays.
    handler->state = SoundHandler::SoundState::standard;
    if (engine::AudioSource* src = handler->Source()) src->setVolume(1.0f);
    m_SoundLoopChannels.push_back(channel);
  } else {
    engine::SceneObject& channel = engine::SceneObject::create(name, &sceneObject());
    channel.addComponent<engine::AudioSource>();
    handler = &channel.addComponent<SoundHandler>();
    m_SoundLoopChannels.push_back(&channel);
  }
  handler->PlayClip(clip, true);
  return handler;
}

void GameManager::StopClipLoop(const std::string& clip) {
  // The first playing loop of that name; each call stops one. It stays, stopped and
  // inactive, for the next loop.
  const std::string& name = loopChannelName(clip);
  auto it = std::find_if(m_SoundLoopChannels.begin(), m_SoundLoopChannels.end(),
                         [&](const engine::SceneObject* o) { return o->name() == name; });
  if (it == m_SoundLoopChannels.end()) return;
  engine::SceneObject* channel = *it;
  m_SoundLoopChannels.erase(it);
  channel->setActive(false);  // its source stops
  m_SpareLoopChannels.push_back(channel);
}

// Ends a one-shot early and hands its object back to the pool. A null channel is ignored.
void GameManager::StopClip(SoundHandler* channel) {
  if (!channel) return;
  // A timed stop left pending could fire after the pool has given this object to another sound.
  channel->cancelInvoke(SoundHandler::kStopClip);
  engine::SceneObject* obj = &channel->sceneObject();
  std::erase(m_UsedChannels, obj);
  if (CacheManager* pool = CacheManager::The()) pool->Unspawn(obj);
}

void GameManager::StopClip(const std::string& clip) {
  for (engine::SceneObject* obj : m_UsedChannels) {
    SoundHandler* h = handlerOf(obj);
    if (h && h->clip() == clip) {
      // This call erases from m_UsedChannels, the list being walked, so the loop must end at once.
      // As a result only the first channel playing the clip stops.
      StopClip(h);
      return;
    }
  }
}

void GameManager::CullSoundChannels() {
  // A copy is walked because StopClip erases from m_UsedChannels on each call.
  const std::vector<engine::SceneObject*> oneShots = m_UsedChannels;
  for (engine::SceneObject* obj : oneShots) StopClip(handlerOf(obj));
  // Drops entries whose object had no handler, for which StopClip did nothing.
  m_UsedChannels.clear();
  // The list itself, not a search by name: two loops may share a name, and a loop whose
  // object is already going would be found again and again.
  std::vector<engine::SceneObject*> loops = m_SoundLoopChannels;
  loops.insert(loops.end(), m_SpareLoopChannels.begin(), m_SpareLoopChannels.end());
  // Both lists are emptied before the destroy calls, so neither holds a pointer to a destroyed
  // object and a ForgetChannel call meanwhile cannot disturb the walk over the copy.
  m_SoundLoopChannels.clear();
  m_SpareLoopChannels.clear();
  for (engine::SceneObject* obj : loops) engine::SceneObject::destroy(obj);
}

// Only removes the pointers; it neither stops the sound nor returns the object to the pool. It has
// to run while the channel still exists, or the lists would keep pointers to a dead object.
void GameManager::ForgetChannel(const SoundHandler& channel) {
  engine::SceneObject* obj = &channel.sceneObject();
  std::erase(m_UsedChannels, obj);
  std::erase(m_SoundLoopChannels, obj);
  std::erase(m_SpareLoopChannels, obj);
  if (g_MusicSource == &channel) g_MusicSource = nullptr;
}

// Spare loop channels are left out because StopClipLoop has already made them inactive.
void GameManager::PauseSoundClips() {
  for (auto* list : {&m_UsedChannels, &m_SoundLoopChannels})
    for (engine::SceneObject* obj : *list)
      if (SoundHandler* h = handlerOf(obj); h && h->Source()) h->Source()->pause();
}

// Only sources that report being paused are resumed, so one that had finished or was stopped does
// not start again.
void GameManager::ResumeSoundClips() {
  for (auto* list : {&m_UsedChannels, &m_SoundLoopChannels})
    for (engine::SceneObject* obj : *list)
      if (SoundHandler* h = handlerOf(obj); h && h->Source() && h->Source()->isPaused()) h->Source()->unPause();
}

float GameManager::PlayMusic(const std::string& track) {
  // Remembered even while music is off, so that m_MusicEnabled can start this track later.
  g_CurrentMusicTrack = track;
  if (!g_MusicEnabled) return -1.0f;
  // Only the part after the last slash is compared: "a/theme" and "b/theme" count as the same
  // track, and the music runs on without a restart.
  if (g_MusicSource && fileNameOf(g_MusicSource->MusicTrackClip()) == fileNameOf(track)) return -1.0f;
  // A single music channel is kept across tracks; the pool is asked again only after StopMusic or
  // ForgetChannel has cleared the pointer.
  if (!g_MusicSource) {
    CacheManager* pool = CacheManager::The();
    engine::SceneObject* channel = pool ? pool->Spawn("MusicSource") : nullptr;
    g_MusicSource = handlerOf(channel);
    if (!g_MusicSource) {
      engine::Log::warning("PlayMusic: the pool has no \"MusicSource\" channel for " + track);
      if (channel) pool->Unspawn(channel);
      return 0.0f;
    }
  }
  return g_MusicSource->PlayMusic(track);
}

void GameManager::PauseMusic() {
  if (g_MusicEnabled && g_MusicSource && g_MusicSource->Source()) g_MusicSource->Source()->pause();
}

void GameManager::ResumeMusic() {
  if (!g_MusicEnabled || !g_MusicSource) return;
  engine::AudioSource* src = g_MusicSource->Source();
  if (src && !src->isPlaying()) src->unPause();
}

// The remembered track name stays, so switching music on later starts that track again on a new
// channel.
void GameManager::StopMusic() {
  if (!g_MusicSource) return;
  if (engine::AudioSource* src = g_MusicSource->Source()) src->stop();
  // The object is fetched before the pointer is cleared, and the pointer is cleared before the
  // pool may hand the object to someone else.
  engine::SceneObject* obj = &g_MusicSource->sceneObject();
  g_MusicSource = nullptr;
  if (CacheManager* pool = CacheManager::The()) pool->Unspawn(obj);
}

void GameManager::ResetSoundTrack() {
  if (g_MusicSource) g_MusicSource->ResetTrack();
}

// Tags must match exactly, case included; an unknown tag gets the organic crash. The
// "obstaclewithvosk" tag picks one of several numbered clips at random.
void GameManager::DoObstacleSound(std::string_view tag) {
  using A = AudioClipFiles;
  if (tag == "wooden") PlayClip(A::Path(A::ROOFTOPFOLDER, A::WOODCRASH));
  else if (tag == "metal") PlayClip(A::Path(A::ROOFTOPFOLDER, A::STEELCRASH));
  else if (tag == "brick") PlayClip(A::Path(A::ROOFTOPFOLDER, A::BRICKCRASH));
  else if (tag == "obstaclewithvosk") PlayClip(numbered(A::BOSSHIT, A::NUMBERBOSSHIT));
  else PlayClip(A::Path(A::ROOFTOPFOLDER, A::ORGANICCRASH));
}

void GameManager::DoTokenPickUpSound() {
  if (GameManager* gm = The())
    gm->PlayClip(AudioClipFiles::Path(AudioClipFiles::ROOFTOPFOLDER, AudioClipFiles::COINCOLLECT2));
}

void GameManager::DoStepSound() {
  const Runner* runner = Runner::The();
  // No footsteps in the air or during a slide. With no runner registered the step still plays.
  if (runner && (runner->IsInJumpState() || runner->IsInSlideState())) return;
  PlayClip(numbered(AudioClipFiles::Path(AudioClipFiles::ROOFTOPFOLDER, AudioClipFiles::FOOTSTEP),
                    AudioClipFiles::NUMBEROFFOOTSTEPS));
}

}  // namespace game
