// The model chooser, the runner's choice of model and the menu capsules, on plain objects
// standing in for the character models.
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/CharacterModels.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/run/Runner.h"
#include "game/run/RunnerModelChooser.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using engine::SceneObject;

// Every test starts with one chooser holding three hidden child models, and the tests address them
// by position: 0 is Zorvin, 1 ZorvinTutu, 2 Quennet. The order matters, because a runner whose
// chosen name matches nothing falls back to the first.
class CharacterModelsTest : public rrtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    game::ProgressionHooks::reset();
    SceneObject& o = SceneObject::create("RunnerModelChooser");
    chooser = &o.addComponent<game::RunnerModelChooser>();
    for (const char* name : {"Zorvin", "ZorvinTutu", "Quennet"}) {
      SceneObject& m = SceneObject::create(name, &o);
      m.setActive(false);
      chooser->m_RunnerModels.push_back(&m);
    }
  }
  void TearDown() override {
    // The hooks are global and may still hold a test's lambda that refers to its local variables,
    // so they are reset here as well as before each test.
    game::ProgressionHooks::reset();
    WorldTest::TearDown();
  }
  SceneObject& model(int i) { return *chooser->m_RunnerModels[static_cast<size_t>(i)]; }
  game::RunnerModelChooser* chooser = nullptr;
};

TEST_F(CharacterModelsTest, TheGamePlayChoiceHidesEveryOtherModelAndTheMenuChoiceTouchesOnlyItsOwn) {
  model(2).setActive(true);
  // The menu lookup ignores case: all capitals still find ZorvinTutu. The game-play lookup further
  // down takes a lower-case name only, and refuses even the model's exact spelling.
  EXPECT_EQ(chooser->SelectRunnerModelForMenu("ZORVINTUTU"), &model(1));
  EXPECT_TRUE(model(1).activeSelf());
  EXPECT_EQ(model(1).layer(), game::RunnerModelChooser::MenuLayer());
  EXPECT_TRUE(model(2).activeSelf()) << "the menu choice leaves the others alone";
  EXPECT_EQ(chooser->SelectRunnerModelForGamePlay("zorvintutu"), &model(1));
  EXPECT_FALSE(model(0).activeSelf());
  EXPECT_FALSE(model(2).activeSelf()) << "the game-play choice hides a model a capsule shows";
  // The menu choice had moved this model to the menu layer, so the game-play choice has to put it
  // back on layer 0.
  EXPECT_EQ(model(1).layer(), 0);
  EXPECT_EQ(chooser->SelectRunnerModelForGamePlay("ZorvinTutu"), nullptr) << "the caller lower-cases the name";
  EXPECT_EQ(chooser->SelectRunnerModelForMenu("Nobody"), nullptr);
}

TEST_F(CharacterModelsTest, TheRunnerRunsAsTheChosenCostumeOrAsTheFirstModelWhenTheNameMatchesNone) {
  game::Runner& runner = SceneObject::create("Runner").addComponent<game::Runner>();
  struct Case {
    const char* chosen;
    const char* runsAs;
    bool logged;
  };
  for (const Case& c : {Case{"Quennet", "Quennet", false}, Case{"Nobody", "Zorvin", true}, Case{"", "Zorvin", true}}) {
    // Without this, a message logged in an earlier pass would count for the next one.
    log.clear();
    game::ProgressionHooks::get().characterModelName = [&](int) { return std::string(c.chosen); };
    runner.SelectRunnerModel();
    ASSERT_NE(runner.m_currentRunnerModel, nullptr) << c.chosen;
    EXPECT_EQ(runner.currentRunner(), c.runsAs) << c.chosen;
    EXPECT_EQ(runner.m_currentRunnerModel->transform().parent(), &runner.transform());
    EXPECT_TRUE(runner.m_currentRunnerModel->activeSelf());
    EXPECT_EQ(log.contains("no character model"), c.logged) << c.chosen;
  }
  EXPECT_EQ(runner.CalcCurrentRunnerBaseName(), "Zorvin");
  // The base name drops the costume part: GullenViking gives Gullen, while plain Zorvin stays
  // whole.
  runner.currentRunner("GullenViking");
  EXPECT_EQ(runner.CalcCurrentRunnerBaseName(), "Gullen");
}

TEST_F(CharacterModelsTest, ACapsuleListsItsCostumesBorrowsTheWornOneAndReportsItsExitOnce) {
  game::PlayableCharacterChooser& capsule = game::CharacterModels::BuildCapsule(0, nullptr);
  // The four names come from the capsule's own costume table, not from the chooser, which holds
  // three models here.
  EXPECT_EQ(capsule.m_ModelNames.size(), 4u);
  EXPECT_EQ(capsule.FindModelName(), "Zorvin");
  EXPECT_EQ(capsule.FindUniqueID(1), "10127");
  // An index past the four costumes gives an empty name.
  EXPECT_EQ(capsule.FindDisplayName(9), "");
  // Costume 1 is ZorvinTutu. The capsule takes the chooser's own object and makes it its child, so
  // it must hand that object back before it shows another.
  capsule.m_CurrentCostumeIndex = 1;
  capsule.ChooseModelFromRunnerModelChooser();
  EXPECT_EQ(capsule.m_CurrentRunner, &model(1));
  EXPECT_EQ(model(1).transform().parent(), &capsule.transform());
  capsule.m_CurrentCostumeIndex = 7;
  capsule.ChooseModelFromRunnerModelChooser();
  EXPECT_EQ(capsule.m_CurrentRunner, nullptr) << "a costume past the table borrows nothing";
  EXPECT_FALSE(model(1).activeSelf()) << "the old model went back, hidden";
  EXPECT_EQ(model(1).transform().parent(), &chooser->transform());

  auto& anim = capsule.sceneObject().addComponent<engine::Animation>();
  // The clip moves nothing; only its half-second length matters, as it sets when the end is
  // reported.
  auto clip = engine::AnimationClip::parse(R"({"length": 0.5, "curves": []})", "CapsuleEnd", "test");
  ASSERT_TRUE(clip);
  anim.addClip(clip, "CapsuleEnd");
  capsule.m_CapsuleAnim = &anim;
  int ends = 0;
  game::MainMenuEventManager::FinishedCapsuleEndAnimsEvents.subscribe(this, 1, [&] { ++ends; });
  capsule.PlayEndAnimations();
  // One second is twice the clip's length, which leaves time for a wrong second report to show up
  // in the count.
  runFor(1.0);
  EXPECT_EQ(ends, 1);
  // The event outlives this test and its handler refers to the local counter, so the handler must
  // go before the function returns.
  game::MainMenuEventManager::FinishedCapsuleEndAnimsEvents.unsubscribe(this, 1);
}

}  // namespace
