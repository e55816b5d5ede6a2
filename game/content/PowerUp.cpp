/*
 * Provides the shared behaviour of pick-ups: each update spins the item and calls the virtual
 * OnRunnerCollide while the runner is in reach, and Spawn places a pooled copy in a lane of a
 * track piece. Contact is a distance test, not a collider event.
 */
#include "game/content/PowerUp.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/content/BabyHeadTrigger.h"
#include "game/content/Obstacle.h"
#include "game/content/RunnerQuery.h"
#include "game/core/CacheManager.h"
#include "game/core/TransformOps.h"
#include "game/progression/PlayerData.h"

namespace game {

void PowerUp::OnRunnerCollide() {
  if (BabyHeadTrigger::ms_IsBabyPlaying) PlayerData::RoundHasCollectedItemFromBabyHead(true);
}

bool PowerUp::IsRunnerInReach() const {
  if (!RunnerQuery::Exists()) return false;
  const engine::Vector3 d = RunnerQuery::Position() - transform().position();
  // Comparing squares avoids a square root; with the radius at 10, the squared distance must be
  // below 100.
  return engine::Vector3::dot(d, d) < m_CollideWithRunnerDist * m_CollideWithRunnerDist;
}

void PowerUp::Update() {
  transform().rotate(engine::Vector3{0.0f, ms_RotateYDelta * engine::Time::deltaTime(), 0.0f});
  if (IsRunnerInReach()) OnRunnerCollide();
}

PowerUp* PowerUp::Spawn(const PowerUp& spawnObj, engine::Transform& parent, float laneOffset, int lane) {
  return Spawn(spawnObj, parent, laneOffset, lane, 0.0f, 0.0f);
}

PowerUp* PowerUp::Spawn(const PowerUp& spawnObj, engine::Transform& parent, float laneOffset, int lane, float offsetY,
                        float offsetZ) {
  CacheManager* pool = CacheManager::The();
  PowerUp* p = pool ? pool->Spawn(spawnObj) : nullptr;
  if (!p) return nullptr;
  // The template's own placement is its designed height and depth above the piece.
  const engine::Vector3 designed = spawnObj.transform().localPosition();
  const engine::Vector3 scale = parent.localScale();
  engine::Transform& t = p->transform();
  // A reused copy still has its previous placement, so it first takes the piece's pose.
  t.setPositionAndRotation(parent.position(), parent.rotation());
  t.setParent(&parent, true);
  // The lane position is local to the piece, so it is set only after parenting.
  TransformOps::SetLocalPositionX(t, Obstacle::CalcLanePosition(lane, laneOffset));
  // The template's height and depth scale with the piece, while the caller's offsets do not: a
  // designed height of 2 on a scale of 1.5 with offsetY 1 raises the copy by 4.
  t.setPosition(t.position() + engine::Vector3{0.0f, offsetY + designed.y * scale.y, 0.0f} +
                parent.forward() * (offsetZ + designed.z * scale.z));
  return p;
}

}  // namespace game
