#include "game/content/MiniGameManager.h"

#include "engine/core/Singleton.h"
#include "game/progression/PlayerData.h"

namespace game {

namespace {
engine::Singleton<MiniGameManager> s_the{"MiniGameManager"};
}

MiniGameManager* MiniGameManager::The() { return s_the.findByName(); }

void MiniGameManager::onCreate() { s_the.claim(this); }
void MiniGameManager::onDestroy() { s_the.release(this); }

Platform* MiniGameManager::ChooseStartPlatform() const {
  if (!PlayerData::ShouldNotShowTutorial() && m_TutorialStartPlatform) return m_TutorialStartPlatform;
  return m_MiniGameStartPlatform;
}

}  // namespace game
