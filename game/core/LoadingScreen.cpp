/*
 * Runs the loading scene from its fixed update: it shows the hero and label once, then waits until
 * the gameplay state names a scene and the minimum time has passed. It then starts one background
 * load as a routine. Flags make the display and the load happen once per instance.
 */
#include "game/core/LoadingScreen.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/GameManager.h"
#include "game/core/LoadingGuiManager.h"

namespace game {

namespace {
engine::Singleton<LoadingScreen> s_the{"LoadingScreen"};

const char* sceneForState(GameManager::GameplayState s) {
  switch (s) {
    case GameManager::GameplayState::Loading_GameStart: return "MainMenu";
    case GameManager::GameplayState::GamePlay_Intro: return "MainGamePlay";
    case GameManager::GameplayState::GameRestart_Menu: return "InGameMenu";
    // Null means there is nothing to load yet, so onFixedUpdate keeps waiting.
    default: return nullptr;
  }
}
}  // namespace

LoadingScreen* LoadingScreen::The() { return s_the.get(); }

void LoadingScreen::onCreate() { s_the.claim(this); }

void LoadingScreen::remapReferences(const engine::CloneMap& map) {
  map.remapInPlace(m_zorvin);
  map.remapInPlace(m_mainCam);
  map.remapInPlace(m_sceneCam);
  map.remapInPlace(m_zorvinAnim);
}

void LoadingScreen::HideAll(bool value) {
  m_hideAll = value;
  if (LoadingGuiManager* gui = LoadingGuiManager::The()) gui->HideAll(true);
}

void LoadingScreen::onStart() {
  if (!m_zorvin) return;
  // The animator is looked up and stopped while the model is still active; ShowZorvinLoad later
  // wakes the model and sets the speed.
  m_zorvinAnim = m_zorvin->getComponent<engine::Animator>();
  if (m_zorvinAnim) m_zorvinAnim->setSpeed(0.0f);
  m_zorvin->setActive(false);
}

void LoadingScreen::ShowZorvinLoad() {
  if (m_mainCam) m_mainCam->setBackgroundColor(engine::Color{0.0f, 0.0f, 0.0f, 1.0f});
  // This flips the label rather than showing it: it appears because LoadingGuiManager created it
  // hidden. A second call would hide it, which m_showedZorvin prevents.
  LoadingGuiManager::ToggleLoadingText();
  if (m_zorvin) m_zorvin->setActive(true);
  if (m_zorvinAnim) {
    m_zorvinAnim->setSpeed(0.5f);
    m_zorvinAnim->setFloat("Speed", 1.0f);
  }
  m_showedZorvin = true;
}

void LoadingScreen::onFixedUpdate() {
  m_currentTime += engine::Time::fixedDeltaTime();
  if (!m_showedZorvin && !m_hideAll) ShowZorvinLoad();
  const char* next = sceneForState(GameManager::m_currentGameplayState);
  // The comparison is strict, but with a minimum of 0 the first step already passes, as one fixed
  // step has been added.
  if (!next || m_showedLoading || !(m_currentTime > m_minLoadingTime)) return;
  // Set before the routine starts, because LoadNextScene reads the name from this field.
  m_nextSceneToLoad = next;
  m_currentTime = 0.0f;
  m_showedLoading = true;
  startRoutine(LoadNextScene());
}

engine::Routine LoadingScreen::LoadNextScene() {
  engine::Log::info("LoadNextScene");
  auto op = engine::SceneManager::loadSceneAsync(m_nextSceneToLoad);
  if (!op) {
    engine::Log::warning("LoadNextScene: the game has no scene \"" + m_nextSceneToLoad + "\"; staying here");
    // m_showedLoading stays true, so a failed load is not tried again.
    co_return;
  }
  co_await op;
  engine::Log::info("Loading next scene is complete");
}

}  // namespace game
