#pragma once
#include "engine/math/Vector3.h"
#include "game/run/Runner.h"

namespace game {

class ObstacleHitTrigger;

// The runner through a run: its listeners on the in-run hub (intro, start, game over,
// continue, pause, the power-up flags), its contacts with deadly volumes (collide or fall),
// the invincible bounce, the death sequence that ends in the game-over event, the continue
// placement and the resets the events share.
class RunnerLife {
 public:
  RunnerLife() = delete;

  static void Subscribe(Runner& r, bool on);

  static void GameIntro(Runner& r);
  static void GameStart(Runner& r);
  static void GameOver(Runner& r);
  static void GoToGameRestartMenuListener(Runner& r);
  static void GameContinueEvent(Runner& r);
  static void GamePause(Runner& r);
  static void GameUnPause(Runner& r);

  static void OnObstacleContact(Runner& r, ObstacleHitTrigger& obstacle);
  static void MakeRunnerCollide(Runner& r);
  static void MakeRunnerFall(Runner& r);
  static void UpdateDeathState(Runner& r);

  static void PlaceRunnerAtXZContinuePosition(Runner& r);
  static engine::Vector3 CalcStartPositionForContinueRunner(Runner& r, Waypoint& waypoint);
  // The same with the lanes allowed given (LaneLocations flags) instead of the waypoint's own.
  static engine::Vector3 CalcStartPositionForContinueRunner(Runner& r, Waypoint& waypoint, int allowed);
  static engine::Vector3 PlaceRunnerStartPosition(Runner& r, int laneLocation, Waypoint& waypoint);
  static bool CanPlaceRunnerInLaneContinue(int laneLocation, const Waypoint& waypoint);

  static void ResetMovement(Runner& r);
  static void ResetAnimStuff(Runner& r);
  static void ResetAnimSpeed(Runner& r);
  static void ResetHelicopter(Runner& r);
  static void ResetPowerups(Runner& r);
  static void ResetControlStuff(Runner& r);
  static void ResetPlatformData(Runner& r);
  static void ResetHGStuff(Runner& r);
  static void ResetBossStuff(Runner& r);
  static void ResetEagleState(Runner& r);
  static void ResetCopterState(Runner& r);
  static void ResetAllVars(Runner& r);
};

}  // namespace game
