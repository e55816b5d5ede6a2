#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "game/core/GamePlay.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UITouchableSprite.h"
#include "tests/game/core/FlowFixture.h"

namespace rrtest {

// The gameplay scene as the game builds it, with the game's atlases, fonts, texts and sounds,
// on a headless portrait screen.
class InRunTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    resetProgression();
    useGameResources();
    engine::Screen::setSize(540, 960);
    loadGameplay();
  }
  void TearDown() override {
    FlowTest::TearDown();
    game::TolliverGUIManager::ResetStatics();
    resetProgression();
  }
  // Missions, levels, catalogue and texts are class-wide: each test starts from a fresh profile.
  static void resetProgression() {
    game::AllItemData::Reset();
    game::AllMissionData::Reset();
    game::AllLevelData::Reset();
    game::LocalTextManager::Reset();
  }
  static game::GlobalGUIManager& gui() { return *game::GlobalGUIManager::The(); }
  static game::HUDGUIManager& hud() { return game::HUDGUIManager::The(); }
  static std::string text(const game::UITextInstance* t) { return t ? t->text() : std::string("<none>"); }
  static bool shown(const game::UIObject* o) { return o && !o->hidden(); }

  // Presses and releases a button at its centre through the input facade, a frame apart.
  void press(game::UITouchableSprite* b) {
    ASSERT_NE(b, nullptr);
    const engine::Rect r = b->touchFrame();
    ASSERT_GT(r.width, 0.0f) << "the button is disabled or has no size";
    pressAt({r.x + r.width / 2, r.y + r.height / 2});
  }
  // The same at a point of the UI screen (x from the left, y down from the top).
  void pressAt(engine::Vector2 ui) {
    const float s = game::UIScreen::Scale();
    const engine::Vector2 px{ui.x * s, (static_cast<float>(game::UIScreen::height()) - ui.y) * s};
    engine::Input::injectTouchDown(1, px);
    step();
    engine::Input::injectTouchUp(1, px);
    step();
    step();
  }
  // A run that starts at once, without the tube intro, as from the end-of-run menu, past the
  // first run's tutorial (whose prompts would otherwise come and go during the test).
  void startRun() {
    game::PlayerData::ShouldNotShowTutorial(true);
    game::GamePlay::ms_ShouldSkipTubeIntro = true;
    game::GamePlay::GamePlayStartNoTubeIntro();
    step();
  }
};

}  // namespace rrtest
