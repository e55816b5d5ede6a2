/*
 * Runs one appearance of the duck: enabling it zeroes the clock and starts its theme, and each
 * unpaused update places it at the runner's camera point until its time is up. Both exits go
 * through Leave, which clears the trigger's shared flag so that another duck can be spawned. Only
 * the timed exit starts the current mini-game's music.
 */
#include "game/content/PippetLulo.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "game/content/MiniGameManager.h"
#include "game/content/PippetLuloTrigger.h"
#include "game/content/RunnerQuery.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"

namespace game {

void PippetLulo::onEnable() {
  m_PippetTimeCur = 0.0f;
  if (GameManager* gm = GameManager::Registered()) gm->PlayMusic(AudioClipFiles::PIPPETTHEME);
}

void PippetLulo::Leave() {
  PippetLuloTrigger::ms_IsPippetPlaying = false;
  if (CacheManager* pool = CacheManager::The()) pool->Unspawn(&sceneObject());
}

void PippetLulo::PlayStretchMusic() {
  GameManager* gm = GameManager::Registered();
  if (!gm) return;
  switch (MiniGameManager::RetrieveMiniGameCur()) {
    case MiniGameManager::MiniGameNames::Rooftop: gm->PlayMusic(AudioClipFiles::ROOFTOPTHEME); break;
    case MiniGameManager::MiniGameNames::EvilInterior: gm->PlayMusic(AudioClipFiles::LAIRTHEME); break;
    case MiniGameManager::MiniGameNames::HangGliding: gm->PlayMusic(AudioClipFiles::HANGLIDERTHEME); break;
    default: break;
  }
}

void PippetLulo::onUpdate() {
  // The cut-off is tested before the pause check, so it also works while the game is paused.
  // Clearing the flag first uses up the request.
  if (ms_ShouldCutOffPippet) {
    ms_ShouldCutOffPippet = false;
    Leave();
    return;
  }
  if (GameManager::m_isPaused) return;
  m_PippetTimeCur += engine::Time::deltaTime();
  if (!RunnerQuery::Exists()) return;
  transform().setPositionAndRotation(RunnerQuery::HalfwayCamTargetPosition(), RunnerQuery::Rotation());
  // The clock runs on without a runner, but the time limit is tested only while one exists.
  if (m_PippetTimeCur > m_PippetDuration) {
    Leave();
    PlayStretchMusic();
  }
}

}  // namespace game
