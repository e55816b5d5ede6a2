/*
 * Checks how the loading scene picks the next scene from the current gameplay state, and what it
 * shows while it waits. The fixture registers the game's scenes, and enter sets the state before
 * loading, since the loading scene acts on the state it finds.
 */
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/core/LoadingGuiManager.h"
#include "game/core/LoadingScreen.h"
#include "game/ui/UITextInstance.h"
#include "tests/game/core/FlowFixture.h"

namespace {

using game::GameManager;
using game::LoadingGuiManager;
using game::LoadingScreen;
using State = GameManager::GameplayState;

class LoadingTest : public rrtest::FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    game::GameScenes::registerAll(engine::LaunchOptions{});
  }
  void enter(State s) {
    // Must come before loadScene: the state left by the previous row would otherwise choose the
    // next scene.
    GameManager::m_currentGameplayState = s;
    engine::SceneManager::loadScene(game::GameScenes::kLoadingScene);
    runFor(0.05);  // a few fixed steps
  }
  static std::string sceneName() { return engine::SceneManager::activeScene()->name(); }
};

TEST_F(LoadingTest, TheGameplayStateChoosesTheNextSceneAndMissingOnesFailSoftly) {
  struct Case {
    State state;
    const char* missing;  // the scene it asks for when the game lacks it
    const char* endsIn;
  };
  const Case cases[] = {
      {State::Loading_GameStart, "MainMenu", "Loading"},
      {State::GameRestart_Menu, "InGameMenu", "Loading"},
      {State::GamePlay_Action, nullptr, "Loading"},
      {State::GamePlay_Intro, nullptr, "MainGamePlay"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // Cleared for each row, because the checks below look for messages and an earlier row's
    // "LoadNextScene" would still match.
    log.clear();
    enter(c.state);
    runFor(1.0);
    EXPECT_EQ(sceneName(), c.endsIn);
    if (c.missing) {
      EXPECT_TRUE(log.contains(std::string("no scene \"") + c.missing + "\"")) << log.dump();
    }
    // GamePlay_Action is the one row that asks for no next scene. The two rows with a missing
    // scene do ask, log the failure and stay in Loading.
    EXPECT_EQ(log.contains("LoadNextScene"), c.state != State::GamePlay_Action);
  }
}

TEST_F(LoadingTest, TheHeroAndTheDottedLabelShowOnBlack) {
  // This state requests no further scene, so the loading screen stays up long enough to be
  // examined.
  enter(State::GamePlay_Action);
  LoadingScreen* screen = LoadingScreen::The();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->m_showedZorvin);
  EXPECT_TRUE(screen->m_zorvin->activeSelf());
  EXPECT_EQ(screen->m_mainCam->backgroundColor(), (engine::Color{0, 0, 0, 1}));
  ASSERT_NE(LoadingGuiManager::m_loadingLabel, nullptr);
  EXPECT_FALSE(LoadingGuiManager::m_loadingLabel->hidden());
  // One change every half second, cycling from the first full line on.
  std::vector<std::string> seen;
  // enter has already run 0.05 seconds, so the samples fall at about 0.55, 1.05 and so on, just
  // after each change instead of on it. Five samples show the three texts coming round again.
  for (int i = 0; i < 5; ++i) {
    runFor(0.5);
    seen.push_back(LoadingGuiManager::m_loadingLabel->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Loading . . .", "Loading .", "Loading . .", "Loading . . .", "Loading ."}));

  screen->HideAll(false);  // still hides the label
  EXPECT_TRUE(LoadingGuiManager::m_loadingLabel->hidden());
}

}  // namespace
