#include "game/content/RunDifficulty.h"

#include "game/content/RunnerQuery.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"

namespace game {

using Difficulty = Platform::PlatformDifficulty;

Difficulty RunDifficulty::ForSpeedUps(int speedUpCount, int speedUpCountMax) {
  if (speedUpCount <= 0) return Difficulty::Easy;
  // The last steps are the hard ones: three of the usual four.
  const int hardFrom = speedUpCountMax > 1 ? speedUpCountMax - 1 : 1;
  return speedUpCount >= hardFrom ? Difficulty::Hard : Difficulty::Medium;
}

void RunDifficulty::StepTo(Difficulty target) {
  // Bounded: there are three difficulties.
  for (int i = 0; i < 3 && Platform::ms_PlatformDifficultyCur < target; ++i) Platform::IncPlatformDifficultyState();
  for (int i = 0; i < 3 && Platform::ms_PlatformDifficultyCur > target; ++i) Platform::DecPlatformDifficultyState();
}

void RunDifficulty::onCreate() {
  // Before the track lays a run's first pieces (at the intro) the last run's difficulty goes.
  GameEventManager::GameRestartMenu.subscribe(this, &RunDifficulty::ResetForRun);
  GameEventManager::GameIntro.subscribe(this, &RunDifficulty::ResetForRun);
  ResetForRun();
}

void RunDifficulty::onDestroy() {
  GameEventManager::GameRestartMenu.unsubscribe(this, &RunDifficulty::ResetForRun);
  GameEventManager::GameIntro.unsubscribe(this, &RunDifficulty::ResetForRun);
}

void RunDifficulty::ResetForRun() { StepTo(Difficulty::Easy); }

void RunDifficulty::onUpdate() {
  if (!GameManager::IsInGamePlay() || !RunnerQuery::Exists()) return;
  StepTo(ForSpeedUps(RunnerQuery::SpeedUpCount(), RunnerQuery::SpeedUpCountMax()));
}

}  // namespace game
