#pragma once
#include "engine/app/LaunchOptions.h"

namespace game {

// Registers the game's scenes, in code, with the engine's SceneManager.
struct GameScenes {
  static constexpr const char* kStartScene = "Splash";
  static void registerAll(const engine::LaunchOptions& options);
};

}  // namespace game
