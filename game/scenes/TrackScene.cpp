#include "game/scenes/TrackScene.h"

#include "engine/core/SceneObject.h"
#include "game/content/MiniGameManager.h"
#include "game/run/PlatformManager.h"
#include "game/scenes/TrackKit.h"

namespace game {

void TrackScene::Build() {
  const TrackKit::Result& kit = TrackKit::BuildFromResources();
  auto& pm = engine::SceneObject::create("PlatformManager").addComponent<PlatformManager>();
  pm.m_PlatformCount = kit.platformCount;
  pm.m_RecycleOffset = kit.recycleOffset;
  pm.m_FallbackStartPlatform = kit.normalStart;
  MiniGameManager* mg = MiniGameManager::The();
  if (!mg) mg = &engine::SceneObject::create("MiniGameManager").addComponent<MiniGameManager>();
  if (!mg->m_MiniGameStartPlatform) mg->m_MiniGameStartPlatform = kit.normalStart;
  if (!mg->m_TutorialStartPlatform) mg->m_TutorialStartPlatform = kit.tutorialStart;
  if (!mg->m_BabyHeadStartPlatform) mg->m_BabyHeadStartPlatform = kit.babyHeadStart;
}

}  // namespace game
