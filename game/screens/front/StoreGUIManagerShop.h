#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class PurchasableItem;
class UIButton;
class UIProgressBar;
class UIScrollableVerticalLayout;
class UISlider;
class UISprite;
class UITextInstance;
class UIToggleButton;

// The store's two pages, gadgets and upgrades (ability upgrades, then the jump start): a
// plate with a list of rows (name, description, icon, buy button with price and extra line,
// a progress bar for gadgets or level pips for upgrades), built once from the catalogue and
// refreshed from the item records whenever a page shows.
class StoreGUIManagerShop : public engine::Cloneable<StoreGUIManagerShop> {
 public:
  enum class SHOP_MENU_STATE { NONE = 0, GADGETS = 2, UPGRADES = 3 };

  struct UpgradeGUI {
    std::vector<UIToggleButton*> upgradeSprites;
    UISprite* m_ProgressBarFrame = nullptr;
    UIProgressBar* m_ProgressBar = nullptr;
  };

  struct ShopSubMenu {
    SHOP_MENU_STATE m_shopName = SHOP_MENU_STATE::NONE;
    UISprite* m_shopFrame = nullptr;
    UISlider* m_scrollbar = nullptr;
    UISprite* m_scrollbarPipe = nullptr;
    UIScrollableVerticalLayout* m_scroll = nullptr;
    std::vector<UISprite*> m_shopItemFrames;
    std::vector<UIButton*> m_shopItemButtons;
    std::vector<UITextInstance*> m_itemTitles;
    std::vector<UITextInstance*> m_itemDescriptions;
    std::vector<UITextInstance*> m_itemPrices;
    std::vector<UITextInstance*> m_buyItemExtraText;
    std::vector<UpgradeGUI> m_upgradeGUIs;
    std::vector<UISprite*> m_icons;
    std::vector<bool> m_isInScrollBar;
    float m_totalHeight = 0.0f;
  };

  // The price a row shows: the token cost, else the fedora cost ("N0"), else the real-money
  // cost ("N2", "0.00" when none), with the buy button's two images.
  struct PriceChoice {
    std::string text, image, highlighted;
    bool fedora = false;
  };
  static PriceChoice ChoosePrice(const PurchasableItem& item);

  static StoreGUIManagerShop* The();
  static StoreGUIManagerShop* Existing();
  void Init();
  void HideAll() { HideAllShops(); }
  void HideAllShops();
  void GoToGadgetShop();
  void GoToUpgradeShop();
  void ShowGadgetShop();
  void ShowUpgradeShop();
  void DisableAllShopButtons(ShopSubMenu& shop, bool disable);
  void ShowShopItemElement(ShopSubMenu& shop, int i);
  void RefreshShopPrices(ShopSubMenu& shop);
  void onTouchUpInsideBuyGadgetItemButton(UIButton* sender);
  void onTouchUpInsideBuyUpgradeItemButton(UIButton* sender);
  void onTouchUpInsideBuyMiscItemButton(UIButton* sender);
  void ReloadStaticText();
  static void ResizeSpriteToWidth(UISprite* sprite, float width, bool resizeHeight);
  static void DownSizeSpriteToWidth(UISprite* sprite, float width, bool resizeHeight);

  static constexpr float DESC_TEXT_SIZE = 0.3f;
  static constexpr float PRICE_TEXT_SIZE = 0.35f;
  static constexpr float BUY_BUTTON_EXTRA_TEXT_SIZE = 0.35f;
  static constexpr int m_startStoreDepth = 9;
  float TITLE_TEXT_SIZE = 0.4f;
  UITextInstance* m_GadgetStoreDescription = nullptr;
  ShopSubMenu m_gadgetShop;
  ShopSubMenu m_upgradeShop;
  SHOP_MENU_STATE m_currentMenuState = SHOP_MENU_STATE::NONE;
  bool m_IsBuilt = false;

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  // Makes the store's plate shorter on a short screen so that it stays between the money
  // display and the tabs.
  // Keeps the gadget page's line inside its plate.
  void FitGadgetStoreDescription();
  static void FitPlateBetweenMoneyAndTabs(UISprite* plate);
  void InitStoreScroll(ShopSubMenu& shop);
  void InitGadgetStoreElements();
  void InitUpgradeStoreElements();
  float FillInBasicShopItemData(ShopSubMenu& shop, PurchasableItem* item, int i);
  bool FillInPriceShopItemData(ShopSubMenu& shop, PurchasableItem* item, int i);
  void FillInGadgetUpdgradeStuff(ShopSubMenu& shop, int i);
  void FillInItemUpdgradeStuff(ShopSubMenu& shop, int i, int levels);
  void PlacePrice(ShopSubMenu& shop, int i, const PurchasableItem& item);
  void UpdateGadgetItemUpgradeSprites(int i);
  void UpdateUpgradeItemUpgradeSprites(int i);
  void HideShop(ShopSubMenu& shop);
  void HideShopItemElement(ShopSubMenu& shop, int i);
  void OnScrollChange(ShopSubMenu& shop, float v);
  void OnSliderChange(ShopSubMenu& shop, float v);
  void OnStoreScrollStartedMoveHandler();
  void OnStoreScrollTouchEnded();
  void OnTouchDown(UIButton* sender);
  PurchasableItem* RowItem(UIButton* sender) const;
  std::string NameOf(const ShopSubMenu& shop) const;
};

}  // namespace game
