// Buying in the store and the character select through the real input path, checked on
// the screens and in the profile.
#include "engine/core/SceneObject.h"
#include "game/core/GameManager.h"
#include "game/progression/AllItemData.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/run/Runner.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/StoreGUIManagerShop.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIPlatform.h"
#include "tests/game/screens/FrontEndFixture.h"

namespace {

using game::AllItemData;
using game::PlayerData;
using rrtest::ElementProbe;

// Slot 2 of the upgrade shop is the item that GetUpgradableItem(2) returns, so the taps here and
// the profile checks speak of the same upgrade.
constexpr const char* kEagleBuy = "StoreGUIManagerShop.m_upgradeShop[2].m_shopItemButtons";
// The tests index this array directly: 0 is the gadgets tab and 1 the upgrades tab, so the order
// must not change.
constexpr const char* kTabs[] = {"StoreGUIManagerPersistentElements.m_gadgetsBtn",
                                 "StoreGUIManagerPersistentElements.m_upgradesBtn"};

class ShopScenario : public rrtest::FrontEndTest {
 protected:
  static game::PopUpGUIManager& popUp() { return game::PopUpGUIManager::The(); }
  // Closes the pop-up with its cancel button, as a finger would.
  void cancelPopUp() {
    runFor(2.0);
    // A fatal assertion in a helper ends only the helper, so after a failed tap the calling test
    // goes on to its own checks.
    ASSERT_TRUE(taps.tap(popUp().m_CancelButton)) << taps.error();
    step(2);
  }
  static game::CharSelectGUIManager& select() { return game::CharSelectGUIManager::The(); }
  // The centre of the screen, where the shown capsule stands.
  static engine::Vector2 capsule() {
    // The cast comes before the division, so an odd size keeps its half pixel: a width of 1135
    // gives 567.5.
    return {static_cast<float>(game::UIPlatform::pixelWidth()) / 2, static_cast<float>(game::UIPlatform::pixelHeight()) / 2};
  }
};

TEST_F(ShopScenario, BuyingAnUpgradeWithEnoughAndWithOneTokenTooFew) {
  tap("ShopPlayGUIManager.m_shopBtn");
  ASSERT_EQ(menu(), MenuState::Store_Menu_Upgrades);
  ElementProbe p;
  // The open tab is selected and disabled at once, while the other is neither selected nor, later
  // on, refused.
  EXPECT_TRUE(p.find(kTabs[1])->selected && p.find(kTabs[1])->disabled);
  EXPECT_FALSE(p.find(kTabs[0])->selected);
  EXPECT_EQ(p.text("StoreGUIManagerShop.m_upgradeShop[2].m_itemTitles"), "Eagle");
  EXPECT_EQ(p.text("StoreGUIManagerShop.m_upgradeShop[2].m_itemPrices"), "500");
  EXPECT_FALSE(p.find("StoreGUIManagerShop.m_upgradeShop[2].upgradeSprites[0]")->selected);

  game::UpgradableItem* eagle = AllItemData::GetUpgradableItem(2);
  // Exactly the price shown above, the lowest balance that must succeed; the purchase has to leave
  // 0, not merely less.
  PlayerData::playerTokens(500);
  tap(kEagleBuy);
  EXPECT_EQ(PlayerData::playerTokens(), 0);
  EXPECT_EQ(eagle->upgradesOwned(), 1);
  // The probe is built again after every change, so the checks read the screen as it is after the
  // tap.
  p = ElementProbe();
  EXPECT_TRUE(p.find("StoreGUIManagerShop.m_upgradeShop[2].upgradeSprites[0]")->selected);
  EXPECT_FALSE(p.find("StoreGUIManagerShop.m_upgradeShop[2].upgradeSprites[1]")->selected);
  EXPECT_EQ(p.text("StoreGUIManagerPersistentElements.m_tokenText"), "0");
  // The label is held against the item's own cost, read after the purchase, so the check stands
  // whatever the next level costs.
  EXPECT_EQ(p.text("StoreGUIManagerShop.m_upgradeShop[2].m_itemPrices"), PlayerData::FormatN0(eagle->m_tokenCost));
  EXPECT_FALSE(p.find(kEagleBuy)->disabled) << "the page's buttons come back after a buy";

  // One token short: the need-more window over a screen that does not answer.
  PlayerData::playerTokens(eagle->m_tokenCost - 1);
  // The same button is tapped with a balance one below the current cost, so only the price check
  // can turn the purchase down; level and balance must both stay as they were.
  tap(kEagleBuy);
  EXPECT_TRUE(popUp().isAPopupActive());
  EXPECT_EQ(eagle->upgradesOwned(), 1);
  EXPECT_EQ(PlayerData::playerTokens(), eagle->m_tokenCost - 1);
  EXPECT_TRUE(ElementProbe().find(kTabs[0])->disabled);
  // Tapping the disabled tab proves that the flag has an effect: the menu state stays on the
  // upgrades until the window is closed, and the same tap then works below.
  tap(kTabs[0]);
  EXPECT_EQ(menu(), MenuState::Store_Menu_Upgrades) << "the tabs wait for the window";
  cancelPopUp();
  EXPECT_FALSE(popUp().isAPopupActive());
  EXPECT_FALSE(ElementProbe().find(kTabs[0])->disabled);

  tap(kTabs[0]);
  EXPECT_EQ(menu(), MenuState::Store_Menu_Gadgets);
  p = ElementProbe();
  EXPECT_TRUE(p.find(kTabs[0])->selected);
  EXPECT_TRUE(p.visible("StoreGUIManagerShop.m_gadgetShop[0].m_shopItemButtons"));
  EXPECT_FALSE(p.visible("StoreGUIManagerShop.m_upgradeShop[2].m_shopItemButtons"));
  tap("StoreGUIManagerPersistentElements.m_backButton");
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);
}

TEST_F(ShopScenario, BuyingAGadgetShowsItsBarAndTheSuperchargeText) {
  tap("ShopPlayGUIManager.m_shopBtn");
  tap(kTabs[0]);
  ASSERT_EQ(menu(), MenuState::Store_Menu_Gadgets);
  EXPECT_FALSE(shown("StoreGUIManagerShop.m_gadgetShop[0].m_ProgressBarFrame"));
  // The balance equals the price of gadget 0, which is why the purchase ends at 0 tokens.
  PlayerData::playerTokens(10000);
  tap("StoreGUIManagerShop.m_gadgetShop[0].m_shopItemButtons");
  EXPECT_EQ(PlayerData::playerTokens(), 0);
  EXPECT_TRUE(AllItemData::GetGadgetItem(0)->hasBoughtGadget());
  EXPECT_TRUE(PlayerData::hasWaterWeapon());
  const ElementProbe p;
  EXPECT_TRUE(p.visible("StoreGUIManagerShop.m_gadgetShop[0].m_ProgressBarFrame"));
  EXPECT_EQ(p.image("StoreGUIManagerShop.m_gadgetShop[0].m_shopItemButtons"), "FedoraSaleButton.png");
  EXPECT_EQ(p.text("StoreGUIManagerShop.m_GadgetStoreDescription"),
            game::LocalTextManager::GetStoreItemText("_GADGET_SUPERCHARGE_"));
}

TEST_F(ShopScenario, BrowsingByArrowsDragsAndFlicksWrapsAroundTheRow) {
  EXPECT_EQ(text("CharSelectGUIManager.m_characterNameLabel"), "Agent Z");
  tap("CharSelectGUIManager.m_rightCharArrow");
  // Checked straight after the tap, before any time runs; one second later the label is back with
  // the next character's name.
  EXPECT_FALSE(shown("CharSelectGUIManager.m_characterNameLabel")) << "the overlay waits for the camera";
  runFor(1.0);
  EXPECT_EQ(select().m_currentCharIndex, 1);
  ElementProbe p;
  EXPECT_EQ(p.text("CharSelectGUIManager.m_characterNameLabel"), "Agent Quennet");
  EXPECT_TRUE(p.visible("CharSelectGUIManager.m_buyCharacterButton"));
  EXPECT_EQ(p.text("CharSelectGUIManager.m_characterTokenCost"), "25,000");
  EXPECT_EQ(p.visibleNames("CharSelectGUIManager.m_costumes["),
            std::vector<std::string>{"CharSelectGUIManager.m_costumes[0]"})
      << "Quennet has one costume besides the one she wears";
  // Two steps back from index 1: the first reaches 0, the second wraps to 3, the last of the row.
  // The step to the right then wraps from 3 to 0.
  tap("CharSelectGUIManager.m_leftCharArrow");
  runFor(1.0);
  tap("CharSelectGUIManager.m_leftCharArrow");
  runFor(1.0);
  EXPECT_EQ(select().m_currentCharIndex, 3) << "from the first, back is the last";
  EXPECT_EQ(text("CharSelectGUIManager.m_characterNameLabel"), "Agent G");
  tap("CharSelectGUIManager.m_rightCharArrow");
  runFor(1.0);
  EXPECT_EQ(select().m_currentCharIndex, 0) << "from the last, on is the first";

  // Slow drags snap: 10 units towards the next capsule change to it, 8 come back. A
  // swipe across the screen moves the camera 30 units here (no density), 18 pixels a unit.
  struct Drag {
    float pixels;
    int frames, index;
  };
  // Each drag starts from the index the one before left. All three move 6 pixels a frame (144 over
  // 24, 180 over 30), so distance alone decides: -144 pixels is 8 units and returns to 0, -180 is
  // 10 units and goes on to 1, +180 comes back to 0.
  for (const Drag& d : {Drag{-8 * 18.0f, 24, 0}, Drag{-10 * 18.0f, 30, 1}, Drag{10 * 18.0f, 30, 0}}) {
    taps.drag(capsule(), {d.pixels, 0}, d.frames);
    runFor(1.0);
    EXPECT_EQ(select().m_currentCharIndex, d.index) << d.pixels;
    EXPECT_TRUE(shown("CharSelectGUIManager.m_characterNameLabel"));
  }
  // A flick moves on by the direction of its last frame, even when short.
  taps.drag(capsule(), {-60, 0}, 2);
  runFor(1.0);
  EXPECT_EQ(select().m_currentCharIndex, 1);
  taps.drag(capsule(), {60, 0}, 2);
  runFor(1.0);
  EXPECT_EQ(select().m_currentCharIndex, 0);
  // A touch on a button is no drag of the row.
  const std::optional<engine::Vector2> shop = ElementProbe::tapPoint("ShopPlayGUIManager.m_shopBtn");
  ASSERT_TRUE(shop);
  // 200 pixels is about 11 units, enough to change the capsule had the drag begun on the row, so
  // the unchanged index shows that the starting point decides.
  taps.drag(*shop, {-200, 0}, 10);
  runFor(1.0);
  EXPECT_EQ(select().m_currentCharIndex, 0);
}

TEST_F(ShopScenario, ACostumeChangeClosesAndOpensTheDoorsWhileTheScreenWaits) {
  EXPECT_EQ(ElementProbe().image("CharSelectGUIManager.m_costumes[0]"), "ZorvinThumb2.png");
  EXPECT_TRUE(shown("CharSelectGUIManager.m_costumesLock[0]"));
  // The same chooser is kept through the whole change and is asked at the end which runner it
  // holds.
  game::PlayableCharacterChooser* capsule = gui().FindPlayableCharacterChooser(0);
  ASSERT_NE(capsule, nullptr);
  tap("CharSelectGUIManager.m_costumes[0]");
  EXPECT_TRUE(select().IsInChangingCostumeState());
  EXPECT_TRUE(capsule->IsCloseDoorAnimationPlaying());
  ElementProbe p;
  EXPECT_TRUE(p.find("ShopPlayGUIManager.m_playBtn")->disabled);
  EXPECT_TRUE(p.find("CharSelectGUIManager.m_costumes[1]")->disabled);
  // Sent while the doors are still moving. Had it been accepted, the capsule would not end on
  // costume 1.
  tap("CharSelectGUIManager.m_costumes[1]");
  runFor(1.2);
  EXPECT_FALSE(select().IsInChangingCostumeState());
  EXPECT_EQ(select().m_capsules[0].m_CurrentCostumeIndex, 1) << "the second tap, while the doors moved, did nothing";
  p = ElementProbe();
  EXPECT_FALSE(p.find("ShopPlayGUIManager.m_playBtn")->disabled);
  EXPECT_EQ(p.text("CharSelectGUIManager.m_characterNameLabel"), "Coconut Zorvin");
  EXPECT_TRUE(p.visible("CharSelectGUIManager.m_buyCharacterButton"));
  // The costume buttons show what is not being worn: slot 0 offered the second costume before the
  // change and offers the first one after it.
  EXPECT_EQ(p.image("CharSelectGUIManager.m_costumes[0]"), "ZorvinThumb1.png");
  EXPECT_FALSE(p.visible("CharSelectGUIManager.m_costumesLock[0]")) << "the owned first costume has no lock";
  ASSERT_NE(capsule->m_CurrentRunner, nullptr);
  EXPECT_EQ(capsule->m_CurrentRunner->name(), "ZorvinTutu") << "the capsule shows the costume chosen";
  EXPECT_TRUE(capsule->m_CurrentRunner->activeInHierarchy());
}

TEST_F(ShopScenario, PlayStartsTheRunWithTheCharacterInTheCostumeShown) {
  game::PurchasableItem* tutu = AllItemData::GetCharacterItemByUniqueID("10127");
  ASSERT_NE(tutu, nullptr);
  // Ownership is set directly, so the test needs no purchase and the play button is open once the
  // costume is on.
  tutu->m_owned = true;
  tap("CharSelectGUIManager.m_costumes[0]");
  runFor(1.2);
  ASSERT_TRUE(select().m_canPlay());
  tap("ShopPlayGUIManager.m_playBtn");
  EXPECT_TRUE(gui().FindPlayableCharacterChooser(0)->m_IsPlayingEndAnimations) << "the capsule's exit plays first";
  runFor(3.0);
  // A costume does not change the character index, which stays 0; it shows in the character name
  // and in the runner that the run uses.
  EXPECT_EQ(PlayerData::m_currentCharacterNameIndex, 0);
  EXPECT_EQ(PlayerData::CurrentCharacterName(), "zorvintutu");
  ASSERT_NE(game::Runner::The(), nullptr);
  EXPECT_EQ(game::Runner::The()->currentRunner(), "ZorvinTutu");
}

TEST_F(ShopScenario, BuyingACharacterWith999And1000Tokens) {
  tap("CharSelectGUIManager.m_rightCharArrow");
  runFor(1.0);
  game::PurchasableItem* quennet = AllItemData::GetCharacterItemByUniqueID("10124");
  ASSERT_NE(quennet, nullptr);
  // The price is replaced on the item itself, so 999 and 1000 lie on either side of it whatever
  // the catalogue asks.
  quennet->m_tokenCost = 1000;
  PlayerData::playerTokens(999);
  tap("CharSelectGUIManager.m_buyCharacterButton");
  EXPECT_TRUE(popUp().isAPopupActive());
  EXPECT_FALSE(quennet->m_owned);
  EXPECT_EQ(PlayerData::playerTokens(), 999);
  cancelPopUp();
  // Turning the window down must leave the player on the character select, ready for the second
  // attempt below.
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);
  PlayerData::playerTokens(1000);
  tap("CharSelectGUIManager.m_buyCharacterButton");
  EXPECT_FALSE(popUp().isAPopupActive());
  EXPECT_TRUE(quennet->m_owned);
  EXPECT_EQ(PlayerData::playerTokens(), 0);
  EXPECT_EQ(menu(), MenuState::Main_Menu_Character_Select);
  const ElementProbe p;
  EXPECT_FALSE(p.visible("CharSelectGUIManager.m_buyCharacterButton"));
  EXPECT_EQ(p.text("StoreGUIManagerPersistentElements.m_tokenText"), "0");
}

TEST_F(ShopScenario, PlayOnACharacterNotOwnedGoesBackToTheLastOneAndStartsTheRun) {
  using State = game::GameManager::GameplayState;
  tap("CharSelectGUIManager.m_rightCharArrow");
  runFor(1.0);
  ASSERT_EQ(select().m_currentCharIndex, 1);
  // This character is not owned, so it cannot be played; without this precondition the test would
  // only repeat the ordinary start.
  ASSERT_FALSE(select().m_canPlay());
  tap("ShopPlayGUIManager.m_playBtn");
  runFor(2.0);
  EXPECT_EQ(select().m_currentCharIndex, 0);
  EXPECT_EQ(PlayerData::m_currentCharacterNameIndex, 0);
  // Neither the loading state nor the menu state may remain after two seconds, so the start has
  // got past both.
  EXPECT_NE(state(), State::Loading_GameStart);
  EXPECT_NE(state(), State::GameStart_Menu);
  EXPECT_FALSE(shown("ShopPlayGUIManager.m_playBtn"));
  EXPECT_FALSE(shown("CharSelectGUIManager.m_characterNameLabel"));
}

}  // namespace
