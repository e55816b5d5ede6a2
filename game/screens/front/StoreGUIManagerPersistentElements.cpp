/*
 * Builds and drives the frame shared by the store and several other screens: two tabs, a back
 * button and two money counts. The() returns the instance found by name, or null, and runs Init(),
 * which builds everything hidden; the Show methods then reveal the part a screen needs. Tab and
 * back taps become MainMenuEventManager triggers, and the shop calls SelectActiveStoreButton() to
 * mark the tab that matches its own state. Most methods do nothing to the widgets until m_IsBuilt
 * is set, though the money strings and the tab lock are recorded even before that.
 */
#include "game/screens/front/StoreGUIManagerPersistentElements.h"

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/StoreGUIManagerShop.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"

namespace game {

namespace {
engine::Singleton<StoreGUIManagerPersistentElements> s_the{"StoreGUIManagerPersistentElements"};
using MenuState = MainMenuEventManager::MenuState;

bool PopUpShown() { return GlobalGUIManager::IsAPopupActive(); }

void FitLabelToButton(UITextInstance* label, UISprite* tab) {
  // Shrinks a label that is too wide and leaves a narrower one alone. With a tab 200 wide the
  // limit is 190, so a label of 380 gets half its scale. The test for zero keeps an empty label
  // from causing a division by zero.
  const float w = label->width();
  if (w > 0.0f && w > 0.95f * tab->width()) label->setTextScale(label->textScale() * 0.95f * tab->width() / w);
}
}  // namespace

StoreGUIManagerPersistentElements* StoreGUIManagerPersistentElements::The() {
  // Unlike the shop's The(), this does not create an instance, so callers have to test the result
  // for null.
  StoreGUIManagerPersistentElements* m = s_the.findByName();
  if (m) m->Init();
  return m;
}

void StoreGUIManagerPersistentElements::onCreate() { s_the.claim(this); }
void StoreGUIManagerPersistentElements::onDestroy() { s_the.release(this); }

void StoreGUIManagerPersistentElements::Init() {
  // Builds once, and just for the registered instance. While screens cannot be built the flag
  // stays false, so a later The() tries again.
  if (m_IsBuilt || s_the.get() != this || !GlobalGUIManager::ScreensCanBeBuilt()) return;
  // Has to be true before HideAll() below, whose helpers return at once without it; the freshly
  // made widgets would otherwise stay visible.
  m_IsBuilt = true;
  PersistentObject::Keep(this);
  InitBottomFrameButtons();
  InitBackButton();
  InitMoneySprites();
  HideAll();
}

void StoreGUIManagerPersistentElements::InitBottomFrameButtons() {
  // The three images are the normal, selected and pressed looks of a tab. Both tabs share the same
  // depth and the same 30 units of extra touch margin.
  auto tab = [this](const char* image, const char* on, const char* over, const char* name) {
    UIToggleButton* t = UIToggleButton::create(FrontEndUI::Menu(), image, on, over, 0, 0, m_startStoreDepth + 2);
    t->setHighlightedTouchOffsets(UIEdgeOffsets(30));
    FrontEndUI::Name(t, name);
    return t;
  };
  m_gadgetsBtn = tab("StoreGadgetsButton.png", "StoreGadgetsButtonOn.png", "StoreGadgetsButtonOver.png",
                     "StoreGUIManagerPersistentElements.m_gadgetsBtn");
  // The Upgrades tab uses the same two fractions from the opposite corner, so the pair is
  // mirrored; change both together.
  m_gadgetsBtn->positionFromBottomLeft(0.0265f, 0.18f);
  m_gadgetsBtn->onToggle.subscribe(this, &StoreGUIManagerPersistentElements::onToggleGadgetButton);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_gadgetsBtn);
  m_upgradesBtn = tab("StoreUpgradesButton.png", "StoreUpgradesButtonOn.png", "StoreUpgradesButtonOver.png",
                      "StoreGUIManagerPersistentElements.m_upgradesBtn");
  m_upgradesBtn->positionFromBottomRight(0.0265f, 0.18f);
  m_upgradesBtn->onToggle.subscribe(this, &StoreGUIManagerPersistentElements::onToggleUpgradesButton);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_upgradesBtn);

  // Our tabs are plain buttons: their names are written on them, as the shop and play
  // buttons' are (below them they would run off a short screen).
  auto label = [this](const char* key, UIToggleButton* parent, const char* name) {
    // The scale of 2 given here is temporary: ApplyBottomLabelScale() sets the real one once both
    // labels exist.
    UITextInstance* t = FrontEndUI::MainFont()->addTextInstance(
        LocalTextManager::GetUIText(key), 0, 0, 2.0f, m_startStoreDepth - 8, engine::Color::white(),
        UITextAlignMode::Center, UITextVerticalAlignMode::Middle);
    t->setParentUIObject(parent);
    t->positionFromCenter(0.0f, 0.0f);
    t->setText(LocalTextManager::GetUIText(key));
    FrontEndUI::Name(t, name);
    return t;
  };
  m_gadgetsLabel = label("_GADGETS_BTN_LABEL_", m_gadgetsBtn, "StoreGUIManagerPersistentElements.m_gadgetsLabel");
  m_upgradesLabel =
      label("_UPGRADES_BTN_LABEL_", m_upgradesBtn, "StoreGUIManagerPersistentElements.m_upgradesLabel");
  // Has to come after both labels are made, since it goes through the pair without testing for
  // null.
  ApplyBottomLabelScale();
}

void StoreGUIManagerPersistentElements::ApplyBottomLabelScale() {
  const float f =
      LocalTextManager::CurrentLanguageType() == LocalTextManager::ZorvinLanguages::Russian ? 0.2f : 0.3f;
  for (auto [label, tab] : {std::pair{m_gadgetsLabel, m_gadgetsBtn}, std::pair{m_upgradesLabel, m_upgradesBtn}}) {
    // Starts again from the language's base size. Without this, repeated calls would fit an
    // already shrunk label, and a shorter word would never get its full size back.
    label->setTextScale(f * FrontEndUI::FontScale());
    FitLabelToButton(label, tab);
    // Centred again because the two steps above may have changed the label's size.
    label->positionFromCenter(0.0f, 0.0f);
  }
}

void StoreGUIManagerPersistentElements::InitBackButton() {
  m_backButton = UIButton::create(FrontEndUI::Hud(), "BackButton.png", "BackButtonOver.png", 0, 0, m_startStoreDepth);
  m_backButton->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  const float s = FrontEndUI::ScaleToMatchPauseButton("BackButton.png");
  m_backButton->setScale({s, s, s});
  m_backButton->positionFromTopLeft(0.01f, 0.017f);
  m_backButton->onTouchUpInside.subscribe(this, &StoreGUIManagerPersistentElements::onTouchUpInsideBackButton);
  FrontEndUI::Name(m_backButton, "StoreGUIManagerPersistentElements.m_backButton");
}

void StoreGUIManagerPersistentElements::InitMoneySprites() {
  m_tokenFrame =
      UIButton::create(FrontEndUI::Menu(), "BuyTokenButton.png", "BuyTokenButtonOver.png", 0, 0, m_startStoreDepth + 1);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_tokenFrame);
  m_tokenFrame->positionFromTopRight(0.01f, 0.0f);
  FrontEndUI::Name(m_tokenFrame, "StoreGUIManagerPersistentElements.m_tokenFrame");
  m_fedoraFrame = UIButton::create(FrontEndUI::Menu(), "BuyFedoraButton.png", "BuyFedoraButtonOver.png", 0, 0,
                                   m_startStoreDepth + 1);
  GlobalGUIManager::ResizeUIElementToProperAspectRatio(m_fedoraFrame);
  m_fedoraFrame->positionFromTopRight(0.01f, 0.4f);
  FrontEndUI::Name(m_fedoraFrame, "StoreGUIManagerPersistentElements.m_fedoraFrame");

  auto count = [this](const char* placeholder, UIButton* frame, float fromRight, const char* name) {
    // The placeholder is replaced by the first UpdateMoney() after the build; ShowMoney() makes
    // that call before it reveals the counts.
    UITextInstance* t = FrontEndUI::MainFont()->addTextInstance(placeholder, 0, 0, 1.0f, m_startStoreDepth - 8,
                                                                engine::Color::white(), UITextAlignMode::Right,
                                                                UITextVerticalAlignMode::Middle);
    t->setParentUIObject(frame);
    t->positionFromRight(fromRight);
    t->setTextScale(0.22f * FrontEndUI::FontScale());
    FrontEndUI::Name(t, name);
    return t;
  };
  m_tokenText = count("999,999,999", m_tokenFrame, 0.22f, "StoreGUIManagerPersistentElements.m_tokenText");
  m_fedoraText = count("999", m_fedoraFrame, 0.35f, "StoreGUIManagerPersistentElements.m_fedoraText");
}

void StoreGUIManagerPersistentElements::UpdateMoney() {
  m_TokensText = PlayerData::FormatN0(PlayerData::playerTokens());
  m_FedorasText = PlayerData::FormatN0(PlayerData::playerFedoras());
  // The strings above are refreshed even without widgets; the labels exist only after the build.
  if (!m_IsBuilt) return;
  m_tokenText->setText(m_TokensText);
  m_fedoraText->setText(m_FedorasText);
}

void StoreGUIManagerPersistentElements::ShowMoney() {
  // Refreshed before the counts are revealed, so an old amount does not show.
  UpdateMoney();
  if (!m_IsBuilt) return;
  DisableMoneyButtons(false);
  for (UIObject* o : {static_cast<UIObject*>(m_tokenText), static_cast<UIObject*>(m_fedoraText),
                      static_cast<UIObject*>(m_tokenFrame), static_cast<UIObject*>(m_fedoraFrame)})
    o->setHidden(false);
}

void StoreGUIManagerPersistentElements::HideMoneySprites() {
  if (!m_IsBuilt) return;
  for (UIObject* o : {static_cast<UIObject*>(m_tokenText), static_cast<UIObject*>(m_fedoraText),
                      static_cast<UIObject*>(m_tokenFrame), static_cast<UIObject*>(m_fedoraFrame)})
    o->setHidden(true);
}

void StoreGUIManagerPersistentElements::ShowMainMenu() {
  // HideAll() also hides the money, so the order matters: reversed, nothing of the frame would be
  // left on screen.
  HideAll();
  ShowMoney();
}

void StoreGUIManagerPersistentElements::ShowInGameMenu() {
  HideAll();
  ShowMoney();
}

void StoreGUIManagerPersistentElements::ShowStoreMenu() {
  // Reveals the tabs and the back button but leaves the tab selection alone; that follows from
  // SelectActiveStoreButton() when the shop changes its state.
  if (m_IsBuilt) {
    for (UIObject* o : {static_cast<UIObject*>(m_gadgetsBtn), static_cast<UIObject*>(m_upgradesBtn),
                        static_cast<UIObject*>(m_gadgetsLabel), static_cast<UIObject*>(m_upgradesLabel),
                        static_cast<UIObject*>(m_backButton)})
      o->setHidden(false);
  }
  ShowMoney();
}

void StoreGUIManagerPersistentElements::ShowPauseMenu() {
  // Unlike ShowStoreMenu(), this does not reveal the back button.
  if (m_IsBuilt) {
    for (UIObject* o : {static_cast<UIObject*>(m_gadgetsBtn), static_cast<UIObject*>(m_upgradesBtn),
                        static_cast<UIObject*>(m_gadgetsLabel), static_cast<UIObject*>(m_upgradesLabel)})
      o->setHidden(false);
  }
  ShowMoney();
  // Clears the lock and also enables a tab that was disabled for being the current one, so from
  // the pause screen either tab can open the store.
  DisableBottomButtons(false);
  DeselectBottomButtons();
}

void StoreGUIManagerPersistentElements::HideAll() {
  HideBottomButtons();
  HideBackButton();
  HideMoneySprites();
}

void StoreGUIManagerPersistentElements::HideBottomButtons() {
  if (!m_IsBuilt) return;
  for (UIObject* o : {static_cast<UIObject*>(m_gadgetsBtn), static_cast<UIObject*>(m_upgradesBtn),
                      static_cast<UIObject*>(m_gadgetsLabel), static_cast<UIObject*>(m_upgradesLabel)})
    o->setHidden(true);
}

void StoreGUIManagerPersistentElements::HideBackButton() {
  if (m_IsBuilt) m_backButton->setHidden(true);
}

void StoreGUIManagerPersistentElements::DisableAllButtons(bool disable) {
  DisableBottomButtons(disable);
  DisableMoneyButtons(disable);
}

void StoreGUIManagerPersistentElements::DisableBottomButtons(bool disable) {
  // Recorded before the build test because the toggle handlers read this flag themselves, apart
  // from the disabled state of the buttons.
  m_disableBottomButtons = disable;
  if (!m_IsBuilt) return;
  m_gadgetsBtn->setDisabled(disable);
  m_upgradesBtn->setDisabled(disable);
}

void StoreGUIManagerPersistentElements::DisableMoneyButtons(bool disable) {
  if (!m_IsBuilt) return;
  m_tokenFrame->setDisabled(disable);
  m_fedoraFrame->setDisabled(disable);
}

void StoreGUIManagerPersistentElements::SelectActiveStoreButton() {
  // Starts from no selection, so at most one tab ends up marked; with the shop in state NONE
  // neither is. The shop has to set m_currentMenuState before calling this.
  DeselectBottomButtons();
  if (!m_IsBuilt) return;
  // Existing() and not The(), so that marking a tab does not create the shop.
  StoreGUIManagerShop* shop = StoreGUIManagerShop::Existing();
  if (!shop) return;
  if (shop->m_currentMenuState == StoreGUIManagerShop::SHOP_MENU_STATE::UPGRADES) {
    m_upgradesBtn->setSelected(true);
    // The current tab is disabled so that a second tap cannot toggle it off. The toggle handlers,
    // the back button or DisableBottomButtons(false) enable it again.
    m_upgradesBtn->setDisabled(true);
  } else if (shop->m_currentMenuState == StoreGUIManagerShop::SHOP_MENU_STATE::GADGETS) {
    m_gadgetsBtn->setSelected(true);
    m_gadgetsBtn->setDisabled(true);
  }
}

void StoreGUIManagerPersistentElements::DeselectBottomButtons() {
  if (!m_IsBuilt) return;
  // Clears the selection only; a tab disabled for being current stays disabled.
  m_gadgetsBtn->setSelected(false);
  m_upgradesBtn->setSelected(false);
}

void StoreGUIManagerPersistentElements::onToggleGadgetButton(UIToggleButton* sender, bool selected) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  // The click is heard in any case, but the menu changes only for a tab switched on while the tabs
  // are not locked and no popup is up. Switching off is ignored.
  if (m_disableBottomButtons || PopUpShown() || !selected) return;
  sender->setDisabled(true);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Store_Menu_Gadgets);
  // The tab being left was disabled when it became current; without this it could not be pressed
  // to go back.
  m_upgradesBtn->setDisabled(false);
}

void StoreGUIManagerPersistentElements::onToggleUpgradesButton(UIToggleButton* sender, bool selected) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  if (m_disableBottomButtons || PopUpShown() || !selected) return;
  sender->setDisabled(true);
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Store_Menu_Upgrades);
  // Mirrors the Gadgets handler: the tab being left becomes pressable again.
  m_gadgetsBtn->setDisabled(false);
}

void StoreGUIManagerPersistentElements::onTouchUpInsideBackButton(UIButton* sender) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  // Held disabled while the menu change runs, so a tap cannot start a second step back; the last
  // line enables it again.
  sender->setDisabled(true);
  // Either tab may be disabled for being current, so both are freed before leaving.
  m_gadgetsBtn->setDisabled(false);
  m_upgradesBtn->setDisabled(false);
  MainMenuEventManager::TriggerGoToPreviousMenu();
  sender->setDisabled(false);
}

void StoreGUIManagerPersistentElements::ReloadStaticText() {
  if (!m_IsBuilt) return;
  m_gadgetsLabel->setText(LocalTextManager::GetUIText("_GADGETS_BTN_LABEL_"));
  m_upgradesLabel->setText(LocalTextManager::GetUIText("_UPGRADES_BTN_LABEL_"));
  // After the new texts, since the fit depends on the width of the words.
  ApplyBottomLabelScale();
}

}  // namespace game
