#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Scene.h"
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
  void SetUp() override {
    TrackTest::SetUp();
    rrtest::resetContentStatics();
    engine::Resources::setRoots({rrtest::sourceDir() / "data", rrtest::binaryDir() / "assets"});
    kit = game::TrackKit::BuildFromResources();
    ContentTemplates::BuildGameplay();
    game::RunnerQuery::Use(&runner);
  }
  void TearDown() override {
    game::RunnerQuery::Use(nullptr);
    game::GameEventManager::TokenHit.unsubscribeAll(this);
    game::GameEventManager::MoveToNextPlatformEvents.unsubscribeAll(this);
    TrackTest::TearDown();
    rrtest::resetContentStatics();
  }
  // Runs the stand-in for `metres`, keeping the content's view of the runner in step.
  void runMetres(float metres, float speed = 6.0f) {
    const float end = runner.distance + metres;
    while (runner.distance < end) {
      run(speed);
      runner.position = runnerObj->transform().position();
      if (target) {
        const engine::Vector3 d = target->transform().position() - runner.position;
        if (d.magnitude() > 1e-3f) runner.rotation = engine::Quaternion::lookRotation(d, engine::Vector3::up());
      }
      runner.distance += speed * 0.15f;
    }
  }

  game::TrackKit::Result kit;
  game::RunnerQuery::StandIn runner;
};

TEST_F(ContentSceneTest, TheShippedContentBuildsOnTheTrackKitWithoutProblems) {
  EXPECT_TRUE(ContentTemplates::Problems().empty()) << ContentTemplates::Problems().front();
  auto* roof = ContentTemplates::FindPiece("RoofPlainA");
  ASSERT_NE(roof, nullptr);
  auto* sel = roof->sceneObject().getComponent<game::ObstacleSelector>();
  ASSERT_NE(sel, nullptr);
  EXPECT_EQ(sel->m_ObstacleSequence.size(), 3u);
  EXPECT_NE(sel->m_ObstacleSequence[0].m_ObstacleTuple[0].m_Left.m_Obstacle, nullptr);
  auto* mgm = MiniGameManager::The();
  ASSERT_NE(mgm, nullptr);
  for (int p = 0; p < 5; ++p)
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(mgm->m_MiniGameMap[p].m_To[n].m_TransitionSequence) << p << " " << n;
  EXPECT_EQ(mgm->m_TutorialStartPlatform, ContentTemplates::FindPiece("StartTutorial"));
  ASSERT_NE(game::EagleTokenGroups::m_The, nullptr);
  EXPECT_EQ(game::EagleTokenGroups::m_The->m_TokenGroups.size(), 7u);
  // A transition piece is a piece of its own name, built like its model piece.
  auto* entry = ContentTemplates::FindPiece("InteriorEntry");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->sceneObject().name(), "InteriorEntry");
  EXPECT_EQ(entry->m_Waypoints.size(), roof->m_Waypoints.size());
}

TEST_F(ContentSceneTest, AStreamedRunCarriesObstaclesTokensAndMovesThroughTheStretches) {
  game::PlayerData::m_ShouldNotShowTutorial = true;
  int tokenHits = 0;
  std::set<std::string> arrivedOn;
  game::GameEventManager::TokenHit.subscribe(this, 1, [&](int32_t) { ++tokenHits; });
  game::GameEventManager::MoveToNextPlatformEvents.subscribe(this, 2, [&](game::Platform* p) {
    if (p) arrivedOn.insert(game::Platform::TemplateName(p->sceneObject()));
  });
  startTrack(kit);
  game::GameEventManager::TriggerGameStart();
  std::set<MG> visited;
  size_t obstacles = 0, groups = 0;
  for (int block = 0; block < 60; ++block) {
    runMetres(100.0f);
    visited.insert(MiniGameManager::RetrieveMiniGameCur());
    for (auto* n = pm->m_PlatformList.First(); n; n = n->Next) {
      obstacles += n->Value->m_ObstacleInstancedList.size();
      groups += n->Value->m_TokenGroupsInstancedList.size();
    }
  }
  EXPECT_GT(obstacles, 0u);
  EXPECT_GT(groups, 0u);
  EXPECT_GT(tokenHits, 0);
  EXPECT_TRUE(visited.count(MG::EvilInterior) || visited.count(MG::HangGliding)) << visited.size();
  EXPECT_GE(game::PlayerData::RoundScenesChanged(), 2);
}

}  // namespace
