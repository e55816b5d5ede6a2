#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/run/Runner.h"

namespace game {

// What run content reads of the runner and the few runner fields it sets, in one place:
// the live runner by default, or a stand-in that tests install.
class RunnerQuery {
 public:
  RunnerQuery() = delete;

  // A runner reduced to the values content reads; tests fill one in.
  struct StandIn {
    engine::Vector3 position;
    engine::Quaternion rotation;
    float distance = 0.0f;  // metres run
    bool powerUpMode = false;
    bool eagle = false;
    bool copterBoost = false;
    float colliderCenterY = 4.0f;
    float peakEagleHeight = 40.0f;
    float laneOffset = 19.5f;
    bool inSuperJumpTrigger = false;
    float jumpBoostFactor = 1.0f;
    Runner::TutorialState tutorialState = Runner::TutorialState::None;
    int featherCutOffs = 0;
    int speedUpCount = 0;
    int speedUpCountMax = 4;
  };
  // nullptr: back to the live runner.
  static void Use(StandIn* standIn) { ms_StandIn = standIn; }
  static StandIn* InUse() { return ms_StandIn; }

  static bool Exists();
  static engine::Vector3 Position();
  static engine::Quaternion Rotation();
  static engine::Vector3 Forward() { return Rotation() * engine::Vector3::forward(); }
  static float Distance();
  static bool IsInPowerUpMode();
  static bool IsInEagleState();
  static bool IsInCopterBoostState();
  static float ColliderCenterY();
  static float PeakEagleHeight();
  // The speed-up steps taken in this run, and how many a run has.
  static int SpeedUpCount();
  static int SpeedUpCountMax();
  // The runner's lane point (-1, 0, 1) at its own position, and the one nearest `point`.
  static engine::Vector3 LaneBasePosition(int lane);
  static engine::Vector3 ObjectLaneBasePosition(const engine::Vector3& point, int lane);
  static engine::Vector3 HalfwayCamTargetPosition();

  static void SetSuperJumpTrigger(bool inside);
  static void SetJumpBoostFactor(float factor);
  static void SetTutorialState(Runner::TutorialState state);
  static void TriggerPowerUpFeatherCutOff();

 private:
  static inline StandIn* ms_StandIn = nullptr;
};

}  // namespace game
