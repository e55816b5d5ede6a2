#include "game/scenes/TrackScene.h"

#include <algorithm>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/content/MiniGameManager.h"
#include "game/core/CacheManager.h"
#include "game/run/Platform.h"
#include "game/run/Scenery.h"
#include "game/run/PlatformManager.h"
#include "game/scenes/TrackKit.h"

namespace game {

CacheManager::CacheGroup TrackScene::PoolGroup(const TrackKit::Result& kit) {
  CacheManager::CacheGroup pieces{"TrackPieces", {}};
  // In the kit's order, not by address: the pool's copies are made in this order, and an
  // order that follows the heap's layout would differ between builds and runs.
  std::vector<engine::SceneObject*> props;
  auto addProp = [&props](engine::SceneObject* o) {
    if (o && std::find(props.begin(), props.end(), o) == props.end()) props.push_back(o);
  };
  for (Platform* p : kit.pieces) {
    // A run opens on ten start pieces; plain roofs are most of the rest. A long run now and
    // then has as many as seven of one other kind live at once: a copy made then would be
    // made in the middle of play.
    const bool start = p == kit.normalStart || p == kit.tutorialStart || p == kit.babyHeadStart;
    const bool common = p->m_PlatformType == Platform::PlatformType::StraightAway;
    pieces.m_CacheTuples.push_back({&p->sceneObject(), start ? 12 : common ? 10 : 8});
    for (const Scenery* s : p->m_SceneryToInstanceList)
      for (engine::SceneObject* prop : s->m_ChooseOnePrefabList) addProp(prop);
    for (engine::SceneObject* beam : {p->m_BeamHopping, p->m_BeamHoppingEmpty}) addProp(beam);
  }
  // Enough for two descriptors of every live piece to pick the same prop.
  for (engine::SceneObject* prop : props) pieces.m_CacheTuples.push_back({prop, 30});
  return pieces;
}

void TrackScene::BuildSky() {
  using engine::RenderSettings;
  const engine::Color horizon{0.3764f, 0.7843f, 0.98039f, 1.0f};  // the game's fog colour
  RenderSettings::setSky({0.10f, 0.28f, 0.72f, 1.0f}, horizon, 35.0f);
  RenderSettings::setFog(true);
  RenderSettings::setFogColor(horizon);
  RenderSettings::setFogMode(engine::FogMode::Linear);
  RenderSettings::setFogStartDistance(300.0f);
  RenderSettings::setFogEndDistance(1300.0f);
  RenderSettings::setHemisphereAmbient({0.44f, 0.50f, 0.62f, 1.0f}, {0.52f, 0.44f, 0.36f, 1.0f});
  engine::SceneObject& sun = engine::SceneObject::create("Sun");
  sun.transform().setForward(engine::Vector3{0.45f, -0.75f, 0.5f}.normalized());
  auto& light = sun.addComponent<engine::Light>();
  light.setColor({0.90f, 0.82f, 0.68f, 1.0f});
}

void TrackScene::Build() {
  BuildSky();
  const TrackKit::Result& kit = TrackKit::BuildFromResources();
  if (CacheManager* pool = CacheManager::The()) pool->m_CacheGroups.push_back(PoolGroup(kit));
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
