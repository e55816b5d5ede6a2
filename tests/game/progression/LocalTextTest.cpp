/*
 * Checks how localized text is parsed, loaded, looked up and handed on to missions, levels and
 * store items, and how the active language is chosen and kept between launches. The tests write
 * small text files per language folder, pick a language with ChangeLanguage, then call
 * LoadAllLanguageFiles, which asks the fileLoad hook for five files and afterwards has the screens
 * built and refreshed. A lookup goes from the loaded table to the English file and ends at the key
 * itself. The tables, the preference store and the hooks are shared static state, so order
 * matters: the language has to be set before the load, and loops over several cases call Reset
 * between passes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "engine/platform/SystemInfo.h"
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/ui/UIHelper.h"
#include "tests/game/progression/ProgressionTest.h"

namespace {

using game::LocalTextManager;
using game::ProgressionHooks;
using Lang = game::LocalTextManager::ZorvinLanguages;
using Table = game::LocalTextManager::TextTable;

// The format is pairs of lines, a key and then its text. "A\nx\nB\ny" gives A=x and B=y, while in
// the first case B has no line after it and is dropped. An empty line that is itself ended by a
// line feed still counts as text, which is why "A\n\n" gives A an empty text but "A\nx\n" adds no
// second key.
TEST(ProgressionTextFormat, ParserEdgeCases) {
  const struct {
    const char* name;
    const char* text;
    // In the literals "\\n" is a backslash and an n in the file. The parser turns that pair into a
    // real line feed in texts but leaves it alone in keys, since a key has to match what callers
    // pass in.
    Table expected;
  } cases[] = {
      {"CRLF, escape, last key without text", "A\r\nText one\\nline two\r\nB\r\n", {{"A", "Text one\nline two"}}},
      {"LF only", "A\nx\nB\ny", {{"A", "x"}, {"B", "y"}}},
      {"trailing empty line", "A\nx\n", {{"A", "x"}}},
      {"empty text after a final line feed", "A\n\n", {{"A", ""}}},
      {"empty text in the middle", "A\n\nB\ny\n", {{"A", ""}, {"B", "y"}}},
      {"spaces are kept", " A \n x \n", {{" A ", " x "}}},
      {"several carriage returns", "A\r\r\nx\r\r\n", {{"A", "x"}}},
      {"byte-order mark", "\xEF\xBB\xBF" "A\nx\n", {{"A", "x"}}},
      {"escape in a key is kept", "K\\n\nv\n", {{"K\\n", "v"}}},
      {"lone backslash", "A\nend\\\n", {{"A", "end\\"}}},
      {"duplicate key: the last wins", "A\n1\nA\n2\n", {{"A", "2"}}},
      {"one line", "A", {}},
      {"empty", "", {}},
      {"UTF-8 text", "K\nПривет, 世界\n", {{"K", "Привет, 世界"}}},
  };
  for (auto& c : cases) EXPECT_EQ(LocalTextManager::FillHashTable(c.text), c.expected) << c.name;
}

class ProgressionTexts : public rrtest::ProgressionTest {
 protected:
  // The prefix goes into each text, so the answer to a lookup shows which language folder it came
  // from: "fr" gives "fr pause" and "de" gives "de pause".
  void WriteFullLanguage(const std::string& folder, const std::string& prefix) {
    WriteLanguage(folder, {{"_PAUSE_TITLE_", prefix + " pause"},
                           {"_MISSION_1_NAME_", prefix + " run"},
                           {"_LEVEL_1_NAME_", prefix + " rookie"},
                           {"_AGENT_Z_", prefix + " agent"}});
  }
};

// Screens can ask for texts before a load has run, so a lookup must answer with something usable
// rather than fail.
TEST_F(ProgressionTexts, LookupsAnswerTheKeyBeforeAnythingIsLoaded) {
  EXPECT_EQ(LocalTextManager::GetUIText("_PAUSE_TITLE_"), "_PAUSE_TITLE_");
  EXPECT_EQ(LocalTextManager::GetLevelText("_LEVEL_1_NAME_"), "_LEVEL_1_NAME_");
}

TEST_F(ProgressionTexts, LoadingBuildsTablesMissionsLevelsAndThenTheScreens) {
  WriteFullLanguage("French", "fr");
  std::vector<std::string> paths, calls;
  // This loader answers within the call, so all results can be checked as soon as
  // LoadAllLanguageFiles returns. It records the path first, so that requests for missing files
  // are counted too.
  ProgressionHooks::get().fileLoad = [&](const std::string& path, const auto& done) {
    paths.push_back(path);
    if (auto text = engine::Resources::loadText(path, {"txt"})) done(*text);
  };
  ProgressionHooks::get().initAllUINow = [&] { calls.push_back("init"); };
  ProgressionHooks::get().reloadAllUIText = [&] { calls.push_back("reload"); };
  // The folder in the requested paths comes from the active language, so this has to precede the
  // load.
  LocalTextManager::ChangeLanguage(Lang::French);
  bool done = false;
  LocalTextManager::LoadAllLanguageFiles([&] { done = true; });
  // The order is part of the expectation, with the UI file last.
  EXPECT_EQ(paths, (std::vector<std::string>{"StreamingAssets/French/Missions", "StreamingAssets/French/Levels",
                                             "StreamingAssets/French/Tolliver", "StreamingAssets/French/StoreItems",
                                             "StreamingAssets/French/UI"}));
  // Screens are built once and their texts refreshed once after that. The reverse order would
  // refresh screens that do not exist yet.
  EXPECT_EQ(calls, (std::vector<std::string>{"init", "reload"}));
  EXPECT_TRUE(done);
  EXPECT_EQ(LocalTextManager::GetUIText("_PAUSE_TITLE_"), "fr pause");
  // The test body never initialises missions or levels, so their texts must be in place as a
  // result of the load alone.
  EXPECT_EQ(game::AllMissionData::m_allMissions[0]->m_name, "fr run");
  EXPECT_EQ(game::AllLevelData::FindLevel(0)->m_title, "fr rookie");
}

// Three keys cover the three outcomes: present in German, present in English alone, and present in
// neither.
TEST_F(ProgressionTexts, MissingKeysFallBackToEnglishThenToTheKey) {
  WriteFullLanguage("German", "de");
  WriteTextFile("English", "UI", "_PAUSE_TITLE_\nen pause\n_ONLY_ENGLISH_\nen only\n");
  LocalTextManager::ChangeLanguage(Lang::German);
  // A load without a completion callback is allowed.
  LocalTextManager::LoadAllLanguageFiles(nullptr);
  EXPECT_EQ(LocalTextManager::GetUIText("_PAUSE_TITLE_"), "de pause");
  EXPECT_EQ(LocalTextManager::GetUIText("_ONLY_ENGLISH_"), "en only");
  EXPECT_EQ(LocalTextManager::GetUIText("_NOWHERE_"), "_NOWHERE_");
  // The English file is read once; a base name without an English file is not looked for again.
  std::filesystem::remove(textRoot() / "StreamingAssets" / "English" / "UI.txt");
  // The file was removed behind the back of the resource index, so the index is rebuilt. If the
  // lookup still read from disk, the next expectation would now get the key.
  engine::Resources::rescan();
  EXPECT_EQ(LocalTextManager::GetUIText("_ONLY_ENGLISH_"), "en only");
  EXPECT_EQ(LocalTextManager::GetStoreItemText("_MISSING_"), "_MISSING_");
  WriteTextFile("English", "StoreItems", "_MISSING_\nfound late\n");
  // The first miss on StoreItems is remembered, so a file that turns up later changes nothing
  // while this state lasts.
  EXPECT_EQ(LocalTextManager::GetStoreItemText("_MISSING_"), "_MISSING_");
}

// An empty string must not be used as the sign for "not found". If it were, this lookup would fall
// through and answer "_EMPTY_".
TEST_F(ProgressionTexts, EmptyTextIsAnAnswerNotAMiss) {
  WriteLanguage("English", {{"_EMPTY_", ""}, {"_OTHER_", "x"}});
  LocalTextManager::LoadAllLanguageFiles(nullptr);
  EXPECT_EQ(LocalTextManager::GetUIText("_EMPTY_"), "");
}

// Spanish gets a good Missions file and an empty Tolliver file, and has no UI, Levels or
// StoreItems file. The load must still reach its end, or the game would wait forever for its
// screens.
TEST_F(ProgressionTexts, MissingOrEmptyFileIsReportedAndTheLoadStillCompletes) {
  WriteTextFile("English", "UI", "_PAUSE_TITLE_\nen pause\n");
  WriteTextFile("Spanish", "Missions", "_MISSION_1_NAME_\nes run\n");
  WriteTextFile("Spanish", "Tolliver", "");
  // A loader that never answers for a missing file, and one that answers with "".
  for (bool answersEmpty : {false, true}) {
    SCOPED_TRACE(answersEmpty ? "loader answers empty" : "loader stays silent");
    // Tables and the log are cleared for each pass, otherwise the second loader could pass on the
    // results and messages of the first.
    LocalTextManager::Reset();
    log.clear();
    ProgressionHooks::get().fileLoad = [answersEmpty](const std::string& path, const auto& done) {
      if (auto text = engine::Resources::loadText(path, {"txt"})) done(*text);
      else if (answersEmpty) done("");
    };
    LocalTextManager::ChangeLanguage(Lang::Spanish);
    int screensBuilt = 0;
    ProgressionHooks::get().initAllUINow = [&] { ++screensBuilt; };
    bool done = false;
    LocalTextManager::LoadAllLanguageFiles([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(screensBuilt, 1);
    // The counter reaches five although files are missing, because a failed file counts as
    // finished as well.
    EXPECT_EQ(LocalTextManager::m_filesLoaded, 5);
    // A file that is absent and one that is empty give the same message.
    EXPECT_TRUE(log.contains("Couldn't load the text file StreamingAssets/Spanish/UI"));
    EXPECT_TRUE(log.contains("Couldn't load the text file StreamingAssets/Spanish/Tolliver"));
    EXPECT_EQ(LocalTextManager::GetUIText("_PAUSE_TITLE_"), "en pause");
    EXPECT_EQ(LocalTextManager::GetMissionText("_MISSION_1_NAME_"), "es run");
    // Neither Spanish nor English has a Levels text here, so the search ends at the key.
    EXPECT_EQ(LocalTextManager::GetLevelText("_LEVEL_1_NAME_"), "_LEVEL_1_NAME_");
  }
}

// A file of random bytes is still taken (its keys match nothing, so lookups fall back to
// English), but the log says what is wrong with it.
TEST_F(ProgressionTexts, ATextFileThatIsNotUtf8IsReported) {
  WriteTextFile("English", "UI", "_PAUSE_TITLE_\nen pause\n");
  std::string noise = "_PAUSE_TITLE_\n";
  uint32_t x = 12345;
  // The generator has a fixed seed, so each run produces the same bytes. Unsigned arithmetic wraps
  // by definition, and the top byte of x is taken: the first step gives x = 3554416254, whose top
  // byte is 211.
  for (int i = 0; i < 300; ++i) noise.push_back(static_cast<char>((x = x * 1103515245u + 12345u) >> 24));
  WriteTextFile("Italian", "UI", noise);
  ProgressionHooks::get().fileLoad = [](const std::string& path, const auto& done) {
    if (auto text = engine::Resources::loadText(path, {"txt"})) done(*text);
  };
  LocalTextManager::ChangeLanguage(Lang::Italian);
  log.clear();
  LocalTextManager::LoadAllLanguageFiles(nullptr);
  EXPECT_TRUE(log.contains("The text file StreamingAssets/Italian/UI is not UTF-8 text")) << log.dump();
  EXPECT_FALSE(log.contains("StreamingAssets/Italian/Missions is not UTF-8")) << "good files are not reported";
}

// Values 1 to 10 name a language. Anything above becomes English and anything below 1 means the
// device's language, so 11 gives English while 0 and -3 give Japanese under the "ja" override.
TEST_F(ProgressionTexts, ChangeLanguageCorrectsOutOfRangeValuesAndStores) {
  engine::SystemInfo::setLanguageOverride("ja");
  const struct { int asked; Lang chosen; } rows[] = {
      {11, Lang::English}, {0, Lang::Japanese}, {-3, Lang::Japanese}, {10, Lang::Russian}, {2, Lang::French}};
  for (auto r : rows) {
    LocalTextManager::ChangeLanguage(r.asked);
    EXPECT_EQ(LocalTextManager::CurrentLanguageType(), r.chosen) << r.asked;
    // The corrected value is stored, not the one asked for, so the next launch does not have to
    // correct it again.
    EXPECT_EQ(engine::PreferenceStore::getInt("language"), static_cast<int>(r.chosen)) << r.asked;
  }
  // The same correction applies when the number comes from the store: 99 ends at English, -5 at
  // the device language.
  for (auto stored : {99, -5}) {
    engine::PreferenceStore::setInt("language", stored);
    LocalTextManager::SetLanguageFromSavedFile();
    EXPECT_EQ(LocalTextManager::CurrentLanguageType(), stored > 0 ? Lang::English : Lang::Japanese) << stored;
  }
  // A value of the wrong type under the key also ends at the device language.
  engine::PreferenceStore::setString("language", "French");
  LocalTextManager::SetLanguageFromSavedFile();
  EXPECT_EQ(LocalTextManager::CurrentLanguageType(), Lang::Japanese);
  LocalTextManager::ChangeLanguage(Lang::Russian);
  // Russian answers true here although the name suggests otherwise, so callers must not read the
  // result as a statement about geography.
  EXPECT_TRUE(LocalTextManager::isAsianLanguageActive());
  EXPECT_EQ(LocalTextManager::CurrentLanguageString(), "Russian");
  LocalTextManager::ChangeLanguage(Lang::Portuguese);
  EXPECT_FALSE(LocalTextManager::isAsianLanguageActive());
}

// A code without a language of its own, such as "nl", ends at English.
TEST_F(ProgressionTexts, DeviceLanguagesMapToTheTenLanguages) {
  const struct { const char* code; Lang lang; } rows[] = {
      {"zh", Lang::Chinese}, {"fr", Lang::French},   {"de", Lang::German},     {"it", Lang::Italian},
      {"ja", Lang::Japanese}, {"ko", Lang::Korean}, {"pt", Lang::Portuguese}, {"ru", Lang::Russian},
      {"es", Lang::Spanish}, {"en", Lang::English},  {"nl", Lang::English}};
  for (auto r : rows) {
    engine::SystemInfo::setLanguageOverride(r.code);
    EXPECT_EQ(LocalTextManager::DeviceLanguage(), r.lang) << r.code;
  }
}

// With a launch count of 0 the device decides, even though a language is stored. From 1 on the
// stored value decides.
TEST_F(ProgressionTexts, FirstLaunchFollowsTheDeviceAndLaterOnesTheStoredChoice) {
  engine::SystemInfo::setLanguageOverride("de");
  const struct { int launches; Lang chosen; } rows[] = {{0, Lang::German}, {1, Lang::Italian}, {2, Lang::Italian}};
  for (auto r : rows) {
    LocalTextManager::Reset();
    // The stored Italian differs from the device's German, so the result tells which of the two
    // sources was used.
    engine::PreferenceStore::setInt("language", static_cast<int>(Lang::Italian));
    game::PlayerData::AllTimeAppLaunches(r.launches);
    LocalTextManager::Init();
    EXPECT_EQ(LocalTextManager::CurrentLanguageType(), r.chosen) << r.launches;
  }
}

// Init runs while the launch count is still 0 and follows the device. After the relaunch the count
// is 1, so the same call has to find Korean in the store, without an explicit save in between.
TEST_F(ProgressionTexts, TheChosenLanguageSurvivesTheNextLaunch) {
  engine::SystemInfo::setLanguageOverride("en");
  LocalTextManager::Init();
  rrtest::StartGameProfile();  // the first launch is counted
  EXPECT_EQ(LocalTextManager::CurrentLanguageType(), Lang::English);
  LocalTextManager::ChangeLanguage(Lang::Korean);  // the player's choice in settings
  LocalTextManager::LoadAllLanguageFiles(nullptr);
  Relaunch();
  LocalTextManager::Init();
  EXPECT_EQ(LocalTextManager::CurrentLanguageType(), Lang::Korean);
}

TEST_F(ProgressionTexts, StoreItemTextsReachTheCatalogue) {
  WriteLanguage("English", {{"_AGENT_QUENNET_", "Quennet"},
                            {"_WATER_CANNON_DESC_", "Soaks the cruiser's weak spots in one long blast"},
                            {"_OWNED_", "Owned"},
                            {"_EAGLE_UPGRADE_NAME_1_", "Eagle"},
                            {"_EAGLE_UPGRADE_DESC_1_", "Not bought"},
                            {"_EAGLE_UPGRADE_DESC_2_", "Level one"}});
  // The catalogue is built before any text is loaded, so the load itself must push the texts into
  // existing items.
  game::AllItemData::Init();
  LocalTextManager::LoadAllLanguageFiles(nullptr);
  EXPECT_EQ(game::AllItemData::GetCharacterItemByUniqueID("10124")->m_name, "Quennet");
  EXPECT_EQ(game::AllItemData::GetGadgetItem(0)->m_desc,
            game::UIHelper::WordWrap("Soaks the cruiser's weak spots in one long blast", 28));
  // The sentence has 48 characters against a width of 28, so a break is needed. Without this check
  // the comparison above would also pass if WordWrap did nothing.
  EXPECT_NE(game::AllItemData::GetGadgetItem(0)->m_desc.find('\n'), std::string::npos);
  EXPECT_EQ(game::AllItemData::GetMiscUpgradeItem(0)->m_buyExtraText, "Owned: 0");
  auto* eagle = game::AllItemData::FindUpgradableItem("50313");
  EXPECT_EQ(eagle->m_name, "Eagle");
  EXPECT_EQ(eagle->m_desc, "Not bought");
  // Description keys count from 1 and owned upgrades from 0: none owned shows _DESC_1_, one owned
  // shows _DESC_2_. The name stays at _NAME_1_.
  eagle->upgradesOwned(1);
  EXPECT_EQ(eagle->m_desc, "Level one");
  EXPECT_EQ(eagle->m_name, "Eagle");
}

}  // namespace

namespace {

// Purchases are stored, but the texts shown for them must come from the current language and not
// from the time of purchase.
TEST_F(ProgressionTexts, BoughtItemsShowTheCurrentLanguageAfterARestart) {
  WriteLanguage("English", {{"_AGENT_QUENNET_", "Agent Quennet"}, {"_POWER_UP_", "Power up"},
                            {"_WATER_CANNON_NAME_", "Water cannon"}});
  WriteLanguage("French", {{"_AGENT_QUENNET_", "Agente Quennet"}, {"_POWER_UP_", "Améliorer"},
                           {"_WATER_CANNON_NAME_", "Canon à eau"}});
  LocalTextManager::ChangeLanguage(Lang::English);
  LocalTextManager::LoadAllLanguageFiles(nullptr);
  game::AllItemData::Init();
  game::PlayerData::m_playerTokens = 50000;
  ASSERT_TRUE(game::AllItemData::BuyPurchasableItem(*game::AllItemData::GetCharacterItemByUniqueID("10124")));
  ASSERT_TRUE(game::AllItemData::BuyGadgetItem(*game::AllItemData::GetGadgetItem(0)));
  // Nothing is saved by hand before the relaunch, so the change of language must reach the store
  // by itself.
  LocalTextManager::ChangeLanguage(Lang::French);
  Relaunch();
  // A count above 0 makes Init take the stored French instead of the device language.
  game::PlayerData::AllTimeAppLaunches(2);
  LocalTextManager::Init();
  game::AllItemData::Init();
  auto* quennet = game::AllItemData::GetCharacterItemByUniqueID("10124");
  EXPECT_TRUE(quennet->m_owned);
  EXPECT_EQ(quennet->m_name, "Agente Quennet");
  EXPECT_EQ(game::AllItemData::GetGadgetItem(0)->m_name, "Canon à eau");
  // A gadget that has been bought offers an upgrade, so its extra text is that of _POWER_UP_.
  EXPECT_EQ(game::AllItemData::GetGadgetItem(0)->m_buyExtraText, "Améliorer");
}

}  // namespace

namespace {

// The other tests may swap the loader, while this one uses the hook that the game manager installs
// when it is added. No frame is stepped, so the load has to complete within the call.
TEST_F(ProgressionTexts, LoadsThroughTheGameManagersFileLoader) {
  WriteTextFile("English", "UI", "_PAUSE_TITLE_\nen pause\n");
  WriteTextFile("Italian", "Levels", "_LEVEL_1_NAME_\nRecluta\n");
  engine::SceneObject::create("GameManager").addComponent<game::GameManager>();
  ASSERT_TRUE(ProgressionHooks::get().fileLoad) << "the game manager installs its file loader";
  LocalTextManager::ChangeLanguage(Lang::Italian);
  bool done = false;
  LocalTextManager::LoadAllLanguageFiles([&] { done = true; });
  EXPECT_TRUE(done);
  EXPECT_EQ(LocalTextManager::GetLevelText("_LEVEL_1_NAME_"), "Recluta");
  EXPECT_EQ(game::AllLevelData::FindLevel(0)->m_title, "Recluta");
  EXPECT_EQ(LocalTextManager::GetUIText("_PAUSE_TITLE_"), "en pause");
}

}  // namespace
