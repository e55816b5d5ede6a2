#include "game/run/Runner.h"

#include "engine/core/Singleton.h"
#include "game/core/GameEventManager.h"

namespace game {

namespace {
engine::Singleton<Runner> s_the{"Runner"};
}

Runner* Runner::The() { return s_the.findByName(); }

void Runner::onCreate() {
  s_the.claim(this);
  GameEventManager::GameIntro.subscribe(this, &Runner::StartTubeIntro);
}

void Runner::onDestroy() {
  GameEventManager::GameIntro.unsubscribe(this, &Runner::StartTubeIntro);
  s_the.release(this);
}

void Runner::StartTubeIntro() {
  m_IsTubeIntroStarted = true;
  m_IsInTubeIntroState = true;
  m_IsTubeIntroFinished = false;
}

void Runner::StopTubeIntro() {
  if (!m_IsInTubeIntroState) return;
  m_IsInTubeIntroState = false;
  m_IsTubeIntroFinished = true;
}

void Runner::ForceStopTubeIntro() {
  m_IsTubeIntroStarted = false;
  m_IsInTubeIntroState = false;
}

}  // namespace game
