#pragma once
#include "engine/app/LaunchOptions.h"

namespace game {

// Registers the game's scenes, in code, with the engine's SceneManager, and builds the
// templates they pool.
struct GameScenes {
  static constexpr const char* kStartScene = "Splash";
  static constexpr const char* kGameplayScene = "MainGamePlay";
  static void registerAll(const engine::LaunchOptions& options);
  // The sound-channel templates "SFX" and "MusicSource" (made once).
  static void buildTemplates();
  // How many one-shot channels the pool makes up front.
  static constexpr int kSfxChannels = 16;
};

}  // namespace game
