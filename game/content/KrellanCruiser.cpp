/*
 * Drives the boss cruiser from game events, its paths and a count of passed sequence triggers.
 * BossStartListener resets the fight and starts the "Enter" path. From then on onUpdate moves the
 * path, runs the current function of each action track and lastly lets RunPhaseMachine turn new
 * counts into phases. A track moves on by storing its next member function in its own pointer.
 * Count 14 starts the exit track, which leads to the "Exit" path, and BossEndListener clears the
 * fight's state. onCreate must find the parts before onStart attaches the spawned figure to them.
 */
#include "game/content/KrellanCruiser.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/content/BossWeapon.h"
#include "game/core/AssetGPULoader.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/StopWatch.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/DPath.h"
#include "game/run/EventPoint.h"
#include "game/run/Runner.h"
#include "game/run/TrackHooks.h"

namespace game {

namespace {

engine::Singleton<KrellanCruiser> s_the{"KrellanCruiser"};

// These path names are compared with the name of the scene object that carries the current path,
// so renaming such an object breaks the matching in OnPathMessage and IsLeaving.
const char* const kEnter = "Enter";
const char* const kIntroTauntExit = "IntroTauntExit";
const char* const kExit = "Exit";

// A missing animation counts as not playing, so the states that wait for a clip to end pass
// straight on instead of hanging.
bool Playing(const engine::Animation* a, std::string_view clip) { return a && a->isPlaying(clip); }

void Play(engine::Animation* a, std::string_view clip) {
  if (a) a->play(clip);
}

// The rewind makes a clip that has played before start from its beginning when it is faded in.
void CrossFade(engine::Animation* a, std::string_view clip, float fade) {
  if (!a) return;
  a->rewind(clip);
  a->crossFade(clip, fade);
}

// Gives null after logging when the part is missing; callers keep the null and test it before use,
// so an incomplete model still runs.
engine::SceneObject* FindChild(engine::SceneObject& root, std::string_view path) {
  engine::Transform* t = root.transform().find(path);
  if (!t) engine::Log::warning("KrellanCruiser: the part " + std::string(path) + " is missing");
  return t ? &t->sceneObject() : nullptr;
}

}  // namespace

KrellanCruiser* KrellanCruiser::The() { return s_the.findByName(); }

// Copies the references and the bonus text only. Timers, action tracks and the other fields not
// listed here start from their own defaults, so a copy never shares a running fight with its
// source.
KrellanCruiser::KrellanCruiser(const KrellanCruiser& o)
    : engine::Cloneable<KrellanCruiser, PathStateMachine>(o),
      m_Malvorn(o.m_Malvorn),
      m_StreamAttachL(o.m_StreamAttachL),
      m_StreamAttachR(o.m_StreamAttachR),
      m_ChargeUpEffectsPrefab(o.m_ChargeUpEffectsPrefab),
      m_EmitterFireStreamPrefab(o.m_EmitterFireStreamPrefab),
      m_EmitterIceStreamPrefab(o.m_EmitterIceStreamPrefab),
      m_EmitterWaterStreamPrefab(o.m_EmitterWaterStreamPrefab),
      m_CruiserFlashSystem(o.m_CruiserFlashSystem),
      m_CruiserPoofSystem(o.m_CruiserPoofSystem),
      m_TimeAttackBonusString(o.m_TimeAttackBonusString) {}

// These four are parts of the cruiser itself and must point into the copy. The stream prefabs and
// m_Malvorn are not remapped, so the copy keeps the same sources to spawn from.
void KrellanCruiser::remapReferences(const engine::CloneMap& map) {
  map.remapInPlace(m_StreamAttachL);
  map.remapInPlace(m_StreamAttachR);
  map.remapInPlace(m_CruiserFlashSystem);
  map.remapInPlace(m_CruiserPoofSystem);
}

void KrellanCruiser::onCreate() {
  s_the.claim(this);
  if (!m_TargetZorvin) m_TargetZorvin = Runner::The();
  // The hook looks the boss up on each call instead of holding a pointer to it, and gives null
  // when there is no boss or it is not active. The deck pointer it returns belongs to the boss and
  // must not outlive it.
  TrackHooks::ms_CruiserDeck = []() -> const BossDeck* {
    const KrellanCruiser* boss = s_the.get();
    return boss && boss->IsActive() ? &boss->m_BossDeck : nullptr;
  };
  Init();
  // Kept so that GameStartListener can undo whatever turn the last run left.
  m_InitialRotation = transform().rotation();
  m_Animation = sceneObject().getComponent<engine::Animation>();
  Play(m_Animation, "IdleNormal");
  Subscribe(true);

  engine::SceneObject& me = sceneObject();
  if (engine::SceneObject* o = FindChild(me, "R:S:Root_Joint/R:S:Main_Joint/R:S:Upper_Joint/VoskParent"))
    m_VoskParent = &o->transform();
  if (engine::SceneObject* o = FindChild(me, "R:S:Mesh/R:S:spinny")) m_SpinnyMeshRenderer = o->getComponent<engine::Renderer>();
  m_FireMeshL = FindChild(me, "R:S:Mesh/R:S:FireMeshL");
  m_FireMeshR = FindChild(me, "R:S:Mesh/R:S:FireMeshR");
  m_IceMeshL = FindChild(me, "R:S:Mesh/R:S:IceMeshL");
  m_IceMeshR = FindChild(me, "R:S:Mesh/R:S:IceMeshR");
  m_WaterMeshL = FindChild(me, "R:S:Mesh/R:S:WaterMeshL");
  m_WaterMeshR = FindChild(me, "R:S:Mesh/R:S:WaterMeshR");
  LoadRollerTextures();
  SetRollerTexture(m_RollerDefault);

  if (m_Animation) {
    if (engine::AnimationState* react = m_Animation->state("React")) {
      react->setLayer(2);
      // Additive blending lets the reaction add to the pose of the clip already running instead of
      // replacing it.
      react->setBlendMode(engine::AnimationBlendMode::Additive);
    }
  }
  SetDeathEffects(false);
}

// Comes after onCreate, whose m_VoskParent is needed by SpawnVosk. Without a TimerManager the boss
// makes its own timers, and m_OwnsTimers tells onUpdate to advance them.
void KrellanCruiser::onStart() {
  SpawnVosk();
  if (AssetGPULoader* gpu = AssetGPULoader::The()) {
    gpu->PreLoadObject(sceneObject());
    if (m_VoskSpawned) gpu->PreLoadObject(*m_VoskSpawned);
  }
  if (TimerManager* tm = TimerManager::The()) {
    m_AttackTimer = tm->SpawnTimer();
    m_AttackColliderTimer = tm->SpawnTimer();
    m_AttackCoolOffParticlesTimer = tm->SpawnTimer();
    m_RollerTimer = tm->SpawnTimer();
    m_PointWatch = tm->SpawnStopWatch();
  } else {
    engine::Log::warning("KrellanCruiser: no TimerManager; the boss keeps its own timers");
    m_OwnsTimers = true;
    m_AttackTimer = std::make_shared<Timer>();
    m_AttackColliderTimer = std::make_shared<Timer>();
    m_AttackCoolOffParticlesTimer = std::make_shared<Timer>();
    m_RollerTimer = std::make_shared<Timer>();
    m_PointWatch = std::make_shared<StopWatch>();
  }
  SpawnParticles();
  const std::string bonus = LocalTextManager::GetUIText("_ATTACK_BONUS_");
  // Getting the key itself back is taken as having no text for it; then, as with an empty result,
  // the string set before stays.
  if (!bonus.empty() && bonus != "_ATTACK_BONUS_") m_TimeAttackBonusString = bonus;
}

void KrellanCruiser::onDestroy() {
  // Only the registered instance clears the hook, so destroying a spare copy does not cut off the
  // live boss. The test comes before release, while the registration still stands.
  if (s_the.get() == this) TrackHooks::ms_CruiserDeck = nullptr;
  Subscribe(false);
  s_the.release(this);
}

void KrellanCruiser::Subscribe(bool on) {
  // A repeated call with the same value does nothing, so no listener is added or removed twice.
  if (on == m_Subscribed) return;
  m_Subscribed = on;
  using G = GameEventManager;
  if (on) {
    G::GameStart.subscribe(this, &KrellanCruiser::GameStartListener);
    G::BossStartEvents.subscribe(this, &KrellanCruiser::BossStartListener);
    G::BossEndEvents.subscribe(this, &KrellanCruiser::BossEndListener);
    G::DamageBoss.subscribe(this, &KrellanCruiser::DamageBossListener);
    G::GameRestartMenu.subscribe(this, &KrellanCruiser::GameRestartMenuListener);
  } else {
    G::GameStart.unsubscribe(this, &KrellanCruiser::GameStartListener);
    G::BossStartEvents.unsubscribe(this, &KrellanCruiser::BossStartListener);
    G::BossEndEvents.unsubscribe(this, &KrellanCruiser::BossEndListener);
    G::DamageBoss.unsubscribe(this, &KrellanCruiser::DamageBossListener);
    G::GameRestartMenu.unsubscribe(this, &KrellanCruiser::GameRestartMenuListener);
  }
}

// Timers taken from the TimerManager are not touched here, or they could advance twice in a frame.
// The pointers need no test, because m_OwnsTimers is set only where onStart creates all five.
void KrellanCruiser::AdvanceOwnTimers() {
  if (!m_OwnsTimers) return;
  for (auto* t : {m_AttackTimer.get(), m_AttackColliderTimer.get(), m_AttackCoolOffParticlesTimer.get(), m_RollerTimer.get()})
    t->Update();
  m_PointWatch->Update();
}

void KrellanCruiser::onUpdate() {
  // Nothing moves while the game is paused or out of play: path, tracks, phases and the boss's own
  // timers all wait.
  if (!GameManager::The() || GameManager::m_isPaused || !GameManager::IsInGamePlay()) return;
  // The runner is looked up afresh: a runner taken out of the scene leaves no dangling link.
  m_TargetZorvin = Runner::The();
  AdvanceOwnTimers();
  PathUpdate();
  // Each pointer is read at its turn. A track set by an earlier one runs in the same frame, while
  // one set by a later track waits: RollerEnd sets the attack track, which first runs on the next
  // update.
  for (ActionState* track : {&m_AttackState, &m_TargetState, &m_TutorialState, &m_RollerState, &m_RamState, &m_ExitState})
    if (*track) (this->**track)();
  // Last in the update, so a track started by a phase change takes its first step on the next
  // frame.
  RunPhaseMachine();
}

// The tutorial track is not touched here.
void KrellanCruiser::ClearTracks() {
  m_AttackState = nullptr;
  m_TargetState = nullptr;
  m_RollerState = nullptr;
  m_RamState = nullptr;
  m_ExitState = nullptr;
}

// Covers both halves of leaving: the exit track first, then the "Exit" path after IdleToExit has
// cleared the track. The active test matters because a hidden boss may still have that path as its
// current one and would otherwise block the next start.
bool KrellanCruiser::IsLeaving() const {
  return m_ExitState || (sceneObject().activeSelf() && IsOnPath() && CurPathName() == kExit);
}

// May be called again: an object already spawned is kept and only its idle clip restarts.
// BossStartListener relies on this to retry when no pool was there in onStart.
void KrellanCruiser::SpawnVosk() {
  if (m_Malvorn && !m_VoskSpawned) {
    if (CacheManager* pool = CacheManager::The()) m_VoskSpawned = pool->Spawn(*m_Malvorn);
    if (m_VoskSpawned) {
      m_VoskAnimation = m_VoskSpawned->getComponent<engine::Animation>();
      m_VoskSpawned->transform().setPosition(transform().position());
      if (m_VoskParent) m_VoskSpawned->transform().setParent(m_VoskParent);
      // The local pose is set after the parent, so that the figure sits exactly on the joint
      // whatever offset it had before.
      m_VoskSpawned->transform().setLocalPosition(engine::Vector3::zero());
      m_VoskSpawned->transform().setLocalRotation(engine::Quaternion::identity());
      m_VoskSpawned->transform().setLocalScale(engine::Vector3::one());
    }
  }
  PlayAnimationVoskIdle();
}

void KrellanCruiser::UnspawnVosk() {
  if (m_VoskSpawned)
    if (CacheManager* pool = CacheManager::The()) pool->Unspawn(m_VoskSpawned);
  m_VoskSpawned = nullptr;
  m_VoskAnimation = nullptr;
}

void KrellanCruiser::PlayAnimationVoskIdle() {
  if (!m_VoskAnimation) return;
  m_VoskAnimation->stop();
  m_VoskAnimation->play("BossIdle");
}

void KrellanCruiser::PlayAnimationVoskPressButton() {
  if (!m_VoskAnimation) return;
  m_VoskAnimation->stop();
  m_VoskAnimation->play("BossPressButton");
}

void KrellanCruiser::StartAnmationIdle() {
  Play(m_Animation, "IdleNormal");
  Play(m_VoskAnimation, "BossIdle");
}

void KrellanCruiser::EnableMeshes() { ShowArmMeshes(true, true, true); }

void KrellanCruiser::ShowArmMeshes(bool fire, bool ice, bool water) {
  const std::pair<engine::SceneObject*, bool> meshes[] = {{m_FireMeshL, fire}, {m_FireMeshR, fire}, {m_IceMeshL, ice},
                                                          {m_IceMeshR, ice},   {m_WaterMeshL, water}, {m_WaterMeshR, water}};
  for (const auto& [mesh, on] : meshes)
    if (mesh) mesh->setActive(on);
}

void KrellanCruiser::SetAllAnimationSpeeds(float newSpeed) {
  if (!m_Animation) return;
  m_Animation->forEachState([newSpeed](engine::AnimationState& s) { s.setSpeed(newSpeed); });
}

// A missing clip gives 0, the same as a clip whose speed is 0.
float KrellanCruiser::GetAnimationSpeed(const std::string& animName) const {
  const engine::AnimationState* s = m_Animation ? m_Animation->state(animName) : nullptr;
  return s ? s->speed() : 0.0f;
}

// Shifts the boss back along the ground and keeps its height: from (1010, 5, 2020), offsets of
// 1000 and 2000 give (10, 5, 20).
void KrellanCruiser::MinusOffMaxWorldBoundary(float x, float z) {
  const engine::Vector3 p = transform().position();
  transform().setPosition({p.x - x, p.y, p.z - z});
}

// The run's start shows the boss for a moment: it waits on the start of its taunt path,
// taunts, turns onto the path and flies off.
void KrellanCruiser::GameStartListener() {
  if (m_BossPhase != BossPhase::None) return;
  m_TargetZorvin = Runner::The();
  transform().setRotation(m_InitialRotation);
  sceneObject().setActive(true);
  m_BossDeck = BossDeck::None;
  m_BossPhase = BossPhase::None;
  ClearTracks();
  StartAnmationIdle();
  m_SequencePassedCount = 0;
  m_SequenceActedCount = 0;
  AttackStreamsColliderDisableAll();
  m_AreCollidersEnabled = false;
  DisableParticles();
  StartPathStayOnFirstPoint(kIntroTauntExit);
  SetRotationState(BossRotationState::LookAtZorvinXZBase);
  // After 1.5 seconds the turn toward the path begins; its end reaches OnPathMessage, which starts
  // the flight. BossStartListener cancels this call if a fight begins first.
  invoke("TriggerIntroTaunt", 1.5f, [this] { TriggerIntroTaunt(); });
  GameEventManager::TriggerBossIntroTaunt();
}

void KrellanCruiser::TriggerIntroTaunt() {
  m_TargetZorvin = Runner::The();
  StartRotateTowardPath(kIntroTauntExit, 0.5f);
}

void KrellanCruiser::OnPathMessage(PathMessages message) {
  if (message == PathMessages::FinishedRotation) {
    // All three tests are needed, since other turns may also report their end. Setting the
    // rotation state before the start means a repeated message no longer matches.
    if (CurPathName() == kIntroTauntExit && GetRotationState() == BossRotationState::RotateToQuat && !IsOnPath()) {
      SetRotationState(BossRotationState::FollowPathRotation);
      StartOnPath(kIntroTauntExit);
    }
  } else if (message == PathMessages::FinishedPath) {
    if (CurPathName() == kEnter) {
      LookAtZorvinXZTimedStart(2.0f);
    } else if (CurPathName() == kExit) {
      sceneObject().setActive(false);
    }
  }
}

const std::string& KrellanCruiser::CurPathName() const {
  // Static, so the reference returned stays valid when there is no path; the empty name equals
  // none of the path names.
  static const std::string kNone;
  return CurPath() ? CurPath()->sceneObject().name() : kNone;
}

void KrellanCruiser::OnPathEvent(EventPoint* eventPoint) {
  if (!eventPoint) return;
  const std::string& name = eventPoint->sceneObject().name();
  if (name == "EndIntroTaunt") {
    PauseCurrentPath();
    if (m_Animation) m_Animation->stop();
    if (m_VoskAnimation) m_VoskAnimation->stop();
    sceneObject().setActive(false);
  } else if (name == "EndKrellanCruiser") {
    // Goes through the event instead of resetting directly, so that the other listeners hear of
    // the end too; BossEndListener does the boss's own reset.
    GameEventManager::TriggerBossEnd(MiniGameManager::BossType::KrellanCruiser);
  }
}

// A start while a fight is on, or while the boss is still leaving the last one, is ignored.
void KrellanCruiser::BossStartListener(MiniGameManager::BossType bossType) {
  if (bossType != MiniGameManager::BossType::KrellanCruiser) return;
  if (m_BossPhase != BossPhase::None || IsLeaving()) return;
  m_TargetZorvin = Runner::The();
  // Drops a taunt still pending from GameStartListener, which would otherwise turn the boss away
  // in the middle of its entry.
  cancelInvoke();
  sceneObject().setActive(true);
  Play(m_Animation, "IdleNormal");
  PlayAnimationVoskIdle();
  m_IsParticleRotationCalculated = false;
  // Passed and acted counts must be reset together: a leftover acted count would make
  // RunPhaseMachine skip the first triggers of this fight.
  m_SequencePassedCount = 0;
  m_SequenceActedCount = 0;
  SpawnVosk();
  SetRollerTexture(m_RollerDefault);
  StartOnPath(kEnter);
  SetRotationState(BossRotationState::LookAtZorvinXZBase);
  AttackStreamsColliderDisableAll();
  m_AreCollidersEnabled = false;
  DisableParticles();
  m_BossDeck = BossDeck::Idle;
  m_BossPhase = BossPhase::Intro;
  ClearTracks();
  PlayerData::RoundBossEncounters(PlayerData::RoundBossEncounters() + 1);
  PlayerData::RoundMalvornEncounterCount(PlayerData::RoundMalvornEncounterCount() + 1);
}

void KrellanCruiser::BossEndListener(MiniGameManager::BossType bossType) {
  if (bossType != MiniGameManager::BossType::KrellanCruiser) return;
  // Health is restored here, at the end of a fight, and not in BossStartListener.
  m_Health = m_DefaultHealth;
  SetDeathEffects(false);
  sceneObject().setActive(false);
  DisableParticles();
  cancelInvoke();
  m_BossDeck = BossDeck::None;
  m_BossPhase = BossPhase::None;
  ClearTracks();
  if (m_Animation) m_Animation->stop();
  if (m_VoskAnimation) m_VoskAnimation->stop();
  m_SequencePassedCount = 0;
  m_SequenceActedCount = 0;
  AttackStreamsColliderDisableAll();
  m_AreCollidersEnabled = false;
  m_IsAbleToAttack = false;
}

// A restart also ends a fight whose boss is still leaving, so that every listener of the
// fight's end hears of it.
void KrellanCruiser::GameRestartMenuListener() {
  if (m_BossPhase != BossPhase::None || IsLeaving())
    GameEventManager::TriggerBossEnd(MiniGameManager::BossType::KrellanCruiser);
}

// Every count is acted on in turn, so that triggers counted in the same frame are not lost.
void KrellanCruiser::RunPhaseMachine() {
  bool fiveActed = false;
  while (m_BossPhase != BossPhase::None && m_SequenceActedCount < m_SequencePassedCount) {
    // Raised before the action, so a count is used up even when its phase does not match. If the
    // passed count goes from 4 to 6 in one frame, 5 and then 6 are acted on.
    ++m_SequenceActedCount;
    ActOnCount(m_SequenceActedCount, fiveActed);
    fiveActed = fiveActed || m_SequenceActedCount == 5;
  }
}

// Each count acts only in the phase it expects, and the phase is read afresh per call: when 2 and
// 3 come together, 2 sets Roller and 3 then finds it. Counts 7, 10 and 11 change nothing here.
void KrellanCruiser::ActOnCount(int count, bool fiveActedThisFrame) {
  const BossPhase p = m_BossPhase;
  switch (count) {
    case 1:
      if (p == BossPhase::Intro) m_BossDeck = BossDeck::Idle;
      break;
    case 2:
      if (p == BossPhase::Intro) {
        m_BossPhase = BossPhase::Roller;
        TriggerRoller();
      }
      break;
    case 3:
      if (p == BossPhase::Roller) m_BossDeck = BossDeck::OneArm;
      break;
    case 4:
      if (p == BossPhase::Roller) m_BossPhase = BossPhase::AttackOneArmA;
      break;
    case 5:
      if (p == BossPhase::AttackOneArmA) {
        // Forgets earlier hits, so that only a hit from here on opens the target phase at count 6.
        m_HitTargetTrigger = false;
        m_BossDeck = BossDeck::Idle;
        m_BossPhase = BossPhase::WaitingForTarget;
      }
      break;
    case 6:
      // When 5 and 6 fall in the same frame there was no time for a hit after the reset at 5, so
      // the target phase opens without one.
      if (p == BossPhase::WaitingForTarget && (m_HitTargetTrigger || fiveActedThisFrame)) {
        m_BossPhase = BossPhase::Target;
        TriggerTargetStart();
        m_BossDeck = BossDeck::OneArm;
      }
      break;
    case 8:
      if (p == BossPhase::Target) m_BossPhase = BossPhase::AttackOneArmB;
      break;
    case 9:
      if (p == BossPhase::AttackOneArmB) m_BossDeck = BossDeck::TwoArm;
      break;
    case 12:
      if (p == BossPhase::AttackOneArmB) m_BossPhase = BossPhase::AttackTwoArm;
      break;
    case 13:
      if (p == BossPhase::AttackTwoArm) m_BossPhase = BossPhase::End;
      break;
    case 14:
      if (p == BossPhase::End) {
        if (GameManager* gm = GameManager::The()) gm->PlayClip(AudioClipFiles::BOSSLEAVE);
        TriggerTargetEnd();
        // Sets the phase to None, which also ends the loop in RunPhaseMachine; counts beyond 14
        // are not acted on.
        TriggerExit();
      }
      break;
    default:
      break;
  }
}

void KrellanCruiser::TriggerRoller() {
  // A roller already under way is not started again.
  if (m_RollerState) return;
  m_RollerState = &KrellanCruiser::RollerStart;
  GameEventManager::TriggerBossChooseAttack();
  GameEventManager::TriggerBossButtonPress();
  PlayAnimationVoskPressButton();
}

void KrellanCruiser::RollerStart() {
  // Waits for the button press to finish, so the roller spins only after it.
  if (Playing(m_VoskAnimation, "BossPressButton")) return;
  Play(m_VoskAnimation, "BossIdle");
  CrossFade(m_Animation, "RollerSpin", 0.25f);
  SetRollerTexture(m_RollerSpin);
  m_RollerTimer->Start(1.25f);
  GameEventManager::TriggerBossSlotMachineStart();
  m_RollerState = &KrellanCruiser::RollerSpinning;
}

void KrellanCruiser::RollerSpinning() {
  if (!m_RollerTimer->IsFinished()) return;
  // The arms stay hidden from the choice until the spin clip ends, when RollerEndingSpin shows the
  // chosen pair.
  ShowArmMeshes(false, false, false);
  const int r = engine::Random::range(0, 99);
  // Draws of 0 to 32 give fire, 33 to 65 water and from 66 ice: 32 is still fire, 33 already
  // water.
  if (r <= 32) {
    SetRollerTexture(m_RollerFire);
    ChooseWeapon(WeaponType::Fire);
  } else if (r <= 65) {
    SetRollerTexture(m_RollerWater);
    ChooseWeapon(WeaponType::Water);
  } else {
    SetRollerTexture(m_RollerIce);
    ChooseWeapon(WeaponType::Ice);
  }
  m_RollerState = &KrellanCruiser::RollerEndingSpin;
}

void KrellanCruiser::RollerEndingSpin() {
  if (Playing(m_Animation, "RollerSpin")) return;
  ShowArmMeshes(m_WeaponChosen == WeaponType::Fire, m_WeaponChosen == WeaponType::Ice, m_WeaponChosen == WeaponType::Water);
  if (m_Animation) m_Animation->stop("RollerSpin");
  m_RollerState = &KrellanCruiser::RollerEnd;
}

void KrellanCruiser::RollerEnd() {
  Play(m_Animation, "IdleNormalToAttack");
  // The attack track takes over the change of pose, while the roller track goes on to report the
  // weapon.
  m_AttackState = &KrellanCruiser::AttackIdleToAttackModeUpdate;
  switch (m_WeaponChosen) {
    case WeaponType::Fire:
      GameEventManager::TriggerBossFireAttackType();
      break;
    case WeaponType::Ice:
      GameEventManager::TriggerBossIceAttackType();
      break;
    case WeaponType::Water:
      GameEventManager::TriggerBossWaterAttackType();
      break;
    // The roller does not draw Pin, so it has no event.
    case WeaponType::Pin:
      break;
  }
  m_RollerState = &KrellanCruiser::RollerChosen;
  GameEventManager::TriggerBossSlothMachineEnd();
}

void KrellanCruiser::AttackIdleToAttackModeUpdate() {
  if (Playing(m_Animation, "IdleNormalToAttack")) return;
  // Attacks are allowed only once the change to the attack pose has ended.
  m_IsAbleToAttack = true;
  Play(m_Animation, "IdleAttack");
  m_AttackState = nullptr;
}

void KrellanCruiser::TriggerExit() {
  m_BossDeck = BossDeck::None;
  m_BossPhase = BossPhase::None;
  // With the phase now None, this pointer is what makes IsLeaving true and keeps BossStartListener
  // from starting a new fight.
  m_ExitState = &KrellanCruiser::ExitStart;
}

void KrellanCruiser::ExitStart() {
  // Tried again each frame until target and attack are both over; the next mini-game is then
  // announced once, because the track moves on.
  if (IsInTargetMode() || IsInAttackMode()) return;
  GameEventManager::TriggerBossMoveToNextMiniGame();
  m_BossPhase = BossPhase::None;
  m_ExitState = &KrellanCruiser::ExitUpdate;
}

// Only passes a frame before ExitEnd.
void KrellanCruiser::ExitUpdate() { m_ExitState = &KrellanCruiser::ExitEnd; }

void KrellanCruiser::ExitEnd() {
  m_IsAbleToAttack = false;
  CrossFade(m_Animation, "IdleAttackToNormal", 0.5f);
  m_ExitState = &KrellanCruiser::AttackToIdleModeUpdate;
}

void KrellanCruiser::AttackToIdleModeUpdate() {
  if (Playing(m_Animation, "IdleAttackToNormal")) return;
  CrossFade(m_Animation, "IdleNormal", 0.5f);
  // Two seconds of idling before the flight off, timed with the attack timer that IdleToExit
  // reads.
  m_AttackTimer->Start(2.0f);
  m_ExitState = &KrellanCruiser::IdleToExit;
}

void KrellanCruiser::IdleToExit() {
  if (!m_AttackTimer->IsFinished()) return;
  // The path starts before the track is cleared, so IsLeaving can pass from the track to the path.
  StartOnPath(kExit);
  m_ExitState = nullptr;
}

}  // namespace game
