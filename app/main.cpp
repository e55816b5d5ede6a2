#include "engine/app/GameApp.h"
#include "game/core/GamePlay.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
  engine::GameDescription game;
  game.startScene = game::GameScenes::kStartScene;
  game.registerScenes = [](const engine::LaunchOptions& opts) {
    game::GameScenes::registerAll(opts);
    // Until the main menu can start a run, the gameplay scene starts one once loaded.
    game::GamePlay::ms_StartRunWhenLoaded = true;
  };
  return engine::runGame(argc, argv, game);
}
