/*
 * Puts the global state behind the progression tests into a known condition. It clears the game's
 * static data, replays the profile part of a launch and writes text resources under a temporary
 * root. The fixture runs the same reset before and after a test, so statics left by one test do
 * not reach the next. Relaunch adds a reset of the world and reopens the preference store from
 * storeDir().
 */
#include "tests/game/progression/ProgressionTest.h"

#include <fstream>

#include "engine/core/World.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/Resources.h"
#include "game/progression/AllItemData.h"
#include "game/progression/AllLevelData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"

namespace rrtest {

void ResetProgressionStatics() {
  game::PlayerData::Reset();
  game::AllItemData::Reset();
  game::AllMissionData::Reset();
  game::AllLevelData::Reset();
  game::LocalTextManager::Reset();
  game::ProgressionHooks::reset();
}

void StartGameProfile() {
  game::AllItemData::Init();
  game::PlayerData::LoadPersistentData();
  game::PlayerData::SetNewMissions();
  game::PlayerData::AllTimeAppLaunches(game::PlayerData::AllTimeAppLaunches() + 1);
  // The count has just been raised: a fresh profile reads 1 here and gets its balances, while a
  // second launch reads 2 and keeps what was loaded.
  if (game::PlayerData::AllTimeAppLaunches() < 2) game::PlayerData::SetInitialTokenAndFedoraValues();
}

void ProgressionTest::SetUp() {
  WorldTest::SetUp();
  ResetProgressionStatics();
}

void ProgressionTest::TearDown() {
  WorldTest::TearDown();
  ResetProgressionStatics();
}

void ProgressionTest::Relaunch() {
  engine::World::reset();
  ResetProgressionStatics();
  engine::PreferenceStore::reset();
  engine::PreferenceStore::open(storeDir());
}

void ProgressionTest::WriteTextFile(const std::string& folder, const std::string& base, const std::string& text) {
  auto dir = texts_.path() / "StreamingAssets" / folder;
  std::filesystem::create_directories(dir);
  std::ofstream(dir / (base + ".txt"), std::ios::binary) << text;
  engine::Resources::setRoots({texts_.path()});
}

void ProgressionTest::WriteLanguage(const std::string& folder, const std::map<std::string, std::string>& pairs) {
  std::string text;
  // Keys and texts alternate line by line, so {a: 1, b: 2} becomes the four lines a, 1, b, 2.
  for (auto& [k, v] : pairs) text += k + "\n" + v + "\n";
  for (const char* base : {"Missions", "Levels", "Tolliver", "StoreItems", "UI"}) WriteTextFile(folder, base, text);
}

}  // namespace rrtest
