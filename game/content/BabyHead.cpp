/*
 * Runs one visit of a pooled baby head. ResetBabyHead starts the timer, then onUpdate pins the
 * head to lane 0 at the runner and lets the timer decide when DropItem and Leave run. Leave also
 * clears the static flag set by BabyHeadTrigger, which is what lets the next head appear.
 */
#include "game/content/BabyHead.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/SceneObject.h"
#include "game/content/BabyHeadTrigger.h"
#include "game/content/PowerUp.h"
#include "game/content/PowerUpChooser.h"
#include "game/content/RunnerQuery.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/Timer.h"
#include "game/core/TimerManager.h"
#include "game/progression/PlayerData.h"

namespace game {

// Copies the settings alone: the timer, drop flag, spawned item and animation pointer keep their
// defaults, so a clone never shares its source's timer.
BabyHead::BabyHead(const BabyHead& o)
    : engine::Cloneable<BabyHead>(o),
      m_PowerUpChooser(o.m_PowerUpChooser),
      m_BabyDuration(o.m_BabyDuration),
      m_HalfAnimationLength(o.m_HalfAnimationLength) {}

void BabyHead::onCreate() {
  m_Animation = sceneObject().getComponent<engine::Animation>();
  // An 8 second clip gives a drop at 4 seconds. Without a clip a positive preset is kept, and
  // otherwise a 10 second duration gives 5.
  if (m_Animation && m_Animation->clip()) m_HalfAnimationLength = m_Animation->clip()->length() * 0.5f;
  else if (m_HalfAnimationLength <= 0.0f) m_HalfAnimationLength = m_BabyDuration * 0.5f;
  GameEventManager::GamePause.subscribe(this, &BabyHead::Pause);
  GameEventManager::GameUnPause.subscribe(this, &BabyHead::Resume);
  GameEventManager::GameRestartMenu.subscribe(this, &BabyHead::Resume);
}

void BabyHead::onDestroy() {
  GameEventManager::GamePause.unsubscribe(this, &BabyHead::Pause);
  GameEventManager::GameUnPause.unsubscribe(this, &BabyHead::Resume);
  GameEventManager::GameRestartMenu.unsubscribe(this, &BabyHead::Resume);
  if (m_BabyTimer)
    if (TimerManager* tm = TimerManager::The()) tm->UnspawnTimer(m_BabyTimer);
}

void BabyHead::SetSpeed(float speed) {
  if (!m_Animation) return;
  m_Animation->forEachState([speed](engine::AnimationState& s) { s.setSpeed(speed); });
}

void BabyHead::Pause() { SetSpeed(0.0f); }
void BabyHead::Resume() { SetSpeed(1.0f); }

Timer& BabyHead::BabyTimer() {
  if (!m_BabyTimer) {
    TimerManager* tm = TimerManager::The();
    m_BabyTimer = tm ? tm->SpawnTimer() : std::make_shared<Timer>();
  }
  return *m_BabyTimer;
}

void BabyHead::ResetBabyHead() {
  BabyTimer().Start(m_BabyDuration);
  // A reused head still carries the state of its last visit, so the flag must be cleared or
  // nothing would drop.
  m_HasPowerupBeenDropped = false;
  m_PowerUpSpawned = nullptr;
  SetSpeed(1.0f);
}

void BabyHead::DropItem() {
  if (!m_PowerUpChooser) return;
  PowerUp* tmpl = m_PowerUpChooser->ChooseRandom(PlayerData::BabyFedoraPercent());
  if (!tmpl) return;
  CacheManager* pool = CacheManager::The();
  PowerUp* p = pool ? pool->Spawn(*tmpl) : nullptr;
  if (!p) return;
  const engine::Vector3 base = RunnerQuery::ObjectLaneBasePosition(transform().position(), 0);
  p->transform().setPositionAndRotation(base + RunnerQuery::Forward() * 62.5f + engine::Vector3{0.0f, 8.0f, 0.0f},
                                        RunnerQuery::Rotation());
  p->sceneObject().setActive(true);
  m_PowerUpSpawned = p;
}

void BabyHead::Leave() {
  CacheManager* pool = CacheManager::The();
  if (m_PowerUpSpawned && pool) pool->Unspawn(m_PowerUpSpawned);
  m_PowerUpSpawned = nullptr;
  BabyHeadTrigger::ms_IsBabyPlaying = false;
  if (pool) pool->Unspawn(&sceneObject());
}

void BabyHead::onUpdate() {
  if (!RunnerQuery::Exists()) return;
  transform().setPositionAndRotation(RunnerQuery::LaneBasePosition(0), RunnerQuery::Rotation());
  Timer& t = BabyTimer();
  if (t.RetrieveTimeElapsed() >= m_HalfAnimationLength && !m_HasPowerupBeenDropped) {
    // Set before the attempt, so a drop that fails is not tried again on the next update.
    m_HasPowerupBeenDropped = true;
    DropItem();
  }
  // Checked after the drop: if one long frame passes both times, the item is spawned and taken
  // back in the same update.
  if (t.IsFinished()) Leave();
}

}  // namespace game
