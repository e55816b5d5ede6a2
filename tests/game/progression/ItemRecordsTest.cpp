/*
 * Drives the item, upgrade, gadget, mission and level records on their own, with no catalogue,
 * store or profile behind them. A record is built, a setter such as upgradesOwned or
 * hasBoughtGadget is called, and the fields derived from it are read back. Those fields are plain
 * members that the setters refresh, so a check has to follow the setter it is about.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/progression/Level.h"
#include "game/progression/Mission.h"
#include "game/progression/PurchasableGadgetItem.h"
#include "game/progression/UpgradableItem.h"

namespace {

using game::PurchasableGadgetItem;
using game::PurchasableItem;
using game::UpgradableItem;

// Six levels with a token price for each. SetUpgradeCosts also puts the first price, 500, in place
// of the constructor's 0, before any level is set.
UpgradableItem EagleLike() {
  UpgradableItem u("Eagle", "level 0", false, 0, 0, 0.0f, 6, 2, 0, 0, "FeatherIcon.png", "50313");
  u.SetUpgradeCosts(std::vector<int>{500, 500, 1000, 5000, 15000, 30000}, std::nullopt, std::nullopt);
  return u;
}

TEST(ProgressionItemRecords, UpgradePriceFollowsTheLevelsOwned) {
  UpgradableItem u = EagleLike();
  // The price is that of the next level, so entry n applies with n levels owned: 2 gives 1000.
  // From 6 on there is no next level, so the last entry stays and m_owned turns true.
  const std::pair<int, int> cases[] = {{0, 500}, {1, 500}, {2, 1000}, {5, 30000}, {6, 30000}, {9, 30000}};
  for (auto [owned, price] : cases) {
    u.upgradesOwned(owned);
    EXPECT_EQ(u.m_tokenCost, price) << owned;
    EXPECT_EQ(u.m_owned, owned >= 6) << owned;
  }
  EXPECT_EQ(u.m_fedoraCost, 0);
}

TEST(ProgressionItemRecords, UpgradeDescriptionFollowsTheLevelsOwned) {
  UpgradableItem u("Baby", "d1", false, 0, 0, 0.0f, 4, 2, 0, 0, "", "50320");
  u.SetUpgradeDescriptions({"d2", "d3", "d4"});
  // The constructor's text serves level 0 and the list follows from level 1, so 3 gives d4; at 4
  // the list has run out and d4 stays.
  const std::pair<int, const char*> cases[] = {{0, "d1"}, {1, "d2"}, {2, "d3"}, {3, "d4"}, {4, "d4"}};
  for (auto [owned, desc] : cases) {
    u.upgradesOwned(owned);
    EXPECT_EQ(u.m_desc, desc) << owned;
  }
}

TEST(ProgressionItemRecords, UpgradeSettersRefuseARecordWithoutLevels) {
  engine::LogCapture log;
  // Built from an id alone, the record has no upgrade levels, so the three setters log an error
  // and change nothing.
  UpgradableItem u("none");
  u.m_name = "kept";
  u.SetUpgradeTitles({"x"});
  u.SetUpgradeDescriptions({"y"});
  u.SetUpgradeCosts(std::vector<int>{1}, std::nullopt, std::nullopt);
  EXPECT_TRUE(u.upgradeTitles().empty());
  EXPECT_EQ(u.m_tokenCost, 0);
  EXPECT_TRUE(log.contains("ERROR! cannot set upgrade titles for an object with no upgrade times!"));
  EXPECT_TRUE(log.contains("ERROR! cannot set upgrade descriptions for an object with no upgrade times!"));
  EXPECT_TRUE(log.contains("ERROR! cannot set upgrade prices for an object with no upgrade times!"));
}

TEST(ProgressionItemRecords, NegativeLevelsOwnedNeverIndexBeforeTheTable) {
  UpgradableItem u = EagleLike();
  u.upgradesOwned(-3);
  EXPECT_EQ(u.upgradesOwned(), 0);
  EXPECT_EQ(u.m_tokenCost, 500);
}

TEST(ProgressionItemRecords, CumulativeCosts) {
  UpgradableItem u = EagleLike();
  // The first bound counts and the last does not: 500 + 1000 + 5000 for levels 1 to 3. Equal
  // bounds give 0, and 99 is cut to the six prices there are.
  EXPECT_EQ(u.CalcCumulativeTokenCost(1, 4), 6500);
  EXPECT_EQ(u.CalcCumulativeTokenCost(4, 4), 0);
  EXPECT_EQ(u.CalcCumulativeTokenCost(2, 99), 1000 + 5000 + 15000 + 30000);
  EXPECT_EQ(u.CalcCumulativeFedoraCost(0, 6), 0);
}

TEST(ProgressionItemRecords, GadgetStepsAndPrice) {
  PurchasableGadgetItem g("Water", "d", false, 10000, 0, 0.0f, 0, 0.2f, 1, "POWER", "WaterGunIcon.png", "20124");
  EXPECT_EQ(g.m_maxUpgrades, 12);
  EXPECT_FALSE(g.m_isBuyOnce);
  g.hasBoughtGadget(false);
  EXPECT_EQ(g.m_tokenCost, 10000);
  // The flag selects the price: unbought keeps the constructor's 10000 tokens, bought asks 0
  // tokens and the 1 fedora passed for an upgrade.
  g.hasBoughtGadget(true);
  EXPECT_EQ(g.m_tokenCost, 0);
  EXPECT_EQ(g.m_fedoraCost, 1);
  EXPECT_EQ(g.m_buyExtraText, "POWER");
  g.UpgradeNums(15);
  EXPECT_EQ(g.UpgradeNums(), 12);
  EXPECT_TRUE(g.m_owned);
  g.UpgradeNums(11);
  EXPECT_EQ(g.UpgradeNums(), 11);
  EXPECT_FALSE(g.m_owned);
}

TEST(ProgressionItemRecords, PurchaseOfABuyOnceItemRunsTheEffectEveryTime) {
  PurchasableItem c("Quennet", "na", false, 25000, 0, 0.0f, true, 0, 0, "", "10124");
  int effects = 0;
  c.ImmediatePurchaseEffectCallback([&](PurchasableItem&) { ++effects; });
  c.Purchase(1);
  c.Purchase(1);
  EXPECT_TRUE(c.m_owned);
  // Purchase marks a buy-once item as owned without counting it. A second call runs the effect
  // again, so a caller that wants it once checks m_owned first.
  EXPECT_EQ(c.m_numOwned, 0);
  EXPECT_EQ(effects, 2);
  PurchasableItem jump("J", "d", false, 2500, 0, 0.0f, false, 0, 0, "", "60566");
  jump.Purchase(1);
  EXPECT_FALSE(jump.m_owned);
  EXPECT_EQ(jump.m_numOwned, 1);
}

TEST(ProgressionItemRecords, TextForms) {
  PurchasableItem c("Agent", "na", true, 0, 400, 0.0f, true, 0, 0, "", "10131");
  // Compared whole, so a change to a label or line end in ToString belongs here too.
  EXPECT_EQ(c.ToString(),
            "Purchasable Item\nName: Agent\nDesc: na\nToken Cost: 0\nFedora Cost: 400\nReal Money Cost: 0\n"
            "Owned: True\nIsBuyOnceTrue\nUniqueID: 10131");
  PurchasableGadgetItem g("Water", "d", false, 10000, 0, 0.0f, 0, 0.2f, 1, "", "", "20124");
  EXPECT_EQ(g.ToString(),
            "Purchasable Gadget Item\nName: Water\nDesc: d\nToken Cost: 10000\nFedora Cost: 0\nOwned: False\n"
            "Upgrade Nums: 0\nDamage Upgrade: 0.2\nUpgrad Fedora Cost: 1\nUniqueID: 20124");
  UpgradableItem u = EagleLike();
  EXPECT_EQ(u.ToString(),
            "Upgradeable Item\nName: Eagle\nDesc: level 0\nToken Cost: 500\nFedora Cost: 0\nOwned: False\n"
            "Upgrade Times: 6\nUpgrades Owned: 0\nUpgrade Token Multiple: 2\nUpgrade Fedora Multiple: 0\n"
            "UniqueID: 50313");
  game::Mission m("_MISSION_1", "Run", "Run 1000", 5, 1, 200, 2000, nullptr);
  EXPECT_EQ(m.m_levelVal, 1);
  EXPECT_EQ(m.ToString(), "Mission Item\nName: Run\nDesc: Run 1000\nLevelVal: 1\nMultiplier: 1\nScore Bonus: 200\n"
                          "Completed: False\n");
  EXPECT_FALSE(m.CheckInGameUpdate());
  game::Level l("_LEVEL_1", "Rookie", 9, 9, 0);
  EXPECT_EQ(l.ToString(), "Level Item\nTitle: Rookie\nBadgVal: 3\nMultiplier: 1\n");
}

}  // namespace
