/*
 * Drives the tutorial prompts through whole frames of a started run and checks how long the hand
 * and its text stay up. Prompts are raised straight on the manager, while pauses and the restart
 * menu go through the game's event hub. The manager is shared, so a loop that raises several
 * prompts cancels each one and lets it finish before the next, or the leftover swipe would be
 * counted in the next timing.
 */
#include "game/core/GameEventManager.h"
#include "game/progression/LocalTextManager.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/UISprite.h"
#include "tests/game/inrun/InRunFixture.h"
#include "tests/game/inrun/TextLines.h"
#include "tests/support/ElementProbe.h"

namespace {

using game::GameEventManager;
using game::TutorialGUIManager;
using Dir = TutorialGUIManager::TutorialSwipeDirection;

class TutorialTest : public rrtest::InRunTest {
 protected:
  void SetUp() override {
    InRunTest::SetUp();
    startRun();
  }
  static TutorialGUIManager& tutorial() { return TutorialGUIManager::The(); }
  // Seconds until the swipe prompt's hand is hidden; -1 when it is still up after `limit`.
  double handUpFor(double limit) {
    // The hand is looked at before each step, so one that is already hidden gives 0, and the
    // result is a whole number of 60ths of a second.
    for (double t = 0; t < limit; t += 1.0 / 60.0) {
      if (!shown(tutorial().m_handTouch)) return t;
      step();
    }
    return -1;
  }
};

TEST_F(TutorialTest, ACountedPromptSwipesItsCountAndALoopingOneUntilCancelled) {
  struct Case {
    int times;
    bool loop;
    double lasts;  // seconds of 1.2 s swipes; -1 for without end
  };
  // Two swipes last 2 x 1.2 = 2.4 s. A count of 0 still plays one swipe unless it loops, and -1
  // runs without end even with the loop flag off.
  for (const Case c : {Case{2, false, 2.4}, Case{0, false, 1.2}, Case{-1, false, -1}, Case{0, true, -1}}) {
    tutorial().ShowSwipeAnim(c.times, Dir::LEFT, c.loop);
    const double up = handUpFor(8.0);
    if (c.lasts < 0)
      EXPECT_EQ(up, -1) << c.times;
    else
      EXPECT_NEAR(up, c.lasts, 0.1) << c.times;
    GameEventManager::TriggerGameRestartMenu();  // ends every prompt after its current swipe
    // At most one swipe of 1.2 s is left, so 2 s is enough to see it out.
    handUpFor(2.0);
    ASSERT_FALSE(shown(tutorial().m_handTouch));
  }
}

TEST_F(TutorialTest, CancellingDuringTheThirdSwipeEndsItAndHidesTheUntimedText) {
  tutorial().ShowSwipeAnim(0, Dir::UP, true);
  EXPECT_TRUE(shown(tutorial().m_instructionText));
  // Two full swipes take 2.4 s, so this stops 0.6 s into the third, with 0.6 s of it still to
  // play.
  runFor(2.4 + 0.6);
  tutorial().CancelAnimSwipe();
  EXPECT_TRUE(shown(tutorial().m_handTouch)) << "the third swipe runs to its end";
  const double up = handUpFor(3.0);
  EXPECT_NEAR(up, 0.6, 0.1);
  EXPECT_FALSE(shown(tutorial().m_instructionText));
  runFor(2.0);
  EXPECT_FALSE(shown(tutorial().m_handTouch)) << "no fourth swipe";
}

TEST_F(TutorialTest, ATimedTextCountsOnlyUnpausedTimeAndOutlivesASwipe) {
  tutorial().ShowInstructionText("_GO_", 3.0f, true);
  tutorial().ShowSwipeAnim(1, Dir::RIGHT, false);
  // Longer than the 1.2 s swipe, but only half of the text's 3 s.
  runFor(1.5);
  EXPECT_FALSE(shown(tutorial().m_handTouch));
  EXPECT_TRUE(shown(tutorial().m_instructionText)) << "the timed text stays after the swipe";
  GameEventManager::TriggerGamePause();
  runFor(10.0);
  GameEventManager::TriggerGameUnPause();
  // 1.5 + 1.3 = 2.8 s unpaused, just short of 3; had the ten paused seconds counted, the text
  // would be gone. The next 0.4 s takes it to 3.2.
  runFor(1.3);
  EXPECT_TRUE(shown(tutorial().m_instructionText));
  runFor(0.4);
  EXPECT_FALSE(shown(tutorial().m_instructionText));
}

TEST_F(TutorialTest, AfterAPauseOnlyTheLoopingPromptsComeBack) {
  tutorial().ShowHandTouchAnim(1, false);
  runFor(1.0);
  EXPECT_FALSE(shown(tutorial().m_handTouch)) << "a six-frame tap at 0.1 s a frame";
  tutorial().ShowHandTouchAnim(0, true);
  tutorial().HideAll();
  tutorial().ShowAllAfterPauseResume();
  EXPECT_TRUE(shown(tutorial().m_handTouch));
  tutorial().CancelHandTouchAnim();
  runFor(1.0);
  EXPECT_FALSE(shown(tutorial().m_handTouch));
  // The cancelled loop must be forgotten, or this second resume would bring it back.
  tutorial().ShowAllAfterPauseResume();
  EXPECT_FALSE(shown(tutorial().m_handTouch));
}

// A prompt that the screen holds on one line stays on one line (English's all do); in every
// language each prompt stays on the screen while it pulses, and the lines of one that needs
// several keep apart, in the game's own font.
TEST_F(TutorialTest, PromptsTakeOneLineWhereTheyFitAndStayOnTheScreen) {
  using Language = game::LocalTextManager::ZorvinLanguages;
  const float W = static_cast<float>(game::UIScreen::width());
  for (Language language : {Language::English, Language::German, Language::Russian}) {
    game::LocalTextManager::ChangeLanguage(language);
    for (Dir d : {Dir::LEFT, Dir::RIGHT, Dir::UP, Dir::DOWN}) {
      tutorial().ShowSwipeAnim(0, d, true);
      game::UITextInstance* text = tutorial().m_instructionText;
      ASSERT_NE(text, nullptr);
      const std::string where = "language " + std::to_string(static_cast<int>(language)) + ", \"" + text->text() + "\"";
      if (language == Language::English) {
        EXPECT_EQ(text->text().find('\n'), std::string::npos) << where << " fits on one line";
      }
      // Forty frames are about 0.67 s, and both the lines and the rectangle are read afresh in
      // each because the pulse changes the text's size.
      for (int f = 0; f < 40; ++f) {
        step();
        ASSERT_EQ(rrtest::TextLinesOverlap(*text), "") << where << ", frame " << f;
        const engine::Rect r = rrtest::ElementProbe::read(text).rect;
        ASSERT_TRUE(r.x >= 0.0f && r.xMax() <= W) << where << " leaves the screen at frame " << f;
      }
      tutorial().CancelAnimSwipe();
      // Cancelling lets the current swipe end, about 0.5 s more, before the next direction is
      // shown.
      handUpFor(2.0);
    }
  }
}

}  // namespace
