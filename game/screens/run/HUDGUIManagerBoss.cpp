/*
 * Drives the boss meter and the counter-weapon icon during a boss fight. BossAttackStart empties
 * the meter, puts it up with the face of the active boss, starts the routine that refills it and
 * slides the icon in; UpdateBossHealth then sets the level, and EndBossFightGUI takes meter and
 * icon away. Which boss is on is asked of the two boss objects at the moment of each call and not
 * stored here. The icon slides are bracketed by a start and an end trigger on
 * MainMenuEventManager, so each path through their callbacks has to reach the end trigger.
 */
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/content/KrellanCruiser.h"
#include "game/content/Puffel.h"
#include "game/core/GameManager.h"
#include "game/core/MainMenuEventManager.h"
#include "game/progression/PlayerData.h"
#include "game/screens/run/HUDGUIManager.h"
#include "game/screens/run/ScreenKit.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIProgressBar.h"

namespace game {

namespace {
using K = ScreenKit;
using X = UIObjectAnimationExtensions;
bool IsInAction() { return GameManager::m_currentGameplayState == GameManager::GameplayState::GamePlay_Action; }
// The scene may have no cruiser (menus, tests): then no cruiser fight is on.
bool CruiserActive() {
  KrellanCruiser* k = KrellanCruiser::The();
  return k && k->IsActive();
}
bool PuffelActive() {
  Puffel* p = Puffel::The();
  return p && p->IsActive();
}
}  // namespace

void HUDGUIManager::ShowForBossTutorial() {
  ShowScoreTokens();
  ShowPauseButton();
  // The meter comes back with the face of the boss in the fight (the cruiser's by default).
  ShowBossHUD(PuffelActive() && !CruiserActive() ? MiniGameManager::BossType::Puffel
                                                 : MiniGameManager::BossType::KrellanCruiser);
  m_IsShowingBossTutorial = false;
}

// Adds one face without hiding the other; HideBossHUD is what takes down both.
void HUDGUIManager::ShowBossHUD(MiniGameManager::BossType bossType) {
  K::Show(m_bossHealthFrame);
  K::Show(m_bossHealthBar);
  switch (bossType) {
    case MiniGameManager::BossType::Puffel: K::Show(m_bossHealthFacePuffel); return;
    case MiniGameManager::BossType::KrellanCruiser: K::Show(m_bossHealthFaceVosk); return;
  }
  throw std::invalid_argument("bossType " + std::to_string(static_cast<int>(bossType)));
}

void HUDGUIManager::HideBossHUD() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_bossHealthFrame, m_bossHealthBar, m_bossHealthFaceVosk,
                                                      m_bossHealthFacePuffel})
    K::Hide(o);
}

// Outside the action state, or with no boss active, this changes nothing. The cruiser wins if both
// bosses are active, as in ShowForBossTutorial.
void HUDGUIManager::ShowBossGUI() {
  if (!IsInAction()) return;
  const bool cruiser = CruiserActive();
  if (!cruiser && !PuffelActive()) return;
  K::Show(m_bossHealthBar);
  K::Show(m_bossHealthFrame);
  K::Show(cruiser ? m_bossHealthFaceVosk : m_bossHealthFacePuffel);
}

void HUDGUIManager::UpdateBossHealth(float health) {
  // Health counts from 0 to 100 and the bar from 0 to 1, so 45 becomes 0.45.
  if (m_bossHealthBar) m_bossHealthBar->setValue(health / 100.0f);
}

void HUDGUIManager::BossAttackStart() {
  // Emptied before it is shown, so the level left by an earlier fight does not appear.
  if (m_bossHealthBar) m_bossHealthBar->setValue(0.0f);
  ShowBossGUI();
  HideOpponentHighScore();
  // One growth at a time: a second attack start restarts it instead of doubling its pace.
  stopRoutine(m_growRoutine);
  m_growRoutine = startRoutine(GrowHealthBar());
  // The order matters: the slide looks for an icon that is already shown, and this call is what
  // shows it.
  ShowWeaponHUD();
  ShowWeaponHUDFirstTime();
}

// Fills the bar by 0.01 a frame, about 100 frames in all, so the time follows the frame rate: some
// 1.7 s at 60 frames a second. The level is read back from the bar at each step instead of being
// counted separately.
engine::Routine HUDGUIManager::GrowHealthBar() {
  if (!m_bossHealthBar) co_return;
  m_bossHealthBar->setValue(0.0f);
  while (m_bossHealthBar->value() < 1.0f) {
    m_bossHealthBar->setValue(m_bossHealthBar->value() + 0.01f);
    co_await engine::NextFrame{};
  }
}

void HUDGUIManager::EndBossFightGUI() {
  HideBossHUD();
  UnShowWeaponHUD();
  if (GameManager::m_currentGameplayState != GameManager::GameplayState::GameRestart_Menu) ShowOpponentHighScore();
}

// Picks the icon that counters the boss: water against a cruiser using Fire, fire against Ice,
// electric against Water, and the pin against Puffel. The cruiser's icon needs the action state,
// Puffel's does not. A weapon the player lacks is drawn at a third of full opacity under the lock.
void HUDGUIManager::ShowWeaponHUD() {
  UISprite* icon = nullptr;
  bool owned = false;
  if (IsInAction() && CruiserActive()) {
    switch (KrellanCruiser::The()->m_WeaponChosen) {
      case KrellanCruiser::WeaponType::Fire: icon = m_waterWeaponIcon, owned = PlayerData::m_hasWaterWeapon; break;
      case KrellanCruiser::WeaponType::Ice: icon = m_fireWeaponIcon, owned = PlayerData::m_hasFireWeapon; break;
      case KrellanCruiser::WeaponType::Water: icon = m_electricWeaponIcon, owned = PlayerData::m_hasElectricWeapon; break;
      default: return;
    }
  } else if (PuffelActive()) {
    icon = m_pinWeaponIcon, owned = PlayerData::m_HasPinWeapon;
  } else {
    return;
  }
  if (!icon) return;
  icon->setHidden(false);
  // The icons are reused between fights, so one dimmed earlier must regain full colour if the
  // weapon is now owned.
  icon->setColor({1, 1, 1, 1});
  if (owned) return;
  icon->setColor({1, 1, 1, 1.0f / 3.0f});
  if (!m_lockIcon) return;
  // One lock serves all the icons, so it is moved onto the current one before being centred there.
  m_lockIcon->setParentUIObject(icon);
  m_lockIcon->positionCenter();
  m_lockIcon->setHidden(false);
}

void HUDGUIManager::HideWeaponHUD() {
  for (UIObject* o : std::initializer_list<UIObject*>{m_fireWeaponIcon, m_waterWeaponIcon, m_electricWeaponIcon,
                                                      m_pinWeaponIcon, m_lockIcon})
    K::Hide(o);
}

// The shown state is the only record of which weapon icon is in use, so both slides find theirs
// through this search.
UISprite* HUDGUIManager::FirstShownWeaponIcon() const {
  for (UISprite* icon : {m_fireWeaponIcon, m_waterWeaponIcon, m_electricWeaponIcon, m_pinWeaponIcon})
    if (K::IsShown(icon)) return icon;
  return nullptr;
}

void HUDGUIManager::ShowWeaponHUDFirstTime() {
  UISprite* icon = FirstShownWeaponIcon();
  if (!icon) {
    engine::Log::info("ShowWeaponHUDFirstTime: the weapon icon to show is missing");
    return;
  }
  MainMenuEventManager::TriggerStartAnimation();
  auto slide = X::positionFromTo(icon, 3.0f, m_WeaponHidingPlace, m_WeaponShowingPlace, Easing::Sinusoidal::easeInOut);
  // The callbacks run long after this method has returned, so each checks the handle before it
  // touches the icon, and closes the animation if the icon is gone.
  auto alive = icon->handle();
  slide->onComplete = [icon, alive] {
    if (!*alive) {
      MainMenuEventManager::TriggerEndAnimation();
      return;
    }
    // Kept because a locked icon has an opacity of a third; ending on white would make it look
    // owned. Slide and three fades take 3 + 3 × 0.5 = 4.5 s.
    const engine::Color own = icon->color();
    auto dark = X::colorTo(icon, 0.5f, {0, 0, 0, 1}, Easing::Linear::easeInOut);
    dark->onComplete = [icon, alive, own] {
      if (!*alive) return MainMenuEventManager::TriggerEndAnimation();
      auto light = X::colorTo(icon, 0.5f, {1, 1, 1, 1}, Easing::Linear::easeInOut);
      light->onComplete = [icon, alive, own] {
        if (!*alive) return MainMenuEventManager::TriggerEndAnimation();
        auto back = X::colorTo(icon, 0.5f, own, Easing::Linear::easeInOut);
        back->onComplete = [] { MainMenuEventManager::TriggerEndAnimation(); };
      };
    };
  };
}

void HUDGUIManager::UnShowWeaponHUD() {
  UISprite* icon = FirstShownWeaponIcon();
  if (!icon) return;
  MainMenuEventManager::TriggerStartAnimation();
  auto slide = X::positionFromTo(icon, 3.0f, m_WeaponShowingPlace, m_WeaponHidingPlace, Easing::Sinusoidal::easeInOut);
  // Hiding waits for the end of the slide, otherwise the icon would vanish before moving out.
  slide->onComplete = [this] {
    HideWeaponHUD();
    MainMenuEventManager::TriggerEndAnimation();
  };
}

}  // namespace game
