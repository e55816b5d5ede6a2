/*
 * Loads the clips and models of the rides from the game's resources and compares them with what
 * the ride code relies on. Clip files are held against the ClipSpec tables of RideAttachments, and
 * models are instantiated and searched for named joints. No ride is run here, so a failure points
 * at an asset or its table rather than at ride logic.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "game/scenes/RideAttachments.h"
#include "tests/support/WorldTest.h"

namespace {

using game::RideAttachments;
using engine::WrapMode;

class RideAssets : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    useGameResources();
  }
};

// The steps that wait for a clip to end need it to end: each clip file has the length and
// wrap mode the rides time themselves by (the tube's two loops play once each, in turn).
TEST_F(RideAssets, EveryRideClipHasTheLengthAndWrapModeTheRidesCountOn) {
  const std::vector<std::pair<std::string, const std::vector<RideAttachments::ClipSpec>*>> sets = {
      {"Eagle", &RideAttachments::EagleClips()},
      {"HangGlider", &RideAttachments::GliderClips()},
      {"Tube", &RideAttachments::TubeClips()},
      {"Capsule", &RideAttachments::CapsuleClips()}};
  for (const auto& [folder, clips] : sets)
    for (const auto& spec : *clips) {
      // The table key is the folder, so a clip named EagleStart is read from
      // Animations/Eagle/EagleStart.
      auto clip = engine::Resources::load<engine::AnimationClip>("Animations/" + folder + "/" + spec.name);
      ASSERT_NE(clip, nullptr) << folder << "/" << spec.name;
      EXPECT_EQ(clip->wrapMode(), spec.wrap) << folder << "/" << spec.name;
      EXPECT_NEAR(clip->length(), spec.length, 1e-3f) << folder << "/" << spec.name;
    }
  // The timeline test expects the swoop to hold for 2.7 s before FlyTo; a clip of 2.75 s or more
  // outlasts that.
  EXPECT_GE(engine::Resources::load<engine::AnimationClip>("Animations/Eagle/EagleStart")->length(), 2.75f);
  // Checked against a literal too: if the table and the file both changed to a looping mode, the
  // comparison above would still pass.
  EXPECT_EQ(engine::Resources::load<engine::AnimationClip>("Animations/Tube/TubeLoopA")->wrapMode(), WrapMode::Once);
  EXPECT_EQ(engine::Resources::load<engine::AnimationClip>("Animations/Tube/TubeLoopB")->wrapMode(), WrapMode::Once);
}

// Each model loads with the joints its clips and the rides reach for.
TEST_F(RideAssets, EveryRideModelLoadsWithTheJointsItsClipsMove) {
  // Joints are paths from the model's root, with a slash between parent and child. An empty list
  // asks just that the model loads and is not empty.
  const std::vector<std::pair<std::string, std::vector<std::string>>> models = {
      {"Eagle", {"Body", "Body/WingL", "Body/WingR"}},
      {"Helicopter", {}},
      {"HangGlider", {"Mount"}},
      {"Tube", {"Cage", "Cage/Ring", "IntroCam"}},
      {"ForceFieldEffect", {"Ring0", "Ring1", "Ring2"}},
      {"MagnetEffect", {}},
      {"MultiplierEffect", {}}};
  for (const auto& [name, joints] : models) {
    auto model = engine::Model::load("Models/Vehicles/" + name);
    ASSERT_FALSE(model->empty()) << name;
    engine::SceneObject& o = model->instantiate(nullptr);
    for (const std::string& j : joints) EXPECT_NE(o.transform().find(j), nullptr) << name << " lacks " << j;
  }
  // The capsule comes from a build function instead of a model file, so it is checked by its
  // Animation component having a state for each capsule clip.
  engine::SceneObject& capsule = RideAttachments::BuildCapsule(nullptr);
  auto* anim = capsule.getComponent<engine::Animation>();
  ASSERT_NE(anim, nullptr);
  for (const auto& c : RideAttachments::CapsuleClips()) EXPECT_NE(anim->state(c.name), nullptr) << c.name;
}

}  // namespace
