/*
 * Takes coin groups from the pool and lays them on a track piece in a given lane. A spawn first
 * obtains a group through Take, then places and parents it, and last resets its coins, which come
 * out active but with all culling on. They stay inert until the StopCulling methods are called,
 * each of which lifts one kind of culling for the whole group.
 */
#include "game/content/TokenGroup.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/content/Obstacle.h"
#include "game/content/Token.h"
#include "game/core/CacheManager.h"
#include "game/core/TransformOps.h"

namespace game {

TokenGroup::TokenGroup(const TokenGroup& o)
    : engine::Cloneable<TokenGroup>(o),
      m_Probability(o.m_Probability),
      m_WeavyPathElements(o.m_WeavyPathElements),
      m_IsOverObstacle(o.m_IsOverObstacle),
      m_Tokens(o.m_Tokens),
      m_LocalOffset(o.m_LocalOffset) {}

void TokenGroup::remapReferences(const engine::CloneMap& map) {
  // The copy constructor took over the source's coin pointers; this redirects them to the cloned
  // coins, without which a copy would reset and activate those of its source.
  for (Token*& t : m_Tokens) map.remapInPlace(t);
}

void TokenGroup::onCreate() {
  m_Tokens.clear();
  sceneObject().getComponentsInChildren(m_Tokens, true);
  // Provisional for pooled groups: Take overwrites it.
  m_LocalOffset = transform().position();
}

// The designed offset is the template's own placement, whatever the copy's history.
TokenGroup* TokenGroup::Take(const TokenGroup& tokenGroup) {
  CacheManager* pool = CacheManager::The();
  TokenGroup* g = pool ? pool->Spawn(tokenGroup) : nullptr;
  if (!g) return nullptr;
  if (g->m_Tokens.empty()) g->sceneObject().getComponentsInChildren(g->m_Tokens, true);
  g->m_LocalOffset = tokenGroup.transform().localPosition();
  return g;
}

void TokenGroup::ResetGroup() {
  for (Token* t : m_Tokens) {
    if (!t) continue;
    // Cleared before TokenReset, which adds its phase angle to whatever rotation it finds. Coins
    // collected on an earlier use were deactivated by OnHit, so they are switched on again here.
    t->transform().setRotation(engine::Quaternion{});
    t->sceneObject().setActive(true);
    t->TokenReset();
  }
}

namespace {
void placeOnPiece(TokenGroup& g, engine::Transform& parent, float laneOffset, int lane, const engine::Vector3& extra) {
  engine::Transform& t = g.transform();
  t.setPositionAndRotation(parent.position(), parent.rotation());
  t.setPosition(t.position() + engine::Vector3{0.0f, extra.y, 0.0f} + parent.forward() * extra.z);
  t.setLocalScale(engine::Vector3::one());
  t.setParent(&parent, true);
  // The lane position is an x in the piece's space, so this has to follow setParent. The designed
  // x offset is not used; the lane alone decides it.
  TransformOps::SetLocalPositionX(t, Obstacle::CalcLanePosition(lane, laneOffset));
  const engine::Vector3 scale = parent.localScale();
  // The designed offset grows with the piece, unlike the caller's extra offset above: a z of 10 on
  // a piece scaled by 2 moves the group 20 forward.
  t.setPosition(t.position() + engine::Vector3{0.0f, g.m_LocalOffset.y * scale.y, 0.0f} +
                parent.forward() * (g.m_LocalOffset.z * scale.z));
}
}  // namespace

TokenGroup* TokenGroup::Spawn(const TokenGroup& tokenGroup, engine::Transform& parent, float laneOffset, int lane) {
  return Spawn(tokenGroup, parent, laneOffset, lane, 0.0f, 0.0f);
}

TokenGroup* TokenGroup::Spawn(const TokenGroup& tokenGroup, engine::Transform& parent, float laneOffset, int lane,
                              float offsetY, float offsetZ) {
  TokenGroup* g = Take(tokenGroup);
  if (!g) return nullptr;
  placeOnPiece(*g, parent, laneOffset, lane, engine::Vector3{0.0f, offsetY, offsetZ});
  g->ResetGroup();
  return g;
}

TokenGroup* TokenGroup::SpawnIgnoreParentRotation(const TokenGroup& tokenGroup, engine::Transform& parent,
                                                  float laneOffset, int lane, float yPos) {
  TokenGroup* g = Take(tokenGroup);
  if (!g) return nullptr;
  engine::Transform& t = g->transform();
  engine::Vector3 p = parent.position();
  // The height is absolute in the world, whatever the piece's own height; the designed y offset is
  // added to it below.
  p.y = yPos;
  t.setPositionAndRotation(p, engine::Quaternion{});
  t.setLocalScale(engine::Vector3::one());
  t.setParent(&parent, true);
  TransformOps::SetLocalPositionX(t, Obstacle::CalcLanePosition(lane, laneOffset));
  engine::Vector3 local = t.localPosition();
  // Added in the piece's local space, so the parent's transform applies to it without an explicit
  // factor.
  local.y += g->m_LocalOffset.y;
  local.z += g->m_LocalOffset.z;
  t.setLocalPosition(local);
  g->ResetGroup();
  // A zero local rotation lines the group up with the piece, and the coins just reset turn along
  // with it.
  t.setLocalRotation(engine::Quaternion{});
  return g;
}

int TokenGroup::LaneNotIncluded(const std::vector<WeavyPathElement>& weavyPath) {
  // Gives the lowest free lane: a path through 0 and 2 yields 1, an empty path 0. A path that uses
  // all three also yields 0, so that result does not prove lane 0 is free.
  for (int lane = 0; lane < 3; ++lane) {
    bool found = false;
    for (WeavyPathElement e : weavyPath) found = found || static_cast<int>(e) == lane;
    if (!found) return lane;
  }
  return 0;
}

// Hands the coins' halos and particles back to the pool; the group itself is not unspawned here.
void TokenGroup::Uninit() {
  for (Token* t : m_Tokens)
    if (t) {
      t->UnspawnHalo();
      t->UnspawnParticles();
    }
}

void TokenGroup::StopCullingCollision() {
  for (Token* t : m_Tokens)
    if (t) t->StopCullingCollision();
}

void TokenGroup::StopCullingMagnet() {
  for (Token* t : m_Tokens)
    if (t) t->StopCullingMagnet();
}

void TokenGroup::StopCullingRotation() {
  for (Token* t : m_Tokens)
    if (t) t->StopCullingRotation();
}

}  // namespace game
