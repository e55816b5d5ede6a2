// The runner's calls into the in-run screens: the HUD at the game intro and start, the
// tutorial's welcome text, and the swipe prompt stopped by each taught move.
#include <gtest/gtest.h>

#include <string>

#include "game/core/GameEventManager.h"
#include "game/run/Runner.h"
#include "game/run/RunnerControls.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "tests/game/inrun/InRunFixture.h"

namespace {

using game::Runner;
using TS = Runner::TutorialState;
using Dir = game::TutorialGUIManager::TutorialSwipeDirection;
using MenuState = game::GlobalGUIManager::MenuState;

// Plays the tutorial through the real Runner and reads the outcome from its m_TutorialState and
// from the text and looping flag in TutorialGUIManager. Each test sets the PlayerData tutorial
// flag before the run starts, since that flag decides whether the welcome text appears. The first
// two tests let frames run, while the last one sets the waiting states by hand and calls
// RunnerControls directly.
class RunnerTutorial : public rrtest::InRunTest {
 protected:
  static game::TutorialGUIManager& tutorial() { return game::TutorialGUIManager::The(); }
  static Runner& runner() { return *Runner::The(); }
  static bool textShown() { return shown(tutorial().m_instructionText); }
};

TEST_F(RunnerTutorial, TheIntroShowsTheHudScreensAndTheStartShowsTheWelcomeText) {
  game::PlayerData::m_ShouldNotShowTutorial = false;
  game::GameEventManager::TriggerGameIntro();
  EXPECT_EQ(gui().CurrentMenuState(), MenuState::Game_HUD) << "the intro's HUD screens are up";
  EXPECT_FALSE(textShown()) << "the welcome text waits for the start";
  game::GameEventManager::TriggerGameStart();
  step();
  EXPECT_EQ(runner().m_TutorialState, TS::NormalInputLocked);
  ASSERT_NE(tutorial().m_instructionText, nullptr);
  EXPECT_TRUE(textShown());
  EXPECT_NE(text(tutorial().m_instructionText), "_TUTORIAL_WELCOME_") << "the key is looked up";
  // Runs 0.2 s past the 4 seconds, so the check does not hang on the exact frame in which the text
  // goes.
  runFor(4.2);
  EXPECT_FALSE(textShown()) << "shown for 4 seconds";
}

TEST_F(RunnerTutorial, WithoutTheTutorialTheStartShowsNoText) {
  game::PlayerData::m_ShouldNotShowTutorial = true;
  startRun();
  EXPECT_EQ(runner().m_TutorialState, TS::None);
  EXPECT_FALSE(textShown());
}

TEST_F(RunnerTutorial, EachTaughtMoveStopsTheLoopingSwipePromptAndTheSlideSaysGo) {
  struct Case {
    TS waiting;
    Dir prompt;
    // A pointer to member, so one loop body can raise a different request flag on the runner for
    // each move.
    bool Runner::*request;
    TS after;
  };
  // The slide has to stay last: it alone ends in None, and the checks after the loop read the go
  // text it leaves behind.
  const Case cases[] = {{TS::PauseWaitForSwipeLeft, Dir::LEFT, &Runner::m_changeLaneLeftOnUpdate, TS::NormalInputLocked},
                        {TS::PauseWaitForSwipeRight, Dir::RIGHT, &Runner::m_changeLaneRightOnUpdate, TS::NormalInputLocked},
                        {TS::PauseWaitForJump, Dir::UP, &Runner::m_jumpOnUpdate, TS::NormalInputLocked},
                        {TS::PauseWaitForSlide, Dir::DOWN, &Runner::m_slideOnUpdate, TS::None}};
  game::PlayerData::m_ShouldNotShowTutorial = false;
  startRun();
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.waiting));
    tutorial().ShowSwipeAnim(0, c.prompt, true);
    ASSERT_TRUE(tutorial().m_ShouldLoopSwipeUntilCancelled);
    runner().m_TutorialState = c.waiting;
    // Another move first: the prompt goes on.
    runner().m_fireOnUpdate = true;
    // Called without a frame in between, so the state and flag read next come from this call
    // alone.
    game::RunnerControls::UpdateMovementFromControls(runner());
    EXPECT_TRUE(tutorial().m_ShouldLoopSwipeUntilCancelled);
    runner().*c.request = true;
    game::RunnerControls::UpdateMovementFromControls(runner());
    EXPECT_EQ(runner().m_TutorialState, c.after);
    EXPECT_FALSE(tutorial().m_ShouldLoopSwipeUntilCancelled);
  }
  EXPECT_TRUE(textShown()) << "the slide, the last move taught, shows the go text";
  // The flag was set to false before the run, so true here means the taught moves have marked the
  // tutorial as done.
  EXPECT_TRUE(game::PlayerData::ShouldNotShowTutorial());
  runFor(3.2);
  EXPECT_FALSE(textShown()) << "for 3 seconds";
}

}  // namespace
