// The GUI root's buying, jump-start, character and language flows.
#include "engine/core/Log.h"
#include "game/core/GameEventManager.h"
#include "game/progression/AllItemData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/ExternalButtonsGUIManager.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/SettingsGUIManager.h"
#include "game/screens/front/ShopPlayGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/screens/front/StoreGUIManagerShop.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"

namespace game {

namespace {
using MenuState = MainMenuEventManager::MenuState;

// Real money is not taken: an item priced only in it is not sold.
bool OnlyRealMoney(const PurchasableItem& item) {
  // An item that also has a token or fedora price still sells for that. With costs 0, 0 and 0.99
  // this is true; with 500, 0 and 0.99 it is false. An item with no price at all is false too, so
  // it goes on to the normal purchase.
  return item.m_tokenCost <= 0 && item.m_fedoraCost <= 0 && item.m_realMoneyCost > 0.0f;
}

// Returns true when the sale is refused, so a buy handler can stop on it. The refusal is only
// logged: no need-more window opens, since more tokens would not help.
bool RefuseRealMoney(const PurchasableItem& item) {
  if (!OnlyRealMoney(item)) return false;
  engine::Log::info("Not sold for real money: " + item.m_name);
  return true;
}

// Redraws the store in place after a purchase. Unlike ShowGadgetStoreMenu and ShowUpgradeStoreMenu
// it neither calls HideAll nor touches m_currentMenuState, so callers check first that the
// matching store page is the current one.
void RefreshStore(bool gadgets) {
  if (auto* f = StoreGUIManagerPersistentElements::The()) f->ShowStoreMenu();
  if (auto* s = StoreGUIManagerShop::Existing()) gadgets ? s->ShowGadgetShop() : s->ShowUpgradeShop();
}
}  // namespace

void GlobalGUIManager::HandleBuyGadgetItem(PurchasableItem* item) {
  // The cast yields null both for a null item and for an item of another kind; either way nothing
  // is bought and only the button line at the end runs.
  auto* gadget = dynamic_cast<PurchasableGadgetItem*>(item);
  if (gadget && !RefuseRealMoney(*gadget)) {
    if (AllItemData::BuyGadgetItem(*gadget)) {
      // A purchase may finish while another screen is current; the store is then not drawn over
      // it.
      if (m_currentMenuState == MenuState::Store_Menu_Gadgets) RefreshStore(true);
    } else {
      CantBuyItem(item);
    }
  }
  // Runs on every path, bought, refused or unaffordable, so the gadget page is not left with its
  // buttons off.
  if (auto* s = StoreGUIManagerShop::Existing()) s->DisableAllShopButtons(s->m_gadgetShop, false);
}

// Same course as the gadget purchase, with one more gate: the number owned must be below the
// upgrade's maximum. With a maximum of 5, owning 4 still allows a purchase and owning 5 does not.
void GlobalGUIManager::HandleBuyUpgradeItem(PurchasableItem* item) {
  auto* upgrade = dynamic_cast<UpgradableItem*>(item);
  StoreGUIManagerShop* shop = StoreGUIManagerShop::Existing();
  // A maxed upgrade buys nothing; the page's buttons still come back.
  if (!upgrade || upgrade->m_numOwned >= upgrade->m_maxUpgradeTimes || RefuseRealMoney(*upgrade)) {
    if (shop) shop->DisableAllShopButtons(shop->m_upgradeShop, false);
    return;
  }
  if (AllItemData::BuyUpgradeItem(*upgrade)) {
    if (m_currentMenuState == MenuState::Store_Menu_Upgrades) RefreshStore(false);
  } else {
    CantBuyItem(item);
  }
  if (shop) shop->DisableAllShopButtons(shop->m_upgradeShop, false);
}

// General purchase for items of either store page. The current state picks which page is redrawn,
// and outside those two pages the purchase goes through without a redraw.
void GlobalGUIManager::HandleBuyPurchasableItem(PurchasableItem* item) {
  if (!item || RefuseRealMoney(*item)) return;
  if (AllItemData::BuyPurchasableItem(*item)) {
    if (m_currentMenuState == MenuState::Store_Menu_Gadgets) RefreshStore(true);
    if (m_currentMenuState == MenuState::Store_Menu_Upgrades) RefreshStore(false);
  } else if (!IsAPopupActive()) {
    // Reached only while no window is open, so a failed purchase does not stack a second window on
    // the first.
    CantBuyItem(item);
  }
}

// Characters are paid for here, not inside AllItemData: both balances are checked, then both are
// reduced, then the item is handed over.
void GlobalGUIManager::BuyCharacter(PurchasableItem* item) {
  if (!item) {
    engine::Log::info("Trying to buy a null character!");
    return;
  }
  if (RefuseRealMoney(*item)) return;
  // Both prices must be covered at once, and an exact balance is enough. At a cost of 300 tokens
  // and 2 fedoras, 300 and 2 buys and leaves 0 and 0, while 5000 and 1 is refused with nothing
  // deducted.
  if (PlayerData::playerTokens() >= item->m_tokenCost && PlayerData::playerFedoras() >= item->m_fedoraCost) {
    PlayerData::playerTokens(PlayerData::playerTokens() - item->m_tokenCost);
    PlayerData::playerFedoras(PlayerData::playerFedoras() - item->m_fedoraCost);
    AllItemData::BuyCharacterItem(*item);
    // Redraws the screen the character was bought on. ShowMainMenu is called directly because
    // HandleGoToNextMenu would also fire the game-restart event.
    switch (m_currentMenuState) {
      case MenuState::Main_Menu_Character_Select: ShowMainMenu(); break;
      case MenuState::InGame_Score_Menu: ShowInGameMenuScores(); break;
      case MenuState::InGame_Missions_Menu: ShowInGameMenuMissions(); break;
      default: break;
    }
    return;
  }
  CantBuyItem(item);
}

// Locks the buttons of the screens that exist, then opens the need-more window. Each lock here has
// its counterpart in EnableAfterCantBuy, so a control added to one must be added to the other.
void GlobalGUIManager::CantBuyItem(PurchasableItem* item) {
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->DisableButtons();
  if (auto* m = ShopPlayGUIManager::Existing()) m->DisableButtons(true);
  if (auto* m = CharSelectGUIManager::Existing()) {
    m->DisableCostumeButtons();
    m->DisableSelectControls();
  }
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->DisableAllButtons(true);
  // The locks come first: a ShowNeedMorePopUp that closes at once unlocks everything before it
  // returns, and locking afterwards would leave the buttons dead.
  ShowNeedMorePopUp(item);
}

void GlobalGUIManager::EnableAfterCantBuy() {
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->EnableButtons();
  if (auto* m = ShopPlayGUIManager::Existing()) m->DisableButtons(false);
  if (auto* m = CharSelectGUIManager::Existing()) {
    m->EnableCostumeButtons();
    m->EnableSelectControls();
  }
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->DisableAllButtons(false);
}

void GlobalGUIManager::CantBuyItemPopUpOK() { EnableAfterCantBuy(); }

void GlobalGUIManager::CantBuyItemPopUpCancel() {
  EnableAfterCantBuy();
  // Re-entering the current state redraws the screen. From a store page the remembered major menu
  // survives, because HandleGoToNextMenu records only current states numbered 5 or lower.
  HandleGoToNextMenu(m_currentMenuState);
}

void GlobalGUIManager::HandleBuyMissionPopUp(Mission* mission) {
  const int s = static_cast<int>(m_currentMenuState);
  // Only these menu states can host the mission window; in any other the request is dropped
  // without a callback.
  if (s != 0 && s != 1 && s != 3 && s != 4 && s != 5) return;
  // Both callbacks hold a raw this, so the GUI root has to outlive the window.
  PopUpGUIManager::The().ShowBuyMissionPopUp(
      mission, [this](const std::any& m) { MissionBuyPopUpDoneOK(MissionOf(m)); },
      [this](const std::any& m) { MissionBuyPopUpDoneCancel(MissionOf(m)); });
}

// The pointer form of any_cast returns null rather than throwing when the value is empty or holds
// another type. The type must match exactly, so a stored const Mission* also gives null here.
Mission* GlobalGUIManager::MissionOf(const std::any& value) {
  if (auto* m = std::any_cast<Mission*>(&value)) return *m;
  return nullptr;
}

// Common ending of both answers to the mission window. The screen under the window is rebuilt
// first, so that the mission list is then updated on the screen the player will see.
void GlobalGUIManager::AfterMissionPopUp(Mission* mission, bool bought) {
  const int s = static_cast<int>(m_currentMenuState);
  if (s == 0 || s == 1)
    ShowMainMenuMissions();
  else if (s == 5)
    ShowPauseMenu();
  MissionsGUIManager& missions = MissionsGUIManager::The();
  missions.BuyMissionDone(mission, bought);
  MainMenuEventManager::TriggerEndAnimation();
  missions.UpdateMissionElements();
}

void GlobalGUIManager::MissionBuyPopUpDoneOK(Mission* mission) {
  if (mission) PlayerData::BuyCurrentMission(mission);
  // Without a mission nothing is bought, and the list is told so through the false flag.
  AfterMissionPopUp(mission, mission != nullptr);
}

void GlobalGUIManager::MissionBuyPopUpDoneCancel(Mission* mission) { AfterMissionPopUp(mission, false); }

void GlobalGUIManager::HandlePlayCurrentCharacter(int32_t index) {
  PlayerData::m_currentCharacterNameIndex = index;
  engine::Log::info("a run starts as " + PlayerData::CurrentCharacterName());
}

void GlobalGUIManager::HandleUseJumpStart() {
  // A jump start that the player does not own is not spent.
  if (PlayerData::m_jumpStarts < 1) return;
  GameEventManager::TriggerCopterBoostOn();
  PlayerData::TotalUsedJumpStarts(PlayerData::TotalUsedJumpStarts() + 1);
  PlayerData::m_RoundDidUseJumpStart = true;
  // The check at the top keeps the count from going below zero: a player with 1 ends at 0, and a
  // further call returns before the boost is triggered.
  PlayerData::JumpStarts(PlayerData::m_jumpStarts - 1);
}

void GlobalGUIManager::ChangeLanguage(LocalTextManager::ZorvinLanguages language) {
  LocalTextManager::ChangeLanguage(language);
  // Hidden before loading starts, and shown again by OnNewFilesLoaded. Were the load to finish
  // inside the call, hiding it afterwards would leave the player without a back button.
  if (auto* s = SettingsGUIManager::Existing()) s->HideBackButton(true);
  LocalTextManager::LoadAllLanguageFiles([this] { OnNewFilesLoaded(); });
}

void GlobalGUIManager::OnNewFilesLoaded() {
  if (auto* s = SettingsGUIManager::Existing()) s->HideBackButton(false);
  // The font for the new language is loaded before the texts are set again, and the settings menu
  // is drawn last so that it shows both.
  LoadFontTexturesForCurrentLanguage();
  ReloadAllUIText();
  ShowSettingsMenu();
}

}  // namespace game
