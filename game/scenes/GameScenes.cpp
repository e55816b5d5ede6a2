#include "game/scenes/GameScenes.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace game {

void GameScenes::registerAll(const engine::LaunchOptions&) {
  // The splash scene is empty until the game flow fills it.
  engine::SceneManager::registerScene(kStartScene, [](engine::Scene&) {});
}

}  // namespace game
