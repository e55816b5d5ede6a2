#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/platform/Resources.h"
#include "engine/render/Texture.h"
#include "game/content/MiniGameManager.h"
#include "game/content/Puffel.h"
#include "game/core/GameEventManager.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "tests/game/content/ContentFixture.h"

namespace {

using engine::SceneObject;
using game::GameEventManager;
using game::MiniGameManager;
using game::Platform;
using MG = MiniGameManager::MiniGameNames;

class MiniGameTest : public rrtest::ContentTest {
 protected:
  // The tables and lengths are filled before the game start is triggered. Tests that change the
  // lengths later trigger the start again.
  void SetUp() override {
    ContentTest::SetUp();
    mgm = &SceneObject::create("MiniGameManager").addComponent<MiniGameManager>();
    // One single-piece transition per (previous, next), each with its own piece.
    for (int p = 0; p < 5; ++p)
      for (int n = 0; n < 5; ++n) {
        // The digits are the stretch left and the one entered: "To03" leads from 0 to 3.
        Platform* piece = &piece_("To" + std::to_string(p) + std::to_string(n));
        mgm->m_MiniGameMap[p].m_To[n].m_TransitionPlatform = piece;
        // This table goes by the stretch being left, as its goal is always the roof, and the next
        // one by the destination, as it always starts there. The loops set the same entries
        // repeatedly, which changes nothing because piece_ hands back the existing template.
        mgm->m_BabyHeadToRoof.m_To[p].m_TransitionPlatform = &piece_("Baby" + std::to_string(p));
        mgm->m_RoofPippetToOthers.m_To[n].m_TransitionPlatform = &piece_("Duck" + std::to_string(n));
      }
    // Equal least and greatest lengths take the chance out of the draw: a stretch is exactly 100
    // long.
    mgm->m_DistanceToNextMiniGameMin.fill(100.0f);
    mgm->m_DistanceToNextMiniGameMax.fill(100.0f);
    GameEventManager::ForceNextPlatform.subscribe(this, 1, [this](Platform* p) { ordered.push_back(p); });
    GameEventManager::TriggerGameStart();
    step();
  }
  void TearDown() override {
    GameEventManager::ForceNextPlatform.unsubscribeAll(this);
    ContentTest::TearDown();
  }
  // Returns the template of that name if there is one and makes it otherwise, so the same name
  // gives the same piece throughout a test.
  Platform& piece_(const std::string& name) {
    if (SceneObject* t = engine::TemplateLibrary::get(name)) return *t->getComponent<Platform>();
    return makeTemplate<Platform>(name);
  }
  // The runner moves onto a live copy of `tmpl`.
  void arriveOn(Platform* tmpl) {
    // The copy shares nothing with the template but its name plus "(Clone)", so the manager has to
    // recognise the awaited piece by name and not by pointer.
    SceneObject& copy = SceneObject::create(tmpl->sceneObject().name() + "(Clone)");
    auto& live = copy.addComponent<Platform>();
    GameEventManager::TriggerMoveToNextPlatform(&live);
  }
  // Empty when nothing has been ordered yet, so comparisons fail cleanly and don't read past an
  // empty list.
  std::string lastOrdered() const { return ordered.empty() ? "" : ordered.back()->sceneObject().name(); }

  MiniGameManager* mgm = nullptr;
  // Pieces in the order in which the manager asked for them; tests clear it to look at later
  // orders alone.
  std::vector<Platform*> ordered;
};

// Index 0 is the rooftop. Sorting a copy and comparing it with 0 to 4 shows that the shuffle
// neither drops nor repeats a stretch.
TEST_F(MiniGameTest, ARunStartsOnTheRooftopWithTheOthersShuffledBehind) {
  std::vector<std::array<int, 5>> orders;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::setSeed(seed);
    GameEventManager::TriggerGameStart();
    auto order = mgm->MiniGameShuffles();
    EXPECT_EQ(order[0], 0);
    EXPECT_EQ(mgm->MiniGameShuffleIndex(), 0);
    auto sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 5>{0, 1, 2, 3, 4}));
    orders.push_back(order);
  }
  // std::unique drops neighbouring repeats only, so the list is sorted first. More than one
  // distinct order among 30 seeds shows that the seed matters.
  std::sort(orders.begin(), orders.end());
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 1);
}

TEST_F(MiniGameTest, AStretchEndsOnlyPastItsLengthAndTheNextStartsOnArrival) {
  // Exactly the length isn't enough; the stretch ends once the distance is beyond it.
  runner.distance = 100.0f;
  step();
  EXPECT_TRUE(ordered.empty());
  runner.distance = 100.5f;
  step();
  ASSERT_EQ(ordered.size(), 1u);
  // The current mini-game changes as soon as the transition is ordered, while its piece is still
  // to come.
  const MG next = MiniGameManager::RetrieveMiniGameCur();
  EXPECT_EQ(lastOrdered(), "To0" + std::to_string(static_cast<int>(next)));
  EXPECT_TRUE(mgm->IsWaitingForNewScenePlatform());
  EXPECT_EQ(game::PlayerData::RoundScenesChanged(), 1);
  runner.distance = 400.0f;  // awaiting: no second order
  step();
  EXPECT_EQ(ordered.size(), 1u);
  // Can't be the awaited piece by chance, as the one ordered here begins with "To0".
  arriveOn(&piece_("To11"));  // another piece: still waiting
  EXPECT_TRUE(mgm->IsWaitingForNewScenePlatform());
  arriveOn(ordered.back());
  EXPECT_FALSE(mgm->IsWaitingForNewScenePlatform());
  EXPECT_TRUE(game::PippetLulo::ms_ShouldCutOffPippet);
  EXPECT_EQ(runner.featherCutOffs, 1);
  // The new stretch is measured from the point of arrival, so the 400 already run count as 0.
  EXPECT_FLOAT_EQ(mgm->CalcDistanceThisMiniGame(), 0.0f);
}

// The resource cache keeps textures alive after their users let go. One is held here and the other
// dropped at once, and only arrival may clear out the dropped one.
TEST_F(MiniGameTest, ArrivingOnANewStretchLetsGoOfWhatNothingHolds) {
  const auto roots = engine::Resources::roots();
  engine::Resources::setRoots({rrtest::sourceDir() / "data", rrtest::binaryDir() / "assets"});
  std::shared_ptr<engine::Texture> held = engine::Resources::load<engine::Texture>("Textures/AppIcon");
  ASSERT_TRUE(held);
  // The returned pointer is gone at the end of the statement, leaving the cache as the only
  // holder.
  ASSERT_TRUE(engine::Resources::load<engine::Texture>("Textures/Splash/StudioLogo"));
  EXPECT_EQ(engine::Resources::cachedCount(), 2u);
  runner.distance = 100.5f;
  step();
  ASSERT_EQ(ordered.size(), 1u);
  EXPECT_EQ(engine::Resources::cachedCount(), 2u);  // ordered, not there yet
  arriveOn(ordered.back());
  EXPECT_EQ(engine::Resources::cachedCount(), 1u);
  EXPECT_EQ(engine::Resources::load<engine::Texture>("Textures/AppIcon"), held);  // still the same one
  // Puts back the roots found at the start, as they outlive this test.
  engine::Resources::setRoots(roots);
}

TEST_F(MiniGameTest, RidesAndForksHoldTheStretchOpen) {
  // Far past the length of 100, so only the rides can be holding the order back. They are tried
  // one after the other to show that each does so alone.
  runner.distance = 500.0f;
  runner.eagle = true;
  step(3);
  runner.eagle = false;
  runner.copterBoost = true;
  step(3);
  EXPECT_TRUE(ordered.empty());
  runner.copterBoost = false;
  step();
  EXPECT_EQ(ordered.size(), 1u);
}

// A transition laid while a fork is open would land on one of its arms only.
TEST_F(MiniGameTest, AnOpenForkHoldsTheStretchUntilASideIsTaken) {
  auto& track = SceneObject::create("PlatformManager").addComponent<game::PlatformManager>();
  // The state is set by hand, so no forked track has to be built.
  track.m_Forking = game::PlatformManager::Forking::Forking;
  runner.distance = 500.0f;
  step(3);
  EXPECT_TRUE(ordered.empty());
  track.m_Forking = game::PlatformManager::Forking::NotForking;
  step();
  EXPECT_EQ(ordered.size(), 1u);
}

// A transition whose awaited piece never comes is taken as arrived after a while.
TEST_F(MiniGameTest, AnAwaitedPieceThatNeverComesDoesNotStopTheStretches) {
  runner.distance = 101.0f;
  step();
  ASSERT_EQ(ordered.size(), 1u);
  // The wait is measured in distance from the order made at 101: one short of the limit still
  // waits, one past it gives up.
  runner.distance = 101.0f + mgm->m_TransitionWaitLimit - 1.0f;
  step();
  EXPECT_TRUE(mgm->IsWaitingForNewScenePlatform());
  runner.distance = 101.0f + mgm->m_TransitionWaitLimit + 1.0f;
  step();
  EXPECT_FALSE(mgm->IsWaitingForNewScenePlatform());
  EXPECT_TRUE(log.contains("never came"));
  // The next stretch counts from where the wait was given up, so another 101 is just past its
  // length of 100.
  runner.distance += 101.0f;
  step();
  EXPECT_EQ(ordered.size(), 2u);  // the stretches go on
}

TEST_F(MiniGameTest, NoBossFollowsABossAndTheBalloonOnlyReplacesTheCruiser) {
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::setSeed(seed);
    GameEventManager::TriggerGameStart();
    // Odd seeds run with one boss defeated and even seeds with none, so both sides of the
    // balloon's condition come up.
    game::PlayerData::m_roundBossDefeats = static_cast<int>(seed % 2);
    for (int i = 0; i < 30; ++i) {
      // Set before each move, so the choice is made with a known count of encounters whatever the
      // move before did to it.
      game::PlayerData::m_roundBossEncounters = i;
      const MG before = MiniGameManager::RetrieveMiniGameCur();
      mgm->MoveToNextMiniGame();
      const MG after = MiniGameManager::RetrieveMiniGameCur();
      EXPECT_FALSE(MiniGameManager::IsBoss(before) && MiniGameManager::IsBoss(after)) << seed << " " << i;
      if (after == MG::Puffel) {
        EXPECT_GE(game::PlayerData::m_roundBossDefeats, 1);
        // Puffel may come at 3, 7, 11 encounters and so on, and not in between.
        EXPECT_EQ(i % 4, 3);
      }
    }
  }
}

TEST_F(MiniGameTest, BonusTransitionsComeFromTheirOwnTables) {
  struct Case {
    bool babyUnlocked;
    bool duckUnlocked;
    std::string expectedOutOfRoof;  // prefix of the piece ordered when leaving the rooftop
  };
  // The third row shows that the baby head alone doesn't change the way out of the roof; its table
  // is for the way back.
  const Case cases[] = {{false, false, "To0"}, {false, true, "Duck"}, {true, false, "To0"}};
  for (const Case& c : cases) {
    game::PlayerData::Reset();
    game::PlayerData::m_babyUnlocked = c.babyUnlocked;
    game::PlayerData::m_luloUnlocked = c.duckUnlocked;
    // Both rules are worked out anew after the unlocks are set, so that a result from the row
    // before doesn't carry over.
    mgm->m_BabyHeadRules.ResetCalculationsAll();
    mgm->m_PippetLuloRules.ResetCalculationsAll();
    GameEventManager::TriggerGameStart();
    // Clears earlier orders, or a move that ordered nothing would be judged by an old name.
    ordered.clear();
    mgm->MoveToNextMiniGame();
    EXPECT_EQ(lastOrdered().substr(0, c.expectedOutOfRoof.size()), c.expectedOutOfRoof) << lastOrdered();
  }
  // Back to the rooftop with the baby head when its rules say so.
  game::PlayerData::Reset();
  game::PlayerData::m_babyUnlocked = true;
  mgm->m_BabyHeadRules.ResetCalculationsAll();
  GameEventManager::TriggerGameStart();
  // The first move leaves the roof; the loop below then goes on until a transition leads back, and
  // that last one must come from the baby-head table.
  mgm->MoveToNextMiniGame();
  const int prev = static_cast<int>(MiniGameManager::RetrieveMiniGameCur());
  while (MiniGameManager::RetrieveMiniGameCur() != MG::Rooftop) mgm->MoveToNextMiniGame();
  EXPECT_EQ(lastOrdered().substr(0, 4), "Baby") << lastOrdered() << " after " << prev;
}

TEST_F(MiniGameTest, TheEagleOnlyOnTheRooftopWhileEnoughIsLeft) {
  // Filled in before the start is triggered again, so that the new run takes the longer length.
  mgm->m_DistanceToNextMiniGameMin.fill(1000.0f);
  mgm->m_DistanceToNextMiniGameMax.fill(1000.0f);
  GameEventManager::TriggerGameStart();
  struct Case {
    float distance;
    bool allowed;
  };
  // With a length of 1000, a distance of 800 leaves 200 and is still allowed, while 800.5 leaves
  // 199.5 and isn't.
  for (const Case& c : {Case{0, true}, Case{800, true}, Case{800.5f, false}, Case{999, false}}) {
    runner.distance = c.distance;
    EXPECT_EQ(mgm->CanSpawnEaglePowerUp(), c.allowed) << c.distance;
  }
  // Back to 0, so that the refusal below comes from having left the rooftop and not from too
  // little distance.
  runner.distance = 0;
  mgm->MoveToNextMiniGame();
  EXPECT_FALSE(mgm->CanSpawnEaglePowerUp());
}

TEST_F(MiniGameTest, TheStartPieceFollowsTutorialAndBabyHead) {
  mgm->m_TutorialStartPlatform = &piece_("StartTutorial");
  mgm->m_MiniGameStartPlatform = &piece_("StartNormal");
  mgm->m_BabyHeadStartPlatform = &piece_("StartBaby");
  struct Case {
    bool tutorialDone;
    bool babyUnlocked;
    const char* expected;
  };
  // The first row has both conditions met, and the tutorial goes before the baby head.
  const Case cases[] = {{false, true, "StartTutorial"}, {true, false, "StartNormal"}, {true, true, "StartBaby"}};
  for (const Case& c : cases) {
    game::PlayerData::Reset();
    game::PlayerData::m_ShouldNotShowTutorial = c.tutorialDone;
    game::PlayerData::m_babyUnlocked = c.babyUnlocked;
    mgm->m_BabyHeadRules.ResetCalculationsAll();
    EXPECT_EQ(mgm->ChooseStartPlatform()->sceneObject().name(), c.expected);
  }
}

TEST_F(MiniGameTest, ABossStretchWaitsForItsBossOnlyWhenTheBossIsThere) {
  while (!MiniGameManager::IsBoss(MiniGameManager::RetrieveMiniGameCur())) mgm->MoveToNextMiniGame();
  const MG boss = MiniGameManager::RetrieveMiniGameCur();
  arriveOn(ordered.back());
  // Gives the stretch the boss it looks for: for the cruiser an object of that name is enough,
  // while the other needs its component.
  if (boss == MG::RoofKrellanCruiser) SceneObject::create("KrellanCruiser");
  else SceneObject::create("Puffel").addComponent<game::Puffel>();
  ordered.clear();
  // Well past the length of 100, which would end an ordinary stretch.
  runner.distance += 1000.0f;
  step(2);
  EXPECT_TRUE(ordered.empty());
  // The event orders the transition at once, without a scene step in between.
  GameEventManager::TriggerBossMoveToNextMiniGame();
  EXPECT_EQ(ordered.size(), 1u);
  EXPECT_FALSE(MiniGameManager::IsBoss(MiniGameManager::RetrieveMiniGameCur()));
}

}  // namespace
