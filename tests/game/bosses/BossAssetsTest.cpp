/*
 * Guards the link between the bosses' models and their animation clips, which are joined only by
 * part names. The fixture builds the boss scene's gameplay objects from the game's resources; the
 * test then counts meshes and looks up the part behind each animated curve.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/scenes/BossScenes.h"
#include "tests/game/core/FlowFixture.h"

namespace {

class BossAssetsTest : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    rrtest::resetFlowStatics();
    useGameResources();
    loadScene("Bosses", [](engine::Scene&) { game::BossScenes::buildGameplayObjects(); });
  }
  // The world goes first, while the statics its objects may use are still intact; resetting them
  // earlier would pull them away from living objects.
  void TearDown() override {
    tearDownWorld();
    rrtest::resetFlowStatics();
    WorldTest::TearDown();
  }
};

// Each state of each animation below `root` plays a clip from the game's files whose
// curves all move parts that exist.
void ExpectClipsDriveRealParts(engine::SceneObject& root, const std::string& label) {
  std::vector<engine::Animation*> anims;
  // The root is asked separately from its children, so an animation on the boss itself is covered
  // too.
  if (auto* a = root.getComponent<engine::Animation>()) anims.push_back(a);
  std::vector<engine::Animation*> below;
  root.getComponentsInChildren(below, true);
  anims.insert(anims.end(), below.begin(), below.end());
  // Without this, a boss with no animation would pass, as the loops would have nothing to check.
  ASSERT_FALSE(anims.empty()) << label;
  for (engine::Animation* anim : anims) {
    for (engine::AnimationState* s : anim->states()) {
      const auto& clip = s->clip();
      ASSERT_TRUE(clip) << label;
      EXPECT_FALSE(clip->curves().empty()) << label << ": " << clip->name() << " is not in the game's files";
      for (const auto& c : clip->curves())
        EXPECT_TRUE(c.path().empty() || anim->transform().find(c.path())) << label << ": " << clip->name() << " moves "
                                                                          << c.path() << ", which is missing";
    }
  }
}

TEST_F(BossAssetsTest, TheBossesAreDrawnFromTheirModelsAndTheirClipsMoveTheirParts) {
  engine::SceneObject& cruiser = game::KrellanCruiser::The()->sceneObject();
  engine::SceneObject& puffel = game::Puffel::The()->sceneObject();
  // This one comes from the template library instead of the scene, so a missing entry gives null.
  engine::SceneObject* vosk = engine::TemplateLibrary::get("Vosk");
  ASSERT_NE(vosk, nullptr);
  for (engine::SceneObject* o : {&cruiser, &puffel, vosk}) {
    std::vector<engine::MeshRenderer*> meshes;
    o->getComponentsInChildren(meshes, true);
    if (auto* m = o->getComponent<engine::MeshRenderer>()) meshes.push_back(m);
    EXPECT_GE(meshes.size(), 3u) << o->name() << " has no model";
  }
  ExpectClipsDriveRealParts(cruiser, "cruiser");
  ExpectClipsDriveRealParts(puffel, "balloon");
  ExpectClipsDriveRealParts(*vosk, "villain");
  // Also catches parts reported in the log while the scene was being built.
  EXPECT_EQ(log.count("is missing"), 0u) << log.dump();
}

}  // namespace
