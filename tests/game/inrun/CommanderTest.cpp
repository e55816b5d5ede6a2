/*
 * Checks the commander's monitor during menus and runs: how his text is typed and paged, how his
 * mouth moves, when his talking stops and where the talk strip sits on the screen. Text and voice
 * run on separate clocks, and each can raise its own stop event, so the tests count those events
 * while stepping through simulated time. The fixture must therefore watch the stop event before a
 * test starts any talk. Layout is checked through the rectangles of the drawn elements.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/platform/Resources.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "tests/game/inrun/InRunFixture.h"
#include "tests/support/ElementProbe.h"

namespace {

using game::MainMenuEventManager;
using game::TolliverGUIManager;
using game::TolliverTalkingHandler;
using TS = TolliverTalkingHandler::TolliverTalkingState;
using MenuState = MainMenuEventManager::MenuState;

class CommanderTest : public rrtest::InRunTest {
 protected:
  void SetUp() override {
    InRunTest::SetUp();
    events.watch(MainMenuEventManager::StopTolliverTalking);
  }
  void TearDown() override {
    // The event log is emptied before the base class takes the game down, while what it watches is
    // still there.
    events.clear();
    InRunTest::TearDown();
  }
  static TolliverGUIManager& monitor() { return TolliverGUIManager::The(); }
  static TolliverTalkingHandler& handler() { return *TolliverTalkingHandler::The(); }
  static float clipLength(const std::string& name) {
    auto clip = engine::Resources::load<engine::AudioClip>("Audio/" + name);
    // Gives 0 for a clip that cannot be loaded, so a caller that subtracts from the length should
    // first check that it is long enough.
    return clip ? clip->length() : 0.0f;
  }
  // Counts the mouth sprites shown at this moment. One is the rule while the monitor is up; two
  // would mean that a change left the previous mouth on.
  static int visibleMouths() {
    int n = 0;
    for (auto* m : monitor().m_tolliverMouths) n += shown(m) ? 1 : 0;
    return n;
  }
  rrtest::EventLog events;
};

TEST_F(CommanderTest, TheTalkBoxTypesACharacterEvery35MillisecondsInPagesOfFourLines) {
  TolliverGUIManager& t = monitor();
  t.StartTalkBox("a\nb\nc\nd\ne\nf\ng\nh\ni\nj", true, 40);
  const std::string full = TolliverGUIManager::m_fullText;
  // The input has nine line feeds between ten letters; the wrap adds the tenth.
  EXPECT_EQ(std::count(full.begin(), full.end(), '\n'), 10) << "the wrap ends the text with a line feed";
  // Typed characters over the first 0.35 s: one at once, then one every 0.035 s.
  std::vector<size_t> typed;
  // Each frame is longer than the 0.035 s step, and the time left over is not made up: after seven
  // frames, 0.35 s, there are seven characters and not ten.
  for (int i = 0; i < 7; ++i) {
    step(1, 0.05);
    typed.push_back(TolliverGUIManager::m_currentText.size());
  }
  EXPECT_EQ(typed, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7})) << "0.05 s frames type one character each";
  // The eighth character is the line feed after d, which completes the first page.
  step(1, 0.05);
  EXPECT_EQ(text(t.m_dialogueText), "a\nb\nc\nd\n") << "a full page of four lines";
  step(1, 0.05);
  EXPECT_EQ(text(t.m_dialogueText), "a\nb\nc\nd\n") << "held for a second";
  runFor(0.9, 0.05);
  EXPECT_EQ(text(t.m_dialogueText), "a\nb\nc\nd\n");
  // The page has now been held for 0.05 + 0.9 + 0.2 = 1.15 s, past the one second hold, so the
  // next page has begun.
  runFor(0.2, 0.05);
  EXPECT_EQ(text(t.m_dialogueText).substr(0, 1), "e") << "the next page replaces it";
  // Long enough for the eight characters of the second page, its one second hold and the four
  // characters of the last page.
  runFor(3.0, 0.05);
  EXPECT_EQ(text(t.m_dialogueText), "i\nj\n");
  runFor(2.0);
  EXPECT_TRUE(events.names().empty()) << "a box that waits for cancel never closes itself";
}

TEST_F(CommanderTest, ATubeIntroTipTypesWhileTheMouthMovesAndItsStopsEndWithTheTextAndTheClip) {
  gui().ShowHUDOnGameIntro();
  ASSERT_EQ(gui().m_currentMenuState, MenuState::Game_HUD);
  TolliverGUIManager& t = monitor();
  EXPECT_TRUE(shown(t.m_tvMonitor));
  EXPECT_TRUE(handler().m_isTexting);
  // The mouth: open and closed mouths take turns, one at a time, while he talks.
  MainMenuEventManager::TriggerStartTolliverTalking(TS::GamePlay_TubeIntro);
  ASSERT_TRUE(TolliverGUIManager::m_isMouthMoving);
  // Indexes below 2 are the open mouths and the rest are closed. Counting changes, and how many of
  // them went to an open mouth, shows the turns without depending on which sprite was picked.
  int opens = 0, changes = 0, last = TolliverGUIManager::m_lastMouthIndex;
  for (int i = 0; i < 60; ++i) {
    step();
    EXPECT_EQ(visibleMouths(), 1);
    if (TolliverGUIManager::m_lastMouthIndex != last) {
      ++changes;
      opens += TolliverGUIManager::m_lastMouthIndex < 2 ? 1 : 0;
      last = TolliverGUIManager::m_lastMouthIndex;
    }
  }
  EXPECT_GE(changes, 5);
  // With strict turns, seven changes hold three or four opens, so half the changes, give or take
  // one, covers either starting mouth.
  EXPECT_NEAR(opens, changes / 2.0, 1.0);

  // The last character, then 1 s: the text's stop.
  const std::string full = TolliverGUIManager::m_fullText;
  // The cap of 6000 steps keeps a text that never completes from hanging the test; the stop checks
  // below would then fail.
  int frames = 0;
  while (TolliverGUIManager::m_currentText.size() < full.size() && frames < 6000) step(), ++frames;
  EXPECT_EQ(text(t.m_dialogueText), full.substr(full.size() - TolliverGUIManager::m_currentText.size()));
  runFor(0.95);
  EXPECT_EQ(events.count("StopTolliverTalking"), 0u);
  runFor(0.1);
  ASSERT_EQ(events.count("StopTolliverTalking"), 1u) << "1 s after the last character";
  EXPECT_FALSE(shown(t.m_tvMonitor));
  EXPECT_FALSE(TolliverGUIManager::m_isMouthMoving);
  const float clip = clipLength(game::AudioClipFiles::TOLLIVERGAMEINTROCHAR + "generic1");
  // The next wait is the clip length less 0.15 s, so the clip has to be clearly longer than that.
  ASSERT_GT(clip, 0.3f);
  // The voice line is timed from the text's stop, which came about 0.05 s ago. This wait ends
  // roughly 0.1 s before the clip does, and the 0.2 s after it ends roughly 0.1 s past it.
  runFor(clip - 0.15);
  EXPECT_EQ(events.count("StopTolliverTalking"), 1u) << "the generic intro line plays on";
  runFor(0.2);
  EXPECT_EQ(events.count("StopTolliverTalking"), 2u) << "the talking state ends with the clip";
  EXPECT_FALSE(handler().m_isTalking);
}

TEST_F(CommanderTest, TheMissionsIntroLineEndsWithItsClipOrWhenTheMenuChanges) {
  MainMenuEventManager::TriggerStartTolliverTalking(TS::MainMenuMissionsIntro);
  const std::string clip = handler().m_currentMissionMenuAudioClip;
  ASSERT_EQ(clip.rfind(game::AudioClipFiles::TOLLIVERMISSIONINTRO, 0), 0u) << clip;
  // A repeated start while he is talking has to be ignored. A second line would replace the clip
  // name and move the stop that is timed below.
  MainMenuEventManager::TriggerStartTolliverTalking(TS::MainMenuMissionsIntro);
  EXPECT_EQ(handler().m_currentMissionMenuAudioClip, clip) << "no second line while one plays";
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::InGame_Missions_Menu);
  EXPECT_TRUE(handler().m_isTalking) << "the end-of-run missions page does not cut it";
  const float length = clipLength(clip);
  runFor(length - 0.1);
  EXPECT_EQ(events.count("StopTolliverTalking"), 0u);
  runFor(0.2);
  EXPECT_EQ(events.count("StopTolliverTalking"), 1u);

  MainMenuEventManager::TriggerStartTolliverTalking(TS::MainMenuMissionsIntro);
  runFor(0.1);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Settings_Menu);
  EXPECT_EQ(events.count("StopTolliverTalking"), 2u) << "any other screen cuts it at once";
  // Waits out the length measured earlier. An end still pending from the line that was cut would
  // arrive as a third stop.
  runFor(length);
  EXPECT_EQ(events.count("StopTolliverTalking"), 2u) << "and its pending end is cancelled";
}

TEST_F(CommanderTest, TheGreatJobWordFollowsTheCharacter) {
  struct Case {
    const char* model;
    const char* word;
  };
  // The colour or costume at the end of a model name does not matter, BodrickBlue shares the word
  // of the Zorvin models, and an empty name falls back to generic.
  for (const Case c : {Case{"ZorvinTutu", "zorvin"}, Case{"Quennet", "quennet"}, Case{"BodrickBlue", "zorvin"},
                       Case{"GullenRed", "gullen"}, Case{"Marlow", "marlow"}, Case{"", "generic"}})
    EXPECT_EQ(TolliverTalkingHandler::GreatJobWord(c.model), c.word) << c.model;
}

TEST_F(CommanderTest, ShowingTheMonitorAgainNeverLeavesTwoMouths) {
  for (int i = 0; i < 5; ++i) {
    monitor().ShowMainMenu();
    EXPECT_EQ(visibleMouths(), 1);
    // Index 2 or higher is a closed mouth: the monitor comes up with him silent, however often it
    // is shown.
    EXPECT_GE(TolliverGUIManager::m_lastMouthIndex, 2);
  }
}

// A tip still being typed when the run starts, and the boss tutorial's talk, which hides the
// plates: the talk strip keeps below the HUD's plates while they show and goes back to the top
// when they go, its text within it.
TEST_F(CommanderTest, TheTalkStripKeepsClearOfTheHUDsPlates) {
  startRun();
  monitor().ShowGameIntro();
  monitor().StartTalkBoxGameIntroPos("Some missions need a special costume. Dress for the job!", true, 35);
  runFor(3.0);
  // A missing or hidden element gives an empty rectangle, whose lower edge is 0. Hidden plates
  // therefore drop out of the maximum taken below.
  auto rect = [](const char* name) {
    const rrtest::ElementProbe probe;
    const rrtest::ProbedElement* e = probe.find(name);
    return e && e->visible ? e->rect : engine::Rect{};
  };
  struct Case {
    const char* when;
    bool plates;
  };
  for (const Case c : {Case{"with the plates", true}, Case{"in the boss tutorial", false}, Case{"plates back", true}}) {
    if (c.plates)
      hud().ShowForBossTutorial();
    else
      hud().HideForBossTutorial();
    step();
    const engine::Rect strip = rect("TolliverGUIManager.m_storyBox"), talk = rect("TolliverGUIManager.m_dialogueText");
    ASSERT_GT(strip.height, 0.0f) << c.when;
    // The lowest edge among the visible plates. With all of them hidden it stays 0, and the same
    // comparison then asks for the strip at the top of the screen.
    float platesEnd = 0.0f;
    for (const char* plate : {"HUDGUIManager.m_scoreFrame", "HUDGUIManager.m_tokenIcon", "HUDGUIManager.m_pauseButtonTexture",
                              "HUDGUIManager.m_bossHealthFrame"})
      platesEnd = std::max(platesEnd, rect(plate).yMax());
    EXPECT_EQ(platesEnd > 0.0f, c.plates) << c.when;
    EXPECT_NEAR(strip.y, platesEnd, 1.0f) << c.when << ": the strip starts where the plates end";
    EXPECT_GE(talk.y, strip.y - 1.0f) << c.when;
    EXPECT_LE(talk.yMax(), strip.yMax() + 1.0f) << c.when;
    EXPECT_GE(rect("TolliverGUIManager.m_tvMonitor").y, strip.y - 1.0f) << c.when << ": the monitor moves with its strip";
  }
}

}  // namespace
