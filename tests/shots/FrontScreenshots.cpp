// Screenshots of every front-end screen at 540x960, 720x1560 and 640x960 in English,
// Russian and Japanese, drawn by the game's own renderer in one window on one private Xvfb.
// Run by hand (it is no test of ctest's):
//   build/<preset>/tests/front_screenshots      # writes build/<preset>/screenshots/front/*.png
// Each shot is named <size>-<language>-<screen>.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/PlatformDriver.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Graphics.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/scenes/WindowShotTest.h"
#include "tests/support/ElementProbe.h"

namespace {

using MenuState = game::MainMenuEventManager::MenuState;

struct Shot {
  int width, height;
  const char* language;
};

// One instance of the fixture serves one size and language. SetUp brings the window and scene to
// that state, and shoot() can then be called for one screen after another.
class FrontScreenshots : public rrtest::WindowShotFixture<rrtest::FlowTest>,
                         public ::testing::WithParamInterface<Shot> {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be checked again
    // before the window is used.
    if (IsSkipped()) return;
    useGameResources();
    engine::Time::setTargetFrameRate(-1);
    const Shot& s = GetParam();
    engine::SystemInfo::setLanguageOverride(s.language);
    engine::Screen::setResolution(s.width, s.height, false);
    // A new window size arrives over some frames, so frames are run until it shows, 200 at most.
    // The three sizes differ in width, so the width alone tells them apart. Language and size are
    // both set before the gameplay loads.
    for (int i = 0; i < 200 && (engine::Graphics::drawableWidth() != s.width); ++i) frame();
    loadGameplay();
    for (int i = 0; i < 5; ++i) frame();
  }
  void TearDown() override {
    // The override is not held by the fixture and would otherwise outlast this test.
    engine::SystemInfo::setLanguageOverride("");
    FlowTest::TearDown();
  }
  void frame() {
    driver_->pollEvents();
    engine::World::get().runFrame(driver_->frameDelta());
    driver_->endFrame();
  }
  // Lets the screen settle, writes it, and checks that its texts stay on the screen and apart.
  void shoot(const std::string& screen) {
    // Menu changes and pop-ups get 40 frames to play out before the picture is taken.
    for (int i = 0; i < 40; ++i) frame();
    const Shot& s = GetParam();
    const std::filesystem::path dir = rrtest::binaryDir() / "screenshots" / "front";
    std::filesystem::create_directories(dir);
    const std::string name = std::to_string(s.width) + "x" + std::to_string(s.height) + "-" + s.language + "-" + screen;
    // The steps of frame() written out, because the picture must be taken after the world has run
    // and before endFrame() closes the frame.
    driver_->pollEvents();
    engine::World::get().runFrame(driver_->frameDelta());
    EXPECT_TRUE(engine::Graphics::writeScreenshot((dir / (name + ".png")).string())) << name;
    driver_->endFrame();
    // Layout faults are non-fatal failures, so the remaining screens are still written and one run
    // reports them all.
    for (const std::string& fault : rrtest::ElementProbe().textLayoutFaults("PopUpGUIManager.m_popUpWindow"))
      ADD_FAILURE() << name << ": " << fault;
  }
  static void go(MenuState s) { game::GlobalGUIManager::The()->HandleGoToNextMenu(s); }
};

// The screens share one running game, so the order matters: each step starts from the menu the
// last one left, and the two purchase pop-ups are cancelled before moving on.
TEST_P(FrontScreenshots, EveryFrontEndScreen) {
  game::GlobalGUIManager& gui = *game::GlobalGUIManager::The();
  shoot("main-menu");
  go(MenuState::Main_Menu_Missions);
  shoot("missions");
  gui.HandleBuyMissionPopUp((*game::AllMissionData::GetGroupofMissionsForLevel(0))[0]);
  shoot("missions-skip");
  game::PopUpGUIManager::The().FakeTouchUpCancelButton();
  go(MenuState::Settings_Menu);
  shoot("settings");
  go(MenuState::Settings_Info_Menu);
  shoot("info");
  go(MenuState::Settings_Storage_Menu);
  shoot("storage");
  go(MenuState::Store_Menu_Upgrades);
  shoot("store-upgrades");
  go(MenuState::Store_Menu_Gadgets);
  shoot("store-gadgets");
  // The tokens are emptied before the purchase is tried, since this shot is of the answer to a
  // player who cannot pay.
  game::PlayerData::playerTokens(0);
  gui.HandleBuyGadgetItem(game::AllItemData::GetGadgetItem(0));
  shoot("store-need-more");
  game::PopUpGUIManager::The().FakeTouchUpCancelButton();
  go(MenuState::Main_Menu_Character_Select);
  game::CharSelectGUIManager::The().GoToNextChar();
  // With the 40 frames in shoot(), the change of character has 130 frames to finish.
  for (int i = 0; i < 90; ++i) frame();
  shoot("character-to-buy");
  // The prompt is only shown, never answered, so both callbacks do nothing. It comes last because
  // nothing closes it.
  game::PopUpGUIManager::The().ShowGameExitConfirmationPrompt([](const std::any&) {}, [](const std::any&) {});
  shoot("exit-prompt");
}

// GoogleTest allows only letters, digits and underscores in these names, hence "540x960_en" here
// but hyphens in the picture names.
std::string ShotName(const ::testing::TestParamInfo<Shot>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) + "_" + info.param.language;
}

INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, FrontScreenshots,
                         ::testing::Values(Shot{540, 960, "en"}, Shot{720, 1560, "en"}, Shot{640, 960, "en"},
                                           Shot{540, 960, "ru"}, Shot{720, 1560, "ru"}, Shot{640, 960, "ru"},
                                           Shot{540, 960, "ja"}, Shot{720, 1560, "ja"}, Shot{640, 960, "ja"}),
                         ShotName);

}  // namespace
