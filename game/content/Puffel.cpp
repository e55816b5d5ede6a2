/*
 * Drives a balloon boss fight as a state machine that BossStartListener wakes from None. It
 * enters, pauses, approaches and becomes targetable, then either bursts or flies away, and
 * ResetPuffel returns it to None. onUpdate advances the path, runs the handler of the current
 * state and then ticks two stopwatches, one for phase limits and one for the time the target was
 * up, which sets the bonus. Damage events only lower the health; UpdateCanBeTargeted acts on it.
 */
#include "game/content/Puffel.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/BossCalls.h"
#include "game/core/AssetGPULoader.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/DPath.h"
#include "game/run/Runner.h"

namespace game {

namespace {

engine::Singleton<Puffel> s_the{"Puffel"};

engine::Animation* AnimationOf(engine::SceneObject* o) { return o ? o->getComponent<engine::Animation>() : nullptr; }

void PlayLooped(engine::Animation* a, const char* clip) {
  if (!a) return;
  // The wrap mode belongs to the clip's state, so it is set before playing, and a clip without a
  // state skips this step.
  if (engine::AnimationState* s = a->state(clip)) s->setWrapMode(engine::WrapMode::Loop);
  a->play(clip);
}

bool EffectPlaying(const engine::ParticleSystem* p) { return p && p->sceneObject().activeSelf() && p->isPlaying(); }

}  // namespace

Puffel* Puffel::The() { return s_the.findByName(); }

// Only the effect templates and the bonus text are taken from the source. Spawned effects, scene
// links and the subscription are not, so a copy sets up its own in onCreate and onStart.
Puffel::Puffel(const Puffel& o)
    : engine::Cloneable<Puffel, PathStateMachine>(o),
      particleSystemFlashPrefab(o.particleSystemFlashPrefab),
      particleSystemBitsPrefab(o.particleSystemBitsPrefab),
      timeAttackBonusString(o.timeAttackBonusString) {}

void Puffel::onCreate() {
  s_the.claim(this);
  if (!m_TargetZorvin) m_TargetZorvin = Runner::The();
  Init();
  // Subscribing happens before the object deactivates itself below, because the start event is
  // what wakes it again.
  Subscribe(true);
  bossState = BossState::None;
  // Recorded before any path moves the balloon; ResetPuffel puts it back here after a fight.
  originalStartingPosition = transform().position();
  if (engine::Transform* t = transform().find("PuffelMesh")) mesh = &t->sceneObject();
  if (engine::Transform* t = transform().find("PuffelMesh/TargetToShootAt")) targetToShootAtGo = &t->sceneObject();
  // A missing child is only logged, since later uses of the mesh, the target and their animations
  // check for null.
  if (!mesh || !targetToShootAtGo) engine::Log::warning("Puffel: the balloon or its target is missing");
  m_MeshAnimation = AnimationOf(mesh);
  if (engine::Transform* t = transform().find("PuffelMesh/Rope")) m_RopeAnimation = AnimationOf(&t->sceneObject());
  m_TargetAnimation = AnimationOf(targetToShootAtGo);
  if (m_TargetAnimation) m_TargetAnimation->stop();
  phaseStopWatch.Stop();
  targetActiveStopWatch.Stop();
  sceneObject().setActive(false);
}

void Puffel::onStart() {
  if (AssetGPULoader* gpu = AssetGPULoader::The()) gpu->SnapshotObject(sceneObject());
  const std::string bonus = LocalTextManager::GetUIText("_ATTACK_BONUS_");
  // An empty result or the bare key counts as no translation, and the text already held is kept.
  if (!bonus.empty() && bonus != "_ATTACK_BONUS_") timeAttackBonusString = bonus;
  if (isParticleSpawned) return;
  CacheManager* pool = CacheManager::The();
  auto spawn = [&](engine::SceneObject* tmpl) -> engine::ParticleSystem* {
    engine::SceneObject* o = pool && tmpl ? pool->Spawn(*tmpl) : nullptr;
    if (!o) return nullptr;
    // The effects hang on the balloon's root, not on its mesh, so they stay visible when Burst
    // hides the mesh.
    o->transform().setParent(&transform());
    o->transform().setLocalPosition(engine::Vector3::zero());
    // They stay inactive until Burst switches them on.
    o->setActive(false);
    return o->getComponent<engine::ParticleSystem>();
  };
  particleSystemBits = spawn(particleSystemBitsPrefab);
  particleSystemFlash = spawn(particleSystemFlashPrefab);
  isParticleSpawned = true;
}

void Puffel::onDestroy() {
  Subscribe(false);
  s_the.release(this);
}

void Puffel::Subscribe(bool on) {
  // The flag makes repeated calls harmless: no listener is added twice or removed without having
  // been added.
  if (on == m_Subscribed) return;
  m_Subscribed = on;
  using G = GameEventManager;
  if (on) {
    G::BossStartEvents.subscribe(this, &Puffel::BossStartListener);
    G::DamageBoss.subscribe(this, &Puffel::DamageBossListener);
    G::GameRestartMenu.subscribe(this, &Puffel::GameRestartMenuListener);
  } else {
    G::BossStartEvents.unsubscribe(this, &Puffel::BossStartListener);
    G::DamageBoss.unsubscribe(this, &Puffel::DamageBossListener);
    G::GameRestartMenu.unsubscribe(this, &Puffel::GameRestartMenuListener);
  }
}

float Puffel::GetAnimationSpeed(const std::string& animName) const {
  const engine::AnimationState* s = m_MeshAnimation ? m_MeshAnimation->state(animName) : nullptr;
  return s ? s->speed() : 0.0f;
}

int Puffel::CalculateBossDefeatedScore(float seconds) {
  // The value falls linearly with time down to a floor, and the fraction is dropped. With an
  // initial value of 1000, a loss of 50 per second and a minimum of 100, 4.9 seconds give 755 and
  // 30 seconds give 100.
  const float points = std::max(PlayerData::PuffelPointValueInitial - seconds * PlayerData::PuffelPointDecPerSec,
                                PlayerData::PuffelPointValueMinimum);
  return static_cast<int>(std::trunc(points));
}

bool Puffel::IsCurPathCompleted() const { return CurPath() && CurPath()->IsPathCompleted(); }

void Puffel::PlayRandom(std::span<const std::string> clips) {
  if (GameManager* gm = GameManager::The()) gm->PlayRandomClip(clips);
}

void Puffel::BossStartListener(MiniGameManager::BossType bossType) {
  // A start for another boss or during a running fight is ignored, so the encounter counts rise
  // once per fight.
  if (bossType != MiniGameManager::BossType::Puffel || bossState != BossState::None) return;
  // Between fights the object is inactive, and it must be active again for onUpdate to run the
  // phases.
  sceneObject().setActive(true);
  m_TargetZorvin = Runner::The();
  SetRotationState(BossRotationState::NoRotation);
  if (Runner* r = Runner::The()) transform().setRotation(r->transform().rotation());
  bossState = BossState::Entering;
  phaseStopWatch.Start();
  StartOnPath("EnterPath");
  PlayerData::RoundBossEncounters(PlayerData::RoundBossEncounters() + 1);
  PlayerData::RoundPuffelEncounterCount(PlayerData::RoundPuffelEncounterCount() + 1);
  PlayLooped(m_MeshAnimation, "PuffelIdle");
  PlayLooped(m_RopeAnimation, "RopeSwing");
}

// A hit counts only while the balloon can still burst.
void Puffel::DamageBossListener(MiniGameManager::BossType bossType, float damage) {
  if (bossType != MiniGameManager::BossType::Puffel || bossState == BossState::None || health <= 0.0f) return;
  health -= damage;
  // Listeners get a percentage that never drops below 0: health 0.75 is reported as 75, and a hit
  // that takes health to -0.25 is reported as 0.
  GameEventManager::TriggerBossHealthUpdate(MiniGameManager::BossType::Puffel, std::max(0.0f, health * 100.0f));
}

void Puffel::GameRestartMenuListener() {
  engine::Log::info("Puffel.GameRestartMenuListener()");
  // Without a fight there is nothing to end, so no boss-end event is sent.
  if (bossState == BossState::None) return;
  // The reset comes first, so listeners of the end event find the boss already in None.
  ResetPuffel();
  GameEventManager::TriggerBossEnd(MiniGameManager::BossType::Puffel);
}

void Puffel::GameOverListener() {
  engine::Log::info("Puffel.GameOverListener()");
  if (bossState == BossState::None) return;
  ResetPuffel();
  GameEventManager::TriggerBossEnd(MiniGameManager::BossType::Puffel);
}

void Puffel::onUpdate() {
  // Outside unpaused play nothing advances, neither the path nor the stopwatches.
  if (!GameManager::The() || GameManager::m_isPaused || !GameManager::IsInGamePlay()) return;
  // The runner is looked up afresh: a runner taken out of the scene leaves no dangling link.
  m_TargetZorvin = Runner::The();
  // The path moves before the state handlers run, so a path that ends in this frame is noticed in
  // the same frame.
  PathUpdate();
  // The balloon flies where the runner's heading puts it; it turns with that heading too, so
  // that its face and target stay towards the runner through the run's turns.
  if (bossState != BossState::None && m_TargetZorvin) transform().setRotation(m_TargetZorvin->transform().rotation());
  switch (bossState) {
    case BossState::Entering:
      UpdateEntering();
      break;
    case BossState::PauseAfterEnter:
      UpdatePauseAfterEnter();
      break;
    case BossState::MoveTowardsPlayer:
      UpdateMoveTowardsPlayer();
      break;
    case BossState::CanBeTargeted:
      UpdateCanBeTargeted();
      break;
    case BossState::Dying:
      UpdateDying();
      break;
    case BossState::FlyingAwayAlive:
      UpdateFlyingAwayAlive();
      break;
    case BossState::None:
      return;
  }
  // A handler may just have reset the fight, which leaves nothing to time. While the runner waits
  // for the fire tutorial both watches stand still, so the wait costs neither targetable time nor
  // bonus.
  if (bossState == BossState::None || BossCalls::RunnerWaitsForFireTutorial()) return;
  phaseStopWatch.Update();
  targetActiveStopWatch.Update();
}

void Puffel::UpdateEntering() {
  // The flag keeps the taunt to one per fight, since this condition would otherwise hold on each
  // later frame of the phase.
  if (!isPuffelIntroSoundPlayed && phaseStopWatch.RetrieveTimeElapsed() > 2.0f) {
    PlayRandom(AudioClipFiles::BossPuffelAttackTaunt);
    isPuffelIntroSoundPlayed = true;
  }
  if (!IsCurPathCompleted()) return;
  bossState = BossState::PauseAfterEnter;
  phaseStopWatch.Start();
  RecalcOffsetToZorvin();
}

void Puffel::UpdatePauseAfterEnter() {
  if (phaseStopWatch.RetrieveTimeElapsed() <= PuaseTimeAfterEnter) return;
  bossState = BossState::MoveTowardsPlayer;
  phaseStopWatch.Start();
  StartOnPath("MoveTowardsPlayerPath");
  BossCalls::HudBossAttackStart();
}

void Puffel::UpdateMoveTowardsPlayer() {
  if (!IsCurPathCompleted()) return;
  bossState = BossState::CanBeTargeted;
  phaseStopWatch.Start();
  RecalcOffsetToZorvin();
  if (targetToShootAtGo) targetToShootAtGo->setActive(true);
  if (m_TargetAnimation) m_TargetAnimation->play("PuffelShowTarget");
  // This watch measures how long the player needs to burst the balloon; AwardBonus turns its
  // reading into points.
  targetActiveStopWatch.Start();
  // The target itself appears in any case, while the target event and the boss display need the
  // pin weapon.
  if (PlayerData::HasPinWeapon()) {
    GameEventManager::TriggerBossTargetVisible(KrellanCruiser::WeaponType::Pin);
    BossCalls::HudShowBossGUI();
  }
  BossCalls::PlayFireTutorial(MiniGameManager::BossType::Puffel);
  PlayRandom(AudioClipFiles::BossPuffelDoesNothing);
}

void Puffel::UpdateCanBeTargeted() {
  // Neither a burst nor a departure happens until the reveal clip has ended, so a fatal hit during
  // the clip takes effect afterwards.
  if (m_TargetAnimation && m_TargetAnimation->isPlaying("PuffelShowTarget")) return;
  if (health > 0.0f) {
    // The phase watch was started together with the reveal clip, so the clip's length counts
    // towards CanBeTargetedTime.
    if (phaseStopWatch.RetrieveTimeElapsed() <= CanBeTargetedTime) return;
    bossState = BossState::FlyingAwayAlive;
    phaseStopWatch.Start();
    targetActiveStopWatch.Pause();
    if (m_TargetAnimation) {
      if (engine::AnimationState* s = m_TargetAnimation->state("PuffelShowTarget")) {
        // The reveal clip is played backwards to hide the target: the speed is negative and the
        // clip time is moved to its end after play. ResetPuffel restores the speed, or the next
        // reveal would run backwards too.
        s->setSpeed(-1.0f);
        m_TargetAnimation->play("PuffelShowTarget");
        s->setNormalizedTime(1.0f);
      }
    }
    StartOnPath("ExitPath");
    BossCalls::HudEndBossFightGUI();
    GameEventManager::TriggerBossTargetInvisible(KrellanCruiser::WeaponType::Pin);
    return;
  }
  Burst();
}

void Puffel::Burst() {
  bossState = BossState::Dying;
  phaseStopWatch.Start();
  if (targetToShootAtGo) targetToShootAtGo->setActive(false);
  // The watch is paused and not stopped because AwardBonus still reads it when the Dying phase
  // ends.
  targetActiveStopWatch.Pause();
  for (engine::ParticleSystem* p : {particleSystemFlash, particleSystemBits}) {
    if (!p) continue;
    // The effects were left inactive, so they are activated before playing; clear removes
    // particles left from an earlier burst.
    p->sceneObject().setActive(true);
    p->clear();
    p->play();
  }
  // Only the mesh is hidden. Deactivating the whole object would also switch off the effects
  // parented to it and the updates that finish the fight.
  if (mesh) mesh->setActive(false);
  PlayRandom(AudioClipFiles::BossPuffelExplosion);
  BossCalls::HudEndBossFightGUI();
  GameEventManager::TriggerBossTargetInvisible(KrellanCruiser::WeaponType::Pin);
}

void Puffel::UpdateDying() {
  // The phase lasts until both effects have ended, but no longer than about 2 seconds. A missing
  // effect counts as finished, so without effects the fight ends on the next update.
  if ((EffectPlaying(particleSystemFlash) || EffectPlaying(particleSystemBits)) && phaseStopWatch.RetrieveTimeElapsed() <= 2.0f)
    return;
  for (engine::ParticleSystem* p : {particleSystemFlash, particleSystemBits})
    if (p) p->sceneObject().setActive(false);
  // The bonus is awarded before ResetPuffel clears the fight.
  AwardBonus();
  PlayerData::RoundBossDefeats(PlayerData::RoundBossDefeats() + 1);
  PlayerData::AllTimeBossDefeats(PlayerData::AllTimeBossDefeats() + 1);
  GameEventManager::TriggerBossEnd(MiniGameManager::BossType::Puffel);
  GameEventManager::TriggerBossMoveToNextMiniGame();
  ResetPuffel();
  PlayRandom(AudioClipFiles::BossPuffelDestroyed);
}

void Puffel::AwardBonus() {
  const int points = CalculateBossDefeatedScore(targetActiveStopWatch.RetrieveTimeElapsed());
  // The score grows by the multiplied points, while the notification shows them before the
  // multiplier: 300 points at a multiplier of 2 add 600 and display 300.
  PlayerData::RoundScore(PlayerData::RoundScore() + points * AllMissionData::TotalScoreMultiplier());
  BossCalls::HudShowNotification(timeAttackBonusString + "\n" + std::to_string(points));
}

void Puffel::UpdateFlyingAwayAlive() {
  if (!isFlyAwaySoundPlayed && phaseStopWatch.RetrieveTimeElapsed() > 1.0f) {
    PlayRandom(AudioClipFiles::BossPuffelFliesAwaySafely);
    isFlyAwaySoundPlayed = true;
  }
  // The balloon must finish its exit path before the fight ends. An escape moves on to the next
  // mini-game as a burst does, but adds no defeat and no bonus.
  if (!IsCurPathCompleted()) return;
  GameEventManager::TriggerBossEnd(MiniGameManager::BossType::Puffel);
  GameEventManager::TriggerBossMoveToNextMiniGame();
  ResetPuffel();
}

// Shared by every ending, whether burst, escape or restart, so it undoes what any phase may have
// changed and must leave the state at None, which the next start requires.
void Puffel::ResetPuffel() {
  health = DefaultHealth;
  // Burst hides the mesh, so it has to be shown again for the next fight.
  if (mesh) mesh->setActive(true);
  bossState = BossState::None;
  phaseStopWatch.Stop();
  if (m_TargetAnimation) {
    m_TargetAnimation->stop();
    if (engine::AnimationState* s = m_TargetAnimation->state("PuffelShowTarget")) s->setSpeed(1.0f);
  }
  if (targetToShootAtGo) targetToShootAtGo->setActive(false);
  if (m_MeshAnimation) m_MeshAnimation->stop();
  m_OffsetToZorvin = originalStartingPosition;
  // Both sound flags are cleared so that the next fight plays its taunt and its farewell again.
  isFlyAwaySoundPlayed = false;
  isPuffelIntroSoundPlayed = false;
  transform().setPosition(originalStartingPosition);
  // Being inactive stops the updates until the next start event.
  sceneObject().setActive(false);
}

void Puffel::UnspawnParticles() {
  CacheManager* pool = CacheManager::The();
  // Without a pool the effects stay held and the spawned flag stays set.
  if (!pool) return;
  // The loop goes over the addresses of the members, so that setting null clears the members
  // themselves and not copies of them.
  for (engine::ParticleSystem** p : {&particleSystemFlash, &particleSystemBits}) {
    if (*p) pool->Unspawn(&(*p)->sceneObject());
    *p = nullptr;
  }
  isParticleSpawned = false;
}

}  // namespace game
