// Pictures of every in-run screen over a live run (the autopilot plays it), drawn in a real
// window on one private Xvfb. The default run takes English at 540x960 and Japanese at
// 720x1560; RR_INRUN_SHOTS_ALL=1 takes both languages at 540x960, 720x1560 and 640x960. The
// PNGs go to build/<preset>/screenshots/inrun (or $RR_INRUN_SHOTS):
// <language>_<w>x<h>_<screen>.png. Each picture is also checked: every shown text lies on the
// screen, no two shown texts of one screen overlap, the lines of a text of several lines keep
// apart, no text of a pop-up lies under its buttons, the panels keep clear of the money bars,
// the HUD's banner text fills its plate, and the end-of-run capsule stands whole on the
// screen, clear of the panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/PlatformDriver.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/GamePlay.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/scenes/GameScenes.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/ui/UIButton.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/PauseGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/UIScreen.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/game/inrun/TextLines.h"
#include "tests/scenes/WindowShotTest.h"
#include "tests/support/Autopilot.h"
#include "tests/support/ElementProbe.h"

namespace {

using game::GameEventManager;
using game::MainMenuEventManager;
using game::PlayerData;
using MenuState = MainMenuEventManager::MenuState;
namespace fs = std::filesystem;

const char* const kScreens[] = {"HUDGUIManager",     "ContinueScreenGUIManager", "PopUpGUIManager",
                                "PauseGUIManager",   "MissionsGUIManager",       "TolliverGUIManager",
                                "TutorialGUIManager", "InGameMenuGUIManager",    "HighScoreGUIManager"};

class InRunScreenshots : public rrtest::WindowShotFixture<rrtest::FlowTest> {
 protected:
  void SetUp() override {
    WindowShotFixture::SetUp();
    if (IsSkipped()) return;
    const char* dir = std::getenv("RR_INRUN_SHOTS");
    out_ = dir ? fs::path(dir) : rrtest::binaryDir() / "screenshots" / "inrun";
    fs::create_directories(out_);
  }
  void TearDown() override {
    engine::SystemInfo::setLanguageOverride("");
    FlowTest::TearDown();
    resetProgression();
  }
  static void resetProgression() {
    game::AllItemData::Reset();
    game::AllMissionData::Reset();
    game::AllLevelData::Reset();
    game::LocalTextManager::Reset();
    game::TolliverGUIManager::ResetStatics();
  }
  void frame() {
    if (pilot_) pilot_->beforeFrame();
    driver_->pollEvents();
    engine::World::get().runFrame(1.0 / 60.0);
    // The game asks for 60 frames a second; the pictures need no pacing, each frame steps 1/60 s.
    engine::Time::setTargetFrameRate(0);
    driver_->endFrame();
  }
  // Game time without drawing, until `done` or for `seconds`: each frame's cameras are
  // switched off just before the render phase and back on just after it, so the game sees its
  // own camera states while nothing is drawn. Only the frames of a picture are drawn.
  bool frames(double seconds, const std::function<bool()>& done = nullptr) {
    engine::World& world = engine::World::get();
    const CamerasOffWhileRendering hidden;
    bool met = false;
    for (int i = 0; i < static_cast<int>(seconds * 60.0) && !(met = done && done()); ++i) {
      if (pilot_) pilot_->beforeFrame();
      world.runFrame(1.0 / 60.0);
    }
    engine::Time::setTargetFrameRate(0);
    return met;
  }
  // A fresh game on a w x h window in `language` (a device language code), its run started.
  void startGame(int w, int h, const std::string& language) {
    tearDownWorld();
    rrtest::resetFlowStatics();
    resetProgression();
    relaunchStore();
    // Each set is a first launch, whose language follows the device; a later launch would
    // keep the language the earlier set stored.
    engine::PreferenceStore::deleteAll();
    engine::SystemInfo::setLanguageOverride(language);
    engine::Screen::setResolution(w, h, false);
    for (int i = 0; i < 100 && (engine::Graphics::drawableWidth() != w || engine::Graphics::drawableHeight() != h); ++i) {
      driver_->pollEvents();
      driver_->endFrame();
    }
    ASSERT_EQ(engine::Graphics::drawableWidth(), w);
    useGameResources();
    game::GameScenes::registerAll(engine::LaunchOptions{});
    engine::SceneManager::loadScene(game::GameScenes::kGameplayScene);
    // The first run's tutorial would stop the runner at its first prompt; the prompt screen
    // is shown on its own below.
    PlayerData::ShouldNotShowTutorial(true);
    pilot_ = std::make_unique<rrtest::Autopilot>();
    frame();
  }
  // Writes the picture and checks the texts of the shown screens. The picture comes after
  // several drawn frames: the first frames drawn after a stretch of undrawn ones show a flat
  // white band across the bottom of the gameplay view, gone after about six.
  void shoot(const std::string& name) {
    for (int i = 0; i < kDrawnFramesBeforeShot; ++i) frame();
    const fs::path file = out_ / (prefix_ + "_" + name + ".png");
    ASSERT_TRUE(driver_->screenshot(file.string())) << file;
    ++written_;
    const rrtest::ElementProbe probe;
    const float W = static_cast<float>(game::UIScreen::width()), H = static_cast<float>(game::UIScreen::height());
    std::vector<const rrtest::ProbedElement*> texts;
    // A shown pop-up hides the texts of the screens under it, and the HUD's banner the score
    // plate's corner it slides over.
    std::vector<engine::Rect> popUps;
    for (const char* w : {"PopUpGUIManager.m_popUpWindow", "ContinueScreenGUIManager.m_popUpWindow", "HUDGUIManager.m_notificationFrame"})
      if (const rrtest::ProbedElement* window = probe.find(w); window && window->visible) popUps.push_back(window->rect);
    for (const auto& e : probe.elements()) {
      if (!e.visible || e.kind != "text" || e.text.find_first_not_of(" \n") == std::string::npos) continue;
      bool ours = false;
      for (const char* s : kScreens) ours = ours || e.name.rfind(std::string(s) + ".", 0) == 0;
      if (!ours) continue;
      const bool onPopUp = e.name.rfind("PopUpGUIManager.", 0) == 0 || e.name.rfind("ContinueScreenGUIManager.", 0) == 0 ||
                           e.name == "HUDGUIManager.m_notificationText";
      bool covered = false;
      for (const engine::Rect& w : popUps) covered = covered || (!onPopUp && w.overlaps(e.rect));
      EXPECT_GE(e.rect.x, -1.0f) << name << ": " << e.name << " \"" << e.text << "\"";
      EXPECT_LE(e.rect.x + e.rect.width, W + 1.0f) << name << ": " << e.name << " \"" << e.text << "\"";
      EXPECT_GE(e.rect.y, -1.0f) << name << ": " << e.name;
      EXPECT_LE(e.rect.y + e.rect.height, H + 1.0f) << name << ": " << e.name;
      if (!covered) texts.push_back(&e);
    }
    checkLayout(name, probe);
    checkStage(name, probe);
    // The lines of each shown text of several lines keep apart.
    for (game::UIText* font : {game::GlobalGUIManager::defaultText(), game::GlobalGUIManager::defaultTextAlt()}) {
      if (!font) continue;
      for (const game::UITextInstance* t : font->m_TextInstances) {
        if (!t || t->hidden() || !t->client() || !t->client()->activeInHierarchy()) continue;
        if (t->text().find('\n') == std::string::npos) continue;
        EXPECT_EQ(rrtest::TextLinesOverlap(*t), "") << name << ": " << t->client()->name();
      }
    }
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) {
        const engine::Rect a = texts[i]->rect, b = texts[j]->rect;
        const bool overlap = a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
        EXPECT_FALSE(overlap) << name << ": " << texts[i]->name << " \"" << texts[i]->text << "\" over " << texts[j]->name
                              << " \"" << texts[j]->text << "\"";
      }
  }

  // Every shown element of the in-run screens lies on the screen, and what belongs in a frame
  // (a pop-up's buttons and texts, a mission row's parts, the rows in their plate) lies in it.
  void checkLayout(const std::string& shot, const rrtest::ElementProbe& probe) {
    const float W = static_cast<float>(game::UIScreen::width()), H = static_cast<float>(game::UIScreen::height());
    auto inside = [](const engine::Rect& in, const engine::Rect& out) {
      return in.x >= out.x - 1 && in.y >= out.y - 1 && in.xMax() <= out.xMax() + 1 && in.yMax() <= out.yMax() + 1;
    };
    auto rectText = [](const engine::Rect& r) {
      return "(" + std::to_string(static_cast<int>(r.x)) + ", " + std::to_string(static_cast<int>(r.y)) + ", " +
             std::to_string(static_cast<int>(r.width)) + " x " + std::to_string(static_cast<int>(r.height)) + ")";
    };
    for (const auto& e : probe.elements()) {
      if (!e.visible || e.kind == "container" || e.rect.width <= 0) continue;
      bool ours = false;
      for (const char* s : kScreens) ours = ours || e.name.rfind(std::string(s) + ".", 0) == 0;
      // The grey-out is made taller than the screen on purpose.
      if (!ours || e.name == "PopUpGUIManager.m_greyOutBG") continue;
      EXPECT_TRUE(inside(e.rect, {0, 0, W, H})) << shot << ": " << e.name << " " << rectText(e.rect) << " leaves the screen";
    }
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const char* inner : {"m_OKButton", "m_CheckMarkButton", "m_DefaultTitle", "m_DefaultSubTitle", "m_DefaultBodyText",
                              "m_DefaultCostText", "m_notEnoughTokensTitle", "m_missionTitle", "m_missionSubTitle",
                              "m_multiplierEarnedTxt", "m_badgeEarnedText", "m_scoreEarnedTxt"})
      pairs.emplace_back(std::string("PopUpGUIManager.") + inner, "PopUpGUIManager.m_popUpWindow");
    for (const char* inner : {"m_continueMessage", "m_continueCostText"})
      pairs.emplace_back(std::string("ContinueScreenGUIManager.") + inner, "ContinueScreenGUIManager.m_popUpWindow");
    pairs.emplace_back("MissionsGUIManager.m_levelTitle", "MissionsGUIManager.m_levelFrame");
    for (int i = 0; i < 3; ++i) {
      const std::string row = "MissionsGUIManager.m_missionElements[" + std::to_string(i) + "].";
      pairs.emplace_back(row + "m_frameBtn", "MissionsGUIManager.m_missionsFrame");
      for (const char* part : {"m_desc", "m_badge", "m_doneCheckMark"}) pairs.emplace_back(row + part, row + "m_frameBtn");
    }
    for (const auto& [in, out] : pairs) {
      const rrtest::ProbedElement *a = probe.find(in), *b = probe.find(out);
      if (!a || !b || !a->visible || !b->visible) continue;
      EXPECT_TRUE(inside(a->rect, b->rect)) << shot << ": " << in << " " << rectText(a->rect) << " is not inside " << out << " "
                                            << rectText(b->rect);
    }
    // What must keep apart: the money bars from the pause and end-of-run panels under them,
    // and the pause title from the level plate.
    std::vector<std::pair<std::string, std::string>> apart;
    for (const char* bar : {"StoreGUIManagerPersistentElements.m_tokenFrame", "StoreGUIManagerPersistentElements.m_fedoraFrame"})
      for (const char* panel : {"MissionsGUIManager.m_levelFrame", "MissionsGUIManager.m_levelTitle", "MissionsGUIManager.m_missionsFrame",
                                "PauseGUIManager.m_pauseTitle"})
        apart.emplace_back(bar, panel);
    apart.emplace_back("PauseGUIManager.m_pauseTitle", "MissionsGUIManager.m_levelFrame");
    // No text of a pop-up lies under one of its buttons.
    for (const auto& e : probe.elements()) {
      if (e.kind != "text" || e.name.rfind("PopUpGUIManager.", 0) != 0) continue;
      for (const char* button : {"m_OKButton", "m_CheckMarkButton", "m_CancelButton"})
        apart.emplace_back(e.name, std::string("PopUpGUIManager.") + button);
    }
    for (const auto& [first, second] : apart) {
      const rrtest::ProbedElement *a = probe.find(first), *b = probe.find(second);
      if (!a || !b || !a->visible || !b->visible || a->rect.width <= 0 || b->rect.width <= 0) continue;
      EXPECT_FALSE(a->rect.overlaps(b->rect)) << shot << ": " << first << " " << rectText(a->rect) << " over " << second << " "
                                              << rectText(b->rect);
    }
    // The banner's text fills its plate: most of its width or of its height.
    const rrtest::ProbedElement *banner = probe.find("HUDGUIManager.m_notificationText"),
                                *plate = probe.find("HUDGUIManager.m_notificationFrame");
    if (banner && plate && banner->visible && plate->visible && banner->rect.width > 0) {
      EXPECT_TRUE(inside(banner->rect, plate->rect)) << shot << ": the banner's text " << rectText(banner->rect) << " is off its plate";
      EXPECT_TRUE(banner->rect.width >= 0.6f * plate->rect.width || banner->rect.height >= 0.5f * plate->rect.height)
          << shot << ": the banner's text " << rectText(banner->rect) << " is small on its plate " << rectText(plate->rect);
    }
    // The HUD's counts stand in the middle of their plates' height.
    for (const auto& [count, plate] : {std::pair{"HUDGUIManager.m_tokenText", "HUDGUIManager.m_tokenIcon"},
                                       std::pair{"HUDGUIManager.m_scoreText", "HUDGUIManager.m_scoreFrame"}}) {
      const rrtest::ProbedElement *a = probe.find(count), *b = probe.find(plate);
      if (!a || !b || !a->visible || !b->visible) continue;
      EXPECT_TRUE(inside(a->rect, b->rect)) << shot << ": " << count << " " << rectText(a->rect) << " is off its plate";
      EXPECT_NEAR(a->rect.center().y, b->rect.center().y, 0.1f * b->rect.height)
          << shot << ": " << count << " " << rectText(a->rect) << " is not in the middle of " << rectText(b->rect);
    }
    // The close button sits on the pop-up's corner: its centre is on the window.
    const rrtest::ProbedElement *cancel = probe.find("PopUpGUIManager.m_CancelButton"),
                                *window = probe.find("PopUpGUIManager.m_popUpWindow");
    if (cancel && window && cancel->visible && window->visible) {
      EXPECT_TRUE(window->rect.contains(cancel->rect.center())) << shot << ": the close button is off its pop-up";
    }
    // The level's badges lie on its plate.
    const rrtest::ProbedElement* level = probe.find("MissionsGUIManager.m_levelFrame");
    if (!level || !level->visible) return;
    for (game::UISprite* badge : game::MissionsGUIManager::m_badges) {
      const rrtest::ProbedElement b = rrtest::ElementProbe::read(badge);
      if (!b.visible) continue;
      EXPECT_TRUE(inside(b.rect, level->rect)) << shot << ": a level badge " << rectText(b.rect) << " is off its plate";
    }
  }

  // On the end-of-run pages the current character's capsule, the character in it included,
  // stands whole on the screen and clear of the panels: its parts' bounds, seen through the
  // menu camera, touch no shown element of the score panel, the high scores or the missions.
  void checkStage(const std::string& shot, const rrtest::ElementProbe& probe) {
    game::GlobalGUIManager* gui = game::GlobalGUIManager::The();
    game::CharSelectGUIManager* select = game::CharSelectGUIManager::Existing();
    if (!gui || !select || !gui->IsInInGameMenu() || !gui->m_menuCam) return;
    engine::SceneObject* capsule = gui->getInGameCharacterTransformByIndex(select->m_currentCharIndex);
    ASSERT_TRUE(capsule && capsule->activeInHierarchy()) << shot << ": no end-of-run capsule shown";
    std::vector<engine::MeshRenderer*> parts;
    capsule->getComponentsInChildren(parts, false);
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const engine::MeshRenderer* part : parts) {
      const engine::Mesh* mesh = part->sharedMesh().get();
      if (!mesh || !part->enabled()) continue;
      const engine::Matrix4x4 world = part->transform().localToWorldMatrix();
      const engine::Vector3 lo = mesh->boundsMin(), hi = mesh->boundsMax();
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vector3 p = world.multiplyPoint3x4(
            {corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z});
        ASSERT_GT(gui->m_menuCam->worldToScreenPoint(p).z, 0.0f) << shot << ": a part of the capsule is behind the camera";
        const engine::Vector2 ui = gui->ConvertFromWorldToScreenCoords(p);
        x0 = std::min(x0, ui.x), y0 = std::min(y0, ui.y), x1 = std::max(x1, ui.x), y1 = std::max(y1, ui.y);
      }
    }
    ASSERT_LT(x0, x1) << shot << ": the end-of-run capsule has nothing drawn";
    const engine::Rect stage{x0, y0, x1 - x0, y1 - y0};
    const float W = static_cast<float>(game::UIScreen::width()), H = static_cast<float>(game::UIScreen::height());
    const std::string where = "(" + std::to_string(static_cast<int>(stage.x)) + ", " + std::to_string(static_cast<int>(stage.y)) +
                              " to " + std::to_string(static_cast<int>(stage.xMax())) + ", " +
                              std::to_string(static_cast<int>(stage.yMax())) + ")";
    EXPECT_TRUE(stage.x >= 0 && stage.y >= 0 && stage.xMax() <= W && stage.yMax() <= H)
        << shot << ": the end-of-run capsule " << where << " is cut off by the screen's edge";
    for (const auto& e : probe.elements()) {
      if (!e.visible || e.kind == "container" || e.rect.width <= 0) continue;
      bool panel = false;
      for (const char* s : {"InGameMenuGUIManager.", "HighScoreGUIManager.", "MissionsGUIManager."})
        panel = panel || e.name.rfind(s, 0) == 0;
      if (!panel) continue;
      EXPECT_FALSE(stage.overlaps(e.rect)) << shot << ": the end-of-run capsule " << where << " stands behind " << e.name;
    }
  }

  static constexpr int kDrawnFramesBeforeShot = 8;
  std::unique_ptr<rrtest::Autopilot> pilot_;
  fs::path out_;
  std::string prefix_;
  int written_ = 0;
};

TEST_F(InRunScreenshots, EveryInRunScreenAtTwoSizesInEnglishAndJapanese) {
  struct Shot {
    const char* language;
    int w, h;
  };
  std::vector<Shot> sets = {{"en", 540, 960}, {"ja", 720, 1560}};
  const char* all = std::getenv("RR_INRUN_SHOTS_ALL");
  if (all && std::string(all) == "1")
    sets = {{"en", 540, 960}, {"en", 720, 1560}, {"en", 640, 960}, {"ja", 540, 960}, {"ja", 720, 1560}, {"ja", 640, 960}};
  for (const Shot& s : sets) {
    {
      const char* language = s.language;
      prefix_ = std::string(language) + "_" + std::to_string(s.w) + "x" + std::to_string(s.h);
      startGame(s.w, s.h, language);
      if (HasFatalFailure()) return;
      game::GlobalGUIManager& gui = *game::GlobalGUIManager::The();

      // Play: the tube intro with the commander's tip being typed; the tip's end ends it.
      MainMenuEventManager::TriggerFinishedCapsuleEndAnims();
      frames(2.5);
      shoot("commander");
      frames(20.0, [] { return game::GameManager::m_currentGameplayState == game::GameManager::GameplayState::GamePlay_Action; });
      ASSERT_EQ(game::GameManager::m_currentGameplayState, game::GameManager::GameplayState::GamePlay_Action);

      // The HUD with its counters and a banner, then the tutorial prompt over it.
      for (int i = 0; i < 25; ++i) GameEventManager::TriggerTokenHit(1);
      GameEventManager::TriggerScoreUpdate(12345);
      frames(1.0);
      shoot("hud");
      frames(2.5);
      game::TutorialGUIManager::The().ShowSwipeAnim(0, game::TutorialGUIManager::TutorialSwipeDirection::RIGHT, true);
      frames(0.6);
      shoot("tutorial");
      game::TutorialGUIManager::The().CancelAnimSwipe();
      frames(1.3);

      // A boss fight's meter and counter-weapon icon.
      GameEventManager::TriggerBossStart(game::MiniGameManager::BossType::KrellanCruiser);
      GameEventManager::TriggerBossFireAttackType();
      frames(3.5);
      shoot("boss");
      GameEventManager::TriggerBossEnd(game::MiniGameManager::BossType::KrellanCruiser);
      frames(3.2);

      // Pause, and the exit prompt of its home button.
      MainMenuEventManager::TriggerGoToNextMenu(MenuState::Pause_Menu);
      GameEventManager::TriggerGamePause();
      frames(0.3);
      shoot("pause");
      game::PauseGUIManager::The().FakePressHomeButton();
      frames(0.8);
      shoot("exitprompt");
      game::PopUpGUIManager::The().FakeTouchUpCancelButton();
      frame();
      // A tap on an open mission's row offers to skip it, for tokens.
      {
        PlayerData::playerTokens(100000);
        rrtest::ScriptedTaps taps([this] { frame(); });
        ASSERT_TRUE(taps.tap("MissionsGUIManager.m_missionElements[0].m_frameBtn")) << taps.error();
        frames(1.5);
        shoot("skipmission");
        game::PopUpGUIManager::The().FakeTouchUpCancelButton();
        frame();
      }
      // The mission-complete dialog with its score bonus, once its OK button is up.
      {
        game::Mission* mission = (*game::AllMissionData::GetGroupofMissionsForLevel(0))[0];
        game::PopUpGUIManager::The().ShowMissionCompletePopUp(mission, true, [](const std::any&) {}, nullptr);
        frames(2.5);
        shoot("missioncomplete");
        game::PopUpGUIManager::The().FakeTouchUpOkButton();
        frame();
      }
      // Play on the pause screen's bar resumes the run.
      rrtest::ScriptedTaps taps([this] { frame(); });
      ASSERT_TRUE(taps.tap("ShopPlayGUIManager.m_playBtn")) << taps.error();
      ASSERT_FALSE(game::GameManager::IsGamePaused());

      // Without the autopilot the runner soon hits something: the continue screen, then the
      // need-more pop-up (no fedoras).
      pilot_.reset();
      frames(60.0, [] {
        return game::GameManager::m_currentGameplayState == game::GameManager::GameplayState::GameOver_ContinueMenu;
      });
      ASSERT_EQ(game::GameManager::m_currentGameplayState, game::GameManager::GameplayState::GameOver_ContinueMenu);
      frames(1.0);
      shoot("continue");
      PlayerData::playerFedoras(0);
      game::ContinueScreenGUIManager::The().m_popUpWindow->onTouchUpInside.raise(nullptr);
      frames(0.8);
      shoot("needmore");
      game::PopUpGUIManager::The().FakeTouchUpCancelButton();

      // The countdown runs out: the end-of-run menu's missions page, then its scores page.
      frames(5.3);
      shoot("endofrun_missions");
      frames(20.0, [&gui] { return gui.m_currentMenuState == MenuState::InGame_Score_Menu; });
      frames(1.5);
      shoot("endofrun_scores");
    }
  }
  EXPECT_EQ(written_, static_cast<int>(sets.size()) * 12);
}

}  // namespace
