#pragma once
#include <string>

#include "game/content/MiniGameManager.h"
#include "game/progression/ProgressionHooks.h"
#include "game/run/Runner.h"
#include "game/screens/run/HUDGUIManager.h"

namespace game {

// The calls the bosses make into the runner and the heads-up display. Without a runner in
// the scene each answers a safe default (animation speed 1, the profile's model name,
// nothing drawn, no tutorial).
class BossCalls {
 public:
  BossCalls() = delete;

  static float RunnerAnimationSpeed() {
    const Runner* r = Runner::The();
    return r && r->m_animationSpeed > 0.0f ? r->m_animationSpeed : 1.0f;
  }

  // The model name the runner plays with.
  static std::string RunnerModelName() {
    if (const Runner* r = Runner::The()) return r->m_currentRunner;
    return ProgressionHooks::RunnerModelName().value_or("Zorvin");
  }

  // "Zorvin", "Bodrick", "Quennet" or "Gullen": the first the model name holds, else Zorvin.
  static std::string RunnerBaseName() {
    if (const Runner* r = Runner::The()) return r->CalcCurrentRunnerBaseName();
    const std::string model = RunnerModelName();
    for (const char* name : {"Zorvin", "Bodrick", "Quennet", "Gullen"})
      if (model.find(name) != std::string::npos) return name;
    return "Zorvin";
  }

  static bool RunnerCanAttack() {
    const Runner* r = Runner::The();
    return r && r->m_canAttack;
  }

  static bool RunnerWaitsForFireTutorial() {
    const Runner* r = Runner::The();
    return r && r->m_TutorialState == Runner::TutorialState::PauseWaitForFire;
  }

  static void PlayFireTutorial(MiniGameManager::BossType boss) {
    if (Runner* r = Runner::The()) r->PlayFireTutorial(boss);
  }

  static void HudBossAttackStart() { HUDGUIManager::The().BossAttackStart(); }
  static void HudShowBossGUI() { HUDGUIManager::The().ShowBossGUI(); }
  static void HudEndBossFightGUI() { HUDGUIManager::The().EndBossFightGUI(); }
  static void HudShowNotification(const std::string& text) { HUDGUIManager::The().ShowNotification(text); }
};

}  // namespace game
