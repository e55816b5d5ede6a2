#pragma once
// The gameplay scene as the game builds it, with the game's atlases, fonts and texts, on a
// headless portrait screen, driven by taps on named elements.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Screen.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "tests/game/core/FlowFixture.h"
#include "tests/support/ElementProbe.h"

namespace rrtest {

class FrontEndTest : public FlowTest {
 protected:
  using MenuState = game::MainMenuEventManager::MenuState;

  void SetUp() override {
    FlowTest::SetUp();
    useGameResources();
    engine::Screen::setSize(540, 960);
    loadGameplay();
    step(2);
  }
  static game::GlobalGUIManager& gui() { return *game::GlobalGUIManager::The(); }
  static MenuState menu() { return gui().m_currentMenuState; }
  // Taps a named element and lets the screens settle for a few frames.
  void tap(const std::string& name) {
    ASSERT_TRUE(taps.tap(name)) << taps.error() << "\n" << ElementProbe::dump();
    step(2);
  }
  void escape() {
    taps.key(engine::KeyCode::Escape);
    step();
  }
  static bool shown(const std::string& name) { return ElementProbe().visible(name); }
  static std::string text(const std::string& name) { return ElementProbe().text(name); }

  ScriptedTaps taps{[this] { step(); }};
};

}  // namespace rrtest
