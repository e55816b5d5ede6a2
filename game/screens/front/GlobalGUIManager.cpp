#include "game/screens/front/GlobalGUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIObject.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UIText.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<GlobalGUIManager> s_the{"GlobalGUIManager"};
using MenuState = MainMenuEventManager::MenuState;
// The shared fonts; they go with the root that built them.
std::unique_ptr<UIText> m_defaultText;
std::unique_ptr<UIText> m_defaultTextAlt;
}  // namespace

GlobalGUIManager* GlobalGUIManager::The() {
  if (GlobalGUIManager* g = s_the.get()) return g;
  engine::SceneObject* o = engine::SceneObject::find("GlobalGUIManager");
  GlobalGUIManager* g = o ? o->getComponent<GlobalGUIManager>() : nullptr;
  if (g) {
    engine::Log::warning("Trying to access GlobalGUIManager.The before it was set");
    s_the.set(g);
  }
  return g;
}

void GlobalGUIManager::onCreate() {
  s_the.claim(this);
  // What the profile asks of the GUI root; each hook looks the root up at call time.
  ProgressionHooks& hooks = ProgressionHooks::get();
  hooks.currentMenuState = [] {
    const GlobalGUIManager* g = s_the.get();
    return g ? static_cast<int>(g->m_currentMenuState) : -1;
  };
  hooks.initAllUINow = [] {
    if (GlobalGUIManager* g = s_the.get()) g->InitAllUINow();
  };
  FindToolkits();
  // The texts of the chosen language arrive before the root's creation ends.
  LocalTextManager::Init();
}

void GlobalGUIManager::onDestroy() {
  if (s_the.get() == this) {
    m_defaultText.reset();
    m_defaultTextAlt.reset();
  }
  s_the.release(this);
}

void GlobalGUIManager::onStart() {
  if (s_the.get() == this) LoadFontTexturesForCurrentLanguage();
}

void GlobalGUIManager::LoadFontTexturesForCurrentLanguage() {
  const int lang = static_cast<int>(LocalTextManager::CurrentLanguageType());
  const std::string suffix = lang >= 7 && lang <= 10 ? LocalTextManager::m_supportedLanguages[lang - 1] : "";
  ReloadUITextManager(defaultText(), "tamber" + suffix, "tamber" + suffix + ".png");
  ReloadUITextManager(defaultTextAlt(), "futura" + suffix, "futura" + suffix + ".png");
}

void GlobalGUIManager::ReloadUITextManager(UIText* text, const std::string& configName, const std::string& pageName) {
  UIToolkit* toolkit = text ? text->manager() : nullptr;
  if (!toolkit) return;
  const std::string atlas = configName + "Tex";
  const std::string loaded = atlas + (UI::isHD ? (UI::instance ? UI::instance->hdExtension : std::string("2x")) : "");
  if (toolkit->texturePackerConfigName == loaded) return;
  toolkit->texturePackerConfigName = atlas;
  toolkit->loadTextureAndPrepareForUse();
  text->ReConfigureUIText(toolkit, configName, pageName, text->m_TextInstances);
  text->updateAllTextInstances();
}

void GlobalGUIManager::InitMenuText() {
  if (!m_defaultText && m_defaultTextToolkit) m_defaultText = std::make_unique<UIText>(m_defaultTextToolkit, "tamber", "tamber.png");
  if (!m_defaultTextAlt && m_altTextToolkit)
    m_defaultTextAlt = std::make_unique<UIText>(m_altTextToolkit, "futura", "futura.png");
}

UIText* GlobalGUIManager::defaultText() {
  if (!m_defaultText)
    if (GlobalGUIManager* g = s_the.get()) g->InitMenuText();
  return m_defaultText.get();
}

UIText* GlobalGUIManager::defaultTextAlt() {
  if (!m_defaultTextAlt)
    if (GlobalGUIManager* g = s_the.get()) g->InitMenuText();
  return m_defaultTextAlt.get();
}

void GlobalGUIManager::ResizeUIElementToProperAspectRatio(UIObject* element) {
  if (!element || UIHelper::UsesUHDAssets()) return;
  const int divisor = UI::scaleFactor > 0 ? 4 / UI::scaleFactor : 0;
  const float f = static_cast<float>(UIScreen::width()) / 1536.0f * static_cast<float>(divisor);
  element->setScale({f, f, f});
}

void GlobalGUIManager::onEnable() {
  GameEventManager::TokenHit.subscribe(this, &GlobalGUIManager::TokenHit);
  MainMenuEventManager::GoToNextMenu.subscribe(this, &GlobalGUIManager::HandleGoToNextMenu);
  MainMenuEventManager::UseJumpStart.subscribe(this, &GlobalGUIManager::HandleUseJumpStart);
  MainMenuEventManager::GoToPreviousMenu.subscribe(this, &GlobalGUIManager::HandleGoToPreviousMenu);
  SubscribeRunScreens(true);
}

void GlobalGUIManager::onDisable() {
  GameEventManager::TokenHit.unsubscribe(this, &GlobalGUIManager::TokenHit);
  MainMenuEventManager::GoToNextMenu.unsubscribe(this, &GlobalGUIManager::HandleGoToNextMenu);
  MainMenuEventManager::UseJumpStart.unsubscribe(this, &GlobalGUIManager::HandleUseJumpStart);
  MainMenuEventManager::GoToPreviousMenu.unsubscribe(this, &GlobalGUIManager::HandleGoToPreviousMenu);
  SubscribeRunScreens(false);
}

bool GlobalGUIManager::IsInMainMenu() const {
  return m_currentMenuState == MenuState::Main_Menu_Character_Select || m_currentMenuState == MenuState::Main_Menu_Missions;
}

void GlobalGUIManager::TokenHit(int32_t val) { HUDGUIManager::The().UpdateTokens(val); }

void GlobalGUIManager::ShowHUD() {
  m_currentMenuState = MenuState::Game_HUD;
  HUDGUIManager& hud = HUDGUIManager::The();
  const KrellanCruiser* cruiser = KrellanCruiser::The();
  const Puffel* puffel = Puffel::The();
  const bool boss = (cruiser && cruiser->IsActive()) || (puffel && puffel->IsActive());
  if (GameManager::m_currentGameplayState == GameManager::GameplayState::GamePlay_Action && boss)
    hud.ShowHUDWithBoss();
  else
    hud.ShowHUDNoCameraNoBoss();
  if (hud.m_IsInJumpStartState) hud.ShowJumpStartButton();
}

void GlobalGUIManager::ShowHUDonGameStart() {
  ShowHUD();
  if (PlayerData::m_jumpStarts > 0 && PlayerData::ShouldNotShowTutorial())
    HUDGUIManager::The().StartShowJumpStartDelayed(m_JumpStartOfferDelay);
}

void GlobalGUIManager::FindToolkits() {
  UIToolkit** fields[4] = {&m_menuToolkit, &m_hudToolkit, &m_defaultTextToolkit, &m_altTextToolkit};
  for (size_t i = 0; i < 4; ++i) {
    if (*fields[i]) continue;
    if (engine::SceneObject* o = engine::SceneObject::find(kToolkitNames[i])) *fields[i] = o->getComponent<UIToolkit>();
  }
}

void GlobalGUIManager::InitAllUINow() {
  if (m_IsInited) return;
  if (GameManager* gm = GameManager::The()) gm->InitPersistentData();
  AddRunScreens();
  m_IsInited = true;
}

void GlobalGUIManager::HandleUseJumpStart() {
  GameEventManager::TriggerCopterBoostOn();
  PlayerData::TotalUsedJumpStarts(PlayerData::TotalUsedJumpStarts() + 1);
  PlayerData::m_RoundDidUseJumpStart = true;
  PlayerData::JumpStarts(PlayerData::m_jumpStarts - 1);
}

void GlobalGUIManager::HandleGoToNextMenu(MenuState menuState) {
  const int v = static_cast<int>(menuState);
  const int c = static_cast<int>(m_currentMenuState);
  if ((v == 6 || (v >= 10 && v <= 13)) && c <= 5 && c != 2) m_lastMajorMenuState = m_currentMenuState;
  switch (menuState) {
    case MenuState::Game_ContinueGame:
      GameEventManager::TriggerGameContinue();
      ShowHUD();
      break;
    case MenuState::Main_Menu_Character_Select:
      GameEventManager::TriggerGameRestartMenu();
      HideAll();
      m_currentMenuState = MenuState::Main_Menu_Character_Select;
      break;
    case MenuState::InGame_IntroAnim: StartInGameMenuAnim(); break;
    case MenuState::InGame_Score_Menu: AnimateMoveToInGameHighscore(); break;
    case MenuState::InGame_Missions_Menu: AnimateMoveToInGameMissions(); break;
    case MenuState::Pause_Menu: ShowPauseMenu(); break;
    case MenuState::Game_HUD: ShowHUD(); break;
    case MenuState::Game_ContinueScreen: ShowContinueScreen(); break;
    case MenuState::Pop_Up_Buy_Mission:
    case MenuState::Story:
    case MenuState::Zare:
      break;
    default:
      HideAll();
      m_currentMenuState = menuState;
      break;
  }
}

void GlobalGUIManager::HandleGoToPreviousMenu() {
  if (m_currentMenuState == MenuState::Settings_Info_Menu || m_currentMenuState == MenuState::Settings_Storage_Menu) {
    HandleGoToNextMenu(MenuState::Settings_Menu);
    return;
  }
  switch (m_lastMajorMenuState) {
    case MenuState::InGame_Score_Menu: ShowInGameMenuScoresAgain(); break;
    case MenuState::InGame_Missions_Menu: ShowInGameMenuMissions(); break;
    default: HandleGoToNextMenu(m_lastMajorMenuState); break;
  }
}

}  // namespace game
