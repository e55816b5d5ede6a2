/*
 * Draws, fires and puts away the gun that matches the boss's current target. A target event sets
 * the aim and picks a row of the weapon table, which links a target type to its gadget, gun, beam
 * and shot time. Attack starts a shot whose steps are functions stored in m_ShootingState: wait
 * for the aim clip, show the beam, wait for the recoil. A separate cool-off timer decides when the
 * next shot may start. Start has to run first to create both timers, and UpdateShootingCoolOff and
 * UpdateHolster are meant to run repeatedly to notice when a wait is over.
 */
#include "game/run/RunnerGun.h"

#include <array>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/content/Puffel.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/progression/AllItemData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PurchasableGadgetItem.h"
#include "game/run/GunBeam.h"
#include "game/run/RunnerClips.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/screens/run/TutorialGUIManager.h"

namespace game {

namespace {
using W = KrellanCruiser::WeaponType;
using G = PlayerData::GadgetTypes;
using GE = GameEventManager;

// Paths of child transforms below the boss; they must match the model's hierarchy, otherwise the
// aim falls back to the boss object itself.
constexpr const char* kCruiserTarget = "R:S:Root_Joint/R:S:Main_Joint/R:S:Target_Joint";
constexpr const char* kPuffelTarget = "PuffelMesh/TargetToShootAt";

bool OwnsWater() { return PlayerData::hasWaterWeapon(); }
bool OwnsFire() { return PlayerData::hasFireWeapon(); }
bool OwnsElectric() { return PlayerData::hasElectricWeapon(); }
bool OwnsPin() { return PlayerData::HasPinWeapon(); }

// Fire is put out with water, ice melted with fire, water shorted with a zap, the balloon
// burst with a pin.
constexpr std::array<RunnerGun::Weapon, 4> kWeapons = {{
    {W::Fire, G::Water, &OwnsWater, &Runner::m_GunWater, &Runner::m_waterWeaponParticle, 0.2f},
    {W::Ice, G::Fire, &OwnsFire, &Runner::m_GunFire, &Runner::m_fireWeaponParticle, 0.2f},
    {W::Water, G::Electric, &OwnsElectric, &Runner::m_GunZap, &Runner::m_electricWeaponParticle, 0.2f},
    {W::Pin, G::PinShooter, &OwnsPin, &Runner::m_GunPin, &Runner::m_pinWeaponParticle, 0.5f},
}};

// The same tags are needed to unsubscribe, so both branches of Subscribe must stay in step.
enum Tag : uintptr_t { kTargetVisible = 200, kTargetInvisible, kDone, kDead };

engine::SceneObject* ObjectOf(GunBeam* b) { return b ? &b->sceneObject() : nullptr; }

// A missing timer counts as finished, so a shot made without timers ends at once instead of
// hanging.
bool TimerFinished(const std::shared_ptr<Timer>& t) { return !t || t->IsFinished(); }
void StartTimer(const std::shared_ptr<Timer>& t, float seconds) {
  if (t) t->Start(seconds);
}
}  // namespace

// The result points into a constant table and stays valid; a type without a row gives null.
const RunnerGun::Weapon* RunnerGun::WeaponFor(KrellanCruiser::WeaponType type) {
  for (const Weapon& w : kWeapons)
    if (w.type == type) return &w;
  return nullptr;
}

void RunnerGun::Show(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

void RunnerGun::Subscribe(Runner& r, bool on) {
  if (on) {
    GE::BossTargetVisible.subscribe(&r, kTargetVisible, [&r](W type) { BossTargetVisible(r, type); }, &r);
    // The type is ignored: whichever gun is out is put away.
    GE::BossTargetInvisible.subscribe(&r, kTargetInvisible, [&r](W) { Holster(r); }, &r);
    GE::BossDone.subscribe(&r, kDone, [&r] { Holster(r); }, &r);
    GE::BossDead.subscribe(&r, kDead, [&r](MiniGameManager::BossType) { Holster(r); }, &r);
  } else {
    GE::BossTargetVisible.unsubscribe(&r, kTargetVisible);
    GE::BossTargetInvisible.unsubscribe(&r, kTargetInvisible);
    GE::BossDone.unsubscribe(&r, kDone);
    GE::BossDead.unsubscribe(&r, kDead);
  }
}

void RunnerGun::Start(Runner& r) {
  // A second call keeps the existing timers and any time running on them.
  if (r.m_ShootingTimer) return;
  if (TimerManager* tm = TimerManager::The()) {
    r.m_ShootingTimer = tm->SpawnTimer();
    r.m_CoolOffTimer = tm->SpawnTimer();
    return;
  }
  r.m_ShootingTimer = std::make_shared<Timer>();
  r.m_CoolOffTimer = std::make_shared<Timer>();
  // Marks that no manager drives these timers, so AdvanceOwnTimers has to update them.
  r.m_OwnsGunTimers = true;
}

void RunnerGun::AdvanceOwnTimers(Runner& r) {
  // Timers spawned by the manager are left alone here, so they are not advanced from two places.
  if (!r.m_OwnsGunTimers) return;
  for (Timer* t : {r.m_ShootingTimer.get(), r.m_CoolOffTimer.get()})
    if (t) t->Update();
}

void RunnerGun::BossTargetVisible(Runner& r, KrellanCruiser::WeaponType type) {
  // Only the pin belongs to Puffel; the other types aim at the cruiser.
  if (type != W::Pin) {
    // A target event with no cruiser in the scene leaves the aim as it was.
    if (KrellanCruiser* boss = KrellanCruiser::The()) {
      engine::Transform* t = boss->transform().find(kCruiserTarget);
      r.m_target = t ? &t->sceneObject() : &boss->sceneObject();
    }
  } else if (Puffel* boss = Puffel::The()) {
    engine::Transform* t = boss->transform().find(kPuffelTarget);
    r.m_target = t ? &t->sceneObject() : &boss->sceneObject();
  }
  MakeRunnerDrawWeapon(r, type);
}

// Everything is first set to unarmed, so a type the player has no gadget for leaves the runner
// unable to attack. The previous gun is remembered beforehand, because m_weapon is cleared before
// it can be compared with the new one.
void RunnerGun::MakeRunnerDrawWeapon(Runner& r, KrellanCruiser::WeaponType type) {
  engine::SceneObject* before = r.m_weapon;
  r.m_canAttack = false;
  r.m_weapon = nullptr;
  PlayerData::m_currentGadgetType = G::None;
  const Weapon* w = WeaponFor(type);
  // True only when a row was found, which is what allows the lines below to use the row without a
  // null check.
  const bool owned = w && w->owned();
  // A gun still in the hand from an earlier target is put away rather than left showing.
  if (before && (!owned || before != r.*(w->gun))) Show(before, false);
  if (!owned) return;
  PlayerData::m_currentGadgetType = w->gadget;
  r.m_weapon = r.*(w->gun);
  r.m_weaponParticle = r.*(w->beam);
  r.m_weaponShotDuration = w->shotSeconds;
  Show(r.m_weapon, true);
  StartAnimWeaponDraw(r);
  r.m_canAttack = true;
}

// Draws the gun for the boss that still shows a target, asking the cruiser first. The aim is not
// set again and stays on the earlier target.
void RunnerGun::DrawAgainAfterPause(Runner& r) {
  if (KrellanCruiser* boss = KrellanCruiser::The(); boss && boss->IsInTargetMode()) {
    MakeRunnerDrawWeapon(r, boss->m_WeaponChosen);
    return;
  }
  if (Puffel* boss = Puffel::The(); boss && boss->IsInTargetMode()) MakeRunnerDrawWeapon(r, W::Pin);
}

bool RunnerGun::HasRightWeapon(KrellanCruiser::WeaponType type) {
  const Weapon* w = WeaponFor(type);
  return w && w->owned();
}

// Starts one shot unless the last one is still cooling off. m_canAttack is not consulted here, so
// the caller decides whether firing is allowed.
void RunnerGun::Attack(Runner& r) {
  if (r.m_IsShooting) return;
  r.m_IsShooting = true;
  StartTimer(r.m_CoolOffTimer, r.m_ShootingCoolOffDuration);
  if (PlayerData::m_currentGadgetType != G::None) {
    const PurchasableGadgetItem* gadget = AllItemData::GetGadgetItem(static_cast<int>(PlayerData::m_currentGadgetType));
    // Counts the shot for the round's statistics only when the gadget has all its upgrades: with a
    // maximum of 5, a gadget at 4 is not counted.
    if (gadget && gadget->UpgradeNums() >= gadget->m_maxUpgrades) {
      PlayerData::RoundMaxPowerGadgetFire(PlayerData::RoundMaxPowerGadgetFire() + 1);
      PlayerData::RoundHasFiredMaxedOutWeapon(true);
    }
  }
  RunnerClips::Sound(AudioClipFiles::BLASTERFIRE);
  MakeRunnerShoot(r);
}

void RunnerGun::MakeRunnerShoot(Runner& r) {
  // Without a beam there is no shot and no gadget use is counted, but the cool-off started by
  // Attack still runs.
  if (!r.m_weaponParticle) return;
  r.m_ShootingState = [&r] { ShootingStateWaitingToStartWeaponParticle(r); };
  PlayerData::RoundGadgetUses(PlayerData::RoundGadgetUses() + 1);
  // From the drawn pose the gun is raised first. Otherwise it goes straight to the recoil, and the
  // first shooting step finds no aim clip to wait for.
  if (IsInAnimDrawnLoop(r)) StartAnimWeaponDrawnToAim(r);
  else StartAnimRecoil(r);
}

void RunnerGun::AimBeam(Runner& r) {
  if (r.m_weaponParticle) r.m_weaponParticle->Follow(r.m_target.get());
}

void RunnerGun::ShootingStateWaitingToStartWeaponParticle(Runner& r) {
  if (RunnerClips::IsPlaying(r, "WeaponDrawnToAim")) return;
  if (r.m_weaponParticle && r.m_target.get()) {
    // The beam's clip: one of the numbered variants, drawn evenly.
    static std::array<std::string, AudioClipFiles::NUMBEROFBEAMSHOTS> clips = [] {
      std::array<std::string, AudioClipFiles::NUMBEROFBEAMSHOTS> c;
      for (size_t i = 0; i < c.size(); ++i) c[i] = AudioClipFiles::BEAMSHOT + std::to_string(i + 1);
      return c;
    }();
    // The upper bound is exclusive and the clip names count from 1: with three clips the draw is 1
    // to 3 and the index 0 to 2.
    RunnerClips::Sound(clips[static_cast<size_t>(engine::Random::range(1, AudioClipFiles::NUMBEROFBEAMSHOTS + 1) - 1)]);
    // Aimed before it is shown, so the beam does not appear pointing at an old target.
    AimBeam(r);
    Show(ObjectOf(r.m_weaponParticle), true);
    StartTimer(r.m_ShootingTimer, r.m_weaponShotDuration);
  }
  r.m_ShootingState = [&r] { ShootingStateShowingWeaponParticle(r); };
}

void RunnerGun::ShootingStateShowingWeaponParticle(Runner& r) {
  if (!r.m_weaponParticle) return;
  // Repeated on each step so that the beam stays on a moving target.
  AimBeam(r);
  if (!TimerFinished(r.m_ShootingTimer)) return;
  // The damage comes when the beam time is over, not when the shot starts: after 0.5 for the pin
  // and 0.2 for the others. Leaving this state right after makes it happen once per shot.
  GE::TriggerBossDamage(r.m_weaponDamage);
  Show(ObjectOf(r.m_weaponParticle), false);
  r.m_ShootingState = [&r] { ShootingStateWaitingForWeaponRecoilToFinish(r); };
}

void RunnerGun::ShootingStateWaitingForWeaponRecoilToFinish(Runner& r) {
  if (RunnerClips::IsPlaying(r, "WeaponRecoil")) return;
  // Ends the sequence only; m_IsShooting stays set until the cool-off is over.
  r.m_ShootingState = nullptr;
}

void RunnerGun::UpdateShootingCoolOff(Runner& r) {
  // Advanced before the test, so a timer that runs out now frees the gun in this same call.
  AdvanceOwnTimers(r);
  if (r.m_IsShooting && TimerFinished(r.m_CoolOffTimer)) r.m_IsShooting = false;
}

// The clip depends on the pose the gun is in; in any other pose none is started. The wait is set
// in each case, and UpdateHolster hides the gun once neither holster clip is playing.
void RunnerGun::Holster(Runner& r) {
  if (IsInAnimAimLoop(r)) StartAnimWeaponAimToHolstered(r);
  else if (IsInAnimDrawnLoop(r)) StartAnimWeaponDrawnToHolstered(r);
  r.m_canAttack = false;
  r.m_IsWaitingForHolsteredToFinish = true;
}

void RunnerGun::UpdateHolster(Runner& r) {
  if (!r.m_IsWaitingForHolsteredToFinish || !IsFinishedAnimBlankToHolstered(r)) return;
  r.m_IsWaitingForHolsteredToFinish = false;
  // A target that opened again while the gun went away keeps it in the hand.
  if (!r.m_canAttack) Show(r.m_weapon, false);
}

// A new run starts with the gun away and no shot in flight.
void RunnerGun::ResetBossStuff(Runner& r) {
  r.m_canAttack = false;
  r.m_IsShooting = false;
  r.m_ShootingState = nullptr;
  r.m_IsWaitingForHolsteredToFinish = false;
  r.m_weapon = nullptr;
  r.m_weaponParticle = nullptr;
  // Goes through the whole table, because m_weapon and m_weaponParticle are already cleared and an
  // earlier gun could still be visible.
  for (const Weapon& w : kWeapons) {
    Show(ObjectOf(r.*(w.beam)), false);
    Show(r.*(w.gun), false);
  }
  PlayerData::m_currentGadgetType = G::None;
}

void RunnerGun::PlayFireTutorial(Runner& r, MiniGameManager::BossType bossType) {
  using B = MiniGameManager::BossType;
  if (bossType != B::KrellanCruiser && bossType != B::Puffel) {
    // Checked before anything changes: a tutorial begun here would stop the runner for good.
    engine::Log::error("Runner.PlayFireTutorial: bossType " + std::to_string(static_cast<int>(bossType)) +
                       " is out of range; no tutorial");
    return;
  }
  // A runner that can fire is taught to tap; one without the right gun gets a text about the
  // blaster instead. Each version has its own seen flag, which is set when the tutorial ends, so
  // one that was cut short can be shown again.
  if (r.m_canAttack) {
    if (PlayerData::ShouldNotShowBossTutorial()) return;
    r.m_TutorialState = Runner::TutorialState::PauseWaitForFire;
    HUDGUIManager::The().HideForBossTutorial();
    TolliverGUIManager::The().ShowBossTutorial();
    TolliverGUIManager::The().StartTalkBoxGameIntroPos(LocalTextManager::GetUIText("_TAP_TO_SHOOT_"), true, 35);
    TutorialGUIManager::The().ShowHandTouchAnim(0, true);
    return;
  }
  if (PlayerData::ShouldNotShowBossTutorialNoGadget()) return;
  r.m_TutorialState = Runner::TutorialState::PauseWaitForFire;
  HUDGUIManager::The().HideForBossTutorial();
  TolliverGUIManager::The().ShowBossTutorial();
  const char* key = bossType == B::Puffel ? "_BLASTER_TUTORIAL_PUFFEL_" : "_BLASTER_TUTORIAL_";
  TolliverGUIManager::The().StartTalkBoxGameIntroPos(LocalTextManager::GetUIText(key), true, 37);
}

// Ends the fire tutorial by letting the runner go on, restoring the HUD and removing the talk box
// and the hand. In any other tutorial state it does nothing.
void RunnerGun::UpdateFireTutorial(Runner& r) {
  if (r.m_TutorialState != Runner::TutorialState::PauseWaitForFire) return;
  r.m_TutorialState = Runner::TutorialState::None;
  HUDGUIManager::The().ShowForBossTutorial();
  TolliverGUIManager::The().StopTalkBox();
  TolliverGUIManager::The().HideTolliverMonitor();
  TutorialGUIManager::The().CancelHandTouchAnim();
  // Uses the same test as PlayFireTutorial to mark the version that was shown.
  if (r.m_canAttack) PlayerData::ShouldNotShowBossTutorial(true);
  else PlayerData::ShouldNotShowBossTutorialNoGadget(true);
}

void RunnerGun::StartAnimWeaponDraw(Runner& r) {
  RunnerClips::Play(r, "WeaponDraw");
  RunnerClips::Queue(r, "WeaponDrawnLoop");
}
void RunnerGun::StartAnimWeaponDrawn(Runner& r) { RunnerClips::Play(r, "WeaponDrawnLoop"); }
// The chain ends in the drawn loop, so the next shot finds IsInAnimDrawnLoop true and raises the
// gun again.
void RunnerGun::StartAnimWeaponDrawnToAim(Runner& r) {
  RunnerClips::Play(r, "WeaponDrawnToAim");
  RunnerClips::Queue(r, "WeaponRecoil");
  RunnerClips::Queue(r, "WeaponAimToDrawn");
  RunnerClips::Queue(r, "WeaponDrawnLoop");
}
// Ends in the aim loop instead, which is why Holster has to tell the two poses apart.
void RunnerGun::StartAnimRecoil(Runner& r) {
  RunnerClips::Play(r, "WeaponRecoil");
  RunnerClips::Queue(r, "WeaponAimLoop");
}
void RunnerGun::StartAnimWeaponAimToHolstered(Runner& r) {
  RunnerClips::Play(r, "WeaponAimToHolstered");
  RunnerClips::Queue(r, "Run");
}
void RunnerGun::StartAnimWeaponDrawnToHolstered(Runner& r) {
  RunnerClips::Play(r, "WeaponDrawnToHolstered");
  RunnerClips::Queue(r, "Run");
}
bool RunnerGun::IsInAnimDrawnLoop(const Runner& r) { return RunnerClips::IsPlaying(r, "WeaponDrawnLoop"); }
bool RunnerGun::IsInAnimAimLoop(const Runner& r) { return RunnerClips::IsPlaying(r, "WeaponAimLoop"); }
// Checks both clips because Holster may start either; it is also true when neither was started.
bool RunnerGun::IsFinishedAnimBlankToHolstered(const Runner& r) {
  return !RunnerClips::IsPlaying(r, "WeaponDrawnToHolstered") && !RunnerClips::IsPlaying(r, "WeaponAimToHolstered");
}

}  // namespace game
