#include "game/screens/run/TutorialGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/core/GameEventManager.h"

namespace game {

namespace {
engine::Singleton<TutorialGUIManager> s_the{"TutorialGUIManager"};
}

TutorialGUIManager& TutorialGUIManager::The() { return *s_the.findOrCreate(); }

void TutorialGUIManager::onCreate() {
  s_the.claim(this);
  GameEventManager::GameRestartMenu.subscribe(this, &TutorialGUIManager::GameRestartMenu);
}

void TutorialGUIManager::onDestroy() {
  GameEventManager::GameRestartMenu.unsubscribe(this, &TutorialGUIManager::GameRestartMenu);
  s_the.release(this);
}

void TutorialGUIManager::GameRestartMenu() {
  m_IsShowingSwipe = false;
  m_IsShowingHandTouch = false;
}

}  // namespace game
