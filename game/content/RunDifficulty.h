#pragma once
#include "engine/core/Component.h"
#include "game/run/Platform.h"

namespace game {

// Makes the run harder as it gets faster: the track's piece difficulty follows the runner's
// speed-up steps (Easy before the first, Medium from the first, Hard from the third), so the
// harder piece variants, which carry denser obstacle sequences, join the draw as the speed
// rises. Every run starts Easy again.
class RunDifficulty : public engine::Cloneable<RunDifficulty> {
 public:
  // The difficulty for `speedUpCount` steps of `speedUpCountMax`.
  static Platform::PlatformDifficulty ForSpeedUps(int speedUpCount, int speedUpCountMax);
  // Steps the track's difficulty to `target`, one step at a time.
  static void StepTo(Platform::PlatformDifficulty target);

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

 private:
  void ResetForRun();
};

}  // namespace game
