/*
 * Puts two image buttons with centred labels at the bottom of the front-end menu and turns their
 * taps into menu changes. The() finds or creates the singleton and runs Init(), so the widgets
 * appear with the first call made once GlobalGUIManager::ScreensCanBeBuilt() holds; Existing()
 * neither creates nor builds. Buttons and labels are shown and hidden as one group, behind the
 * m_IsBuilt flag. The tap handlers switch off the select controls of CharSelectGUIManager, if it
 * exists, while they start play, resume a paused run or open the upgrades store, then switch them
 * on again.
 */
#include "game/screens/front/ShopPlayGUIManager.h"

#include "engine/core/Singleton.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/FrontEndUI.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/run/PauseGUIManager.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIText.h"
#include "game/ui/UITextInstance.h"

namespace game {

namespace {
engine::Singleton<ShopPlayGUIManager> s_the{"ShopPlayGUIManager"};
using MenuState = MainMenuEventManager::MenuState;
using Lang = LocalTextManager::ZorvinLanguages;
// A label centred on its button, at most 80 % of its width and half its height.
void FitLabel(UITextInstance* label, UIButton* button) {
  // A button of 200 by 80 gives its label a box of 160 by 40.
  FrontEndUI::FitToBox(label, 0.8f * button->width(), 0.5f * button->height());
  label->positionCenter();
}
}  // namespace

ShopPlayGUIManager& ShopPlayGUIManager::The() {
  ShopPlayGUIManager& m = *s_the.findOrCreate();
  // Tried at each access: an early call may come before screens can be built, and a later one then
  // catches up. Once built, Init() returns at its first test.
  m.Init();
  return m;
}

ShopPlayGUIManager* ShopPlayGUIManager::Existing() { return s_the.get(); }

void ShopPlayGUIManager::onCreate() { s_the.claim(this); }
void ShopPlayGUIManager::onDestroy() { s_the.release(this); }

UIButton* ShopPlayGUIManager::MakeButton(const char* image, float fromLeft, const char* name) {
  UIButton* b = UIButton::create(FrontEndUI::Menu(), image, "PlayButtonOver.png", 0, 0, m_startStoreDepth + 2);
  b->setHighlightedTouchOffsets(UIEdgeOffsets(30));
  b->centerize();
  // The reference density is above 400: the buttons take 1.5 directly.
  b->setScale({1.5f, 1.5f, 1.0f});
  b->positionFromBottom(0.01f, fromLeft);
  FrontEndUI::Name(b, name);
  return b;
}

UITextInstance* ShopPlayGUIManager::MakeLabel(UIButton* button, const char* key, float scale, const char* name) {
  UITextInstance* t = FrontEndUI::AltFont()->addTextInstance(LocalTextManager::GetUIText(key), 0, 0,
                                                             scale * UIHelper::CalcFontScale(), m_startStoreDepth + 1,
                                                             engine::Color::white(), UITextAlignMode::Center,
                                                             UITextVerticalAlignMode::Middle);
  // The parent has to be set before FitLabel(), which centres the label on it.
  t->setParentUIObject(button);
  FitLabel(t, button);
  t->setZIndex(-9.0f);
  FrontEndUI::Name(t, name);
  return t;
}

void ShopPlayGUIManager::Init() {
  // The middle test keeps an instance that is not the registered one from building a second set of
  // widgets. When screens cannot be built yet, m_IsBuilt stays false and the next call tries
  // again.
  if (m_IsBuilt || s_the.get() != this || !GlobalGUIManager::ScreensCanBeBuilt()) return;
  // Set before the widgets exist because HideButtons() below does nothing while it is false.
  m_IsBuilt = true;
  PersistentObject::Keep(this);
  const bool russian = LocalTextManager::CurrentLanguageType() == Lang::Russian;
  const float label = russian ? 0.7f : 0.8f;
  // The shop button shares the play button's pressed image: there is no other.
  m_shopBtn = MakeButton("ShopButton.png", -0.25f, "ShopPlayGUIManager.m_shopBtn");
  m_shopBtn->onTouchUpInside.subscribe(this, &ShopPlayGUIManager::OnShopBtnTouchUpInside);
  m_playBtn = MakeButton("PlayButton.png", 0.25f, "ShopPlayGUIManager.m_playBtn");
  m_playBtn->onTouchUpInside.subscribe(this, &ShopPlayGUIManager::OnPlayBtnTouchUpInside);
  m_shopLabel = MakeLabel(m_shopBtn, "_SHOP_", label, "ShopPlayGUIManager.m_shopLabel");
  m_playLabel = MakeLabel(m_playBtn, "_PLAY_AGAIN_", label, "ShopPlayGUIManager.m_playLabel");
  // Moves the centred Play label 2 units left, so an x of 0 becomes -2. ReloadStaticText() has to
  // keep the same offset.
  engine::Vector3 p = m_playLabel->localPosition();
  m_playLabel->setLocalPosition({p.x - 2.0f, p.y, p.z});
  HideButtons();
}

void ShopPlayGUIManager::HideButtons() {
  if (!m_IsBuilt) return;
  // Hidden and disabled are separate states here; ShowButtons() has to undo both.
  DisableButtons(true);
  for (UIObject* o : {static_cast<UIObject*>(m_shopBtn), static_cast<UIObject*>(m_playBtn),
                      static_cast<UIObject*>(m_shopLabel), static_cast<UIObject*>(m_playLabel)})
    o->setHidden(true);
}

void ShopPlayGUIManager::ShowButtons() {
  if (!m_IsBuilt) return;
  DisableButtons(false);
  for (UIObject* o : {static_cast<UIObject*>(m_shopBtn), static_cast<UIObject*>(m_playBtn),
                      static_cast<UIObject*>(m_shopLabel), static_cast<UIObject*>(m_playLabel)})
    o->setHidden(false);
}

void ShopPlayGUIManager::DisableButtons(bool disable) {
  // Tests the pointers and not m_IsBuilt, so a call before the build does nothing.
  if (m_shopBtn) m_shopBtn->setDisabled(disable);
  if (m_playBtn) m_playBtn->setDisabled(disable);
}

void ShopPlayGUIManager::OnShopBtnTouchUpInside(UIButton*) {
  FrontEndUI::Play(AudioClipFiles::UICLICK);
  CharSelectGUIManager* cs = CharSelectGUIManager::Existing();
  if (cs) cs->DisableSelectControls();
  // Hidden before the menu change, so that if the change leads to ShowStoreMenu() the buttons end
  // up visible.
  HideButtons();
  MainMenuEventManager::TriggerGoToNextMenu(MenuState::Store_Menu_Upgrades);
  if (cs) cs->EnableSelectControls();
}

void ShopPlayGUIManager::OnPlayBtnTouchUpInside(UIButton*) {
  FrontEndUI::Play(AudioClipFiles::UISTINGER);
  CharSelectGUIManager* cs = CharSelectGUIManager::Existing();
  if (cs) cs->DisableSelectControls();
  GlobalGUIManager* gui = GlobalGUIManager::The();
  // Character select comes first: its two flags win even while the pause menu is open. If neither
  // case holds, the tap plays its sound and the buttons stay as they are.
  if (cs && (cs->m_isMainMenu || cs->m_isInGame)) {
    if (cs->m_canPlay())
      cs->PlayNow();
    else
      cs->GoToLastCharacterAndPlay();
  } else if (gui && gui->IsInPauseMenu()) {
    // The menu state and the unpause event go out first, then the pause screen, the in-game menu
    // and these buttons are cleared away.
    MainMenuEventManager::TriggerGoToNextMenu(MenuState::Game_HUD);
    GameEventManager::TriggerGameUnPause();
    // The pause hid a tutorial prompt that the runner still waits on: bring it back.
    TutorialGUIManager::The().ShowAllAfterPauseResume();
    PauseGUIManager::The().HideAll();
    gui->HideInGameMenu();
    HideButtons();
  }
  // Reached from each branch above, so the controls disabled at the start do not stay off.
  if (cs) cs->EnableSelectControls();
}

void ShopPlayGUIManager::ReloadStaticText() {
  if (!m_IsBuilt) return;
  m_shopLabel->setText(LocalTextManager::GetUIText("_SHOP_"));
  m_playLabel->setText(LocalTextManager::GetUIText("_PLAY_AGAIN_"));
  // Each language's words at the bar's size, shrunk where they are longer than the button.
  const float label = (LocalTextManager::CurrentLanguageType() == Lang::Russian ? 0.7f : 0.8f) * UIHelper::CalcFontScale();
  for (auto [text, button] : {std::pair{m_shopLabel, m_shopBtn}, std::pair{m_playLabel, m_playBtn}}) {
    // Back to the full size before fitting; otherwise a label shrunk for a long word would keep
    // that size in a language with a shorter one.
    text->setTextScale(label);
    FitLabel(text, button);
  }
  // FitLabel() has just centred the label again, so the offset from Init() is applied once more
  // and does not add up over repeated reloads.
  engine::Vector3 p = m_playLabel->localPosition();
  m_playLabel->setLocalPosition({p.x - 2.0f, p.y, p.z});
}

}  // namespace game
