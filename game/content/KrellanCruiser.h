#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Quaternion.h"
#include "game/run/PathStateMachine.h"
#include "game/content/MiniGameManager.h"

namespace engine {
class Animation;
class ParticleSystem;
class Renderer;
class SceneObject;
class Texture;
class Transform;
}  // namespace engine

namespace game {

class BossWeapon;
class StopWatch;
class Timer;

// The flying cruiser boss: a roller that picks its weapon, two arms that carry paired
// weapon streams and a target, and the villain's figure riding on it. Its fight is driven
// by the phase triggers the runner passes on the boss pieces; lane attacks come from the
// attack triggers there. It leaves after the last phase or when its health is gone.
//
// Each frame runs, in order, the path step and the activity tracks (attack, target,
// tutorial, roller, ram, exit), then the phase machine.
class KrellanCruiser : public engine::Cloneable<KrellanCruiser, PathStateMachine> {
 public:
  enum class BossPhase : int32_t {
    Intro = 0,
    Roller = 1,
    AttackOneArmA = 2,
    WaitingForTarget = 3,
    Target = 4,
    AttackOneArmB = 5,
    AttackTwoArm = 6,
    End = 7,
    None = 8,
  };
  enum class BossDeck : int32_t { Idle = 0, OneArm = 1, TwoArm = 2, None = 3 };
  enum class WeaponType : int32_t { Fire = 0, Ice = 1, Water = 2, Pin = 3 };
  enum class Attacks : int32_t { AttackL = 0, AttackM = 1, AttackR = 2, AttackLM = 3, AttackLR = 4, AttackMR = 5, None = 6 };
  // One step of an activity track.
  using ActionState = void (KrellanCruiser::*)();

  static constexpr float m_DefaultHealth = 15.0f;

  // The registered boss, else the one on the object named "KrellanCruiser", else none.
  static KrellanCruiser* The();

  bool IsActive() const { return m_BossPhase != BossPhase::None; }
  bool IsInExitState() const { return m_ExitState != nullptr; }
  bool IsInTargetMode() const;
  // A lane attack is charging or firing (its hit zones may stay on a little longer).
  bool IsInAttackMode() const;
  BossPhase Phase() const { return m_BossPhase; }
  int SequencePassedCount() const { return m_SequencePassedCount; }
  float Health() const { return m_Health; }
  float StartingHealth() const { return m_StartingHealth; }
  bool IsAbleToAttack() const { return m_IsAbleToAttack; }
  bool AreCollidersEnabled() const { return m_AreCollidersEnabled; }
  Attacks AttackChosen() const { return m_AttackChosen; }

  // A lane attack, or with None a phase trigger passed.
  void TriggerAction(Attacks attack);
  void TriggerTargetStart();
  void TriggerTargetEnd();
  void TriggerRoller();
  void DisableParticles();
  void SetAttackAnimationSpeeds(float newSpeed);
  void SetTimerReductionFactors(float speedUpCount, float speedUpCountMax);
  // The world was shifted back toward the origin by (x, 0, z).
  void MinusOffMaxWorldBoundary(float x, float z);
  void SetAllAnimationSpeeds(float newSpeed);
  float GetAnimationSpeed(const std::string& animName) const;
  float CalcHealthNormalized() const { return m_Health / m_StartingHealth * 100.0f; }
  // Points of a defeat after `seconds` of the target phase.
  static int CalculateBossDefeatedScore(float seconds);

  void SpawnVosk();
  void UnspawnVosk();
  void PlayAnimationVoskIdle();
  void PlayAnimationVoskPressButton();
  void StartAnmationIdle();
  void EnableMeshes();
  void ResetHealth() { m_Health = m_DefaultHealth; }
  void TriggerPhaseIdle() { m_BossDeck = BossDeck::Idle; }

  void OnPathMessage(PathMessages message) override;
  void OnPathEvent(EventPoint* eventPoint) override;

  // Set by the scene.
  engine::SceneObject* m_Malvorn = nullptr;
  engine::Transform* m_StreamAttachL = nullptr;
  engine::Transform* m_StreamAttachR = nullptr;
  engine::SceneObject* m_ChargeUpEffectsPrefab = nullptr;
  engine::SceneObject* m_EmitterFireStreamPrefab = nullptr;
  engine::SceneObject* m_EmitterIceStreamPrefab = nullptr;
  engine::SceneObject* m_EmitterWaterStreamPrefab = nullptr;
  engine::ParticleSystem* m_CruiserFlashSystem = nullptr;
  engine::ParticleSystem* m_CruiserPoofSystem = nullptr;

  BossDeck m_BossDeck = BossDeck::None;
  WeaponType m_WeaponChosen = WeaponType::Fire;
  std::string m_TimeAttackBonusString = "Time Attack Bonus";

  KrellanCruiser() = default;
  // A copy keeps the scene settings; none of the fight.
  KrellanCruiser(const KrellanCruiser& o);
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void Subscribe(bool on);
  void GameStartListener();
  void BossStartListener(MiniGameManager::BossType bossType);
  void BossEndListener(MiniGameManager::BossType bossType);
  void DamageBossListener(MiniGameManager::BossType bossType, float damage);
  void GameRestartMenuListener();
  void TriggerIntroTaunt();
  void RunPhaseMachine();
  void ActOnCount(int count, bool fiveActedThisFrame);
  void TriggerExit();
  void ClearTracks();
  bool IsLeaving() const;
  // The current path's name; empty when none.
  const std::string& CurPathName() const;
  void LoadRollerTextures();
  void SetRollerTexture(const std::shared_ptr<engine::Texture>& t);
  void ShowArmMeshes(bool fire, bool ice, bool water);
  void AdvanceOwnTimers();

  // Roller and exit steps.
  void RollerStart();
  void RollerSpinning();
  void RollerEndingSpin();
  void RollerEnd();
  void RollerChosen() {}
  void AttackIdleToAttackModeUpdate();
  void ExitStart();
  void ExitUpdate();
  void ExitEnd();
  void AttackToIdleModeUpdate();
  void IdleToExit();

  // Attacks, weapons, target and health.
  void SpawnParticles();
  void AttackStreamsColliderDisableAll();
  void SetDeathEffects(bool on);
  void ChooseWeapon(WeaponType w);
  void TriggerAttackStart(const std::string& clip);
  void AttackStart();
  void AttackLoop();
  void AttackEnd();
  void AttackCoolingOffParticles();
  void PlaceEffects(engine::SceneObject* left, engine::SceneObject* right);
  void SetChargeUpEffects(bool on);
  void ShowAttackStreams(bool show, bool play);
  void SetAttackHitZones(bool on);
  bool AttackUsesLeft() const;
  bool AttackUsesRight() const;
  float AttackLoopDuration() const;
  float CollisionStartDelay() const;
  float ParticleCoolOffDuration() const;
  float ColliderCoolOffDuration() const;
  void TargetStartVosk();
  void TargetStart();
  void TargetUpdate() {}
  void TutorialStart();
  void TargetEnd();
  void TargetPutAway() {}

  engine::SceneObject* m_VoskSpawned = nullptr;
  engine::Animation* m_VoskAnimation = nullptr;
  engine::Transform* m_VoskParent = nullptr;
  engine::Animation* m_Animation = nullptr;
  engine::Quaternion m_InitialRotation;
  int m_SequencePassedCount = 0;
  int m_SequenceActedCount = 0;
  BossPhase m_BossPhase = BossPhase::None;

  engine::Renderer* m_SpinnyMeshRenderer = nullptr;
  std::shared_ptr<engine::Texture> m_RollerDefault, m_RollerFire, m_RollerIce, m_RollerWater, m_RollerSpin;
  engine::SceneObject* m_FireMeshL = nullptr;
  engine::SceneObject* m_FireMeshR = nullptr;
  engine::SceneObject* m_IceMeshL = nullptr;
  engine::SceneObject* m_IceMeshR = nullptr;
  engine::SceneObject* m_WaterMeshL = nullptr;
  engine::SceneObject* m_WaterMeshR = nullptr;

  bool m_IsAbleToAttack = false;
  std::shared_ptr<Timer> m_AttackTimer, m_AttackColliderTimer, m_AttackCoolOffParticlesTimer, m_RollerTimer;
  std::shared_ptr<StopWatch> m_PointWatch;
  bool m_OwnsTimers = false;

  ActionState m_AttackState = nullptr;
  ActionState m_TargetState = nullptr;
  ActionState m_TutorialState = nullptr;
  ActionState m_RollerState = nullptr;
  ActionState m_RamState = nullptr;
  ActionState m_ExitState = nullptr;

  engine::ParticleSystem* m_ChargeUpEffectsL = nullptr;
  engine::ParticleSystem* m_ChargeUpEffectsR = nullptr;
  BossWeapon* m_EmitterFireStreamL = nullptr;
  BossWeapon* m_EmitterFireStreamR = nullptr;
  BossWeapon* m_EmitterIceStreamL = nullptr;
  BossWeapon* m_EmitterIceStreamR = nullptr;
  BossWeapon* m_EmitterWaterStreamL = nullptr;
  BossWeapon* m_EmitterWaterStreamR = nullptr;
  bool m_AreParticlesSpawned = false;
  BossWeapon* m_WeaponParticlesChosenL = nullptr;
  BossWeapon* m_WeaponParticlesChosenR = nullptr;
  Attacks m_AttackChosen = Attacks::None;
  std::string m_AttackAnimNameCur;
  // The current attack's three clips, named once when it is chosen.
  std::string m_AttackClipStart, m_AttackClipLoop, m_AttackClipEnd;
  float m_AttackTimerReductionFactor = 1.0f;
  float m_CollisionDelayReductionFactor = 1.0f;
  bool m_AreCollidersEnabled = false;
  bool m_AreChargeUpEffectsEnabled = false;
  bool m_IsParticleRotationCalculated = false;
  engine::Quaternion m_ParticleRotation;
  bool m_HasAttackedSinceTriggerTarget = false;
  bool m_HitTargetTrigger = false;
  float m_Health = m_DefaultHealth;
  float m_StartingHealth = m_DefaultHealth;
  bool m_Subscribed = false;
};

}  // namespace game
