#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "engine/math/Vector3.h"
#include "game/run/PathStateMachine.h"
#include "game/content/MiniGameManager.h"
#include "game/core/StopWatch.h"

namespace engine {
class Animation;
class ParticleSystem;
class SceneObject;
}  // namespace engine

namespace game {

// The balloon boss: it flies in over the track, pauses, comes close and for a few seconds
// shows a target that one hit of the pin weapon bursts; otherwise it flies away unharmed.
// One state value and two stopwatches of its own drive it; the object is active only while
// a fight is on.
class Puffel : public engine::Cloneable<Puffel, PathStateMachine> {
 public:
  enum class BossState : int32_t {
    Entering = 0,
    PauseAfterEnter = 1,
    MoveTowardsPlayer = 2,
    CanBeTargeted = 3,
    Dying = 4,
    FlyingAwayAlive = 5,
    None = 6,
  };

  static constexpr float DefaultHealth = 1.0f;
  static constexpr float StartingHealth = 1.0f;
  static constexpr float CanBeTargetedTime = 4.0f;
  static constexpr float PuaseTimeAfterEnter = 1.0f;

  // The registered balloon boss, else the one on the object named "Puffel", else none.
  static Puffel* The();

  // A fight is on: the state is not None.
  bool IsActive() const { return bossState != BossState::None; }
  bool IsInTargetMode() const { return bossState == BossState::CanBeTargeted; }
  float GetAnimationSpeed(const std::string& animName) const;
  float CalcHealthNormalized() const { return health * 100.0f; }
  // Points of a burst after the target was up for `seconds`.
  static int CalculateBossDefeatedScore(float seconds);
  void UnspawnParticles();
  void GameOverListener();

  // Set by the scene.
  engine::SceneObject* particleSystemFlashPrefab = nullptr;
  engine::SceneObject* particleSystemBitsPrefab = nullptr;

  BossState bossState = BossState::None;
  float health = DefaultHealth;
  std::string timeAttackBonusString = "Time Attack Bonus";
  // How long the current state and the target have lasted.
  StopWatch phaseStopWatch;
  StopWatch targetActiveStopWatch;

  Puffel() = default;
  // A copy keeps the scene settings; none of the fight.
  Puffel(const Puffel& o);

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void Subscribe(bool on);
  void BossStartListener(MiniGameManager::BossType bossType);
  void DamageBossListener(MiniGameManager::BossType bossType, float damage);
  void GameRestartMenuListener();
  void ResetPuffel();
  void PlayRandom(std::span<const std::string> clips);
  void UpdateEntering();
  void UpdatePauseAfterEnter();
  void UpdateMoveTowardsPlayer();
  void UpdateCanBeTargeted();
  void UpdateDying();
  void UpdateFlyingAwayAlive();
  void Burst();
  void AwardBonus();
  bool IsCurPathCompleted() const;

  bool isParticleSpawned = false;
  engine::ParticleSystem* particleSystemFlash = nullptr;
  engine::ParticleSystem* particleSystemBits = nullptr;
  engine::Vector3 originalStartingPosition;
  engine::SceneObject* mesh = nullptr;
  engine::SceneObject* targetToShootAtGo = nullptr;
  engine::Animation* m_MeshAnimation = nullptr;
  engine::Animation* m_RopeAnimation = nullptr;
  engine::Animation* m_TargetAnimation = nullptr;
  bool isFlyAwaySoundPlayed = false;
  bool isPuffelIntroSoundPlayed = false;
  bool m_Subscribed = false;
};

}  // namespace game
