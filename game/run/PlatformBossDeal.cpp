// The boss pieces ahead follow the cruiser's deck as its fight moves through its phases.
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/content/Obstacle.h"
#include "game/content/TokenGroup.h"
#include "game/core/CacheManager.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/TrackHooks.h"

namespace game {

void PlatformManager::FollowCruiserDeck() {
  const KrellanCruiser::BossDeck* deck = TrackHooks::CruiserDeckIfActive();
  const int32_t now = deck ? static_cast<int32_t>(*deck) : -1;
  if (now == m_DealtCruiserDeck) return;
  m_DealtCruiserDeck = now;
  if (deck) RedealBossPiecesAhead();
}

// A piece is chosen from the deck when it is pushed, a whole streamed track ahead of the
// runner, so a deck change would reach the runner only after the fight. The boss pieces
// share one look: a piece beyond the next one is swapped for the kind the deck now asks for,
// keeping its place and everything placed on it, so the swap cannot be seen.
void PlatformManager::RedealBossPiecesAhead() {
  if (!m_CurPlatformNode || !m_CurPlatformNode->Next) return;
  for (Node* n = m_CurPlatformNode->Next->Next; n && n->Previous; n = n->Next) {
    Platform* old = n->Value;
    Platform* before = n->Previous->Value;
    if (!old || !old->IsBossPlatform()) break;  // the stretch after the fight begins here
    if (!before || !before->IsBossPlatform()) continue;
    Platform* chosen = before->ChooseBossPlatform();
    if (!chosen || chosen == before || chosen->m_PlatformType == old->m_PlatformType) continue;
    Platform* fresh = InstantiatePrefab(*chosen);
    if (!fresh) continue;
    engine::Transform& to = fresh->transform();
    const engine::Transform& from = old->transform();
    to.setLocalPosition(from.localPosition());
    to.setLocalRotation(from.localRotation());
    MoveAddOns(*old, *fresh);
    n->Value = fresh;
    old->DestroyAddOns();
    if (CacheManager* pool = CacheManager::The()) pool->Unspawn(&old->sceneObject());
  }
}

void PlatformManager::MoveAddOns(Platform& from, Platform& to) {
  engine::Transform* dest = &to.transform();
  auto move = [dest](auto& src, auto& dst, auto objectOf) {
    for (auto* a : src)
      if (a) objectOf(a)->transform().setParent(dest, true);
    dst.insert(dst.end(), src.begin(), src.end());
    src.clear();
  };
  auto self = [](engine::SceneObject* o) { return o; };
  auto owner = [](auto* c) { return &c->sceneObject(); };
  move(from.m_SceneryInstancedList, to.m_SceneryInstancedList, self);
  move(from.m_AddonsInstancedList, to.m_AddonsInstancedList, self);
  move(from.m_ObstacleInstancedList, to.m_ObstacleInstancedList, owner);
  move(from.m_TokenGroupsInstancedList, to.m_TokenGroupsInstancedList, owner);
}

}  // namespace game
