/*
 * Builds the gadget and upgrade shops as scrolling lists of item rows and sends their buy taps to
 * MainMenuEventManager. Init() fills one ShopSubMenu per shop; a row is one index into its
 * parallel vectors, and the item itself hangs on the row's plate as userData, from where refreshes
 * and purchases read it back. GoToGadgetShop() and GoToUpgradeShop() set m_currentMenuState, have
 * the persistent frame mark its tab, show one shop and hide the other. Each showing reads names,
 * prices, ownership and upgrade levels again from the items, so the rows follow changes made since
 * they were built.
 */
#include "game/screens/front/StoreGUIManagerShop.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/DebugManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/ui/UIScreen.h"
#include "game/core/PersistentObject.h"
#include "game/progression/AllItemData.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/ui/UIAbstractTouchableContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UISlider.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<StoreGUIManagerShop> s_the{"StoreGUIManagerShop"};
using State = StoreGUIManagerShop::SHOP_MENU_STATE;
using Lang = LocalTextManager::ZorvinLanguages;

bool English() { return LocalTextManager::CurrentLanguageType() == Lang::English; }

std::string FormatN2(float v) {
  char buf[32];
  // Two decimals, so 2.5 gives "2.50". snprintf cuts a number too long for the buffer instead of
  // writing past its end.
  std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
  return buf;
}

// Sets the hidden flag on each object of the list and skips null ones, so rows without an icon or
// progress bar need no tests at the call.
template <class... T>
void SetHidden(bool hide, T*... objects) {
  (..., (objects ? objects->setHidden(hide) : void()));
}

// The row's record from the item stored on its plate.
PurchasableItem* PlateItem(const UISprite* plate) {
  // Gives null for a missing plate or one without an item. The cast matches just the exact type
  // PurchasableItem*: a plate storing a pointer to a derived item type would also give null.
  // Callers that need the derived type use dynamic_cast on the result.
  if (!plate || !plate->userData.has_value()) return nullptr;
  if (auto* p = std::any_cast<PurchasableItem*>(&plate->userData)) return *p;
  return nullptr;
}
}  // namespace

StoreGUIManagerShop* StoreGUIManagerShop::The() {
  // Creates the shop when there is none; use Existing() to look without creating.
  StoreGUIManagerShop* m = s_the.findOrCreate();
  m->Init();
  return m;
}

StoreGUIManagerShop* StoreGUIManagerShop::Existing() { return s_the.get(); }

void StoreGUIManagerShop::onCreate() { s_the.claim(this); }
void StoreGUIManagerShop::onDestroy() { s_the.release(this); }

StoreGUIManagerShop::PriceChoice StoreGUIManagerShop::ChoosePrice(const PurchasableItem& item) {
  // The first cost above zero wins, in the order tokens, fedoras, real money. An item at 500
  // tokens and 3 fedoras shows 500 on the token button; one at 2.5 in real money shows "2.50" on
  // the cash button; one with no cost shows "0.00" there.
  if (item.m_tokenCost > 0) return {PlayerData::FormatN0(item.m_tokenCost), "TokenSaleButton.png", "TokenSaleButtonOver.png"};
  if (item.m_fedoraCost > 0)
    return {PlayerData::FormatN0(item.m_fedoraCost), "FedoraSaleButton.png", "FedoraSaleButtonOver.png", true};
  return {item.m_realMoneyCost > 0.0f ? FormatN2(item.m_realMoneyCost) : "0.00", "CashSaleButton.png",
          "CashSaleButtonOver.png"};
}

std::string StoreGUIManagerShop::NameOf(const ShopSubMenu& shop) const {
  return shop.m_shopName == State::GADGETS ? "StoreGUIManagerShop.m_gadgetShop" : "StoreGUIManagerShop.m_upgradeShop";
}

void StoreGUIManagerShop::Init() {
  // Builds once, for the registered instance only, and leaves the flag false while screens cannot
  // be built, so that a later The() tries again.
  if (m_IsBuilt || s_the.get() != this || !GlobalGUIManager::ScreensCanBeBuilt()) return;
  // Set first because HideAllShops() below leaves the widgets alone while it is false.
  m_IsBuilt = true;
  PersistentObject::Keep(this);
  InitGadgetStoreElements();
  InitUpgradeStoreElements();
  HideAllShops();
}

void StoreGUIManagerShop::ResizeSpriteToWidth(UISprite* sprite, float width, bool resizeHeight) {
  const float w = sprite->width();
  // A sprite without width has no usable factor and would cause a division by zero.
  if (w <= 0.0f) return;
  sprite->autoRefreshPositionOnScaling = true;
  const float f = width / w;
  const engine::Vector3 s = sprite->localScale();
  // The factor multiplies the present scale. Taking a sprite 400 wide at scale 1 down to 300 gives
  // 0.75: on x alone by default of a false resizeHeight, on all three axes when it is true.
  sprite->setLocalScale(resizeHeight ? engine::Vector3{s.x * f, s.y * f, s.z * f} : engine::Vector3{s.x * f, s.y, s.z});
}

void StoreGUIManagerShop::DownSizeSpriteToWidth(UISprite* sprite, float width, bool resizeHeight) {
  // Narrows a sprite that is too wide and never widens one.
  if (width < sprite->width()) ResizeSpriteToWidth(sprite, width, resizeHeight);
}

void StoreGUIManagerShop::FitPlateBetweenMoneyAndTabs(UISprite* plate) {
  StoreGUIManagerPersistentElements* frame = StoreGUIManagerPersistentElements::The();
  const float H = static_cast<float>(UIScreen::height()), h = plate ? plate->height() : 0.0f;
  // A null plate arrives here with height 0, so this one test covers it too.
  if (!frame || h <= 0.0f) return;
  constexpr float kMargin = 12.0f;
  // Works out the free height around the plate's centre. With a screen of 1000, a token frame of
  // 90 and a tab of 200, top is 112 and bottom is 302. Around the centre at 475 that leaves 363
  // above and 223 below; twice the smaller, 446, is the room. A plate 600 high gets its y scale
  // multiplied by 446 / 600.
  const float top = 0.01f * H + (frame->m_tokenFrame ? frame->m_tokenFrame->height() : 0.0f) + kMargin;
  // The tabs' labels hang below them.
  const float bottom = (frame->GetBottomFrame() ? 1.45f * frame->GetBottomFrame()->height() : 0.0f) + kMargin;
  // Has to match the -0.025 offset from the centre that InitStoreScroll() gives the plate; change
  // the two together.
  const float centre = 0.475f * H;
  const float room = 2.0f * std::min(centre - top, H - bottom - centre);
  // With no room at all the plate keeps its size, as a zero or negative scale would hide or flip
  // it.
  if (room > 0.0f && h > room) {
    // Only its height: the rows keep the width they are laid out for, and the list, sized
    // from the plate, holds fewer of them at once.
    const engine::Vector3 s = plate->localScale();
    plate->setScale({s.x, s.y * room / h, s.z});
  }
}

void StoreGUIManagerShop::InitStoreScroll(ShopSubMenu& shop) {
  // The() also builds the frame if it can, so the heights read here and in
  // FitPlateBetweenMoneyAndTabs() are those of real widgets. Without a frame the back button
  // counts as 0 high and the plate is not fitted.
  StoreGUIManagerPersistentElements* frame = StoreGUIManagerPersistentElements::The();
  const float backHeight = frame && frame->m_backButton ? frame->m_backButton->height() : 0.0f;
  UIToolkit* menu = FrontEndUI::Menu();
  shop.m_shopFrame = menu->addSprite("StorePlateBG.png", 0, 0, m_startStoreDepth + 30);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(shop.m_shopFrame);
  // Has to come before the list is made, because the list takes its size from the plate.
  FitPlateBetweenMoneyAndTabs(shop.m_shopFrame);
  shop.m_shopFrame->pixelsFromTopLeft(static_cast<int>(backHeight + 10), 5);
  shop.m_shopFrame->centerize();
  shop.m_shopFrame->positionFromCenter(-0.025f, 0.0f);
  FrontEndUI::Name(shop.m_shopFrame, NameOf(shop) + ".m_shopFrame");

  shop.m_scroll = UIObject::create<UIScrollableVerticalLayout>(menu, 10);
  shop.m_scroll->setVerticalAlignMode(UIAbstractContainer::UIContainerVerticalAlignMode::Top);
  shop.m_scroll->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
  shop.m_scroll->setSize(0.95f * shop.m_shopFrame->width(), 0.97f * shop.m_shopFrame->height());
  shop.m_scroll->setParentUIObject(shop.m_shopFrame);
  shop.m_scroll->positionCenter();
  shop.m_scroll->positionFromLeft(0.05f);
  shop.m_scroll->client()->setName("upgradeStoreScroll");
  // Both shops subscribe the same two handlers, which do not learn which list moved; they go by
  // m_currentMenuState.
  shop.m_scroll->onScrollStartedMoveEvent.subscribe(this, 1, [this](UIScrollableVerticalLayout*) {
    OnStoreScrollStartedMoveHandler();
  });
  shop.m_scroll->onTouchEndedAction = [this](UIScrollableVerticalLayout*) { OnStoreScrollTouchEnded(); };
}

void StoreGUIManagerShop::InitGadgetStoreElements() {
  ShopSubMenu& shop = m_gadgetShop;
  // Starts from empty vectors, so that the first row gets index 0 in each of them.
  shop = ShopSubMenu{};
  // Set before InitStoreScroll(), which builds the widget names from it through NameOf().
  shop.m_shopName = State::GADGETS;
  InitStoreScroll(shop);
  // The lambda captures this and names the member, since the local reference ends with this method
  // while the subscription lives on.
  shop.m_scroll->onScrollChange.subscribe(this, 2, [this](UIScrollableVerticalLayout*, float v) {
    OnScrollChange(m_gadgetShop, v);
  });
  UIToolkit* menu = FrontEndUI::Menu();
  shop.m_scrollbarPipe = menu->addSprite("StoreScrollBar.png", 0, 0, m_startStoreDepth);
  shop.m_scrollbarPipe->setParentUIObject(shop.m_shopFrame);
  shop.m_scrollbarPipe->positionFromLeft(0.01f, 0.025f);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(shop.m_scrollbarPipe);
  shop.m_scrollbar =
      UISlider::create(menu, "StoreMenuSlider.png", "clear.png", 0, 0, UISliderLayout::Vertical, m_startStoreDepth, true);
  shop.m_scrollbar->setSize(40, 0.96f * shop.m_scroll->height());
  shop.m_scrollbar->setParentUIObject(shop.m_shopFrame);
  shop.m_scrollbar->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  shop.m_scrollbar->continuous = true;
  shop.m_scrollbar->onChange.subscribe(this, 3, [this](UISlider*, float v) { OnSliderChange(m_gadgetShop, v); });
  // If this raises onChange, OnSliderChange() returns without scrolling: no row has added to
  // m_totalHeight yet, so there is no range.
  shop.m_scrollbar->setValue(0.01f);
  shop.m_scrollbar->positionFromLeft(0.01f, 0.01f);

  const int n = AllItemData::GetGadgetCount();
  for (int i = 0; i < n; ++i) {
    PurchasableGadgetItem* g = AllItemData::GetGadgetItem(i);
    if (!g) continue;
    // The row number comes from the rows made so far and not from i, so a null item leaves no gap:
    // items 0, null and 2 become rows 0 and 1.
    const int row = static_cast<int>(shop.m_shopItemFrames.size());
    // The order of these calls is fixed. This one adds the plate, texts, icon and an empty
    // UpgradeGUI; the next adds the button, price and extra text; the subscriptions and
    // FillInGadgetUpdgradeStuff() then index what both have added.
    shop.m_totalHeight += FillInBasicShopItemData(shop, g, row);
    FillInPriceShopItemData(shop, g, row);
    shop.m_shopItemButtons[row]->onTouchUpInside.subscribe(this, &StoreGUIManagerShop::onTouchUpInsideBuyGadgetItemButton);
    shop.m_shopItemButtons[row]->onTouchDown.subscribe(this, &StoreGUIManagerShop::OnTouchDown);
    FillInGadgetUpdgradeStuff(shop, row);
  }
  shop.m_scroll->beginUpdates();
  shop.m_scroll->endUpdates();

  m_GadgetStoreDescription = FrontEndUI::AltFont()->addTextInstance(
      UIHelper::WordWrap(LocalTextManager::GetStoreItemText("_GADGET_STORE_DESC_"), 18), 0, 0, 1.0f, -9,
      engine::Color::white(), UITextAlignMode::Center, UITextVerticalAlignMode::Middle);
  m_GadgetStoreDescription->setParentUIObject(shop.m_shopFrame);
  m_GadgetStoreDescription->positionFromBottom(0.1f, 0.0f);
  FrontEndUI::Name(m_GadgetStoreDescription, "StoreGUIManagerShop.m_GadgetStoreDescription");
  // Gives the new description its scale for the language and fits it to the plate.
  ReloadStaticText();
}

void StoreGUIManagerShop::InitUpgradeStoreElements() {
  ShopSubMenu& shop = m_upgradeShop;
  shop = ShopSubMenu{};
  shop.m_shopName = State::UPGRADES;
  InitStoreScroll(shop);
  shop.m_scroll->onScrollChange.subscribe(this, 4, [this](UIScrollableVerticalLayout*, float v) {
    OnScrollChange(m_upgradeShop, v);
  });
  // Upgrades fill the first rows and the misc items below follow in the same list, so after 5
  // upgrades the first misc item is row 5.
  const int n = AllItemData::GetUpgradeCount();
  for (int i = 0; i < n; ++i) {
    UpgradableItem* u = AllItemData::GetUpgradableItem(i);
    if (!u) continue;
    const int row = static_cast<int>(shop.m_shopItemFrames.size());
    shop.m_totalHeight += FillInBasicShopItemData(shop, u, row);
    FillInPriceShopItemData(shop, u, row);
    shop.m_shopItemButtons[row]->onTouchUpInside.subscribe(this, &StoreGUIManagerShop::onTouchUpInsideBuyUpgradeItemButton);
    shop.m_shopItemButtons[row]->onTouchDown.subscribe(this, &StoreGUIManagerShop::OnTouchDown);
    // Needs the plate and the UpgradeGUI of this row, which FillInBasicShopItemData() has added.
    FillInItemUpdgradeStuff(shop, row, u->m_maxUpgradeTimes);
  }
  const int m = AllItemData::GetMiscUpgradeItemsCount();
  for (int i = 0; i < m; ++i) {
    PurchasableItem* item = AllItemData::GetMiscUpgradeItem(i);
    if (!item) continue;
    const int row = static_cast<int>(shop.m_shopItemFrames.size());
    shop.m_totalHeight += FillInBasicShopItemData(shop, item, row);
    FillInPriceShopItemData(shop, item, row);
    // Misc rows have a buy handler of their own because their purchase goes out as a different
    // event. They get no level markers, so their UpgradeGUI stays empty.
    shop.m_shopItemButtons[row]->onTouchUpInside.subscribe(this, &StoreGUIManagerShop::onTouchUpInsideBuyMiscItemButton);
    shop.m_shopItemButtons[row]->onTouchDown.subscribe(this, &StoreGUIManagerShop::OnTouchDown);
  }
  shop.m_scroll->beginUpdates();
  shop.m_scroll->endUpdates();
}

// Adds a row's plate, texts, icon and empty UpgradeGUI, and returns the height the row takes up in
// the list. The caller sums these into m_totalHeight, from which the scroll range is worked out: a
// plate 150 high with a spacing of 10 counts 161.
float StoreGUIManagerShop::FillInBasicShopItemData(ShopSubMenu& shop, PurchasableItem* item, int i) {
  const std::string row = NameOf(shop) + "[" + std::to_string(i) + "]";
  UIToolkit* menu = FrontEndUI::Menu();
  const float fs = FrontEndUI::FontScale();
  UISprite* plate = menu->addSprite("StoreSmallPlateA.png", 0, 0, m_startStoreDepth + 6);
  shop.m_scroll->addChild(plate);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(plate);
  // Narrowed to 94 % of the list if it is wider; the height stays as it is, and with it the height
  // returned below.
  DownSizeSpriteToWidth(plate, 0.94f * shop.m_scroll->width(), false);
  // Stored through the base pointer whatever the item's real type is, because PlateItem() finds
  // nothing under any other type.
  plate->userData = item;
  FrontEndUI::Name(plate, row + ".m_shopItemFrames");
  shop.m_shopItemFrames.push_back(plate);
  shop.m_isInScrollBar.push_back(true);

  TITLE_TEXT_SIZE = English() ? 0.3f : 0.25f;
  UITextInstance* title = FrontEndUI::MainFont()->addTextInstance(item->m_name, 0, 0, TITLE_TEXT_SIZE * fs,
                                                                  m_startStoreDepth - 16, engine::Color::white(),
                                                                  UITextAlignMode::Center, UITextVerticalAlignMode::Top);
  title->setParentUIObject(plate);
  title->positionFromTop(0.08f);
  FrontEndUI::Name(title, row + ".m_itemTitles");
  shop.m_itemTitles.push_back(title);

  UITextInstance* desc = FrontEndUI::AltFont()->addTextInstance(UIHelper::WordWrap(item->m_desc, 28), 0, 0,
                                                                DESC_TEXT_SIZE * fs, m_startStoreDepth - 16,
                                                                engine::Color::black(), UITextAlignMode::Center,
                                                                UITextVerticalAlignMode::Top);
  desc->setParentUIObject(plate);
  desc->positionFromTop(0.25f);
  FrontEndUI::Name(desc, row + ".m_itemDescriptions");
  shop.m_itemDescriptions.push_back(desc);

  UISprite* icon = nullptr;
  // An item that names no icon, or one the toolkit has no frame for, gets a row without a picture.
  if (!item->m_iconFileName.empty() && menu->hasFrame(item->m_iconFileName)) {
    icon = menu->addSprite(item->m_iconFileName, 0, 0, m_startStoreDepth + 6);
    icon->setParentUIObject(plate);
    GlobalGUIManager::ResizeUIElementToProperAspectRatio(icon);
    icon->positionFromBottomLeft(0.1f, 0.01f);
    FrontEndUI::Name(icon, row + ".m_icons");
  }
  // Pushed even when null, so that this vector keeps the same indices as the others.
  shop.m_icons.push_back(icon);
  // Each row gets an entry, filled or not, so later code can index it without testing the kind of
  // item.
  shop.m_upgradeGUIs.emplace_back();
  return plate->height() + static_cast<float>(shop.m_scroll->spacing()) + 1.0f;
}

void StoreGUIManagerShop::PlacePrice(ShopSubMenu& shop, int i, const PurchasableItem& item) {
  UITextInstance* price = shop.m_itemPrices[static_cast<size_t>(i)];
  UIButton* button = shop.m_shopItemButtons[static_cast<size_t>(i)];
  // The button is the parent just while the price is placed, so that the fractions are measured
  // against the button. Afterwards the price belongs to the plate, like the other texts of the
  // row.
  price->setParentUIObject(button);
  if (item.m_fedoraCost <= 0)
    price->positionFromBottomRight(0.3f, 0.09f);
  else
    price->positionFromBottomLeft(0.3f, 0.15f);
  price->setParentUIObject(shop.m_shopItemFrames[static_cast<size_t>(i)]);
}

// Adds the buy button, price and extra text of a row whose plate exists already, and returns
// whether the item has any cost above zero.
bool StoreGUIManagerShop::FillInPriceShopItemData(ShopSubMenu& shop, PurchasableItem* item, int i) {
  const std::string row = NameOf(shop) + "[" + std::to_string(i) + "]";
  const float fs = FrontEndUI::FontScale();
  UISprite* plate = shop.m_shopItemFrames[static_cast<size_t>(i)];
  const PriceChoice p = ChoosePrice(*item);
  UIButton* button = UIButton::create(FrontEndUI::Hud(), p.image, p.highlighted, 0, 0, m_startStoreDepth + 2);
  button->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(button);
  // More than layout: RowItem() gets from a tapped button to its item through this parent, so a
  // button under another parent could not be bought from.
  button->setParentUIObject(plate);
  button->pixelsFromBottomRight(5, 5);
  FrontEndUI::Name(button, row + ".m_shopItemButtons");
  shop.m_shopItemButtons.push_back(button);

  UITextInstance* price = FrontEndUI::AltFont()->addTextInstance(p.text, 0, 0, PRICE_TEXT_SIZE * fs,
                                                                 m_startStoreDepth + 1, engine::Color::white(),
                                                                 UITextAlignMode::Right, UITextVerticalAlignMode::Middle);
  price->setZIndex(-5.0f);
  FrontEndUI::Name(price, row + ".m_itemPrices");
  shop.m_itemPrices.push_back(price);
  // Looks up the price and the button by row index, so both have to be in their vectors before
  // this call.
  PlacePrice(shop, i, *item);
  price->setTextScale(0.28f * fs);
  button->userData = price;

  UITextInstance* extra = FrontEndUI::AltFont()->addTextInstance(item->m_buyExtraText, 0, 0,
                                                                 BUY_BUTTON_EXTRA_TEXT_SIZE * fs, 4,
                                                                 engine::Color::black(), UITextAlignMode::Right,
                                                                 UITextVerticalAlignMode::Middle);
  extra->setParentUIObject(plate);
  extra->setTextScale(0.25f * fs);
  if (item->m_fedoraCost <= 0)
    extra->positionFromBottomRight(0.14f, 0.3f);
  else
    extra->positionFromRight(0.01f, 0.02f);
  FrontEndUI::Name(extra, row + ".m_buyItemExtraText");
  shop.m_buyItemExtraText.push_back(extra);
  return item->m_tokenCost > 0 || item->m_fedoraCost > 0 || item->m_realMoneyCost > 0.0f;
}

// Adds the upgrade bar to a gadget row. It starts at 0; UpdateGadgetItemUpgradeSprites() sets the
// real value and keeps the bar hidden until the gadget is bought.
void StoreGUIManagerShop::FillInGadgetUpdgradeStuff(ShopSubMenu& shop, int i) {
  const std::string row = NameOf(shop) + "[" + std::to_string(i) + "]";
  UISprite* plate = shop.m_shopItemFrames[static_cast<size_t>(i)];
  UpgradeGUI& gui = shop.m_upgradeGUIs[static_cast<size_t>(i)];
  gui.m_ProgressBarFrame = FrontEndUI::Menu()->addSprite("SuperChargeBlasterBarEmpty.png", 0, 0, m_startStoreDepth + 4);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(gui.m_ProgressBarFrame);
  gui.m_ProgressBarFrame->setParentUIObject(plate);
  gui.m_ProgressBarFrame->positionFromCenter(0.3f, -0.04f);
  FrontEndUI::Name(gui.m_ProgressBarFrame, row + ".m_ProgressBarFrame");
  gui.m_ProgressBar =
      UIProgressBar::create(FrontEndUI::Hud(), "SuperChargeBlasterBarFull.png", 0, 0, false, m_startStoreDepth + 3);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(gui.m_ProgressBar);
  // The bar hangs on its frame and not on the plate, so it is placed relative to the frame.
  gui.m_ProgressBar->setParentUIObject(gui.m_ProgressBarFrame);
  gui.m_ProgressBar->positionFromLeft(0.005f);
  gui.m_ProgressBar->setResizeTextureOnChange(true);
  gui.m_ProgressBar->setValue(0.0f);
  FrontEndUI::Name(gui.m_ProgressBar, row + ".m_ProgressBar");
  // Replaces the place chosen by cost in FillInPriceShopItemData(), so gadget rows have their
  // extra text in one spot whatever the currency.
  shop.m_buyItemExtraText[static_cast<size_t>(i)]->positionFromRight(0.01f, 0.02f);
}

void StoreGUIManagerShop::FillInItemUpdgradeStuff(ShopSubMenu& shop, int i, int levels) {
  // An item with fewer than two levels gets no markers. Its upgradeSprites stay empty, and
  // ShowUpgradeShop() uses that to skip the level update.
  if (levels < 2) return;
  const std::string row = NameOf(shop) + "[" + std::to_string(i) + "]";
  UISprite* plate = shop.m_shopItemFrames[static_cast<size_t>(i)];
  UpgradeGUI& gui = shop.m_upgradeGUIs[static_cast<size_t>(i)];
  // Left end of a row of markers spread around the middle, in fractions with 0.08 between them.
  // For 5 levels it is 0.04 - (0.2 + 0.022) = -0.182, and the first four markers sit at -0.182,
  // -0.102, -0.022 and 0.058.
  const float d0 = 0.04f - (0.5f * static_cast<float>(levels) * 0.08f + 0.022f);
  for (int j = 0; j < levels; ++j) {
    const bool cap = j == 0 || j == levels - 1;
    const char* empty = cap ? "UpgradeEndCapEmpty.png" : "UpgradeMiddleEmpty.png";
    const char* full = cap ? "UpgradeEndCapFull.png" : "UpgradeMiddleFull.png";
    UIToggleButton* pip = UIToggleButton::create(FrontEndUI::Menu(), empty, full, empty, 0, 0, m_startStoreDepth + 4);
    // Half a turn about y mirrors the end cap, so one image serves both ends.
    if (j == levels - 1) {
      const engine::Vector3 e = pip->eulerAngles();
      pip->setEulerAngles({e.x, 180.0f, e.z});
    }
    pip->setParentUIObject(plate);
    // The mirrored last marker is placed a whole step further plus 0.005: with 5 levels at -0.182
    // + 0.4 + 0.005 = 0.223, not at 0.138.
    const float p = j < levels - 1 ? d0 + 0.08f * static_cast<float>(j) : d0 + 0.08f * static_cast<float>(levels) + 0.005f;
    pip->positionFromTop(0.55f, p);
    // The markers are toggle buttons used as lamps: disabled, so that a tap cannot change a level.
    pip->setDisabled(true);
    GlobalGUIManager::ResizeUIElementToProperAspectRatio(pip);
    FrontEndUI::Name(pip, row + ".upgradeSprites[" + std::to_string(j) + "]");
    gui.upgradeSprites.push_back(pip);
  }
  if (auto* u = dynamic_cast<UpgradableItem*>(PlateItem(plate)))
    for (int j = 0; j < levels; ++j) gui.upgradeSprites[static_cast<size_t>(j)]->setSelected(j < u->upgradesOwned());
}

void StoreGUIManagerShop::HideAllShops() {
  // Reset even before the build, so that SelectActiveStoreButton() finds no shop open.
  m_currentMenuState = State::NONE;
  if (!m_IsBuilt) return;
  HideShop(m_gadgetShop);
  HideShop(m_upgradeShop);
}

void StoreGUIManagerShop::HideShop(ShopSubMenu& shop) {
  if (shop.m_shopName == State::GADGETS) SetHidden(true, m_GadgetStoreDescription);
  // Back to the top while closing, so the shop opens at its first row next time.
  shop.m_scroll->scrollTo(0, false);
  shop.m_scroll->setHidden(true);
  SetHidden(true, shop.m_scrollbar, shop.m_scrollbarPipe, shop.m_shopFrame);
  for (size_t i = 0; i < shop.m_shopItemFrames.size(); ++i) HideShopItemElement(shop, static_cast<int>(i));
}

void StoreGUIManagerShop::HideShopItemElement(ShopSubMenu& shop, int i) {
  const auto k = static_cast<size_t>(i);
  // Takes the whole row off, whatever it shows. The icon and the progress bar may be null, which
  // SetHidden() allows.
  SetHidden(true, shop.m_shopItemFrames[k], shop.m_itemTitles[k], shop.m_itemDescriptions[k], shop.m_icons[k],
            shop.m_shopItemButtons[k], shop.m_itemPrices[k], shop.m_buyItemExtraText[k]);
  UpgradeGUI& gui = shop.m_upgradeGUIs[k];
  for (UIToggleButton* pip : gui.upgradeSprites) pip->setHidden(true);
  SetHidden(true, gui.m_ProgressBar, gui.m_ProgressBarFrame);
}

void StoreGUIManagerShop::GoToGadgetShop() {
  // Has to be set before SelectActiveStoreButton(), which reads it to choose the tab.
  m_currentMenuState = State::GADGETS;
  if (StoreGUIManagerPersistentElements* f = StoreGUIManagerPersistentElements::The()) f->SelectActiveStoreButton();
  // The state and the tab are up to date at this point even if there are no widgets to show.
  if (!m_IsBuilt) return;
  ShowGadgetShop();
  HideShop(m_upgradeShop);
}

void StoreGUIManagerShop::GoToUpgradeShop() {
  m_currentMenuState = State::UPGRADES;
  if (StoreGUIManagerPersistentElements* f = StoreGUIManagerPersistentElements::The()) f->SelectActiveStoreButton();
  // As for the gadgets, only the widgets depend on the build; the state and the tab are already
  // set.
  if (!m_IsBuilt) return;
  ShowUpgradeShop();
  m_upgradeShop.m_scroll->scrollTo(0, false);
  HideShop(m_gadgetShop);
}

void StoreGUIManagerShop::ShowGadgetShop() {
  if (!m_IsBuilt) return;
  ShopSubMenu& shop = m_gadgetShop;
  SetHidden(false, shop.m_shopFrame, m_GadgetStoreDescription);
  // Back to the general text first: the row updates below replace it as soon as they meet a gadget
  // that has been bought.
  m_GadgetStoreDescription->setText(LocalTextManager::GetStoreItemText("_GADGET_STORE_DESC_"));
  ReloadStaticText();
  if (shop.m_shopItemFrames.empty()) return;
  RefreshShopPrices(shop);
  for (size_t i = 0; i < shop.m_shopItemFrames.size(); ++i) {
    // Shows the common parts of the row before the update, which may then hide the bar of a gadget
    // not yet bought.
    ShowShopItemElement(shop, static_cast<int>(i));
    if (shop.m_upgradeGUIs[i].m_ProgressBar) UpdateGadgetItemUpgradeSprites(static_cast<int>(i));
  }
}

void StoreGUIManagerShop::ShowUpgradeShop() {
  if (!m_IsBuilt) return;
  ShopSubMenu& shop = m_upgradeShop;
  shop.m_scroll->setHidden(false);
  SetHidden(false, shop.m_scrollbarPipe, shop.m_shopFrame);
  if (shop.m_shopItemFrames.empty()) return;
  RefreshShopPrices(shop);
  for (size_t i = 0; i < shop.m_shopItemFrames.size(); ++i) {
    // Has to come before the level update: this shows the buy button of an item not marked as
    // owned, and the update hides it again once all levels are bought.
    ShowShopItemElement(shop, static_cast<int>(i));
    if (!shop.m_upgradeGUIs[i].upgradeSprites.empty()) UpdateUpgradeItemUpgradeSprites(static_cast<int>(i));
  }
  // Last, because the loop has also unhidden rows that lie outside the visible part of the list.
  shop.m_scroll->refreshClip();
}

void StoreGUIManagerShop::ShowShopItemElement(ShopSubMenu& shop, int i) {
  const auto k = static_cast<size_t>(i);
  SetHidden(false, shop.m_shopItemFrames[k], shop.m_itemTitles[k], shop.m_itemDescriptions[k], shop.m_icons[k]);
  if (!shop.m_shopItemButtons[k]) return;
  const PurchasableItem* item = PlateItem(shop.m_shopItemFrames[k]);
  // A plate without an item counts as not owned, so its buy button stays visible.
  const bool owned = item && item->m_owned;
  SetHidden(owned, shop.m_shopItemButtons[k], shop.m_itemPrices[k], shop.m_buyItemExtraText[k]);
}

// Brings one gadget row up to date: button images and price for the cost the item has now, then
// the upgrade bar. Rows whose item is not a gadget are left alone.
void StoreGUIManagerShop::UpdateGadgetItemUpgradeSprites(int i) {
  ShopSubMenu& shop = m_gadgetShop;
  const auto k = static_cast<size_t>(i);
  auto* g = dynamic_cast<PurchasableGadgetItem*>(PlateItem(shop.m_shopItemFrames[k]));
  if (!g) return;
  const PriceChoice p = ChoosePrice(*g);
  UIButton* b = shop.m_shopItemButtons[k];
  b->setSpriteImage(p.image);
  b->SetHighlightedImage(p.highlighted);
  b->setHighlighted(false);
  shop.m_itemPrices[k]->setText(p.text);
  // Placed again because the position depends on whether the item has a cost in fedoras.
  PlacePrice(shop, i, *g);
  UpgradeGUI& gui = shop.m_upgradeGUIs[k];
  if (!g->hasBoughtGadget()) {
    SetHidden(true, gui.m_ProgressBar, gui.m_ProgressBarFrame);
    return;
  }
  // The description is shared by the whole shop, so a single bought gadget is enough to change it.
  m_GadgetStoreDescription->setText(LocalTextManager::GetStoreItemText("_GADGET_SUPERCHARGE_"));
  SetHidden(false, gui.m_ProgressBar, gui.m_ProgressBarFrame);
  shop.m_buyItemExtraText[k]->positionFromRight(0.01f, 0.03f);
  // Share of upgrades bought: 3 of 4 gives 0.75, and 6 of 4 is held at 1. A negative count gives
  // an empty bar. A gadget with a maximum of 0 keeps the full bar, which also avoids dividing by
  // zero.
  float v = 1.0f;
  if (g->m_maxUpgrades != 0)
    v = g->UpgradeNums() < 0 ? 0.0f
                             : static_cast<float>(std::min(g->UpgradeNums(), g->m_maxUpgrades)) /
                                   static_cast<float>(g->m_maxUpgrades);
  gui.m_ProgressBar->setValue(v);
}

// Brings one upgrade row up to date with the item's present cost and level, and takes its buy
// controls away at the top level. It does not bring them back; ShowShopItemElement() does that.
void StoreGUIManagerShop::UpdateUpgradeItemUpgradeSprites(int i) {
  ShopSubMenu& shop = m_upgradeShop;
  const auto k = static_cast<size_t>(i);
  auto* u = dynamic_cast<UpgradableItem*>(PlateItem(shop.m_shopItemFrames[k]));
  if (!u) return;
  const PriceChoice p = ChoosePrice(*u);
  UIButton* b = shop.m_shopItemButtons[k];
  b->setSpriteImage(p.image);
  b->SetHighlightedImage(p.highlighted);
  b->setHighlighted(false);
  shop.m_itemPrices[k]->setText(p.text);
  PlacePrice(shop, i, *u);
  std::vector<UIToggleButton*>& pips = shop.m_upgradeGUIs[k].upgradeSprites;
  for (size_t j = 0; j < pips.size(); ++j) {
    pips[j]->setHidden(false);
    pips[j]->setSelected(static_cast<int>(j) < u->upgradesOwned());
  }
  // True once the owned levels reach the number of markers: with 5 markers, 4 < 4 keeps the button
  // and 4 < 5 hides it. The cast to int comes before the subtraction, since an unsigned 0 - 1
  // would wrap to a huge value.
  if (static_cast<int>(pips.size()) - 1 < u->upgradesOwned()) SetHidden(true, b, shop.m_itemPrices[k], shop.m_buyItemExtraText[k]);
}

void StoreGUIManagerShop::RefreshShopPrices(ShopSubMenu& shop) {
  const float fs = FrontEndUI::FontScale();
  for (size_t k = 0; k < shop.m_shopItemFrames.size(); ++k) {
    const PurchasableItem* item = PlateItem(shop.m_shopItemFrames[k]);
    if (!item) continue;
    shop.m_itemTitles[k]->setText(item->m_name);
    UITextInstance* desc = shop.m_itemDescriptions[k];
    desc->setText(item->m_desc);
    // Set to the base size before measuring, so that shrinking does not build up from one showing
    // to the next.
    desc->setTextScale((English() ? 0.25f : 0.2f) * fs);
    const float w = desc->width(), limit = 0.9f * shop.m_shopItemFrames[k]->width();
    // Kept within 90 % of the plate: on a plate 500 wide the limit is 450, so a text of 600 gets
    // 0.75 of its scale.
    if (w > 0.0f && w > limit) desc->setTextScale(desc->textScale() * limit / w);
    // An owned row has its price and extra text hidden by ShowShopItemElement(), so they need no
    // new text.
    if (shop.m_shopItemButtons[k] && !item->m_owned) {
      shop.m_itemPrices[k]->setText(ChoosePrice(*item).text);
      shop.m_buyItemExtraText[k]->setText(item->m_buyExtraText);
    }
  }
}

void StoreGUIManagerShop::DisableAllShopButtons(ShopSubMenu& shop, bool disable) {
  for (UIButton* b : shop.m_shopItemButtons)
    if (b) b->setDisabled(disable);
}

PurchasableItem* StoreGUIManagerShop::RowItem(UIButton* sender) const {
  // Goes from the button to the plate and from there to the item. A parent that is not a sprite
  // becomes null here, and PlateItem() passes that on as null.
  return PlateItem(dynamic_cast<UISprite*>(sender->parentUIObject()));
}

void StoreGUIManagerShop::onTouchUpInsideBuyGadgetItemButton(UIButton* sender) {
  if (GlobalGUIManager::IsAPopupActive()) return;
  FrontEndUI::Play(AudioClipFiles::UIPURCHASE);
  // The whole list is locked before the event goes out, so that a second tap cannot start another
  // purchase while this one is handled.
  DisableAllShopButtons(m_gadgetShop, true);
  DebugManager::Log("Attempting to buy item of Gadget Item Type!");
  if (PurchasableItem* item = RowItem(sender))
    MainMenuEventManager::TriggerBuyGadgetItem(item);
  else
    DebugManager::Log("SOMETHING IS WRONG! ITEM PURCHASED IS NULL!");
}

void StoreGUIManagerShop::onTouchUpInsideBuyUpgradeItemButton(UIButton* sender) {
  if (GlobalGUIManager::IsAPopupActive()) return;
  FrontEndUI::Play(AudioClipFiles::UIPURCHASE);
  DisableAllShopButtons(m_upgradeShop, true);
  DebugManager::Log("Attempting to buy item of Upgrade Item Type!");
  if (PurchasableItem* item = RowItem(sender))
    MainMenuEventManager::TriggerBuyUpgradeItem(item);
  else
    DebugManager::Log("SOMETHING IS WRONG! ITEM PURCHASED IS NULL!");
  // Handling the purchase may have changed the rows, so the clipping is worked out again after it.
  m_upgradeShop.m_scroll->refreshClip();
  // Frees the tapped button alone. The rest of the list, locked above, is enabled by calls such as
  // the one in OnStoreScrollTouchEnded().
  sender->setDisabled(false);
}

void StoreGUIManagerShop::onTouchUpInsideBuyMiscItemButton(UIButton* sender) {
  if (GlobalGUIManager::IsAPopupActive()) return;
  FrontEndUI::Play(AudioClipFiles::UIPURCHASE);
  // Locks just this button during the event, unlike the gadget and upgrade handlers, which lock
  // their whole list.
  sender->setDisabled(true);
  DebugManager::Log("Attempting to buy item of Misc Item Type!");
  if (PurchasableItem* item = RowItem(sender))
    MainMenuEventManager::TriggerBuyPurchasableItem(item);
  else
    DebugManager::Log("SOMETHING IS WRONG! ITEM PURCHASED IS NULL!");
  m_upgradeShop.m_scroll->refreshClip();
  sender->setDisabled(false);
}

void StoreGUIManagerShop::OnTouchDown(UIButton*) {
  if (m_IsBuilt) m_upgradeShop.m_scroll->m_disableTouch = true;
}

void StoreGUIManagerShop::OnStoreScrollStartedMoveHandler() {
  // Once the list is being dragged its buy buttons are switched off, so that lifting the finger
  // over one does not buy it. OnStoreScrollTouchEnded() switches them on again. The gadget list
  // calls this too but is left alone.
  if (m_currentMenuState == State::UPGRADES) DisableAllShopButtons(m_upgradeShop, true);
}

void StoreGUIManagerShop::OnStoreScrollTouchEnded() {
  if (m_currentMenuState == State::UPGRADES) DisableAllShopButtons(m_upgradeShop, false);
}

void StoreGUIManagerShop::OnScrollChange(ShopSubMenu& shop, float v) {
  // The upgrade shop builds no scrollbar, so its calls end here. A highlighted slider is held by
  // the player and drives the list itself; writing to it would work against the finger. NaN has to
  // be caught because clamp would let it through.
  if (!shop.m_scrollbar || shop.m_scrollbar->highlighted() || !std::isfinite(v)) return;
  // The part of the content that does not fit. With 1000 of content and 600 visible it is 400, and
  // a scroll of 100 puts the slider at 1 - 0.25 = 0.75. The slider runs from 1 at the top to 0 at
  // the bottom.
  const float range = shop.m_totalHeight - shop.m_scroll->height();
  if (range <= 0.0f) return;
  shop.m_scrollbar->setValue(1.0f - std::clamp(v / range, 0.0f, 1.0f));
}

void StoreGUIManagerShop::OnSliderChange(ShopSubMenu& shop, float v) {
  if (!std::isfinite(v) || !shop.m_scroll) return;
  const float range = shop.m_totalHeight - shop.m_scroll->height();
  // Everything fits in the list, so there is nothing to scroll.
  if (range <= 0.0f) return;
  // Reverses OnScrollChange(), with the sign turned: a slider at 0.75 over a range of 400 scrolls
  // to -100. The product is cut to whole units towards zero.
  shop.m_scroll->scrollTo(-static_cast<int>(std::trunc((1.0f - v) * range)), false);
}

void StoreGUIManagerShop::ReloadStaticText() {
  // The description is made with the gadget shop; before that there is nothing to scale.
  if (!m_GadgetStoreDescription) return;
  // Our Japanese and Chinese fonts draw their glyphs at the Latin fonts' size, so those
  // languages take the common scale; every language's line is then kept inside the plate.
  const Lang l = LocalTextManager::CurrentLanguageType();
  const float s = l == Lang::German ? 0.17f : 0.3f;
  // Sets the full size for the language before the fit, so an earlier shrink does not stay.
  m_GadgetStoreDescription->setTextScale(s * FrontEndUI::FontScale());
  FitGadgetStoreDescription();
}

void StoreGUIManagerShop::FitGadgetStoreDescription() {
  UISprite* plate = m_gadgetShop.m_shopFrame;
  if (!m_GadgetStoreDescription || !plate) return;
  const float room = 0.9f * plate->width(), w = m_GadgetStoreDescription->width();
  // Shrinks only: with a plate 500 wide the room is 450, so a line of 900 gets half its scale and
  // one of 400 keeps its own.
  if (w > room && w > 0.0f) m_GadgetStoreDescription->setTextScale(m_GadgetStoreDescription->textScale() * room / w);
}

}  // namespace game
