#include "game/screens/run/TolliverGUIManager.h"

#include "engine/core/Singleton.h"

namespace game {

namespace {
engine::Singleton<TolliverGUIManager> s_the{"TolliverGUIManager"};
}

TolliverGUIManager& TolliverGUIManager::The() { return *s_the.findOrCreate(); }

void TolliverGUIManager::onCreate() { s_the.claim(this); }

void TolliverGUIManager::onDestroy() { s_the.release(this); }

}  // namespace game
