#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/core/TemplateLibrary.h"
#include "game/content/EvilInteriorFallingDoors.h"
#include "game/content/RunDifficulty.h"
#include "game/content/TreeFallTrigger.h"
#include "game/run/LaunchZorvin.h"
#include "game/run/TransitionToHangGlide.h"
#include "game/content/ContentTemplates.h"
#include "game/content/EagleTokenGroups.h"
#include "game/content/MiniGameManager.h"
#include "game/content/RunnerQuery.h"
#include "game/content/TokenGroup.h"
#include "game/core/GameEventManager.h"
#include "tests/game/content/ContentFixture.h"
#include "tests/game/track/TrackFixture.h"

namespace {

using engine::SceneObject;
using game::ContentTemplates;
using game::MiniGameManager;
using MG = MiniGameManager::MiniGameNames;

// The game's own track kit and content pack in one headless scene, the streamer running
// under a runner that follows the middle lane.
class ContentSceneTest : public rrtest::TrackTest {
 protected:
  // The order matters: statics are cleared before anything fills them, and the resource roots are
  // set before the kit is built from resources. RunnerQuery is given the address of a fixture
  // member, so it has to be withdrawn before the fixture goes.
  void SetUp() override {
    TrackTest::SetUp();
    rrtest::resetContentStatics();
    engine::Resources::setRoots({rrtest::sourceDir() / "data", rrtest::binaryDir() / "assets"});
    kit = game::TrackKit::BuildFromResources();
    ContentTemplates::BuildGameplay();
    game::RunnerQuery::Use(&runner);
  }
  // Withdraws the runner and the subscriptions before the scene is taken down. The callbacks hold
  // references to locals of the test body, which are already gone by now, so an event fired during
  // the rest of the teardown must not reach them.
  void TearDown() override {
    game::RunnerQuery::Use(nullptr);
    game::GameEventManager::TokenHit.unsubscribeAll(this);
    game::GameEventManager::MoveToNextPlatformEvents.unsubscribeAll(this);
    TrackTest::TearDown();
    rrtest::resetContentStatics();
  }
  // Runs the stand-in for `metres`, keeping the content's view of the runner in step.
  void runMetres(float metres, float speed = 6.0f) {
    // Works to an end point in whole steps, so it may overshoot by up to one step. At the default
    // speed a step counts 0.9, so 100 metres from a standing start take 112 passes and end near
    // 100.8.
    const float end = runner.distance + metres;
    while (runner.distance < end) {
      run(speed);
      // Copied after each run step, so the content sees where the track runner is now and not
      // where it was.
      runner.position = runnerObj->transform().position();
      if (target) {
        const engine::Vector3 d = target->transform().position() - runner.position;
        // Faces the runner towards its target. Within a millimetre of it the difference gives no
        // usable direction, so the old rotation stays.
        if (d.magnitude() > 1e-3f) runner.rotation = engine::Quaternion::lookRotation(d, engine::Vector3::up());
      }
      // Distance is counted from the speed and not measured from the positions, so it grows by the
      // same amount on bends as on straights.
      runner.distance += speed * 0.15f;
    }
  }

  game::TrackKit::Result kit;
  game::RunnerQuery::StandIn runner;
};

TEST_F(ContentSceneTest, TheShippedContentBuildsOnTheTrackKitWithoutProblems) {
  // The message is built only when the check fails, so front() isn't called on an empty list.
  EXPECT_TRUE(ContentTemplates::Problems().empty()) << ContentTemplates::Problems().front();
  auto* roof = ContentTemplates::FindPiece("RoofPlainA");
  ASSERT_NE(roof, nullptr);
  auto* sel = roof->sceneObject().getComponent<game::ObstacleSelector>();
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(sel->m_ObstacleSequence.size(), 3u);
  // The pack names obstacles by string; a pointer here shows that the name was resolved to a
  // template.
  EXPECT_NE(sel->m_ObstacleSequence[0].m_ObstacleTuple[0].m_Left.m_Obstacle, nullptr);
  auto* mgm = MiniGameManager::The();
  ASSERT_NE(mgm, nullptr);
  // Covers all 25 pairs, including a stretch followed by its own kind.
  for (int p = 0; p < 5; ++p)
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(mgm->m_MiniGameMap[p].m_To[n].m_TransitionSequence) << p << " " << n;
  EXPECT_EQ(mgm->m_TutorialStartPlatform, ContentTemplates::FindPiece("StartTutorial"));
  ASSERT_NE(game::EagleTokenGroups::m_The, nullptr);
  EXPECT_EQ(game::EagleTokenGroups::m_The->m_TokenGroups.size(), 7u);
  // A transition piece is a piece of its own name, built like its model piece.
  auto* entry = ContentTemplates::FindPiece("InteriorEntry");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->sceneObject().name(), "InteriorEntry");
  // RoofPlainA serves as the yardstick for the waypoints.
  EXPECT_EQ(entry->m_Waypoints.size(), roof->m_Waypoints.size());
}

TEST_F(ContentSceneTest, AStreamedRunCarriesObstaclesTokensAndMovesThroughTheStretches) {
  // Set before the game starts, so that the run opens without the tutorial.
  game::PlayerData::m_ShouldNotShowTutorial = true;
  int tokenHits = 0;
  std::set<std::string> arrivedOn;
  // Both subscriptions are made before the track starts, so that events from the first pieces
  // count too. They are keyed by the fixture, which lets TearDown remove them.
  game::GameEventManager::TokenHit.subscribe(this, 1, [&](int32_t) { ++tokenHits; });
  game::GameEventManager::MoveToNextPlatformEvents.subscribe(this, 2, [&](game::Platform* p) {
    if (p) arrivedOn.insert(game::Platform::TemplateName(p->sceneObject()));
  });
  startTrack(kit);
  game::GameEventManager::TriggerGameStart();
  std::set<MG> visited;
  size_t obstacles = 0, groups = 0;
  // Covers about 6000 metres and samples the mini-game and the live pieces once per block of 100.
  for (int block = 0; block < 60; ++block) {
    runMetres(100.0f);
    visited.insert(MiniGameManager::RetrieveMiniGameCur());
    for (auto* n = pm->m_PlatformList.First(); n; n = n->Next) {
      // A piece still on the track at the next sample is added again, so the sums tell no more
      // than whether anything was laid at all.
      obstacles += n->Value->m_ObstacleInstancedList.size();
      groups += n->Value->m_TokenGroupsInstancedList.size();
    }
  }
  EXPECT_GT(obstacles, 0u);
  EXPECT_GT(groups, 0u);
  EXPECT_GT(tokenHits, 0);
  // Either one will do, since the order of the stretches is shuffled.
  EXPECT_TRUE(visited.count(MG::EvilInterior) || visited.count(MG::HangGliding)) << visited.size();
  EXPECT_GE(game::PlayerData::RoundScenesChanged(), 2);
}

}  // namespace

// Difficulty follows the share of speed-ups used up, not their number: 1 of 4 is Medium but 1 of 1
// is Hard. A count below zero is taken as Easy.
TEST_F(ContentSceneTest, TheRunGetsHarderWithItsSpeedUps) {
  using D = game::Platform::PlatformDifficulty;
  struct Case {
    int count, max;
    D want;
  };
  for (const Case& c : {Case{0, 4, D::Easy}, Case{1, 4, D::Medium}, Case{2, 4, D::Medium}, Case{3, 4, D::Hard},
                        Case{4, 4, D::Hard}, Case{1, 1, D::Hard}, Case{-1, 4, D::Easy}}) {
    EXPECT_EQ(game::RunDifficulty::ForSpeedUps(c.count, c.max), c.want) << c.count << " of " << c.max;
    // The last row goes from Hard back to Easy, so StepTo is also tried downwards.
    game::RunDifficulty::StepTo(c.want);
    EXPECT_EQ(game::Platform::ms_PlatformDifficultyCur, c.want);
  }
  // The harder variants may follow wherever their model piece may, and only when it is hard enough.
  auto* tight = ContentTemplates::FindPiece("RoofTight");
  auto* gauntlet = ContentTemplates::FindPiece("RoofGauntlet");
  ASSERT_NE(tight, nullptr);
  ASSERT_NE(gauntlet, nullptr);
  EXPECT_EQ(tight->m_PlatformDifficulty, D::Medium);
  EXPECT_EQ(gauntlet->m_PlatformDifficulty, D::Hard);
  const auto& links = ContentTemplates::FindPiece("RoofPlainA")->m_LinkToPlatformList;
  // Exactly one link: none would keep the variant off the track, and two would list it twice.
  EXPECT_EQ(std::count(links.begin(), links.end(), tight), 1);
  EXPECT_EQ(std::count(links.begin(), links.end(), gauntlet), 1);
  // A new run starts easy, whatever the last one reached.
  game::RunDifficulty::StepTo(D::Hard);
  // The difficulty is static and outlasts a run, so the intro event has to put it back.
  game::GameEventManager::TriggerGameIntro();
  EXPECT_EQ(game::Platform::ms_PlatformDifficultyCur, D::Easy);
}

TEST_F(ContentSceneTest, TheGlideLaunchCarriesItsVolumesAndTheStretchesTheirOwnPieces) {
  auto* launch = ContentTemplates::FindPiece("HangGlideLaunch");
  ASSERT_NE(launch, nullptr);
  EXPECT_NE(launch->sceneObject().getComponentInChildren<game::TransitionToHangGlide>(true), nullptr);
  // The launch itself is on the flat roof after the ramp, long enough for the launch jump.
  auto* roof = ContentTemplates::FindPiece("GlideLaunchRoof");
  ASSERT_NE(roof, nullptr);
  EXPECT_NE(roof->sceneObject().getComponentInChildren<game::LaunchZorvin>(true), nullptr);
  // Interior and glide pieces lead only to their own kind until a transition leads out.
  for (const char* name : {"InteriorEntry", "InteriorHall", "InteriorLab", "HangGlideLaunch", "GlideLaunchRoof", "GlideRise",
                           "GlideCityA", "GlideCityB"}) {
    auto* p = ContentTemplates::FindPiece(name);
    ASSERT_NE(p, nullptr) << name;
    // "HangGlideLaunch" falls under the second kind although its own name doesn't begin with
    // "Glide"; the pieces it leads to must.
    const char* kind = std::string(name).rfind("Interior", 0) == 0 ? "Interior" : "Glide";
    for (auto* l : p->m_LinkToPlatformList) {
      const std::string n = l->sceneObject().name();
      EXPECT_EQ(n.rfind(kind, 0), 0u) << name << " leads to " << n;
    }
  }
}

// Places, triggers and returns a tree and a door twice. The second round shows whether a fall left
// anything behind in what was handed back to the pool.
TEST_F(ContentSceneTest, FallingObstaclesFallWhenTriggeredAndStandAgainWhenPlacedAgain) {
  engine::SceneObject& parent = SceneObject::create("Piece");
  auto place = [&](const char* name) {
    auto* o = game::Obstacle::SpawnInOneLane(*engine::TemplateLibrary::get(name)->getComponent<game::Obstacle>(),
                                             parent.transform(), 19.5f, 0, 0.0f, 0.0f);
    // EXPECT is used because ASSERT returns without a value and so doesn't compile in a lambda
    // that returns one.
    EXPECT_NE(o, nullptr) << name;
    return o;
  };
  auto partY = [](game::Obstacle* o, const char* path) { return o->transform().find(path)->position().y; };
  auto pivotTilt = [](game::Obstacle* o) {
    // The height of the rotated up vector is the cosine of the tilt: 1 when upright, 0 when lying
    // flat. Above 0.95 means less than about 18 degrees off upright, and below 0.1 either way
    // means within about 6 degrees of flat.
    return (o->transform().findDeep("Pivot")->rotation() * engine::Vector3::up()).y;
  };
  for (int round = 0; round < 2; ++round) {
    auto* tree = place("FallingTree");
    auto* doors = place("FallingDoors");
    // A few frames pass without a trigger, so a fall that began by itself would have started to
    // show.
    step(3);
    EXPECT_GT(pivotTilt(tree), 0.95f) << "round " << round << ": the tree stands before the runner comes";
    EXPECT_GT(partY(doors, "FallingDoors/door"), 16.0f) << "round " << round << ": the door is up";
    // The cast is unchecked and relies on the template named "FallingTree" carrying this type; the
    // same goes for the doors below.
    static_cast<game::TreeFallTrigger*>(tree)->TriggerFallAnim();
    static_cast<game::EvilInteriorFallingDoors*>(doors)->TriggerFallAnim();
    // Gives the fall time to finish, as the checks below are for the resting pose.
    step(60);
    EXPECT_LT(std::fabs(pivotTilt(tree)), 0.1f) << "round " << round << ": the tree lies across the lane";
    EXPECT_NEAR(partY(doors, "FallingDoors/door"), 9.25f, 0.2f) << "round " << round;
    for (auto* o : {tree, doors}) {
      // The obstacle is wound down before its object goes back to the pool, and both are returned
      // before the next round places them again.
      o->Uninit();
      pool->Unspawn(&o->sceneObject());
    }
    step();
  }
}
