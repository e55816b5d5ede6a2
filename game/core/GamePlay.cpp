/*
 * Carries a run from the player's choice to the game-start event. The menu event leads to one of
 * two starts: the skipping one raises intro and start in the same call, while the other raises
 * only the intro and leaves the rest to onUpdate. There the runner's own flags and a time limit
 * decide when the start event follows. Timer and flags are shared by the whole class, so only the
 * registered instance may advance them.
 */
#include "game/core/GamePlay.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/run/Runner.h"
#include "game/run/ZorvinCamera.h"
#include "game/screens/front/GlobalGUIManager.h"

namespace game {

namespace {
engine::Singleton<GamePlay> s_the{"GamePlay"};
}

GamePlay* GamePlay::The() { return s_the.findByName(); }

void GamePlay::onCreate() {
  // A second instance subscribes to nothing, otherwise one menu choice would start the run twice.
  if (!s_the.claim(this)) {
    engine::Log::warning("GamePlay is already set; this copy stays idle");
    return;
  }
  MainMenuEventManager::PlayWithCurrentCharacter.subscribe(this, &GamePlay::PlayWithCurrentCharacter);
  GameEventManager::GameIntroEndEvents.subscribe(this, &GamePlay::GameIntroEnd);
}

void GamePlay::onDestroy() {
  MainMenuEventManager::PlayWithCurrentCharacter.unsubscribe(this, &GamePlay::PlayWithCurrentCharacter);
  GameEventManager::GameIntroEndEvents.unsubscribe(this, &GamePlay::GameIntroEnd);
  s_the.release(this);
}

void GamePlay::PlayWithCurrentCharacter(int32_t /*characterIndex*/) {
  if (ms_ShouldSkipTubeIntro)
    GamePlayStartNoTubeIntro();
  else
    GamePlayStart();
}

void GamePlay::GamePlayStart() {
  GameEventManager::TriggerGameIntro();
  m_introTimer = 0.0f;
  m_introDone = false;
}

void GamePlay::GamePlayStartNoTubeIntro() {
  GameEventManager::TriggerGameIntro();
  m_introTimer = 0.0f;
  m_introDone = false;
  // The intro event comes first, then the tube is cut short and camera and HUD are made ready, all
  // before listeners hear of the game start.
  if (Runner* runner = Runner::The()) runner->ForceStopTubeIntro();
  if (ZorvinCamera* cam = ZorvinCamera::The()) cam->ResetCameraPosition();
  if (GlobalGUIManager* gui = GlobalGUIManager::The()) gui->ShowHUDonGameStart();
  GameEventManager::TriggerGameStart();
}

// Runs whatever the pause flag: the intro's time limit counts while the game is paused.
void GamePlay::onUpdate() {
  if (s_the.get() != this) return;
  if (GameManager::m_currentGameplayState != GameManager::GameplayState::GamePlay_Intro) return;
  Runner* runner = Runner::The();
  if (!runner) return;
  if (runner->m_IsInTubeIntroState) {
    // m_introDone limits the forced stop to one call per intro. The timer is tested before this
    // frame's time is added, so the stop comes on the frame after the limit is reached.
    if (!m_introDone && m_introTimer >= m_MaxTimeInIntro) {
      runner->StopTubeIntro();
      m_introDone = true;
    }
    m_introTimer += engine::Time::deltaTime();
  }
  // No flag guards this event; it stops repeating only once the gameplay state has left
  // GamePlay_Intro.
  if (runner->m_IsTubeIntroFinished) GameEventManager::TriggerGameStart();
}

}  // namespace game
