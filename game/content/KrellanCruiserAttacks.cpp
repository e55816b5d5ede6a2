/*
 * Drives the boss's weapon choice, lane attacks, target phase and loss of health. An attack is a
 * chain of step functions held in m_AttackState: charge, fire, close the hit zones, let the
 * particles fade, then null. The target track runs beside it in m_TargetState and holds back its
 * visible steps until IsInAttackMode turns false. SpawnParticles has to come before ChooseWeapon,
 * which copies the emitter pointers, and ChooseWeapon before an attack that should show a stream.
 * The timers and the stop watch are used without a null check, so they must exist before an attack
 * or target phase starts.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/BossCalls.h"
#include "game/content/BossWeapon.h"
#include "game/content/KrellanCruiser.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/StopWatch.h"
#include "game/core/Timer.h"
#include "game/progression/PlayerData.h"
#include "game/run/Runner.h"

namespace game {

namespace {

// Ties an attack to its arms and to the first part of its clip names. "Start", "Loop" or "End" is
// appended, so AttackLM charges with "KrellanCruiser_AtkLCStart". A new attack needs a row here or
// TriggerAction drops it.
struct AttackRow {
  KrellanCruiser::Attacks attack;
  const char* prefix;
  bool left;
  bool right;
};

// AttackM and AttackR both use the right arm; where a stream lands follows from the clip.
constexpr AttackRow kAttackRows[] = {
    {KrellanCruiser::Attacks::AttackL, "KrellanCruiser_AtkL", true, false},
    {KrellanCruiser::Attacks::AttackM, "KrellanCruiser_AtkC", false, true},
    {KrellanCruiser::Attacks::AttackR, "KrellanCruiser_AtkR", false, true},
    {KrellanCruiser::Attacks::AttackLM, "KrellanCruiser_AtkLC", true, true},
    {KrellanCruiser::Attacks::AttackLR, "KrellanCruiser_AtkLR", true, true},
    {KrellanCruiser::Attacks::AttackMR, "KrellanCruiser_AtkCR", true, true},
};

// Gives null for Attacks::None, which the arm queries turn into "no arm used".
const AttackRow* RowOf(KrellanCruiser::Attacks a) {
  for (const auto& r : kAttackRows)
    if (r.attack == a) return &r;
  return nullptr;
}

bool Playing(const engine::Animation* a, const std::string& clip) { return a && a->isPlaying(clip); }

// The rewind makes a clip that has played before start from its beginning again.
void CrossFade(engine::Animation* a, const std::string& clip, float fade) {
  if (!a) return;
  a->rewind(clip);
  a->crossFade(clip, fade);
}

void SetActive(engine::SceneObject* o, bool on) {
  if (o) o->setActive(on);
}

engine::SceneObject* ObjectOf(engine::Component* c) { return c ? &c->sceneObject() : nullptr; }

// Upgrades of the answering gadget make the boss weaker; a stored count outside what a
// gadget allows is read as the nearest allowed one.
float HealthAgainst(int upgrades) { return KrellanCruiser::m_DefaultHealth - static_cast<float>(std::clamp(upgrades, 0, 12)); }

}  // namespace

// TargetPutAway is a parked state, not null: the target no longer counts as out, yet
// TriggerTargetStart stays blocked until the pointer is cleared.
bool KrellanCruiser::IsInTargetMode() const {
  return m_TargetState && m_TargetState != &KrellanCruiser::TargetPutAway;
}

// AttackEnd still counts as attacking, so this holds until the hit zones are closed. Only the
// particle fade counts as free, which lets a new attack or a waiting target step begin during it.
bool KrellanCruiser::IsInAttackMode() const {
  return m_AttackState && m_AttackState != &KrellanCruiser::AttackCoolingOffParticles;
}

// Runs once. Without a pool it returns before the flag is set, so a later call can try again. A
// missing prefab just leaves its pointers null, and the methods that use them check for that.
void KrellanCruiser::SpawnParticles() {
  if (m_AreParticlesSpawned) return;
  CacheManager* pool = CacheManager::The();
  if (!pool) return;
  auto spawn = [&](engine::SceneObject* tmpl) -> engine::SceneObject* {
    if (!tmpl) return nullptr;
    engine::SceneObject* o = pool->Spawn(*tmpl);
    if (o) o->transform().setParent(&transform());
    return o;
  };
  auto particles = [](engine::SceneObject* o) { return o ? o->getComponent<engine::ParticleSystem>() : nullptr; };
  auto weapon = [](engine::SceneObject* o) { return o ? o->getComponent<BossWeapon>() : nullptr; };
  m_ChargeUpEffectsL = particles(spawn(m_ChargeUpEffectsPrefab));
  m_ChargeUpEffectsR = particles(spawn(m_ChargeUpEffectsPrefab));
  m_EmitterFireStreamL = weapon(spawn(m_EmitterFireStreamPrefab));
  m_EmitterFireStreamR = weapon(spawn(m_EmitterFireStreamPrefab));
  m_EmitterIceStreamL = weapon(spawn(m_EmitterIceStreamPrefab));
  m_EmitterIceStreamR = weapon(spawn(m_EmitterIceStreamPrefab));
  m_EmitterWaterStreamL = weapon(spawn(m_EmitterWaterStreamPrefab));
  m_EmitterWaterStreamR = weapon(spawn(m_EmitterWaterStreamPrefab));
  m_AreParticlesSpawned = true;
  // Must follow the flag, because DisableParticles does nothing while m_AreParticlesSpawned is
  // false.
  DisableParticles();
}

void KrellanCruiser::DisableParticles() {
  if (!m_AreParticlesSpawned) return;
  SetActive(ObjectOf(m_ChargeUpEffectsL), false);
  SetActive(ObjectOf(m_ChargeUpEffectsR), false);
  // SetChargeUpEffects ignores a call that matches this flag. Left true here, the next attack
  // would charge with its effects hidden.
  m_AreChargeUpEffectsEnabled = false;
  for (BossWeapon* w : {m_EmitterFireStreamL, m_EmitterFireStreamR, m_EmitterIceStreamL, m_EmitterIceStreamR,
                        m_EmitterWaterStreamL, m_EmitterWaterStreamR})
    SetActive(ObjectOf(w), false);
  SetDeathEffects(false);
}

// Covers all six streams, while SetAttackHitZones reaches only the chosen pair.
// m_AreCollidersEnabled keeps its value.
void KrellanCruiser::AttackStreamsColliderDisableAll() {
  for (BossWeapon* w : {m_EmitterFireStreamL, m_EmitterFireStreamR, m_EmitterIceStreamL, m_EmitterIceStreamR,
                        m_EmitterWaterStreamL, m_EmitterWaterStreamR})
    if (w) w->SetHitZoneActive(false);
}

void KrellanCruiser::SetDeathEffects(bool on) {
  for (engine::ParticleSystem* p : {m_CruiserFlashSystem, m_CruiserPoofSystem}) {
    if (!p) continue;
    p->sceneObject().setActive(on);
    if (on) {
      p->play();
    } else {
      p->stop(true);
    }
  }
}

// Picks the stream pair and sets both health values from the upgrades of one gadget. With 5
// upgrades the boss starts at 15 - 5 = 10; with 12 or more it starts at 3, so m_StartingHealth
// stays above zero for the percentage divisions.
void KrellanCruiser::ChooseWeapon(WeaponType w) {
  m_WeaponChosen = w;
  switch (w) {
    case WeaponType::Water:
      m_WeaponParticlesChosenL = m_EmitterWaterStreamL;
      m_WeaponParticlesChosenR = m_EmitterWaterStreamR;
      m_StartingHealth = m_Health = HealthAgainst(PlayerData::ElectricWeaponUpgrades());
      break;
    case WeaponType::Ice:
      m_WeaponParticlesChosenL = m_EmitterIceStreamL;
      m_WeaponParticlesChosenR = m_EmitterIceStreamR;
      m_StartingHealth = m_Health = HealthAgainst(PlayerData::FireWeaponUpgrades());
      break;
    case WeaponType::Fire:
      m_WeaponParticlesChosenL = m_EmitterFireStreamL;
      m_WeaponParticlesChosenR = m_EmitterFireStreamR;
      m_StartingHealth = m_Health = HealthAgainst(PlayerData::WaterWeaponUpgrades());
      break;
    case WeaponType::Pin:
      // Pin has no streams and leaves health as it was. Attacks still run, with the duration
      // getters falling back to 1.
      m_WeaponParticlesChosenL = m_WeaponParticlesChosenR = nullptr;
      return;
  }
  // Puts the pair back under the boss, whatever parent it was given since it was spawned.
  for (BossWeapon* e : {m_WeaponParticlesChosenL, m_WeaponParticlesChosenR})
    if (e) e->transform().setParent(&transform());
}

void KrellanCruiser::TriggerAction(Attacks attack) {
  if (IsOnPath()) return;
  if (attack == Attacks::None) {
    // The hit is noted only when the trigger arrives during the wait for the target, but the
    // passed count rises in every phase.
    if (m_BossPhase == BossPhase::WaitingForTarget) m_HitTargetTrigger = true;
    ++m_SequencePassedCount;
    return;
  }
  if (m_ExitState || !m_IsAbleToAttack) return;
  // An attack may cut into the previous one's particle fade, but not into its charge, shot or
  // closing step.
  if (m_AttackState && m_AttackState != &KrellanCruiser::AttackCoolingOffParticles) return;
  const AttackRow* row = RowOf(attack);
  if (!row) return;
  // The choice and clip names must be set before TriggerAttackStart, since the charge effects ask
  // which arms are used and the later steps look up these clips. AttackM, for example, yields
  // "KrellanCruiser_AtkCStart", "KrellanCruiser_AtkCLoop" and "KrellanCruiser_AtkCEnd".
  m_AttackChosen = attack;
  m_AttackAnimNameCur = row->prefix;
  m_AttackClipStart = m_AttackAnimNameCur + "Start";
  m_AttackClipLoop = m_AttackAnimNameCur + "Loop";
  m_AttackClipEnd = m_AttackAnimNameCur + "End";
  TriggerAttackStart(m_AttackClipStart);
}

bool KrellanCruiser::AttackUsesLeft() const {
  const AttackRow* row = RowOf(m_AttackChosen);
  return row && row->left;
}

bool KrellanCruiser::AttackUsesRight() const {
  const AttackRow* row = RowOf(m_AttackChosen);
  return row && row->right;
}

void KrellanCruiser::TriggerAttackStart(const std::string& clip) {
  // Set before the tutorial check, so an attack held back by the tutorial still lets
  // TargetStartVosk go on.
  m_HasAttackedSinceTriggerTarget = true;
  if (BossCalls::RunnerWaitsForFireTutorial()) return;
  // Fades shrink as the runner speeds up: at animation speed 2 this one lasts 0.1 instead of 0.2.
  CrossFade(m_Animation, clip, 0.2f / BossCalls::RunnerAnimationSpeed());
  SetChargeUpEffects(true);
  m_AttackState = &KrellanCruiser::AttackStart;
  GameEventManager::TriggerBossWeaponChargeStart();
}

// Switching on follows the arms of m_AttackChosen; switching off hides both sides, whichever
// attack is chosen by then.
void KrellanCruiser::SetChargeUpEffects(bool on) {
  if (on == m_AreChargeUpEffectsEnabled) return;
  m_AreChargeUpEffectsEnabled = on;
  if (on) {
    if (AttackUsesLeft()) SetActive(ObjectOf(m_ChargeUpEffectsL), true);
    if (AttackUsesRight()) SetActive(ObjectOf(m_ChargeUpEffectsR), true);
    for (engine::ParticleSystem* p : {m_ChargeUpEffectsL, m_ChargeUpEffectsR})
      if (p && p->sceneObject().activeSelf()) p->play();
  } else {
    SetActive(ObjectOf(m_ChargeUpEffectsL), false);
    SetActive(ObjectOf(m_ChargeUpEffectsR), false);
  }
}

// The rotation is the runner's turned half way round the vertical axis, so effects point back
// against the running direction. It is worked out on the first call and reused, while the
// positions are read from the attach points on every call.
void KrellanCruiser::PlaceEffects(engine::SceneObject* left, engine::SceneObject* right) {
  if (!m_IsParticleRotationCalculated) {
    const Runner* r = Runner::The();
    const engine::Quaternion runnerRot = r ? r->transform().rotation() : engine::Quaternion::identity();
    m_ParticleRotation = runnerRot * engine::Quaternion::euler(0.0f, 180.0f, 0.0f);
    m_IsParticleRotationCalculated = true;
  }
  if (left && m_StreamAttachL) left->transform().setPositionAndRotation(m_StreamAttachL->position(), m_ParticleRotation);
  if (right && m_StreamAttachR) right->transform().setPositionAndRotation(m_StreamAttachR->position(), m_ParticleRotation);
}

// Touches only the arms the current attack uses; a stream on the other side keeps its state.
void KrellanCruiser::ShowAttackStreams(bool show, bool play) {
  const std::pair<BossWeapon*, bool> sides[] = {{m_WeaponParticlesChosenL, AttackUsesLeft()},
                                                {m_WeaponParticlesChosenR, AttackUsesRight()}};
  for (const auto& [w, used] : sides) {
    if (!w || !used) continue;
    w->sceneObject().setActive(show);
    if (engine::ParticleSystem* p = w->Particles(); p && play) p->play();
  }
}

void KrellanCruiser::SetAttackHitZones(bool on) {
  if (on) {
    if (m_WeaponParticlesChosenL && AttackUsesLeft()) m_WeaponParticlesChosenL->SetHitZoneActive(true);
    if (m_WeaponParticlesChosenR && AttackUsesRight()) m_WeaponParticlesChosenR->SetHitZoneActive(true);
    return;
  }
  // Closes both sides regardless of the attack, so no zone depends on m_AttackChosen to be
  // switched off.
  for (BossWeapon* w : {m_WeaponParticlesChosenL, m_WeaponParticlesChosenR})
    if (w) w->SetHitZoneActive(false);
}

// The left stream supplies the timing for both arms, even for attacks that use only the right one.
// The same holds for the three getters below.
float KrellanCruiser::AttackLoopDuration() const {
  return m_WeaponParticlesChosenL ? m_WeaponParticlesChosenL->m_AttackLoopDuration * m_AttackTimerReductionFactor : 1.0f;
}
float KrellanCruiser::CollisionStartDelay() const {
  return m_WeaponParticlesChosenL ? m_WeaponParticlesChosenL->m_CollisionStartDelay * m_CollisionDelayReductionFactor
                                  : 1.0f;
}
float KrellanCruiser::ParticleCoolOffDuration() const {
  return m_WeaponParticlesChosenL ? m_WeaponParticlesChosenL->m_ParticleCoolOffDuration : 1.0f;
}
float KrellanCruiser::ColliderCoolOffDuration() const {
  return m_WeaponParticlesChosenL ? m_WeaponParticlesChosenL->m_ColliderCoolOffDuration : 1.0f;
}

void KrellanCruiser::AttackStart() {
  PlaceEffects(ObjectOf(m_ChargeUpEffectsL), ObjectOf(m_ChargeUpEffectsR));
  // Charging lasts as long as the start clip plays. With no animation the shot follows at once.
  if (Playing(m_Animation, m_AttackClipStart)) return;
  GameEventManager::TriggerBossWeaponChargeEnd();
  GameEventManager::TriggerBossWeaponShotStart(m_WeaponChosen);
  m_AttackState = &KrellanCruiser::AttackLoop;
  SetChargeUpEffects(false);
  ShowAttackStreams(true, true);
  if (m_Animation) m_Animation->play(m_AttackClipLoop);
  // Both timers start with the shot, so the collision delay counts from the moment the stream
  // appears and the player sees it before it can hit.
  m_AttackTimer->Start(AttackLoopDuration());
  m_AttackColliderTimer->Start(CollisionStartDelay());
}

void KrellanCruiser::AttackLoop() {
  PlaceEffects(ObjectOf(m_WeaponParticlesChosenL), ObjectOf(m_WeaponParticlesChosenR));
  // Checked ahead of the shot timer, so when both run out in the same frame the zones still open
  // and the flag AttackEnd waits for is set.
  if (m_AttackColliderTimer->IsFinished()) {
    SetAttackHitZones(true);
    m_AreCollidersEnabled = true;
  }
  if (!m_AttackTimer->IsFinished()) return;
  GameEventManager::TriggerBossWeaponShotEnd(m_WeaponChosen);
  CrossFade(m_Animation, m_AttackClipEnd, 0.25f / BossCalls::RunnerAnimationSpeed());
  m_AttackCoolOffParticlesTimer->Start(ParticleCoolOffDuration());
  // The streams are stopped but their objects stay active until AttackCoolingOffParticles hides
  // them.
  for (BossWeapon* w : {m_WeaponParticlesChosenL, m_WeaponParticlesChosenR})
    if (engine::ParticleSystem* p = w ? w->Particles() : nullptr) p->stop();
  // The same timer now has a second use: it measured the delay before the zones opened, and from
  // here the time until they close.
  m_AttackColliderTimer->Start(ColliderCoolOffDuration());
  m_AttackState = &KrellanCruiser::AttackEnd;
}

void KrellanCruiser::AttackEnd() {
  // The blend to "IdleAttack" starts while the end clip is still playing. The second test keeps it
  // from being rewound and restarted on each frame of the blend.
  if (Playing(m_Animation, m_AttackClipEnd) && !Playing(m_Animation, "IdleAttack"))
    CrossFade(m_Animation, "IdleAttack", 0.25f / BossCalls::RunnerAnimationSpeed());
  if (m_AttackColliderTimer->IsFinished() && m_AreCollidersEnabled) {
    SetAttackHitZones(false);
    m_AreCollidersEnabled = false;
    m_AttackState = &KrellanCruiser::AttackCoolingOffParticles;
  }
}

void KrellanCruiser::AttackCoolingOffParticles() {
  // This timer has been running since the shot ended, alongside the collider timer. If it is the
  // shorter of the two, this step finishes on its first frame.
  if (!m_AttackCoolOffParticlesTimer->IsFinished()) return;
  // Hides both sides, because an attack that cut into an earlier fade may have left the other
  // arm's stream active.
  for (BossWeapon* w : {m_WeaponParticlesChosenL, m_WeaponParticlesChosenR}) SetActive(ObjectOf(w), false);
  m_AttackState = nullptr;
}

void KrellanCruiser::SetTimerReductionFactors(float speedUpCount, float speedUpCountMax) {
  const float r = speedUpCountMax > 0.0f ? speedUpCount / speedUpCountMax : 0.0f;
  m_AttackTimerReductionFactor = 1.0f - 0.5f * r;
  m_CollisionDelayReductionFactor = 1.0f - 0.25f * r;
}

void KrellanCruiser::SetAttackAnimationSpeeds(float newSpeed) {
  if (!m_Animation) return;
  for (const auto& row : kAttackRows)
    for (const char* part : {"Start", "Loop", "End"})
      if (engine::AnimationState* s = m_Animation->state(std::string(row.prefix) + part)) s->setSpeed(newSpeed);
}

// Starts the clock for the defeat score. Clearing the attack flag means the target stays hidden
// until an attack has been triggered after this point.
void KrellanCruiser::TriggerTargetStart() {
  if (m_TargetState) return;
  m_PointWatch->Start();
  m_TargetState = &KrellanCruiser::TargetStartVosk;
  m_HasAttackedSinceTriggerTarget = false;
}

void KrellanCruiser::TargetStartVosk() {
  // Needs an attack since the trigger and then waits for it to end, so the button press never
  // falls in the middle of a charge or shot.
  if (IsInAttackMode() || !m_HasAttackedSinceTriggerTarget) return;
  GameEventManager::TriggerBossButtonPress();
  if (m_VoskAnimation) m_VoskAnimation->play("BossPressButton");
  m_TargetState = &KrellanCruiser::TargetStart;
}

void KrellanCruiser::TargetStart() {
  if (Playing(m_VoskAnimation, "BossPressButton")) return;
  if (m_VoskAnimation) m_VoskAnimation->play("BossIdle");
  if (m_Animation) {
    for (const char* name : {"TargetStart", "TargetLoop", "TargetEnd"}) {
      if (engine::AnimationState* s = m_Animation->state(name)) {
        // An additive clip on its own layer is laid over the attack and idle clips instead of
        // replacing them, so the target can move while the arms do.
        s->setLayer(1);
        s->setBlendMode(engine::AnimationBlendMode::Additive);
      }
    }
    // Holds the last pose, so the target stays out after the clip has run through.
    if (engine::AnimationState* s = m_Animation->state("TargetStart")) s->setWrapMode(engine::WrapMode::ClampForever);
    m_Animation->play("TargetStart");
  }
  GameEventManager::TriggerBossTargetVisible(m_WeaponChosen);
  // The tutorial gets its own track so it can wait for a running attack while the target is
  // already out.
  m_TutorialState = &KrellanCruiser::TutorialStart;
  m_TargetState = &KrellanCruiser::TargetUpdate;
}

void KrellanCruiser::TutorialStart() {
  if (IsInAttackMode()) return;
  BossCalls::PlayFireTutorial(MiniGameManager::BossType::KrellanCruiser);
  // Clearing the track makes the tutorial call happen once per target start.
  m_TutorialState = nullptr;
}

// Replaces whichever target step is current, so it also works when the boss falls before the
// target has come out.
void KrellanCruiser::TriggerTargetEnd() {
  m_PointWatch->Pause();
  m_TargetState = &KrellanCruiser::TargetEnd;
}

void KrellanCruiser::TargetEnd() {
  if (IsInAttackMode()) return;
  if (m_Animation) m_Animation->play("TargetEnd");
  GameEventManager::TriggerBossTargetInvisible(m_WeaponChosen);
  m_TargetState = &KrellanCruiser::TargetPutAway;
}

// Points fall steadily with time down to a minimum, and fractions are dropped. With an initial
// value of 1000, a loss of 10 per second and a minimum of 100, 30.55 seconds would give 694.
int KrellanCruiser::CalculateBossDefeatedScore(float seconds) {
  const float points = std::max(PlayerData::ms_BossPointValueInitial - seconds * PlayerData::ms_BossPointDecPerSec,
                                PlayerData::ms_BossPointValueMinimum);
  return static_cast<int>(std::trunc(points));
}

// Damage counts only while a fight is on and the boss still stands: a shot that lands
// after the fight, or after the defeat, changes nothing.
void KrellanCruiser::DamageBossListener(MiniGameManager::BossType bossType, float damage) {
  if (bossType != MiniGameManager::BossType::KrellanCruiser) return;
  // The health test also makes the defeat steps below run once per fight, so the defeat counts and
  // bonus are not added twice.
  if (m_BossPhase == BossPhase::None || m_Health <= 0.0f) return;
  m_Health -= damage;
  // Sends a percentage: 4 damage on a boss with 10 of 10 health reports 60. A last hit may take
  // m_Health below zero, but the reported value stops at 0.
  GameEventManager::TriggerBossHealthUpdate(MiniGameManager::BossType::KrellanCruiser,
                                            std::max(0.0f, m_Health / m_StartingHealth * 100.0f));
  if (m_Animation) m_Animation->play("React");
  if (m_VoskAnimation) {
    m_VoskAnimation->play("BossReact");
    // Rewound before it is queued, so the idle clip starts from its beginning after the reaction.
    m_VoskAnimation->rewind("BossIdle");
    m_VoskAnimation->playQueued("BossIdle");
  }
  if (m_Health > 0.0f) return;
  // Blocks new attacks only; TargetEnd still waits for one already running.
  m_IsAbleToAttack = false;
  SetDeathEffects(true);
  GameEventManager::TriggerBossDead(MiniGameManager::BossType::KrellanCruiser);
  PlayerData::RoundBossDefeats(PlayerData::RoundBossDefeats() + 1);
  PlayerData::AllTimeBossDefeats(PlayerData::AllTimeBossDefeats() + 1);
  const int points = CalculateBossDefeatedScore(m_PointWatch->RetrieveTimeElapsed());
  PlayerData::RoundBossBonusScore(points);
  BossCalls::HudShowNotification(m_TimeAttackBonusString + "\n" + std::to_string(points));
  TriggerTargetEnd();
  TriggerExit();
}

}  // namespace game
