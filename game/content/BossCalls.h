#pragma once
#include <string>

#include "game/content/MiniGameManager.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/Runner.h"
#include "game/screens/run/HUDGUIManager.h"

namespace game {

// The calls the bosses make into the runner and the heads-up display. Each is made when
// the runner or the display of this build offers it, and otherwise answers a safe default
// (animation speed 1, the runner's default model name, nothing shown).
class BossCalls {
 public:
  BossCalls() = delete;

  template <class R = Runner>
  static float RunnerAnimationSpeed() {
    R* r = R::The();
    if constexpr (requires(R& x) { x.m_animationSpeed; }) {
      if (r && r->m_animationSpeed > 0.0f) return r->m_animationSpeed;
    }
    return 1.0f;
  }

  // The model name the runner plays with.
  template <class R = Runner>
  static std::string RunnerModelName() {
    R* r = R::The();
    if constexpr (requires(R& x) { std::string(x.m_currentRunner); }) {
      if (r) return r->m_currentRunner;
    }
    (void)r;
    return ProgressionHooks::RunnerModelName().value_or("Zorvin");
  }

  // "Zorvin", "Bodrick", "Quennet" or "Gullen": the first the model name holds, else Zorvin.
  template <class R = Runner>
  static std::string RunnerBaseName() {
    R* r = R::The();
    if constexpr (requires(R& x) { std::string(x.CalcCurrentRunnerBaseName()); }) {
      if (r) return r->CalcCurrentRunnerBaseName();
    }
    const std::string model = LowerCase(RunnerModelName());
    for (const char* name : {"Zorvin", "Bodrick", "Quennet", "Gullen"})
      if (model.find(LowerCase(name)) != std::string::npos) return name;
    return "Zorvin";
  }

  template <class R = Runner>
  static bool RunnerCanAttack() {
    R* r = R::The();
    if constexpr (requires(R& x) { bool(x.m_canAttack); }) {
      if (r) return r->m_canAttack;
    }
    return false;
  }

  static bool RunnerWaitsForFireTutorial() {
    Runner* r = Runner::The();
    return r && r->m_TutorialState == Runner::TutorialState::PauseWaitForFire;
  }

  template <class R = Runner>
  static void PlayFireTutorial(MiniGameManager::BossType boss) {
    R* r = R::The();
    if constexpr (requires(R& x) { x.PlayFireTutorial(MiniGameManager::BossType{}); }) {
      if (r) r->PlayFireTutorial(boss);
    }
    (void)r;
    (void)boss;
  }

  template <class H = HUDGUIManager>
  static void HudBossAttackStart() {
    if constexpr (requires(H& h) { h.BossAttackStart(); }) H::The().BossAttackStart();
  }
  template <class H = HUDGUIManager>
  static void HudShowBossGUI() {
    if constexpr (requires(H& h) { h.ShowBossGUI(); }) H::The().ShowBossGUI();
  }
  template <class H = HUDGUIManager>
  static void HudEndBossFightGUI() {
    if constexpr (requires(H& h) { h.EndBossFightGUI(); }) H::The().EndBossFightGUI();
  }
  template <class H = HUDGUIManager>
  static void HudShowNotification(const std::string& text) {
    if constexpr (requires(H& h) { h.ShowNotification(std::string{}); }) H::The().ShowNotification(text);
    (void)text;
  }

 private:
  static std::string LowerCase(std::string s) {
    for (char& c : s)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
  }
};

}  // namespace game
