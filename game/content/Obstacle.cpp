/*
 * Takes obstacle copies from the pool, places them in the lanes of a track piece and keeps their
 * sound in step with the game. SpawnObstacle is the gated entry: it asks the shared frequency
 * handler, then places one copy or a group through SpawnInOneLane. Each copy is reset and
 * initialised before it is positioned. The gate and the force flag are static, so they are common
 * to all obstacles.
 */
#include "game/content/Obstacle.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/TimerManager.h"
#include "game/core/TransformOps.h"

namespace game {

// The timer pointer and b_SoundTimerHasFinished are left at their defaults; with a shared timer,
// one copy's destruction would hand back a timer the other still uses.
Obstacle::Obstacle(const Obstacle& o)
    : engine::Cloneable<Obstacle, PlatformAddon>(o),
      m_LaneType(o.m_LaneType),
      m_ObstacleType(o.m_ObstacleType),
      m_ObstacleLane(o.m_ObstacleLane),
      m_LaneDisallowList(o.m_LaneDisallowList),
      m_SpawnFrequencyType(o.m_SpawnFrequencyType),
      m_IgnoreMeCount(o.m_IgnoreMeCount),
      m_IsScaffold(o.m_IsScaffold),
      m_OffsetsY(o.m_OffsetsY),
      m_IsPartialScaffold(o.m_IsPartialScaffold),
      m_PartialScaffoldOffset(o.m_PartialScaffoldOffset),
      m_IsRamp(o.m_IsRamp),
      m_RampAngle(o.m_RampAngle),
      m_IsEndCap(o.m_IsEndCap),
      m_ShadowRect(o.m_ShadowRect),
      m_SoundClipTimerOffset(o.m_SoundClipTimerOffset),
      m_SoundClipName(o.m_SoundClipName),
      m_SoundMinDistance(o.m_SoundMinDistance) {}

void Obstacle::onDestroy() { ReleaseSoundTimer(); }

// The copied m_ShadowRect still refers to the source's object until the map exchanges it;
// otherwise placing a copy would move the source's shadow.
void Obstacle::remapReferences(const engine::CloneMap& map) { map.remapInPlace(m_ShadowRect); }

namespace {
// A pooled copy, reset and initialised.
Obstacle* TakeFromPool(const Obstacle& obstacle) {
  CacheManager* pool = CacheManager::The();
  Obstacle* copy = pool ? pool->Spawn(obstacle) : nullptr;
  if (!copy) return nullptr;
  copy->ResetObstacle();
  copy->Init();
  return copy;
}
}  // namespace

Obstacle* Obstacle::SpawnInOneLane(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                                   int obstacleLane, float offsetY, float offsetZ) {
  Obstacle* copy = TakeFromPool(obstacle);
  if (!copy) return nullptr;
  engine::Transform& t = copy->transform();
  const engine::Vector3 ahead = parent.forward() * offsetZ;
  t.setPosition(parent.position() + engine::Vector3{0.0f, offsetY, 0.0f} + ahead);
  t.setLocalScale(engine::Vector3::one());
  t.setRotation(parent.rotation());
  t.setParent(&parent, true);
  // Set after parenting because x is measured in the piece's own space: lane -1 with a lane offset
  // of 3 gives -3, also on a turned piece.
  TransformOps::SetLocalPositionX(t, CalcLanePosition(obstacleLane, laneOffset));
  if (copy->m_ShadowRect) {
    engine::Transform& s = copy->m_ShadowRect->transform();
    engine::Vector3 p = s.position();
    // The shadow stays just above the piece whatever offsetY is: with the piece at height 2 and
    // offsetY 5, it lies at 2.1.
    p.y = parent.position().y + 0.1f;
    s.setPosition(p);
  }
  return copy;
}

Obstacle* Obstacle::SpawnInOneLane(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                                   int obstacleLane) {
  Obstacle* copy = TakeFromPool(obstacle);
  if (!copy) return nullptr;
  engine::Transform& t = copy->transform();
  t.setPositionAndRotation(parent.position(), parent.rotation());
  t.setLocalScale(engine::Vector3::one());
  t.setParent(&parent, true);
  // Replaces the position given above with the template's; the next line then keeps its y and z
  // and exchanges only x for the lane.
  t.setLocalPosition(obstacle.m_SpawnLocalPosition);
  TransformOps::SetLocalPositionX(t, CalcLanePosition(obstacleLane, laneOffset));
  return copy;
}

std::vector<Obstacle*> Obstacle::SpawnOneLanerGroup(const Obstacle& obstacle, engine::Transform& parent,
                                                    float laneOffset, int laneLocations) {
  std::vector<Obstacle*> placed;
  // Indexed by lane + 1, so laneLocations 5 (1 + 4) fills left and right. A lane for which the
  // pool has no copy is left out, and the result can be shorter than the number of bits.
  constexpr int kBits[3] = {1, 2, 4};
  for (int lane = -1; lane <= 1; ++lane)
    if (laneLocations & kBits[lane + 1])
      if (Obstacle* o = SpawnInOneLane(obstacle, parent, laneOffset, lane)) placed.push_back(o);
  return placed;
}

bool Obstacle::SpawnObstacle(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                             std::vector<Obstacle*>& obstaclesInstancedList, int laneLocations) {
  // A forced spawn skips the handler altogether, so it does not enter its counting either. The
  // flag is cleared below and so serves one spawn.
  if (!m_ForceSpawn &&
      m_IgnoreMeHandler.UpdateOnNewSpawn(static_cast<int32_t>(obstacle.m_SpawnFrequencyType), obstacle.m_IgnoreMeCount) ==
          IgnoreMeHandler::Action::Ignore)
    return false;
  m_ForceSpawn = false;
  if (obstacle.m_LaneType == ObstacleSelector::LaneType::MultiLaner) {
    for (Obstacle* o : SpawnOneLanerGroup(obstacle, parent, laneOffset, laneLocations))
      obstaclesInstancedList.push_back(o);
  } else if (Obstacle* o = SpawnInOneLane(obstacle, parent, laneOffset, obstacle.m_ObstacleLane)) {
    obstaclesInstancedList.push_back(o);
  }
  // True says that the gate let the obstacle through; the list gains nothing if the pool yielded
  // no copy.
  return true;
}

bool Obstacle::DoesIgnoreListContainDuplicates(const Obstacle& obstacle) {
  const auto& l = obstacle.m_LaneDisallowList;
  for (size_t i = 0; i < l.size(); ++i) {
    // Zero entries are not compared: 3, 0, 3 has a duplicate, while 0, 0, 5 has none.
    if (l[i] == 0) continue;
    for (size_t j = i + 1; j < l.size(); ++j)
      if (l[j] == l[i]) return true;
  }
  return false;
}

float Obstacle::CalcSoundMinDistance(const engine::AudioSource* source) {
  // rfind with position 0 tests for a prefix, so clip names that continue after it match too. A
  // missing source or clip gives the default.
  if (source && source->clip() && source->clip()->name().rfind("zorvin_craneball", 0) == 0) return 45.0f;
  return 15.0f;
}

engine::AudioSource* Obstacle::Source() const { return sceneObject().getComponent<engine::AudioSource>(); }

bool Obstacle::SoundOn() {
  GameManager* gm = GameManager::Registered();
  return gm && gm->g_SoundEnabled;
}

void Obstacle::ResetObstacle() {
  // An obstacle blown away by a stream plane comes back when its piece is reused.
  if (!sceneObject().activeSelf()) sceneObject().setActive(true);
  engine::AudioSource* src = Source();
  // With sound off or no source, m_SoundMinDistance keeps its earlier value and nothing plays.
  if (!SoundOn() || !src) return;
  m_SoundMinDistance = CalcSoundMinDistance(src);
  src->play();
}

Timer& Obstacle::SoundTimer() {
  if (!m_ObstacleSoundTimer) {
    TimerManager* tm = TimerManager::The();
    // Without a timer service the obstacle makes a timer of its own, so callers always get a
    // usable reference. It should not be kept beyond ReleaseSoundTimer.
    m_ObstacleSoundTimer = tm ? tm->SpawnTimer() : std::make_shared<Timer>();
  }
  return *m_ObstacleSoundTimer;
}

void Obstacle::ReleaseSoundTimer() {
  if (!m_ObstacleSoundTimer) return;
  if (TimerManager* tm = TimerManager::The()) tm->UnspawnTimer(m_ObstacleSoundTimer);
  m_ObstacleSoundTimer.reset();
}

void Obstacle::HandleGameStopped() {
  engine::AudioSource* src = Source();
  if (SoundOn() && src) src->pause();
}

void Obstacle::HandleGameUnPause() {
  engine::AudioSource* src = Source();
  if (SoundOn() && src) src->play();
}

// Subscriptions last only while the obstacle is enabled, and onDisable must mirror this list.
// Pause and game over share one handler.
void Obstacle::onEnable() {
  GameEventManager::GamePause.subscribe(this, &Obstacle::HandleGameStopped);
  GameEventManager::GameOver.subscribe(this, &Obstacle::HandleGameStopped);
  GameEventManager::GameUnPause.subscribe(this, &Obstacle::HandleGameUnPause);
}

void Obstacle::onDisable() {
  GameEventManager::GamePause.unsubscribe(this, &Obstacle::HandleGameStopped);
  GameEventManager::GameOver.unsubscribe(this, &Obstacle::HandleGameStopped);
  GameEventManager::GameUnPause.unsubscribe(this, &Obstacle::HandleGameUnPause);
}

}  // namespace game
