#pragma once
#include <string_view>

#include "game/content/KrellanCruiser.h"
#include "game/content/MiniGameManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"

namespace game {

// The runner's gun in the boss fights. When a boss opens its target and names the weapon
// type it fears, the runner draws the gadget that answers it, if owned; each fire request
// then shoots one beam at the target (at most one per cool-off) that ends in a damage
// event; the gun is holstered when the target closes or the boss is done or dead. The first
// fight of a profile also shows the fire tutorial, once with a gadget and once without.
//
// A shot runs as steps of the runner's shooting state, one a frame: wait for the aim clip,
// show the beam for the shot's duration, raise the damage, wait for the recoil clip.
class RunnerGun {
 public:
  RunnerGun() = delete;

  // What answers one boss weapon type.
  struct Weapon {
    KrellanCruiser::WeaponType type;
    PlayerData::GadgetTypes gadget;
    bool (*owned)();
    engine::SceneObject* Runner::*gun;
    GunBeam* Runner::*beam;
    float shotSeconds;
  };
  // The row of `type`; nullptr for a value outside the four.
  static const Weapon* WeaponFor(KrellanCruiser::WeaponType type);

  static void Subscribe(Runner& r, bool on);
  // The two timers, from the timer manager (or kept by the runner when there is none).
  static void Start(Runner& r);

  // Boss listeners.
  static void BossTargetVisible(Runner& r, KrellanCruiser::WeaponType type);
  static void Holster(Runner& r);

  static void MakeRunnerDrawWeapon(Runner& r, KrellanCruiser::WeaponType type);
  // After a pause: the gun of a target still open is drawn again.
  static void DrawAgainAfterPause(Runner& r);
  static bool HasRightWeapon(KrellanCruiser::WeaponType type);
  // One fire request (the controls call it only while a gun is drawn).
  static void Attack(Runner& r);
  static void ResetBossStuff(Runner& r);

  static void PlayFireTutorial(Runner& r, MiniGameManager::BossType bossType);
  // The fire request that ends a waiting fire tutorial.
  static void UpdateFireTutorial(Runner& r);

  // Per-frame steps of the runner's update.
  static void UpdateHolster(Runner& r);
  // Also advances the runner's own timers when there is no timer manager.
  static void UpdateShootingCoolOff(Runner& r);

  // The shot's steps.
  static void ShootingStateWaitingToStartWeaponParticle(Runner& r);
  static void ShootingStateShowingWeaponParticle(Runner& r);
  static void ShootingStateWaitingForWeaponRecoilToFinish(Runner& r);

  // The weapon clips.
  static void StartAnimWeaponDraw(Runner& r);
  static void StartAnimWeaponDrawn(Runner& r);
  static void StartAnimWeaponDrawnToAim(Runner& r);
  static void StartAnimRecoil(Runner& r);
  static void StartAnimWeaponAimToHolstered(Runner& r);
  static void StartAnimWeaponDrawnToHolstered(Runner& r);
  static bool IsInAnimDrawnLoop(const Runner& r);
  static bool IsInAnimAimLoop(const Runner& r);
  static bool IsFinishedAnimBlankToHolstered(const Runner& r);

 private:
  static void MakeRunnerShoot(Runner& r);
  static void AdvanceOwnTimers(Runner& r);
  static void AimBeam(Runner& r);
  static void Show(engine::SceneObject* o, bool on);
};

}  // namespace game
