/*
 * Names the start scene, hands the engine a callback that registers the scenes, and returns
 * runGame's result as the exit code.
 */
#include "engine/app/GameApp.h"
#include "game/scenes/GameScenes.h"

int main(int argc, char** argv) {
  engine::GameDescription game;
  game.startScene = game::GameScenes::kStartScene;
  game.registerScenes = [](const engine::LaunchOptions& opts) {
    game::GameScenes::registerAll(opts);
  };
  return engine::runGame(argc, argv, game);
}
