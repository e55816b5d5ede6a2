// Tours of the front end through the real input path: first launch, missions, settings and
// the language cycle, the back key in every menu state, and a tour that repeats exactly.
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

#include "engine/platform/Application.h"
#include "game/core/GameEventManager.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/ProgressionHooks.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "tests/game/screens/FrontEndFixture.h"

namespace {

using game::LocalTextManager;
using game::PlayerData;
using rrtest::ElementProbe;

// Walks through the menus by tapping named elements and pressing Escape, checking after each move
// both the menu state and what ElementProbe sees on the screen. Taps and key presses run frames
// themselves, so a check can follow directly. Expected labels come from the language files through
// uiText, which keeps the translations out of the tests. Each test starts from a freshly loaded
// gameplay scene and leaves its screens by their own buttons or by the back key, apart from one
// forced return between the back key cases.
class MenuScenario : public rrtest::FrontEndTest {
 protected:
  // The text of a key in a language's UI table, as the data folder holds it.
  static std::string uiText(const char* language, const std::string& key) {
    // Opened as binary so the bytes reach the parser unchanged, line endings included.
    std::ifstream in(rrtest::sourceDir() / "data/StreamingAssets" / language / "UI.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    // The game's own parser reads the table, so any escapes or trimming it applies are the same
    // for the expected text and the label.
    const auto table = LocalTextManager::FillHashTable(ss.str());
    auto it = table.find(key);
    // A missing key gives an empty string, which fails the comparison against any label that shows
    // something.
    return it == table.end() ? std::string() : it->second;
  }
};

TEST_F(MenuScenario, FirstLaunchOpensTheMainMenuWithTheStartingMoney) {
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);
  // One probe serves all the reads below, because no frame runs between them.
  const ElementProbe p;
  EXPECT_EQ(p.text("StoreGUIManagerPersistentElements.m_tokenText"), "250");
  EXPECT_EQ(p.text("StoreGUIManagerPersistentElements.m_fedoraText"), "0");
  EXPECT_EQ(p.text("ShopPlayGUIManager.m_shopLabel"), "Shop");
  EXPECT_EQ(p.text("ShopPlayGUIManager.m_playLabel"), "Play");
  for (const char* name : {"ShopPlayGUIManager.m_playBtn", "ShopPlayGUIManager.m_shopBtn",
                           "MainMenuGUIManager.m_missionButton", "ExternalButtonsGUIManager.m_menuSettingsBtn",
                           "CharSelectGUIManager.m_characterNameLabel", "CharSelectGUIManager.m_leftCharArrow"})
    EXPECT_TRUE(p.visible(name)) << name;
  for (const char* name : {"MainMenuGUIManager.m_backButton", "StoreGUIManagerPersistentElements.m_backButton",
                           "SettingsGUIManager.m_popUpFrame", "CharSelectGUIManager.m_buyCharacterButton"})
    EXPECT_FALSE(p.visible(name)) << name;
  EXPECT_EQ(p.text("CharSelectGUIManager.m_characterNameLabel"), "Agent Z");
}

TEST_F(MenuScenario, MissionsAndBackRaiseTheRestartMenuOnce) {
  rrtest::EventLog events;
  // Watched before the first tap, so the count covers the way into the missions as well as the way
  // back.
  events.watch(game::GameEventManager::GameRestartMenu);
  tap("MainMenuGUIManager.m_missionButton");
  EXPECT_EQ(menu(), MenuState::Main_Menu_Missions);
  EXPECT_TRUE(shown("MainMenuGUIManager.m_backButton"));
  EXPECT_FALSE(shown("MainMenuGUIManager.m_missionButton"));
  EXPECT_FALSE(shown("ShopPlayGUIManager.m_playBtn"));
  EXPECT_TRUE(shown("StoreGUIManagerPersistentElements.m_tokenText"));
  tap("MainMenuGUIManager.m_backButton");
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);
  EXPECT_EQ(events.count("GameRestartMenu"), 1u);
  EXPECT_TRUE(shown("ShopPlayGUIManager.m_playBtn"));
  events.clear();
}

TEST_F(MenuScenario, SettingsInfoAndEveryLanguageInTurn) {
  tap("ExternalButtonsGUIManager.m_menuSettingsBtn");
  EXPECT_EQ(menu(), MenuState::Settings_Menu);
  EXPECT_EQ(text("SettingsGUIManager.m_topBarTitle"), uiText("English", "_SETTINGS_TITLE_"));
  EXPECT_FALSE(shown("ShopPlayGUIManager.m_playBtn"));
  tap("SettingsGUIManager.m_infoButton");
  EXPECT_EQ(menu(), MenuState::Settings_Info_Menu);
  EXPECT_TRUE(shown("SettingsGUIManager.m_versionText"));
  EXPECT_EQ(text("SettingsGUIManager.m_versionText"), "1.0.12");
  EXPECT_FALSE(shown("SettingsGUIManager.m_languageButton"));
  tap("SettingsGUIManager.m_backButton");
  EXPECT_EQ(menu(), MenuState::Settings_Menu) << "back from the info page stays in the settings";

  // Every text file of a new language is read while the back button is watched.
  auto& hooks = game::ProgressionHooks::get();
  // A copy of the hook, used twice: the wrapper below passes each read on to it, and it is put
  // back at the end.
  const auto load = hooks.fileLoad;
  // Calling an empty std::function throws, so the test stops here rather than inside the wrapper.
  ASSERT_TRUE(load) << "the game flow reads the text files";
  int reads = 0, readsWithBack = 0;
  // The wrapper captures local variables by reference, so it must not stay installed after this
  // test's body ends.
  hooks.fileLoad = [&](const std::string& path, const std::function<void(const std::string&)>& done) {
    ++reads;
    // Sampled before the read is passed on, so it shows the screen as it is while the language is
    // still loading.
    if (shown("SettingsGUIManager.m_backButton")) ++readsWithBack;
    load(path, done);
  };
  // The order in which the button steps through the languages. The game starts in English, so the
  // tenth tap also proves that the cycle wraps round.
  const char* order[] = {"French", "Italian", "German", "Spanish", "Portuguese",
                         "Korean", "Japanese", "Chinese", "Russian", "English"};
  for (const char* language : order) {
    tap("SettingsGUIManager.m_languageButton");
    EXPECT_EQ(menu(), MenuState::Settings_Menu) << language;
    EXPECT_TRUE(shown("SettingsGUIManager.m_backButton")) << language;
    EXPECT_EQ(LocalTextManager::CurrentLanguageString(), language);
    EXPECT_EQ(text("SettingsGUIManager.m_languageButtonText"), uiText(language, "_LANGUAGE_")) << language;
    EXPECT_EQ(text("SettingsGUIManager.m_topBarTitle"), uiText(language, "_SETTINGS_TITLE_")) << language;
    // The shop label belongs to another screen, which shows that the change reaches texts outside
    // the settings too.
    EXPECT_EQ(text("ShopPlayGUIManager.m_shopLabel"), uiText(language, "_SHOP_")) << language;
  }
  // Ten languages with five files each make 50 reads. More are allowed, fewer mean that some
  // language was not read in full.
  EXPECT_GE(reads, 50) << "five files a language";
  EXPECT_EQ(readsWithBack, 0) << "the back button stays hidden while a language loads";
  // Has to happen before reads, readsWithBack and load go out of scope, as the wrapper refers to
  // all three.
  hooks.fileLoad = load;
  tap("SettingsGUIManager.m_backButton");
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);
}

TEST_F(MenuScenario, TheInfiniteCurrencyLabelAndMoneyFollowTheSwitch) {
  tap("ExternalButtonsGUIManager.m_menuSettingsBtn");
  EXPECT_EQ(text("SettingsGUIManager.m_infiniteButtonText"), "Infinite currency: OFF");
  tap("SettingsGUIManager.m_infiniteButton");
  EXPECT_TRUE(PlayerData::InfiniteCurrency());
  EXPECT_EQ(text("SettingsGUIManager.m_infiniteButtonText"), "Infinite currency: ON");
  tap("SettingsGUIManager.m_backButton");
  // The amounts are read after leaving the settings, on the main menu where the store's money
  // texts are shown.
  EXPECT_EQ(text("StoreGUIManagerPersistentElements.m_tokenText"), "999,999");
  EXPECT_EQ(text("StoreGUIManagerPersistentElements.m_fedoraText"), "9,999");
}

// Each menu state reached by its own controls, and where the back key leads from it.
TEST_F(MenuScenario, TheBackKeyInEveryMenuState) {
  struct Case {
    const char* what;
    // Names tapped in order, starting from the character select menu.
    std::vector<const char*> path;
    MenuState at, afterBack;
  };
  const Case cases[] = {
      {"missions", {"MainMenuGUIManager.m_missionButton"}, MenuState::Main_Menu_Missions,
       MenuState::Main_Menu_Character_Select},
      {"settings", {"ExternalButtonsGUIManager.m_menuSettingsBtn"}, MenuState::Settings_Menu,
       MenuState::Main_Menu_Character_Select},
      {"info", {"ExternalButtonsGUIManager.m_menuSettingsBtn", "SettingsGUIManager.m_infoButton"},
       MenuState::Settings_Info_Menu, MenuState::Settings_Menu},
      {"upgrades", {"ShopPlayGUIManager.m_shopBtn"}, MenuState::Store_Menu_Upgrades,
       MenuState::Main_Menu_Character_Select},
      {"gadgets", {"ShopPlayGUIManager.m_shopBtn", "StoreGUIManagerPersistentElements.m_gadgetsBtn"},
       MenuState::Store_Menu_Gadgets, MenuState::Main_Menu_Character_Select},
      {"missions store", {"MainMenuGUIManager.m_missionButton"}, MenuState::Main_Menu_Missions,
       MenuState::Main_Menu_Character_Select},
  };
  for (const Case& c : cases) {
    for (const char* name : c.path) tap(name);
    EXPECT_EQ(menu(), c.at) << c.what;
    escape();
    EXPECT_EQ(menu(), c.afterBack) << c.what;
    // Back from the info page leads only to the settings, and the next path needs the main menu's
    // buttons. For the other cases this asks for the menu they are already in.
    gui().HandleGoToNextMenu(MenuState::Main_Menu_Character_Select);
    step();
  }
  // A pop-up takes the key first: the need-more window is cancelled, not confirmed.
  game::PopUpGUIManager& popUp = game::PopUpGUIManager::The();
  tap("ShopPlayGUIManager.m_shopBtn");
  // With no tokens left the upgrade cannot be paid for, so tapping it opens the need-more window
  // instead of buying.
  PlayerData::playerTokens(0);
  tap("StoreGUIManagerShop.m_upgradeShop[0].m_shopItemButtons");
  ASSERT_TRUE(popUp.isAPopupActive());
  escape();
  EXPECT_FALSE(popUp.isAPopupActive());
  // The menu has not moved, so the first press was used up by the pop-up. The next press is the
  // one that leaves the store.
  EXPECT_EQ(menu(), MenuState::Store_Menu_Upgrades);
  escape();
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);

  // On the main menu the key asks before leaving; a second press confirms, half a second on.
  escape();
  ASSERT_TRUE(popUp.isAPopupActive());
  EXPECT_EQ(popUp.m_PopupType, game::PopUpGUIManager::PopUpType::ShowGameExitConfirmation);
  EXPECT_FALSE(engine::Application::quitRequested());
  escape();
  // escape() runs a single frame, too short for the delayed confirmation, so quitting must not be
  // requested yet. The 0.6 s that follow take it past the half second.
  EXPECT_FALSE(engine::Application::quitRequested());
  runFor(0.6);
  EXPECT_TRUE(engine::Application::quitRequested());
}

// The same tour, once every screen has been shown, gives the same screens each time,
// element for element.
TEST_F(MenuScenario, ATourRepeatsToTheSameDump) {
  // Each tour must end where it began, or the next one would start from a different screen and the
  // dumps would differ.
  auto tour = [this] {
    std::string dumps;
    // The settings back button is listed twice on purpose: the first tap leaves the info page for
    // the settings, the second leaves the settings for the main menu.
    for (const char* name : {"MainMenuGUIManager.m_missionButton", "MainMenuGUIManager.m_backButton",
                             "ExternalButtonsGUIManager.m_menuSettingsBtn", "SettingsGUIManager.m_infoButton",
                             "SettingsGUIManager.m_backButton", "SettingsGUIManager.m_backButton",
                             "ShopPlayGUIManager.m_shopBtn", "StoreGUIManagerPersistentElements.m_gadgetsBtn",
                             "StoreGUIManagerPersistentElements.m_upgradesBtn",
                             "StoreGUIManagerPersistentElements.m_backButton", "CharSelectGUIManager.m_rightCharArrow"}) {
      tap(name);
      // Gives moving elements time to come to rest, so that the dump does not catch them halfway.
      runFor(1.0);
      dumps += std::string("after ") + name + "\n" + ElementProbe::dump();
    }
    // Undoes the right arrow that ended the list, so the next tour meets the same character.
    tap("CharSelectGUIManager.m_leftCharArrow");
    runFor(1.0);
    return dumps + ElementProbe::dump();
  };
  // This result is thrown away: the first pass shows screens for the first time, and only later
  // passes are compared.
  tour();
  const std::string first = tour();
  const std::string second = tour();
  EXPECT_EQ(first, second);
  // Two dumps that lack the screens would also be equal, so this checks that a known button is
  // really in them.
  EXPECT_NE(first.find("ShopPlayGUIManager.m_playBtn button shown"), std::string::npos);
}

}  // namespace
