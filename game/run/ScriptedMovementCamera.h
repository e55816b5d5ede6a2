#pragma once
#include "game/run/PathStateMachine.h"

namespace game {

// A camera that can fly the path "TestPath" around the runner. Nothing drives it in the game,
// so it stays where it is placed at start.
class ScriptedMovementCamera : public engine::Cloneable<ScriptedMovementCamera, PathStateMachine> {
 protected:
  void onCreate() override {}
  void onStart() override;
  void onDestroy() override;
  void HandlePathEvents(EventPoint* eventPoint) override;

 private:
  void HandlePathMessage(PathMessages m);
};

}  // namespace game
