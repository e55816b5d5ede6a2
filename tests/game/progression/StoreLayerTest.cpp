/*
 * Checks how values and whole records pass through ZorviniCloudManager into the preference store
 * and back. The usual path is to fill an item, save it, often call Relaunch so that only committed
 * data remains, and then either create a new object from the record or refresh one built in code.
 * Several tests overwrite single fields under "<id>_<field>" keys to see how the readers treat odd
 * values. The cases also fix what is deliberately not restored, such as the numbers of a level.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/SceneObject.h"
#include "engine/platform/PreferenceStore.h"
#include "game/progression/Level.h"
#include "game/progression/Mission.h"
#include "game/progression/PlayerData.h"
#include "game/progression/PurchasableGadgetItem.h"
#include "game/progression/UpgradableItem.h"
#include "game/progression/ZorviniCloudManager.h"
#include "tests/game/progression/ProgressionTest.h"

namespace {

using engine::PreferenceStore;
using game::ZorviniCloudManager;

class ProgressionStoreLayer : public rrtest::ProgressionTest {
 protected:
  // Asks The() on each call instead of keeping a reference, because Relaunch resets the world and
  // an instance held from before it must not be used afterwards.
  ZorviniCloudManager& store() { return *ZorviniCloudManager::The(); }
};

TEST_F(ProgressionStoreLayer, SingleValuesUseTheEncodingAndCommitAtOnce) {
  store().SetItem("b", true);
  store().SetItem("i", -42);
  store().SetItem("f", 0.1f);
  // The std::string is spelled out because a bare literal, offered both a bool and a std::string
  // overload, would choose bool: pointer to bool is a built-in conversion and ranks first.
  store().SetItem("s", std::string("Grüße 你好 \"q\"\n"));
  store().SetItem("empty", std::string());
  Relaunch();
  EXPECT_TRUE(store().GetBoolItem("b"));
  EXPECT_EQ(store().GetIntItem("i"), -42);
  EXPECT_EQ(store().GetFloatItem("f"), 0.1f);
  EXPECT_EQ(store().GetStringItem("s"), "Grüße 你好 \"q\"\n");
  // A stored empty string reads back as nullopt, just like an absent key; only HasKey tells the
  // two apart.
  EXPECT_EQ(store().GetStringItem("empty"), std::nullopt);
  EXPECT_TRUE(store().HasKey("empty"));
  EXPECT_EQ(store().GetStringItem("absent"), std::nullopt);
  EXPECT_EQ(store().GetIntItem("absent"), 0);
  // A bool is not read as "any non-zero number": a stored 2 gives false.
  store().SetItem("two", 2);
  EXPECT_FALSE(store().GetBoolItem("two"));
}

TEST_F(ProgressionStoreLayer, TheInstanceIsCreatedOnFirstUseAndKept) {
  // Existing() only looks and never creates, so this must come before the first call of The().
  EXPECT_EQ(ZorviniCloudManager::Existing(), nullptr);
  ZorviniCloudManager* first = ZorviniCloudManager::The();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->sceneObject().name(), "ZorviniCloudManager");
  EXPECT_EQ(ZorviniCloudManager::The(), first);
}

TEST_F(ProgressionStoreLayer, UpgradeRecordRoundTripsAndRefreshReadsOnlyItsLevels) {
  game::UpgradableItem built("50313");
  built.m_maxUpgradeTimes = 3;
  built.SetUpgradeCosts(std::vector<int>{5, 6, 7}, std::nullopt, std::nullopt);
  built.upgradesOwned(2);
  built.m_name = "Eagle";
  built.m_desc = "Flies";
  built.m_numOwned = 2;
  built.SetUpgradeTitles({"t0", "t1", "t2"});
  store().SetUpgradableItem("50313", built);
  // These titles lie beyond the three levels of the item. If the refresh read on until a key was
  // missing, they would turn up in the title list below.
  for (int i = 3; i < 6; ++i) store().SetItem("50313_upgradeTitle" + std::to_string(i), "extra" + std::to_string(i));

  // The refreshed item needs its own level count and price list, as the game's catalogue would
  // supply them; the stored record brings the progress.
  game::UpgradableItem fresh("50313");
  fresh.m_maxUpgradeTimes = 3;
  fresh.SetUpgradeCosts(std::vector<int>{5, 6, 7}, std::nullopt, std::nullopt);
  store().UpdateUpgradableItemDataFromPrefs(&fresh);
  EXPECT_EQ(fresh.upgradesOwned(), 2);
  EXPECT_EQ(fresh.m_numOwned, 2);
  // With two upgrades owned the price is the one for the third, entry 2 of {5, 6, 7}. The name is
  // the title of the level last bought, entry 1, and not "Eagle".
  EXPECT_EQ(fresh.m_tokenCost, 7);
  EXPECT_EQ(fresh.upgradeTitles(), (std::vector<std::string>{"t0", "t1", "t2"}));
  EXPECT_EQ(fresh.m_name, "t1");
  EXPECT_EQ(fresh.m_desc, "Flies");
}

TEST_F(ProgressionStoreLayer, EmptyStoredTitlesKeepTheBuiltOnes) {
  game::UpgradableItem built("u");
  built.m_maxUpgradeTimes = 2;
  built.m_name = "n";
  store().SetUpgradableItem("u", built);
  // The title key exists but holds an empty text, which must not replace the title "mine" set in
  // code.
  store().SetItem("u_upgradeTitle0", std::string());
  game::UpgradableItem fresh("u");
  fresh.m_maxUpgradeTimes = 2;
  fresh.SetUpgradeTitles({"mine"});
  fresh.SetUpgradeDescriptions({"d"});
  store().UpdateUpgradableItemDataFromPrefs(&fresh);
  EXPECT_EQ(fresh.upgradeTitles(), std::vector<std::string>{"mine"});
  EXPECT_EQ(fresh.upgradeDescs(), std::vector<std::string>{"d"});
}

TEST_F(ProgressionStoreLayer, RecordWithAnEmptyNameCountsAsNotStored) {
  game::PurchasableItem item("10124");
  item.m_owned = true;
  // The empty name alone voids the record: creating from it gives null, and a refresh leaves the
  // built item as it was, unowned and at 25000, although m_owned was saved as true.
  item.m_name = "";
  store().SetItem("10124", item);
  EXPECT_EQ(store().CreatePurchasableItem("10124"), nullptr);
  game::PurchasableItem built("10124");
  built.m_tokenCost = 25000;
  store().UpdatePurchasableItemDataFromPrefs(&built);
  EXPECT_FALSE(built.m_owned);
  EXPECT_EQ(built.m_tokenCost, 25000);
}

TEST_F(ProgressionStoreLayer, CreatedItemIsFilledAndLogged) {
  game::PurchasableItem item("60566");
  item.m_name = "Jump";
  item.m_numOwned = 3;
  item.m_tokenCost = 2500;
  store().SetItem("60566", item);
  auto created = store().CreatePurchasableItem("60566");
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->m_numOwned, 3);
  EXPECT_EQ(created->m_tokenCost, 2500);
  // The log lines are part of what is checked; the length 4 is that of "Jump".
  EXPECT_TRUE(log.contains("CreatePurchasableItem: is name null? = False"));
  EXPECT_TRUE(log.contains("GetPurchasableItem: name length = 4"));
}

TEST_F(ProgressionStoreLayer, TamperedRecordNumbersAreClampedOnRefresh) {
  // A hand-edited store: negative prices would pay the player, a huge level count would
  // make the refresh read billions of keys, negative counts index before the price table.
  game::UpgradableItem built("50313");
  // A record without a name can count as not stored, as the empty-name test shows, and then the
  // clamps below would not be reached.
  built.m_name = "Eagle";
  store().SetUpgradableItem("50313", built);
  store().SetItem("50313_token", -5000);
  store().SetItem("50313_fedora", -1);
  store().SetItem("50313_maxUpgradeTimes", INT_MAX);
  store().SetItem("50313_upgradesOwned", -1);
  store().SetItem("50313_numOwned", INT_MIN);
  // This item starts without a level count or prices of its own, so the limits seen below come
  // from the refresh.
  game::UpgradableItem fresh("50313");
  store().UpdateUpgradableItemDataFromPrefs(&fresh);
  EXPECT_GE(fresh.m_tokenCost, 0);
  EXPECT_GE(fresh.m_fedoraCost, 0);
  EXPECT_LE(fresh.m_maxUpgradeTimes, 64);
  EXPECT_EQ(fresh.upgradesOwned(), 0);
  EXPECT_EQ(fresh.m_numOwned, 0);

  game::PurchasableGadgetItem gadget("20124");
  gadget.m_name = "Water";
  store().SetGadgetItem("20124", gadget);
  store().SetItem("20124_upgradeNums", -7);
  store().SetItem("20124_upgradeFedoraCost", -3);
  // Once a gadget is bought, its upgrade price becomes its fedora cost. The flag therefore makes
  // the stored -3 matter, and it must arrive as 0.
  store().SetItem("20124_hasBoughtGadget", true);
  game::PurchasableGadgetItem freshGadget("20124");
  store().UpdatePurchasableGadgetItemDataFromPrefs(&freshGadget);
  EXPECT_EQ(freshGadget.UpgradeNums(), 0);
  EXPECT_EQ(freshGadget.m_fedoraCost, 0);
}

TEST_F(ProgressionStoreLayer, GadgetRecordRoundTrips) {
  game::PurchasableGadgetItem g("20125");
  g.m_name = "Torch";
  g.m_upgradeFedoraCost = 1;
  g.m_upgradeExtraText = "POWER";
  g.m_tokenCost = 10000;
  g.hasBoughtGadget(true);
  g.UpgradeNums(4);
  g.m_numOwned = 3;
  store().SetGadgetItem("20125", g);
  Relaunch();
  auto back = store().CreatePurchasableGadgetItem("20125");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->hasBoughtGadget());
  EXPECT_EQ(back->UpgradeNums(), 4);
  // A bought gadget is offered as an upgrade: the purchase price of 10000 tokens drops to 0, and
  // the upgrade's fedora cost and extra text take the place of the buying ones.
  EXPECT_EQ(back->m_tokenCost, 0);
  EXPECT_EQ(back->m_fedoraCost, 1);
  EXPECT_EQ(back->m_buyExtraText, "POWER");
  EXPECT_EQ(back->m_numOwned, 3);
}

TEST_F(ProgressionStoreLayer, MissionRecordRoundTripsWithClampedNumbers) {
  game::Mission m("_MISSION_37", "Name", "Desc", 1, 1, 5000, 0, nullptr);
  m.Completed(true);
  store().SetItem(m.Key(), m);
  // Drops the statics and the open store, so the mission read next can only come from the saved
  // file.
  Relaunch();
  auto back = store().CreateMission("_MISSION_37");
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->Completed());
  EXPECT_EQ(back->m_scoreBonus, 5000);
  EXPECT_EQ(back->m_name, "Name");

  // Overwrites single fields of the valid record. Costs and bonuses stop at 0, and the level value
  // is held between 1 and 6: 100 becomes 6, and the 0 stored further down becomes 1.
  store().SetItem("_MISSION_37_skipTokenCost", -1);
  store().SetItem("_MISSION_37_levelVal", 100);
  store().SetItem("_MISSION_37_scoreBonus", -9);
  back = store().CreateMission("_MISSION_37");
  EXPECT_EQ(back->m_skipTokenCost, 0);
  EXPECT_EQ(back->m_levelVal, 6);
  EXPECT_EQ(back->m_scoreBonus, 0);
  store().SetItem("_MISSION_37_levelVal", 0);
  EXPECT_EQ(store().CreateMission("_MISSION_37")->m_levelVal, 1);
  // A key with no record gives null, not a default mission.
  EXPECT_EQ(store().CreateMission("_MISSION_99"), nullptr);
}

TEST_F(ProgressionStoreLayer, LevelRecordReadsBackTitleAndFlagOnly) {
  game::Level level("_LEVEL_3", "Rookie", 2, 4, 2);
  level.m_badgeVal = 2;
  level.m_multiplier = 4;
  level.m_isComplete = true;
  store().SetItem(level.Key(), level);
  auto back = store().GetLevel("_LEVEL_3");
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->m_title, "Rookie");
  EXPECT_TRUE(back->m_isComplete);
  // The badge 2 and multiplier 4 set above do not come back; a level made from the store has 1 in
  // all three numbers, so code that needs them cannot take them from this object.
  EXPECT_EQ(back->m_badgeVal, 1);
  EXPECT_EQ(back->m_multiplier, 1);
  EXPECT_EQ(back->m_numericLevel, 1);
}

TEST_F(ProgressionStoreLayer, ClearAllMakesTheNextStartAFirstLaunch) {
  rrtest::StartGameProfile();
  EXPECT_EQ(game::PlayerData::AllTimeAppLaunches(), 1);
  store().ClearAll();
  // Uncommitted changes do not survive a relaunch, so finding the keys gone also proves that
  // ClearAll committed its work.
  Relaunch();
  EXPECT_FALSE(PreferenceStore::hasKey("PlayerTokens"));
  // From 0 the next StartGameProfile counts to 1, which is below 2, and so grants the initial
  // balances again.
  EXPECT_EQ(game::PlayerData::AllTimeAppLaunches(), 0);
}

TEST_F(ProgressionStoreLayer, DeviceIdIsARandomInstallIdWrittenWithRecords) {
  game::PurchasableItem item("10125");
  item.m_name = "Bodrick";
  // Saving a record writes the install id as a side effect; the test never asks for one itself.
  store().SetItem("10125", item);
  std::string id = PreferenceStore::getString(ZorviniCloudManager::DataStoredWithDeviceUIDKey);
  EXPECT_EQ(id.size(), 32u);
  Relaunch();
  // The same id after a relaunch shows that it was committed and is not drawn anew for each
  // process.
  EXPECT_EQ(PreferenceStore::getString(ZorviniCloudManager::DataStoredWithDeviceUIDKey), id);
}

}  // namespace
