/*
 * Buys from the item catalogue and checks the outcome on both sides: the item's own record, and
 * the balances and powers in the player profile. Catalogue and profile are static state, so the
 * fixture builds the catalogue and then loads the profile before a test body runs. Balances are
 * set directly on the profile, and purchases go through AllItemData. Where a purchase has to
 * survive, Relaunch stands between the buying and the reading, and tests that then look at items
 * repeat Init and LoadPersistentData in that order.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/PreferenceStore.h"
#include "game/progression/AllItemData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "tests/game/progression/ProgressionTest.h"

namespace {

using engine::PreferenceStore;
using game::AllItemData;
using P = game::PlayerData;

class ProgressionCatalogue : public rrtest::ProgressionTest {
 protected:
  void SetUp() override {
    ProgressionTest::SetUp();
    AllItemData::Init();
    P::LoadPersistentData();
  }
  static game::UpgradableItem& Upgrade(const char* uid) { return *AllItemData::FindUpgradableItem(uid); }
};

TEST_F(ProgressionCatalogue, BuiltAsDesigned) {
  ASSERT_EQ(AllItemData::GetCharacterItems().size(), 10u);
  EXPECT_TRUE(AllItemData::GetCharacterItemByUniqueID("10123")->m_owned);
  EXPECT_EQ(AllItemData::GetCharacterItemByUniqueID("10131")->m_fedoraCost, 400);
  EXPECT_EQ(AllItemData::GetCharacterItemByUniqueID("10127")->m_tokenCost, 200000);
  EXPECT_EQ(AllItemData::GetCharacterItemByUniqueID("99999"), nullptr);
  EXPECT_EQ(AllItemData::GetGadgetCount(), 3);
  EXPECT_EQ(AllItemData::GetGadgetItem(3), nullptr);
  EXPECT_EQ(AllItemData::GetGadgetItem(-1), nullptr);
  EXPECT_EQ(AllItemData::GetGadgetItem(1)->m_iconFileName, "FireGunIcon.png");
  EXPECT_EQ(AllItemData::GetUpgradeCount(), 7);
  EXPECT_EQ(Upgrade("50320").m_fedoraCost, 50);
  EXPECT_EQ(Upgrade("50320").m_tokenCost, 0);
  EXPECT_EQ(Upgrade("50316").m_tokenCost, 1000);
  EXPECT_EQ(Upgrade("50318").upgradeDescs().size(), 6u);
  // The list leaves out the text shown before the first purchase, so its three entries run up to
  // the fourth description.
  EXPECT_EQ(Upgrade("50320").upgradeDescs().size(), 3u);
  EXPECT_EQ(Upgrade("50320").upgradeDescs().back(), "_BABY_HEAD_DESC_4_");
  EXPECT_EQ(AllItemData::GetMiscUpgradeItemsCount(), 1);
  EXPECT_EQ(AllItemData::GetMiscUpgradeItem(1), nullptr);
  EXPECT_EQ(AllItemData::GetMiscUpgradeItem(0)->m_tokenCost, 2500);
}

// One purchase and its exact price, of which one currency is non-zero; the balance check after the
// refused buy relies on that. The lambdas look the item up when called, so they find it in the
// catalogue rebuilt for their case.
struct AffordCase {
  const char* name;
  std::function<bool()> buy;
  int tokens;
  int fedoras;
};

TEST_F(ProgressionCatalogue, BuyingWithOneTooFewFailsAndWithExactlyEnoughSucceeds) {
  const AffordCase cases[] = {
      {"eagle", [] { return AllItemData::BuyUpgradeItem(Upgrade("50313")); }, 500, 0},
      {"invulnerability", [] { return AllItemData::BuyUpgradeItem(Upgrade("50314")); }, 500, 0},
      {"magnetizer", [] { return AllItemData::BuyUpgradeItem(Upgrade("50315")); }, 500, 0},
      {"baby head", [] { return AllItemData::BuyUpgradeItem(Upgrade("50320")); }, 0, 50},
      {"water gadget", [] { return AllItemData::BuyGadgetItem(*AllItemData::GetGadgetItem(0)); }, 10000, 0},
      {"jump start", [] { return AllItemData::BuyPurchasableItem(*AllItemData::GetMiscUpgradeItem(0)); }, 2500, 0},
      {"quennet", [] { return AllItemData::BuyPurchasableItem(*AllItemData::GetCharacterItemByUniqueID("10124")); },
       25000, 0},
      {"super agent", [] { return AllItemData::BuyPurchasableItem(*AllItemData::GetCharacterItemByUniqueID("10131")); },
       0, 400},
  };
  for (const AffordCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Memory and store are both emptied before the rebuild, so no level, balance or ownership
    // carries over from the case before.
    rrtest::ResetProgressionStatics();
    PreferenceStore::deleteAll();
    AllItemData::Init();
    // Only the currency in use goes one short: the eagle case starts with 499 tokens and 0
    // fedoras, not -1.
    P::m_playerTokens = c.tokens - (c.tokens > 0 ? 1 : 0);
    P::m_playerFedoras = c.fedoras - (c.fedoras > 0 ? 1 : 0);
    EXPECT_FALSE(c.buy());
    EXPECT_EQ(P::playerTokens() + P::playerFedoras(), c.tokens + c.fedoras - 1);
    P::m_playerTokens = c.tokens;
    P::m_playerFedoras = c.fedoras;
    EXPECT_TRUE(c.buy());
    EXPECT_EQ(P::playerTokens(), 0);
    EXPECT_EQ(P::playerFedoras(), 0);
    // Payment and purchase were committed together.
    Relaunch();
    // The fallback of -1 tells a missing key from a stored balance of 0.
    EXPECT_EQ(PreferenceStore::getInt("PlayerTokens", -1), 0);
    EXPECT_EQ(PreferenceStore::getInt("PlayerFedoras", -1), 0);
  }
}

// Prices of 1000 and 200000 meet a balance of 10: both purchases go through, the balance stays as
// it was, and the level still counts.
TEST_F(ProgressionCatalogue, InfiniteCurrencyBuysForFree) {
  P::m_playerTokens = 10;
  P::InfiniteCurrency(true);
  EXPECT_TRUE(AllItemData::BuyUpgradeItem(Upgrade("50316")));
  EXPECT_TRUE(AllItemData::BuyPurchasableItem(*AllItemData::GetCharacterItemByUniqueID("10127")));
  EXPECT_EQ(P::m_playerTokens, 10);
  EXPECT_EQ(Upgrade("50316").upgradesOwned(), 1);
}

TEST_F(ProgressionCatalogue, WaterGadgetFirstPurchaseThenUpgradesInStepsOfTwo) {
  P::m_playerTokens = 10000;
  auto& water = *AllItemData::GetGadgetItem(0);
  ASSERT_TRUE(AllItemData::BuyGadgetItem(water));
  EXPECT_EQ(P::playerTokens(), 0);
  EXPECT_TRUE(P::hasWaterWeapon());
  EXPECT_TRUE(water.hasBoughtGadget());
  // The first purchase changes the currency: from now on the token price is 0 and a further
  // purchase costs one fedora.
  EXPECT_EQ(water.m_tokenCost, 0);
  EXPECT_EQ(water.m_fedoraCost, 1);
  EXPECT_EQ(water.UpgradeNums(), 0);
  EXPECT_TRUE(log.contains("Adding Water Gadget"));
  // Six fedoras pay for six more purchases of two steps each, which reaches 12 and marks the
  // gadget as owned.
  P::m_playerFedoras = 6;
  ASSERT_TRUE(AllItemData::BuyGadgetItem(water));
  EXPECT_EQ(water.UpgradeNums(), 2);
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(AllItemData::BuyGadgetItem(water));
  EXPECT_EQ(water.UpgradeNums(), 12);
  EXPECT_TRUE(water.m_owned);
  EXPECT_EQ(P::WaterWeaponUpgrades(), 12);

  Relaunch();
  AllItemData::Init();
  P::LoadPersistentData();
  EXPECT_TRUE(P::hasWaterWeapon());
  EXPECT_EQ(AllItemData::GetGadgetItem(0)->UpgradeNums(), 12);
  EXPECT_EQ(AllItemData::GetGadgetItem(0)->m_fedoraCost, 1);
}

TEST_F(ProgressionCatalogue, EagleTimeStopsAtItsFifthStep) {
  P::m_playerTokens = 1000000;
  // Six levels can be bought but the time grows only through the first five, so the sixth purchase
  // leaves it at 13.
  const float expected[] = {9, 10, 11, 12, 13, 13};
  for (float t : expected) {
    ASSERT_TRUE(AllItemData::BuyUpgradeItem(Upgrade("50313")));
    EXPECT_EQ(P::EagleUpgradeTime(), t);
  }
  EXPECT_TRUE(Upgrade("50313").m_owned);
  EXPECT_EQ(P::playerTokens(), 1000000 - (500 + 500 + 1000 + 5000 + 15000 + 30000));
}

TEST_F(ProgressionCatalogue, ToyDuckAndBabyHeadLevels) {
  P::m_playerFedoras = 1000;
  // The first purchase unlocks at level 0 and the second leaves the level there; only the third
  // and fourth raise it.
  const int luloLevels[] = {0, 0, 1, 2};
  for (int level : luloLevels) {
    ASSERT_TRUE(AllItemData::BuyUpgradeItem(Upgrade("50319")));
    EXPECT_TRUE(P::LuloUnlocked());
    EXPECT_EQ(P::LuloUpgradeLevel(), level);
  }
  const float babyPercents[] = {0, 10, 15, 20};
  for (float pct : babyPercents) {
    ASSERT_TRUE(AllItemData::BuyUpgradeItem(Upgrade("50320")));
    EXPECT_TRUE(P::BabyUnlocked());
    EXPECT_EQ(P::BabyFedoraPercent(), pct);
  }
  // Both items cost 50 for the unlock and 25 for each of three further levels, so 250 fedoras go
  // and 750 remain.
  EXPECT_EQ(P::playerFedoras(), 1000 - 2 * (50 + 25 + 25 + 25));
}

TEST_F(ProgressionCatalogue, JumpStartCountsUpAndShowsTheCount) {
  P::m_playerTokens = 5000;
  auto& jump = *AllItemData::GetMiscUpgradeItem(0);
  ASSERT_TRUE(AllItemData::BuyPurchasableItem(jump));
  ASSERT_TRUE(AllItemData::BuyPurchasableItem(jump));
  EXPECT_EQ(jump.m_numOwned, 2);
  EXPECT_FALSE(jump.m_owned);
  EXPECT_EQ(P::JumpStarts(), 2);
  EXPECT_EQ(jump.m_buyExtraText, "_OWNED_: 2");
}

// Whatever sets the jump start's text, the count reads with its thousands grouped.
TEST_F(ProgressionCatalogue, JumpStartCountReadsTheSameOnEveryPath) {
  struct Path {
    const char* name;
    void (*run)();
  } paths[] = {
      {"count set", [] { P::JumpStarts(1234); }},
      {"catalogue built", [] { AllItemData::Init(); }},
      {"texts reloaded", [] { AllItemData::ReloadAllText(); }},
  };
  // Set before the loop so that the rebuild and the reload have a count to show, whatever ran
  // before them.
  P::JumpStarts(1234);
  for (const Path& p : paths) {
    SCOPED_TRACE(p.name);
    p.run();
    EXPECT_EQ(AllItemData::GetMiscUpgradeItem(0)->m_buyExtraText, "_OWNED_: 1,234");
  }
}

TEST_F(ProgressionCatalogue, CostumeBoughtOnTheCharacterScreenShowsTheMainMenu) {
  int shown = 0, menuState = 0;
  game::ProgressionHooks::get().currentMenuState = [&] { return menuState; };
  game::ProgressionHooks::get().showMainMenu = [&] { ++shown; };
  P::m_playerTokens = 400000;
  ASSERT_TRUE(AllItemData::BuyPurchasableItem(*AllItemData::GetCharacterItemByUniqueID("10128")));
  EXPECT_EQ(shown, 1);
  // With menu state 10 a character purchase no longer calls showMainMenu, and neither does the
  // jump start bought next, so the counter stays at 1.
  menuState = 10;
  ASSERT_TRUE(AllItemData::BuyPurchasableItem(*AllItemData::GetCharacterItemByUniqueID("10129")));
  EXPECT_EQ(shown, 1);
  ASSERT_TRUE(AllItemData::BuyPurchasableItem(*AllItemData::GetMiscUpgradeItem(0)));
  EXPECT_EQ(shown, 1);
}

TEST_F(ProgressionCatalogue, CharacterSelectPurchaseStoresTheCharacterWithThePayment) {
  // The character screen takes the price, then hands the item over.
  P::m_playerTokens = 60000;
  auto& bodrick = *AllItemData::GetCharacterItemByUniqueID("10125");
  // The caller has to charge, because BuyCharacterItem takes no payment itself: 60000 less 50000
  // leaves the 10000 found after the relaunch. The test calls no save, so price and item must both
  // reach the store through these two calls.
  P::playerTokens(P::playerTokens() - bodrick.m_tokenCost);
  AllItemData::BuyCharacterItem(bodrick);
  EXPECT_TRUE(bodrick.m_owned);
  EXPECT_EQ(bodrick.m_numOwned, 1);
  Relaunch();
  AllItemData::Init();
  P::LoadPersistentData();
  EXPECT_TRUE(AllItemData::GetCharacterItemByUniqueID("10125")->m_owned);
  EXPECT_EQ(P::playerTokens(), 10000);
}

TEST_F(ProgressionCatalogue, UnknownItemsBuyNothing) {
  P::m_playerTokens = 100000;
  game::PurchasableItem stranger("nope");
  EXPECT_FALSE(AllItemData::BuyPurchasableItem(stranger));
  AllItemData::BuyCharacterItem(stranger);
  EXPECT_TRUE(log.contains("Couldn't update buy data for this item!"));
  game::UpgradableItem unknownUpgrade("nope");
  EXPECT_FALSE(AllItemData::BuyUpgradeItem(unknownUpgrade));
  EXPECT_EQ(P::playerTokens(), 100000);
}

TEST_F(ProgressionCatalogue, ContinueCostReductionIsTheLevelsBought) {
  P::m_playerTokens = 100000;
  // The value set is the base, and the getter takes the reduction off it: 8 less 3 levels gives 5.
  P::ContinueCost(8);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(AllItemData::BuyUpgradeItem(Upgrade("50318")));
  EXPECT_EQ(P::ContinueCostReduction(), 3);
  EXPECT_EQ(P::ContinueCost(), 5);
}

TEST_F(ProgressionCatalogue, TamperedStoredPriceCannotPayThePlayer) {
  P::m_playerTokens = 100;
  // A record with an empty name counts as absent, so the name is stored along with the price.
  PreferenceStore::setString("10124_name", "Quennet");
  PreferenceStore::setInt("10124_token", -5000);
  AllItemData::Init();
  auto& quennet = *AllItemData::GetCharacterItemByUniqueID("10124");
  EXPECT_GE(quennet.m_tokenCost, 0);
  // The result is left open, since a refusal and a purchase are both acceptable here. What counts
  // is that the 100 tokens do not grow, as they would to 5100 if -5000 were subtracted.
  AllItemData::BuyPurchasableItem(quennet);
  EXPECT_LE(P::playerTokens(), 100);
}

TEST_F(ProgressionCatalogue, LanguageReloadRefreshesTextsAndClearsTheGadgetLine) {
  P::m_playerTokens = 10000;
  ASSERT_TRUE(AllItemData::BuyGadgetItem(*AllItemData::GetGadgetItem(0)));
  EXPECT_EQ(AllItemData::GetGadgetItem(0)->m_buyExtraText, "_POWER_UP_");
  AllItemData::ReloadAllText();
  EXPECT_EQ(AllItemData::GetGadgetItem(0)->m_buyExtraText, "");
  EXPECT_EQ(AllItemData::GetCharacterItems()[1]->m_name, "_AGENT_QUENNET_");
}

}  // namespace
