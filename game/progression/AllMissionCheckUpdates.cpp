/*
 * Answers whether a mission's goal is met, using PlayerData values and, for two missions, the
 * model name of the current runner. The checks keep no state and change nothing themselves, so an
 * answer can differ between two calls as the profile changes. ForMission turns a mission number
 * into the matching function, which is how the mission table gets its checks.
 */
#include "game/progression/AllMissionCheckUpdates.h"

#include <string>

#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"

namespace game {
namespace {

using P = PlayerData;

// With no runner in the scene the model is the default one, "Zorvin".
std::string RunnerModel() { return ProgressionHooks::RunnerModelName().value_or("Zorvin"); }

// One upgrade at its threshold is enough; the four are not combined. The arguments are in the
// order eagle, magnet, invincibility, score multiplier, and as all are floats a swapped pair would
// still compile.
bool AnyUpgradeAtLeast(float eagle, float magnet, float invincibility, float scoreMult) {
  return P::EagleUpgradeTime() >= eagle || P::MagnetUpgradeTime() >= magnet ||
         P::InvulnerabilityUpgradeTime() >= invincibility || P::ScoreMultUpgradeTime() >= scoreMult;
}

}  // namespace

bool AllMissionCheckUpdates::Mission1() { return P::RoundMeters() >= 1000; }
// Counts are whole numbers, so "> 24" is met from 25 on. The score checks follow the same pattern:
// "> 4999" means at least 5000.
bool AllMissionCheckUpdates::Mission2() { return P::RoundTokens() > 24; }
bool AllMissionCheckUpdates::Mission3() { return P::RoundScore() > 4999; }
bool AllMissionCheckUpdates::Mission4() { return P::GadgetsUnlocked() > 0; }
bool AllMissionCheckUpdates::Mission5() { return P::RoundWindowsBroken() > 0; }
bool AllMissionCheckUpdates::Mission6() { return P::RoundMeters() >= 2000; }
bool AllMissionCheckUpdates::Mission7() { return P::RoundTokens() >= 100; }
// Met once any one of the four upgrade times reaches the first entry of its own duration table,
// which is the value the first purchase of that upgrade sets.
bool AllMissionCheckUpdates::Mission8() {
  return AnyUpgradeAtLeast(P::EAGLE_UPGRADE_DURATIONS[0], P::MAGNETIZER_UPGRADE_DURATIONS[0],
                           P::INVINCIBILITY_UPGRADE_DURATIONS[0], P::SCOREMULTIPLIER_UPGRADE_DURATIONS[0]);
}
bool AllMissionCheckUpdates::Mission9() { return P::RoundScore() > 14999; }
bool AllMissionCheckUpdates::Mission10() { return P::RoundGadgetUses() > 0; }
bool AllMissionCheckUpdates::Mission11() { return P::RoundDidUseJumpStart(); }
bool AllMissionCheckUpdates::Mission12() { return P::HasFetchedFaceBookHighScores(); }
bool AllMissionCheckUpdates::Mission13() { return P::RoundWindowsBroken() > 2; }
bool AllMissionCheckUpdates::Mission14() { return P::GadgetsUnlocked() > 2; }
bool AllMissionCheckUpdates::Mission15() { return P::RoundContinues() > 0; }
bool AllMissionCheckUpdates::Mission16() { return P::RoundHasCollectedItemFromBabyHead(); }
bool AllMissionCheckUpdates::Mission17() { return P::RoundMeters() >= 3500; }
bool AllMissionCheckUpdates::Mission18() { return P::RoundBossDefeats() > 0; }
bool AllMissionCheckUpdates::Mission19() { return P::RoundIsPippetTokenCollected(); }
bool AllMissionCheckUpdates::Mission20() { return P::RoundPlayerSlides() >= 20; }
bool AllMissionCheckUpdates::Mission21() { return P::RoundScore() > 299999; }
bool AllMissionCheckUpdates::Mission22() { return P::RoundPlayerSlidesUnderObstacles() >= 30; }
bool AllMissionCheckUpdates::Mission23() {
  // Widened before adding so that a large score plus its bonus cannot overflow an int. Equalling
  // the highest score is enough.
  return static_cast<long long>(P::RoundScore()) + P::RoundScoreBonus() >= P::HighestAllTimeScore();
}
// A substring test, so a costume such as ZorvinTutu fails just like plain Zorvin, while
// GullenViking passes. With no runner the default name also makes it fail.
bool AllMissionCheckUpdates::Mission24() { return RunnerModel().find("Zorvin") == std::string::npos; }
bool AllMissionCheckUpdates::Mission25() { return P::RoundContinues() > 1; }
bool AllMissionCheckUpdates::Mission26() { return P::RoundTokens() >= 300; }
bool AllMissionCheckUpdates::Mission27() {
  // Two of the same kind are needed. One magnetizer and one invincibility do not meet the goal,
  // because the kinds are not added together.
  return P::RoundMagnetizers() > 1 || P::RoundInvincibility() > 1 || P::RoundEaglePowerUpCount() > 1 ||
         P::RoundScoreMultipliers() > 1;
}
bool AllMissionCheckUpdates::Mission28() { return P::RoundJumpOverBoxesCount() > 14; }
bool AllMissionCheckUpdates::Mission29() { return P::RoundBouncesWhileInvincible() > 9; }
bool AllMissionCheckUpdates::Mission30() { return P::RoundScore() > 699999; }
bool AllMissionCheckUpdates::Mission31() { return P::RoundHasFiredMaxedOutWeapon(); }
bool AllMissionCheckUpdates::Mission32() { return P::RoundWindowsBroken() > 2; }
bool AllMissionCheckUpdates::Mission33() { return P::RoundTokens() >= 1232; }
bool AllMissionCheckUpdates::Mission34() { return P::RoundBossDefeats() > 1; }
// Both parts must hold together: 7000 meters with a single continue fails.
bool AllMissionCheckUpdates::Mission35() { return P::RoundMeters() >= 7000 && P::RoundContinues() < 1; }
bool AllMissionCheckUpdates::Mission36() {
  // The same any-of-four test as mission 8, with later table entries as thresholds.
  return AnyUpgradeAtLeast(P::EAGLE_UPGRADE_DURATIONS[4], P::MAGNETIZER_UPGRADE_DURATIONS[5],
                           P::INVINCIBILITY_UPGRADE_DURATIONS[5], P::SCOREMULTIPLIER_UPGRADE_DURATIONS[5]);
}
bool AllMissionCheckUpdates::Mission37() { return P::RoundBabyHeadSeenCount() > 1; }
// Compares whole names, unlike mission 24, so plain Zorvin does not match ZorvinTutu. The default
// name used when there is no runner is not in the list, so that case gives false.
bool AllMissionCheckUpdates::Mission38() {
  std::string model = RunnerModel();
  for (const char* name : COSTUME_MODEL_NAMES)
    if (model == name) return true;
  return false;
}
bool AllMissionCheckUpdates::Mission39() { return P::RoundPippetSeenCount() > 1; }
bool AllMissionCheckUpdates::Mission40() { return P::RoundHasCollectedFedoraFromBabyHead(); }
bool AllMissionCheckUpdates::Mission41() { return P::RoundScore() > 1499999; }
bool AllMissionCheckUpdates::Mission42() { return P::RoundJumpOverBotsCount() > 2; }
bool AllMissionCheckUpdates::Mission43() { return P::RoundBossDefeats() > 2; }
bool AllMissionCheckUpdates::Mission44() {
  // Uses the thresholds of mission 8 but requires all four upgrades to reach them, so one upgrade
  // still below its first entry fails the check.
  return P::EagleUpgradeTime() >= P::EAGLE_UPGRADE_DURATIONS[0] &&
         P::MagnetUpgradeTime() >= P::MAGNETIZER_UPGRADE_DURATIONS[0] &&
         P::InvulnerabilityUpgradeTime() >= P::INVINCIBILITY_UPGRADE_DURATIONS[0] &&
         P::ScoreMultUpgradeTime() >= P::SCOREMULTIPLIER_UPGRADE_DURATIONS[0];
}
bool AllMissionCheckUpdates::Mission45() { return P::RoundScore() > 1999999; }

AllMissionCheckUpdates::Check AllMissionCheckUpdates::ForMission(int n) {
  // The position in the list decides the mission number, so the order must be kept: mission 1 is
  // at index 0 and mission 45 at index 44.
  static constexpr Check kChecks[] = {
      Mission1,  Mission2,  Mission3,  Mission4,  Mission5,  Mission6,  Mission7,  Mission8,  Mission9,
      Mission10, Mission11, Mission12, Mission13, Mission14, Mission15, Mission16, Mission17, Mission18,
      Mission19, Mission20, Mission21, Mission22, Mission23, Mission24, Mission25, Mission26, Mission27,
      Mission28, Mission29, Mission30, Mission31, Mission32, Mission33, Mission34, Mission35, Mission36,
      Mission37, Mission38, Mission39, Mission40, Mission41, Mission42, Mission43, Mission44, Mission45};
  // Numbers outside the list, such as 0 or 46, give a null function pointer, which must be tested
  // before it is called.
  if (n < 1 || n > static_cast<int>(std::size(kChecks))) return nullptr;
  return kChecks[n - 1];
}

}  // namespace game
