/*
 * Runs the timed offer to continue a run for fedoras. Init builds a plate with a message, a price
 * and a countdown bar once and leaves it hidden; ShowContinueScreen shows it and starts a
 * repeating tick. Running out of time sends the game to the restart menu, while a tap on the plate
 * either charges the player and resumes, or opens a popup when the balance is too small. The
 * countdown state and the price multiplier are shared by these paths, and each path stops the
 * countdown before it leaves the screen.
 */
#include "game/screens/run/ContinueScreenGUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "game/core/AudioClipFiles.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/core/PersistentObject.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/front/GlobalGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UIAbstractContainer.h"
#include "game/ui/UIButton.h"
#include "game/ui/UIProgressBar.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UITextInstance.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<ContinueScreenGUIManager> s_the{"ContinueScreenGUIManager"};
using K = ScreenKit;
// One name serves both starting and cancelling the repeating tick, so a cancel finds the tick that
// was started.
constexpr const char* kCountdown = "UpdateCountdown";
}  // namespace

// Init runs on each access but returns early once built, so callers always get an instance whose
// elements have been set up.
ContinueScreenGUIManager& ContinueScreenGUIManager::The() {
  ContinueScreenGUIManager* c = s_the.findOrCreate();
  c->Init();
  return *c;
}

void ContinueScreenGUIManager::onCreate() { GameEventManager::GameStart.subscribe(this, &ContinueScreenGUIManager::GameStartListener); }

// Undoes the subscription made in onCreate, so that GameStart does not call into a destroyed
// object.
void ContinueScreenGUIManager::onDestroy() {
  GameEventManager::GameStart.unsubscribe(this, &ContinueScreenGUIManager::GameStartListener);
  s_the.release(this);
}

void ContinueScreenGUIManager::GameStartListener() { m_numDoubles = 1; }

void ContinueScreenGUIManager::Init() {
  if (m_IsInited) return;
  // A second instance stops here and builds nothing, which keeps one set of elements and one owner
  // of the singleton slot.
  if (s_the.get() && s_the.get() != this) return;
  s_the.set(this);
  m_IsInited = true;
  PersistentObject::Keep(&sceneObject());
  const int d = m_popUpStartDepth;
  m_popUpWindow = K::Button(K::Hud(), "ContinuePopUp.png", "ContinuePopUpOver.png", d + 3);
  float b = 1.0f;
  if (m_popUpWindow) {
    // A plate wider than the screen is shrunk to leave 30 units in total at the sides: 1000 wide
    // on a 640 screen gives (640 - 30) / 1000 = 0.61. Otherwise the scale stays 1.
    if (m_popUpWindow->width() > static_cast<float>(UIScreen::width()))
      b = (static_cast<float>(UIScreen::width()) - 30.0f) / m_popUpWindow->width();
    K::SetScale(m_popUpWindow, b);
    m_popUpWindow->positionFromCenter(0.0f, 0.0f);
    m_popUpWindow->onTouchUpInside.subscribe(this, &ContinueScreenGUIManager::onTouchUpInsideContinueButton);
  }
  // Text follows the plate's scale, with a further 2% off only when the plate was shrunk: 0.61
  // gives 0.8 * 0.61 * 0.98, about 0.48.
  const float textScale = 0.8f * (b < 1.0f ? b * 0.98f : 1.0f);
  m_continueMessage = K::Text(K::FontAlt(), LocalTextManager::GetUIText("_CONTINUE_"), d + 2, textScale,
                              engine::Color::black(), UITextAlignMode::Center);
  if (m_continueMessage) {
    K::SetParent(m_continueMessage, m_popUpWindow);
    m_continueMessage->positionFromTop(0.13f);
  }
  m_costLayout = UIObject::create<UIHorizontalLayout>(10);
  m_costLayout->setAlignMode(UIAbstractContainer::UIContainerAlignMode::Center);
  m_costLayout->setVerticalAlignMode(UIAbstractContainer::UIContainerVerticalAlignMode::Middle);
  m_fedoraSpriteInvisible = K::Sprite(K::Menu(), "clear.png", d + 2, true);
  if (m_fedoraSpriteInvisible) {
    K::SetScale(m_fedoraSpriteInvisible, b);
    m_costLayout->addChild(m_fedoraSpriteInvisible);
  }
  K::SetParent(m_costLayout, m_popUpWindow);
  m_costLayout->positionFromTop(0.15f);
  m_continueCostText = K::Text(K::FontAlt(), "x1", d + 1, textScale, engine::Color::white(), UITextAlignMode::Left,
                               UITextVerticalAlignMode::Middle);
  if (m_continueCostText) {
    K::SetParent(m_continueCostText, m_popUpWindow);
    m_continueCostText->positionFromBottom(0.25f, 0.07f);
  }
  m_speedupButton = K::Button(K::Menu(), "clear.png", "clear.png", d + 12);
  if (m_speedupButton) {
    // Stretches the image over the whole screen by dividing screen size by image size, so a 4 wide
    // image on a 640 screen is scaled by 160.
    m_speedupButton->setScale({static_cast<float>(UIScreen::width()) / m_speedupButton->_width,
                               static_cast<float>(UIScreen::height()) / m_speedupButton->_height, 1.0f});
    m_speedupButton->positionCenter();
    m_speedupButton->onTouchUpInside.subscribe(this, &ContinueScreenGUIManager::onTouchUpInsideSpeedupWindow);
  }
  // The bar exists only if the atlas has its frame, so m_timer can stay null and is tested before
  // its value is set.
  if (UIToolkit* hud = K::Hud(); hud && hud->hasFrame("ContinueCounterFull.png")) {
    m_timer = UIProgressBar::create(hud, "ContinueCounterFull.png", 0, 0, false, d + 3);
    m_timer->setResizeTextureOnChange(true);
    K::SetParent(m_timer, m_popUpWindow);
    m_timer->positionFromBottom(-0.5f, -0.25f);
    m_timer->setValue(1.0f);
  }
  m_timerBg = K::Sprite(K::Hud(), "ContinueCounterEmpty.png", d + 4);
  if (m_timerBg) {
    K::SetParent(m_timerBg, m_timer);
    m_timerBg->positionCenter();
  }
  K::Name("ContinueScreenGUIManager", {{m_popUpWindow, "m_popUpWindow"},
          {m_continueMessage, "m_continueMessage"},
          {m_continueCostText, "m_continueCostText"},
          {m_speedupButton, "m_speedupButton"},
          {m_timer, "m_timer"},
          {m_timerBg, "m_timerBg"}});
  UpdateCostInt();
  HideAll();
}

void ContinueScreenGUIManager::ShowElements(bool show) {
  for (UIObject* o : std::initializer_list<UIObject*>{m_popUpWindow, m_continueMessage, m_continueCostText,
                                                      m_speedupButton, m_timer, m_timerBg})
    K::SetHidden(o, !show);
  // Stays hidden even when the rest is shown.
  K::Hide(m_fedoraSpriteInvisible);
}

// A running countdown counts as shown even if the plate is hidden. During the popup for missing
// fedoras both are off, so this gives false.
bool ContinueScreenGUIManager::IsShown() const { return K::IsShown(m_popUpWindow) || m_countdown; }

void ContinueScreenGUIManager::ShowContinueScreen() {
  if (GlobalGUIManager* gui = GlobalGUIManager::The())
    gui->m_currentMenuState = MainMenuEventManager::MenuState::Game_ContinueScreen;
  ShowElements(true);
  UpdateCostText();
  StartCountdown();
}

void ContinueScreenGUIManager::HideAll() {
  ShowElements(false);
  StopCountdown();
}

// Takes a fresh start time, so each call gives the player the full time again. The old tick is
// cancelled first, otherwise a restart could leave two running.
void ContinueScreenGUIManager::StartCountdown() {
  m_startTime = engine::Time::time();
  m_countdown = true;
  cancelInvoke(kCountdown);
  invokeRepeating(kCountdown, COUNTDOWN_TICK, COUNTDOWN_TICK, [this] { UpdateCountdown(); });
}

void ContinueScreenGUIManager::StopCountdown() {
  m_countdown = false;
  cancelInvoke(kCountdown);
}

void ContinueScreenGUIManager::UpdateCountdown() {
  if (!m_countdown) return;
  // Progress comes from the clock and not from counting ticks, so a late tick loses no time. With
  // 10 seconds allowed and 4 gone, p is 0.4 and the bar shows 0.6.
  const float p = (engine::Time::time() - m_startTime) / CountdownSeconds;
  if (m_timer) m_timer->setValue(1.0f - p);
  if (p < 1.0f) return;
  // Stopped first: the end of the run must follow once, whatever the listeners do.
  StopCountdown();
  engine::Log::info("TriggerGameRestartMenu");
  if (GameManager* gm = GameManager::The()) gm->CullSoundChannels();
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::InGame_IntroAnim);
  GameEventManager::TriggerGameRestartMenu();
}

void ContinueScreenGUIManager::UpdateCostInt() {
  // The price is the base cost times the multiplier, so a base of 1 gives 1, 2, 4 as continues are
  // bought.
  PlayerData::ContinueCost(m_numDoubles * PlayerData::m_baseContinueCost);
}

void ContinueScreenGUIManager::UpdateCostText() {
  K::SetText(m_continueCostText, "x" + std::to_string(PlayerData::ContinueCost()));
}

void ContinueScreenGUIManager::ReloadStaticText() { K::SetText(m_continueMessage, LocalTextManager::GetUIText("_CONTINUE_")); }

void ContinueScreenGUIManager::onTouchUpInsideContinueButton(UIButton*) {
  if (PopUpGUIManager::The().isAPopupActive()) return;
  // Stopped before anything else so that time cannot run out during the payment or the popup.
  StopCountdown();
  HUDGUIManager::The().HideAll();
  K::PlayClip(AudioClipFiles::UICLICK);
  // An exact balance is enough: 4 fedoras pay a cost of 4 and leave 0.
  if (PlayerData::playerFedoras() >= PlayerData::ContinueCost()) {
    DeductFedorasAndContinue();
    return;
  }
  // Both result callbacks lead to the same handler, which brings this screen back with a full
  // countdown.
  ShowElements(false);
  PopUpGUIManager::The().ShowNeedMoreTokensPopUp(
      LocalTextManager::GetUIText("_CONTINUE_"), 0, PlayerData::ContinueCost(),
      [this](const std::any& o) { BuyFedoraPackPopUpCancel(o); }, [this](const std::any& o) { BuyFedoraPackPopUpCancel(o); },
      [this](bool shown) { OnCantBuyContinuePopUpDisplay(shown); });
}

// Expects the balance to cover the cost, as nothing here tests it. The charge must come before the
// multiplier doubles, or the player would pay the next price: with 5 fedoras and a base of 1, the
// first continue leaves 4 and sets the next price to 2.
void ContinueScreenGUIManager::DeductFedorasAndContinue() {
  HUDGUIManager::The().ShowScoreTokens();
  PlayerData::playerFedoras(PlayerData::playerFedoras() - PlayerData::ContinueCost());
  m_numDoubles *= 2;
  UpdateCostInt();
  UpdateCostText();
  PlayerData::RoundContinues(PlayerData::RoundContinues() + 1);
  StopCountdown();
  MainMenuEventManager::TriggerGoToNextMenu(MainMenuEventManager::MenuState::Game_ContinueGame);
  // Reverses the disabling done when the popup opened, so the plate can be tapped the next time it
  // is shown.
  K::SetDisabled(m_popUpWindow, false);
}

void ContinueScreenGUIManager::onTouchUpInsideSpeedupWindow(UIButton* sender) {
  if (b_isFedoraPurchasePopupActive) return;
  K::PlayClip(AudioClipFiles::UICLICK);
  K::SetDisabled(sender, true);
  // Moving the start time back makes more time seem to have passed: started at 100, now 103, a
  // step of 1 turns 3 seconds gone into 4. The direct update then shows it at once and may end the
  // run.
  m_startTime -= updateInterval;
  UpdateCountdown();
  K::SetDisabled(sender, false);
}

void ContinueScreenGUIManager::FakeTouchUpSpeedupWindow() { onTouchUpInsideSpeedupWindow(m_speedupButton); }

// Reverses OnCantBuyContinuePopUpDisplay: elements, flag, plate and bar are restored before the
// countdown starts over from full.
void ContinueScreenGUIManager::BuyFedoraPackPopUpCancel(const std::any&) {
  ShowElements(true);
  b_isFedoraPurchasePopupActive = false;
  K::SetDisabled(m_popUpWindow, false);
  if (m_timer) m_timer->setValue(1.0f);
  StartCountdown();
  HUDGUIManager::The().ShowScoreTokens();
}

void ContinueScreenGUIManager::OnCantBuyContinuePopUpDisplay(bool) {
  ShowElements(false);
  // While set, this flag makes the speed-up button ignore taps.
  b_isFedoraPurchasePopupActive = true;
  K::SetDisabled(m_popUpWindow, true);
  if (m_timer) m_timer->setValue(1.0f);
  StopCountdown();
}

void ContinueScreenGUIManager::OnPurchaseOutcomePositive(const std::any&) {
  if (StoreGUIManagerPersistentElements* s = StoreGUIManagerPersistentElements::The()) s->UpdateMoney();
  DeductFedorasAndContinue();
}

// Nothing is charged here; the player returns to the offer with the full time.
void ContinueScreenGUIManager::OnPurchaseOutcomeNegative(const std::any& o) {
  if (StoreGUIManagerPersistentElements* s = StoreGUIManagerPersistentElements::The()) s->UpdateMoney();
  BuyFedoraPackPopUpCancel(o);
}

void ContinueScreenGUIManager::PurchaseCancelled(const std::any& error) {
  // In another gameplay state, restoring the screen would show the plate and start a countdown
  // where no continue is on offer.
  if (GameManager::m_currentGameplayState == GameManager::GameplayState::GameOver_ContinueMenu)
    BuyFedoraPackPopUpCancel(error);
}

}  // namespace game
