/*
 * Acts as the root of the 2D screens: it finds the toolkits, builds the screen managers when the
 * texts are in, and shows, hides and re-texts whole screens. onCreate registers the root, installs
 * the profile's hooks and looks up the scene objects before it starts the text loading that leads
 * to InitAllUINow. onStart then swaps in the font pages of the current language. Menu and run
 * events arrive through subscriptions made in onEnable and dropped in onDisable. Both the build
 * and the font getters can run early, so they are guarded by flags and null tests.
 */
#include "game/screens/front/GlobalGUIManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/core/PersistentObject.h"
#include "game/core/ResourcesMonitor.h"
#include "game/run/CharacterModels.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/progression/ProgressionHooks.h"
#include "game/screens/front/CharSelectGUIManager.h"
#include "game/screens/front/ExternalButtonsGUIManager.h"
#include "game/screens/front/MainMenuGUIManager.h"
#include "game/screens/front/SettingsGUIManager.h"
#include "game/screens/front/ShopPlayGUIManager.h"
#include "game/screens/front/StoreGUIManagerPersistentElements.h"
#include "game/screens/front/StoreGUIManagerShop.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/progression/PlayerData.h"
#include "game/progression/PurchasableItem.h"
#include "game/screens/run/ContinueScreenGUIManager.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/HighScoreGUIManager.h"
#include "game/screens/run/InGameMenuGUIManager.h"
#include "game/screens/run/MissionsGUIManager.h"
#include "game/screens/run/PauseGUIManager.h"
#include "game/screens/run/PopUpGUIManager.h"
#include "game/screens/run/TolliverGUIManager.h"
#include "game/screens/run/TolliverTalkingHandler.h"
#include "game/screens/run/TutorialGUIManager.h"
#include "game/ui/LegacyGUITexture.h"
#include "game/ui/UI.h"
#include "game/ui/UIHelper.h"
#include "game/ui/UIScreen.h"
#include "game/ui/UISprite.h"
#include "game/ui/UIText.h"
#include "game/ui/UIToolkit.h"

namespace game {

namespace {
engine::Singleton<GlobalGUIManager> s_the{"GlobalGUIManager"};

// Every atlas frame the front-end screens draw, by toolkit.
constexpr const char* kMenuFrames[] = {
    "MissionsButton.png",     "SettingsButton.png",        "ShopButton.png",         "PlayButton.png",
    "PlayButtonOver.png",     "SwipeArrow.png",            "SwipeCounterOff.png",    "SwipeCounterOn.png",
    "SettingsMenu.png",       "SettingsScreenButton.png",  "MusicButton.png",        "SoundButton.png",
    "RedSlash.png",           "Lock.png",                  "ZorvinButon.png",        "StorePlateBG.png",
    "StoreScrollBar.png",     "StoreMenuSlider.png",       "clear.png",              "StoreSmallPlateA.png",
    "SuperChargeBlasterBarEmpty.png", "UpgradeEndCapEmpty.png", "UpgradeEndCapFull.png", "UpgradeMiddleEmpty.png",
    "UpgradeMiddleFull.png",  "StoreGadgetsButton.png",    "StoreUpgradesButton.png", "BuyTokenButton.png",
    "BuyFedoraButton.png"};
// Both lists act as a gate: a single name absent from its atlas makes ScreensCanBeBuilt false, so
// a name added here must exist in the HUD atlas.
constexpr const char* kHudFrames[] = {"BackButton.png",      "HomeButton.png",         "PauseButton.png",
                                      "TokenSaleButton.png", "FedoraSaleButton.png",   "CashSaleButton.png",
                                      "ScorePopUp.png",      "KestwynLogoSmall.png",   "TallbrookLogoSmall.png",
                                      "SuperChargeBlasterBarFull.png"};

// Adds the manager on its own child of the managers' object, or adopts the one that a
// `The` call made earlier, then builds it.
template <class T>
T& AddManager(engine::SceneObject& managers, const char* name, T* existing) {
  // An adopted manager keeps its own object and name and only changes parent; `name` is used just
  // for a new one.
  T* m = existing;
  if (m) {
    m->sceneObject().transform().setParent(&managers.transform());
  } else {
    m = &engine::SceneObject::create(name, &managers).addComponent<T>();
  }
  // Runs for adopted managers too, which may have been built already, so a manager's Init has to
  // tolerate a repeat, as ExternalButtonsGUIManager's does with m_IsBuilt.
  m->Init();
  return *m;
}
}  // namespace

GlobalGUIManager* GlobalGUIManager::The() {
  if (GlobalGUIManager* g = s_the.get()) return g;
  // Reached only while no root is registered, for callers that run before onCreate has claimed the
  // slot. Registering the found component lets later calls skip the search. With no such object
  // the result is null and the next call searches again.
  engine::SceneObject* o = engine::SceneObject::find("GlobalGUIManager");
  GlobalGUIManager* g = o ? o->getComponent<GlobalGUIManager>() : nullptr;
  if (g) {
    engine::Log::warning("Trying to access GlobalGUIManager.The before it was set");
    s_the.set(g);
  }
  return g;
}

UIText* GlobalGUIManager::defaultText() {
  GlobalGUIManager* g = The();
  if (!g) return nullptr;
  // The flag stays false when InitMenuText lacks a toolkit, so this returns null for now and a
  // later call tries again.
  if (!g->m_IsDefaultTextInited) g->InitMenuText();
  return g->m_defaultText.get();
}

UIText* GlobalGUIManager::defaultTextAlt() {
  GlobalGUIManager* g = The();
  if (!g) return nullptr;
  if (!g->m_IsDefaultTextInited) g->InitMenuText();
  return g->m_defaultTextAlt.get();
}

void GlobalGUIManager::InitMenuText() {
  // Both toolkits must be present before either font is made, so the two fonts come into being
  // together and one flag can stand for both.
  if (m_IsDefaultTextInited || !m_defaultTextToolkit || !m_altTextToolkit) return;
  m_IsDefaultTextInited = true;
  m_defaultText = std::make_shared<UIText>(m_defaultTextToolkit, "tamber", "tamber.png");
  m_defaultTextAlt = std::make_shared<UIText>(m_altTextToolkit, "futura", "futura.png");
}

bool GlobalGUIManager::ScreensCanBeBuilt() {
  GlobalGUIManager* g = The();
  // Asking for the font is more than a test: the first call with both text toolkits present builds
  // the two shared fonts.
  if (!g || !g->m_menuToolkit || !g->m_hudToolkit || !defaultText()) return false;
  for (const char* f : kMenuFrames)
    if (!g->m_menuToolkit->hasFrame(f)) return false;
  for (const char* f : kHudFrames)
    if (!g->m_hudToolkit->hasFrame(f)) return false;
  return true;
}

void GlobalGUIManager::onCreate() {
  s_the.claim(this);
  // What the profile asks of the GUI root; each hook looks the root up at call time.
  ProgressionHooks& hooks = ProgressionHooks::get();
  // The hooks use s_the.get() rather than The(), so they neither search the scene nor log a
  // warning, and they capture no pointer to this object. A result of -1 means that no root is
  // registered.
  hooks.currentMenuState = [] {
    const GlobalGUIManager* g = s_the.get();
    return g ? static_cast<int>(g->m_currentMenuState) : -1;
  };
  hooks.initAllUINow = [] {
    if (GlobalGUIManager* g = s_the.get()) g->InitAllUINow();
  };
  hooks.reloadAllUIText = [] {
    if (GlobalGUIManager* g = s_the.get()) g->ReloadAllUIText();
  };
  hooks.showMainMenu = [] {
    if (GlobalGUIManager* g = s_the.get()) g->ShowMainMenu();
  };
  // A run plays the costume that the character wears in its capsule.
  hooks.characterModelName = [](int index) {
    const GlobalGUIManager* g = s_the.get();
    const PlayableCharacterChooser* c = g ? g->FindPlayableCharacterChooser(index) : nullptr;
    // Without a root, or with an index beyond the main-menu row, there is no chooser and the
    // character's default model name is used.
    return c ? c->FindModelName() : CharacterModels::DefaultModelName(index);
  };
  // Both lookups must precede LocalTextManager::Init, because the build it leads to needs the
  // toolkits for ScreensCanBeBuilt and the stage's m_menuBG for the backgrounds.
  FindToolkits();
  FindMenuStage();
  // The texts of the chosen language arrive before the root's creation ends, and with the
  // last of them the screens are built.
  LocalTextManager::Init();
}

void GlobalGUIManager::FindToolkits() {
  // The order must match kToolkitNames, since the index pairs them: entry 1 is m_hudToolkit with
  // "HudAtlas". A field that is already set is kept.
  UIToolkit** fields[4] = {&m_menuToolkit, &m_hudToolkit, &m_defaultTextToolkit, &m_altTextToolkit};
  for (size_t i = 0; i < 4; ++i) {
    if (*fields[i]) continue;
    if (engine::SceneObject* o = engine::SceneObject::find(kToolkitNames[i])) *fields[i] = o->getComponent<UIToolkit>();
  }
}

void GlobalGUIManager::onDestroy() {
  ProgressionHooks& hooks = ProgressionHooks::get();
  // Destroying an instance that is not the registered one must leave the live root's hooks in
  // place. The test has to come before the release below, which gives up the registration it
  // reads.
  if (s_the.get() == this) {
    hooks.currentMenuState = nullptr;
    hooks.initAllUINow = nullptr;
    hooks.reloadAllUIText = nullptr;
    hooks.showMainMenu = nullptr;
    // This hook gets a fallback instead of null, so a model name can still be asked for after the
    // root is gone.
    hooks.characterModelName = [](int index) { return CharacterModels::DefaultModelName(index); };
  }
  s_the.release(this);
}

void GlobalGUIManager::onEnable() { Subscribe(true); }
void GlobalGUIManager::onDisable() { Subscribe(false); }

void GlobalGUIManager::Subscribe(bool on) {
  using G = GameEventManager;
  using M = MainMenuEventManager;
  // One list serves both directions, so an event added below is unsubscribed with the same method
  // it was subscribed with.
  auto wire = [this, on](auto& event, auto method) {
    if (on)
      event.subscribe(this, method);
    else
      event.unsubscribe(this, method);
  };
  wire(G::TokenHit, &GlobalGUIManager::HandleTokenHit);
  wire(G::GameIntro, &GlobalGUIManager::HandleGameIntro);
  wire(M::GoToNextMenu, &GlobalGUIManager::HandleGoToNextMenu);
  wire(M::GoToPreviousMenu, &GlobalGUIManager::HandleGoToPreviousMenu);
  wire(M::BuyMissionPopUp, &GlobalGUIManager::HandleBuyMissionPopUp);
  wire(M::StartAnimation, &GlobalGUIManager::HandleStartAnimation);
  wire(M::EndAnimation, &GlobalGUIManager::HandleEndAnimation);
  wire(M::BuyGadgetItem, &GlobalGUIManager::HandleBuyGadgetItem);
  wire(M::BuyUpgradeItem, &GlobalGUIManager::HandleBuyUpgradeItem);
  wire(M::BuyPurchasableItem, &GlobalGUIManager::HandleBuyPurchasableItem);
  wire(M::PlayWithCurrentCharacter, &GlobalGUIManager::HandlePlayCurrentCharacter);
  wire(M::BuyCharacterItem, &GlobalGUIManager::BuyCharacter);
  wire(M::UseJumpStart, &GlobalGUIManager::HandleUseJumpStart);
  // The relays to the in-run screens, the commander's talk and the banners.
  SubscribeRunScreens(on);
}

void GlobalGUIManager::onStart() {
  if (s_the.get() != this) return;
  // The screens were laid out with the Latin fonts while the texts loaded; another script's
  // fonts measure differently, so the texts that fit their boxes are fitted again.
  if (LoadFontTexturesForCurrentLanguage() && m_IsInited) ReloadAllUIText();
  const GameManager* gm = GameManager::The();
  // 900 on a low-end device; otherwise the largest 32-bit integer, which amounts to no limit. A
  // missing game manager counts as not low-end.
  m_MaximumShaderLOD = gm && gm->m_IsLowEndDevice ? 900 : 2147483647;
  // The game manager has started first and granted the first launch's balances.
  if (StoreGUIManagerPersistentElements* s = StoreGUIManagerPersistentElements::The()) s->UpdateMoney();
}

void GlobalGUIManager::onUpdate() {
  // Keeps the back key from being handled a second time by an instance that is not the registered
  // root.
  if (s_the.get() != this) return;
  CheckBackKey();
}

void GlobalGUIManager::OnLocalTextManagerComplete() {
  // Builds the screens the first time and returns at once later, so when another set of texts
  // arrives the reload below does the work.
  InitAllUINow();
  ReloadAllUIText();
}

void GlobalGUIManager::InitAllUINow() {
  if (m_IsInited) return;
  if (GameManager* gm = GameManager::The()) gm->InitPersistentData();
  PersistentObject::Keep(this);
  InitBackgrounds();
  InitCharacterSelectData();
  // Missing atlases or fonts cause a warning, not an early return: the managers are still added
  // and the main menu is still entered, so the menu state keeps working without drawn screens.
  if (!ScreensCanBeBuilt())
    engine::Log::warning("GlobalGUIManager: the menu atlases or fonts are missing; the screens are not drawn");
  AddAllGUIManagers();
  // Everything is hidden before ShowMainMenu, so what a manager's build left visible does not show
  // through the first screen.
  HideAll();
  if (m_menuCam) m_menuCam->sceneObject().setActive(true);
  ShowMainMenu();
  // Set last, so onStart re-texts the screens only after a build that ran to its end.
  m_IsInited = true;
}

void GlobalGUIManager::InitBackgrounds() {
  if (!m_menuBG) return;
  m_menuBG->sceneObject().transform().setPosition({0, 0, 0});
  // One pixel larger than the screen in each direction: a 1536 x 2048 screen gets an inset of 1537
  // x 2049.
  m_menuBG->pixelInset = {0, 0, static_cast<float>(engine::Screen::width() + 1),
                          static_cast<float>(engine::Screen::height() + 1)};
}

void GlobalGUIManager::AddAllGUIManagers() {
  engine::SceneObject& managers = engine::SceneObject::create("UI Managers", &sceneObject());
  // For managers whose The() returns a reference: there is no null case to handle, and they only
  // need moving under the common object.
  auto under = [&managers](engine::Component& c) { c.sceneObject().transform().setParent(&managers.transform()); };
  AddManager<MainMenuGUIManager>(managers, "MainMenuGUIManager", MainMenuGUIManager::Existing());
  AddManager<ExternalButtonsGUIManager>(managers, "ExternalButtonsGUIManager", ExternalButtonsGUIManager::Existing());
  AddManager<CharSelectGUIManager>(managers, "CharSelectGUIManager", CharSelectGUIManager::Existing());
  under(MissionsGUIManager::The());
  AddManager<StoreGUIManagerPersistentElements>(managers, "StoreGUIManagerPersistentElements",
                                                StoreGUIManagerPersistentElements::The());
  AddManager<ShopPlayGUIManager>(managers, "ShopPlayGUIFrame", ShopPlayGUIManager::Existing());
  AddManager<StoreGUIManagerShop>(managers, "StoreGUIManagerShop", StoreGUIManagerShop::Existing());
  auto& popUp = engine::SceneObject::create("PopUpGUIManager", &managers).addComponent<PopUpGUIManager>();
  // The background is handed over before Init, so it is already there if the build uses it.
  popUp.m_popUpBG = m_menuBG;
  popUp.Init();
  SettingsGUIManager* settings = SettingsGUIManager::Existing();
  // Created here rather than in AddManager, because AddManager calls Init straight away and
  // m_popUpBG has to be set first. The pointer passed on is then never null, so AddManager takes
  // its adopting branch.
  if (!settings) settings = &engine::SceneObject::create("SettingsGUIManager", &managers).addComponent<SettingsGUIManager>();
  settings->m_popUpBG = m_menuBG;
  AddManager<SettingsGUIManager>(managers, "SettingsGUIManager", settings);
  under(HUDGUIManager::The());
  under(PauseGUIManager::The());
  under(InGameMenuGUIManager::The());
  under(ContinueScreenGUIManager::The());
  under(HighScoreGUIManager::The());
  under(TolliverGUIManager::The());
  if (m_menuBG) {
    // With HD on and an extension of "2x" the name is "Background_2x"; without HD or a UI instance
    // it stays "Background_".
    const std::string name = UI::isHD && UI::instance ? "Background_" + UI::instance->hdExtension : "Background_";
    m_menuBG->texture = ResourcesMonitor::Load<engine::Texture>(name);
  }
}

// The groups overlap on purpose of being usable alone: MissionsGUIManager, for example, is hidden
// by the main-menu, end-of-run and pause calls alike. A manager's HideAll must therefore stand
// being called several times in a row.
void GlobalGUIManager::HideAll() {
  HideMainMenu();
  HideInGameMenu();
  HidePauseMenu();
  HideSettingsMenu();
  HideHUD();
  HideContinueScreen();
  HideStore();
}

void GlobalGUIManager::HideMainMenu() {
  ShowMainMenuCameras(false);
  ShowMainMenuCharacters(false);
  // Existing() and the null test keep a mere hide from creating a manager that has not been made
  // yet.
  if (auto* m = ExternalButtonsGUIManager::Existing()) m->HideAll();
  if (auto* m = CharSelectGUIManager::Existing()) m->HideAll();
  MissionsGUIManager::The().HideAll();
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->HideAll();
  if (auto* m = StoreGUIManagerShop::Existing()) m->HideAll();
  if (auto* m = MainMenuGUIManager::Existing()) m->HideAll();
  TolliverGUIManager::The().HideAll();
}

void GlobalGUIManager::HideInGameMenu() {
  ShowInGameMenuCameras(false);
  ShowInGameMenuCharacters(false);
  HideFrontEndOfInGameMenu();
  MissionsGUIManager::The().HideAll();
  InGameMenuGUIManager::The().HideScoreElements();
  HighScoreGUIManager::The().HideHighScores();
  TolliverGUIManager::The().HideAll();
}

void GlobalGUIManager::HidePauseMenu() {
  ShowMainMenuCameras(false);
  HideFrontEndOfPauseMenu();
  MissionsGUIManager::The().HideAll();
  PauseGUIManager::The().HideAll();
}

void GlobalGUIManager::HideHUD() {
  HUDGUIManager::The().HideAll();
  TolliverGUIManager::The().HideAll();
  TutorialGUIManager::The().HideAll();
}

void GlobalGUIManager::HideContinueScreen() { ContinueScreenGUIManager::The().HideAll(); }

void GlobalGUIManager::HideSettingsMenu() {
  if (auto* m = SettingsGUIManager::Existing()) m->HideAll(true);
}

void GlobalGUIManager::HideStore() {
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->HideAll();
  if (auto* m = StoreGUIManagerShop::Existing()) m->HideAll();
}

bool GlobalGUIManager::LoadFontTexturesForCurrentLanguage() {
  using L = LocalTextManager::ZorvinLanguages;
  const L lang = LocalTextManager::CurrentLanguageType();
  std::string suffix;
  switch (lang) {
    case L::Korean: suffix = "Korean"; break;
    case L::Japanese: suffix = "Japanese"; break;
    case L::Chinese: suffix = "Chinese"; break;
    case L::Russian: suffix = "Russian"; break;
    // Languages not listed keep an empty suffix and so share the plain "tamber" and "futura"
    // pages; Korean, by contrast, gives "tamberKorean" and "tamberKorean.png".
    default: break;
  }
  // Each result is stored before the two are combined. Writing both calls into one || expression
  // would skip the second font whenever the first one was reloaded.
  const bool main = ReloadUITextManager(defaultText(), "tamber" + suffix, "tamber" + suffix + ".png");
  const bool alt = ReloadUITextManager(defaultTextAlt(), "futura" + suffix, "futura" + suffix + ".png");
  return main || alt;
}

bool GlobalGUIManager::ReloadUITextManager(UIText* text, const std::string& configName, const std::string& pageName) {
  if (!text || !text->manager()) return false;
  UIToolkit* tk = text->manager();
  const std::string atlas = configName + "Tex";
  const std::string hd = UI::isHD ? (UI::instance ? UI::instance->hdExtension : std::string("2x")) : std::string();
  // Compares the toolkit's current configuration with the wanted one, extension included, such as
  // "tamberKoreanTex2x". On a match nothing is loaded, and false tells onStart that no text needs
  // fitting again on this font's account.
  if (tk->texturePackerConfigName == atlas + hd) return false;
  tk->texturePackerConfigName = atlas;
  tk->loadTextureAndPrepareForUse();
  // The font's existing text instances are passed back in, so texts already placed on the screens
  // go on with the new page; the texture is loaded before this, and the instances are updated
  // after it.
  text->ReConfigureUIText(tk, configName, pageName, text->m_TextInstances);
  text->updateAllTextInstances();
  return true;
}

void GlobalGUIManager::ReloadAllUIText() {
  if (auto* m = CharSelectGUIManager::Existing()) m->ReloadStaticText();
  ContinueScreenGUIManager::The().ReloadStaticText();
  HighScoreGUIManager::The().ReloadStaticText();
  InGameMenuGUIManager::The().ReloadStaticText();
  MissionsGUIManager::The().ReloadStaticText();
  PauseGUIManager::The().ReloadStaticText();
  PopUpGUIManager::The().ReloadStaticText();
  if (auto* m = SettingsGUIManager::Existing()) m->ReloadStaticText();
  if (auto* m = StoreGUIManagerPersistentElements::The()) m->ReloadStaticText();
  if (auto* m = StoreGUIManagerShop::Existing()) m->ReloadStaticText();
  if (auto* m = ShopPlayGUIManager::Existing()) m->ReloadStaticText();
  if (auto* m = MainMenuGUIManager::Existing()) m->ReloadStaticText();
}

bool GlobalGUIManager::IsAPopupActive() { return PopUpGUIManager::The().isAPopupActive(); }

void GlobalGUIManager::ShowNeedMorePopUp(PurchasableItem* item) {
  // The item is read without a null test, so callers must pass a real one. The callbacks capture
  // this root and not the item, so the root has to outlive the pop-up.
  PopUpGUIManager::The().ShowNeedMoreTokensPopUp(
      item->m_name, item->m_tokenCost, item->m_fedoraCost, [this](const std::any&) { CantBuyItemPopUpOK(); },
      [this](const std::any&) { CantBuyItemPopUpCancel(); });
}

void GlobalGUIManager::HandleTokenHit(int32_t val) { HUDGUIManager::The().UpdateTokens(val); }

// Clears the front end but leaves m_currentMenuState as it is; ShowHUD is what moves the state to
// Game_HUD.
void GlobalGUIManager::HandleGameIntro() {
  ShowMainMenuCameras(false);
  ShowMainMenuCharacters(false);
  ShowInGameMenuCharacters(false);
  HideFrontEndOfInGameMenu();
  HideSettingsMenu();
  HideStore();
  if (auto* m = MainMenuGUIManager::Existing()) m->HideAll();
  if (auto* m = ShopPlayGUIManager::Existing()) m->HideButtons();
}

void GlobalGUIManager::ShowHUD() {
  m_currentMenuState = MenuState::Game_HUD;
  HUDGUIManager& hud = HUDGUIManager::The();
  const KrellanCruiser* cruiser = KrellanCruiser::The();
  const Puffel* puffel = Puffel::The();
  // Either boss object may be absent, and one that exists counts only while active. The boss
  // layout also requires the GamePlay_Action state, so an active boss in another state still gets
  // the plain layout.
  const bool boss = (cruiser && cruiser->IsActive()) || (puffel && puffel->IsActive());
  if (GameManager::m_currentGameplayState == GameManager::GameplayState::GamePlay_Action && boss)
    hud.ShowHUDWithBoss();
  else
    hud.ShowHUDNoCameraNoBoss();
  // Comes after the layout has been chosen, so a jump-start offer already under way is put back on
  // the freshly shown display.
  if (hud.m_IsInJumpStartState) hud.ShowJumpStartButton();
}

void GlobalGUIManager::ShowHUDonGameStart() {
  ShowHUD();
  // The offer needs at least one jump start in the profile and a player who is past the tutorial;
  // it then waits m_JumpStartOfferDelay, 3 by default.
  if (PlayerData::m_jumpStarts > 0 && PlayerData::ShouldNotShowTutorial())
    HUDGUIManager::The().StartShowJumpStartDelayed(m_JumpStartOfferDelay);
}

float GlobalGUIManager::ProperAspectRatioFactor() {
  if (UIHelper::UsesUHDAssets()) return 1.0f;
  // Scale factors 1, 2 and 4 give 4, 2 and 1, and the quotient is cut to a whole number. Zero is
  // caught to avoid dividing by it and makes the whole factor 0. At scale factor 2, a width of 768
  // gives 768 / 1536 x 2 = 1, and 960 gives 1.25.
  const int q = UI::scaleFactor == 0 ? 0 : 4 / UI::scaleFactor;
  return static_cast<float>(UIScreen::width()) / 1536.0f * static_cast<float>(q);
}

void GlobalGUIManager::ResizeUIElementToProperAspectRatio(UIObject* element) {
  if (!element || UIHelper::UsesUHDAssets()) return;
  const float f = ProperAspectRatioFactor();
  // Sets the scale outright instead of multiplying it, so repeated calls do not add up, but a
  // scale set earlier is lost. With UHD assets the method has already returned and the element's
  // scale is untouched.
  element->setScale({f, f, f});
}

}  // namespace game
