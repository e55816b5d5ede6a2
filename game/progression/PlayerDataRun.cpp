/*
 * Stores the counters of a run and lets each change drive mission progress. Most setters go
 * through HoldCheck, which writes the field and then calls UpdateCheckMissions, so a mission can
 * complete at the moment its counter moves. Metres are checked in steps instead, and score
 * arithmetic is done in long long and clamped back to int. Gadget upgrade counts live in the
 * AllItemData items, not in the profile, and are read and written through them.
 */
#include <algorithm>
#include <cctype>
#include <climits>

#include "game/progression/AllItemData.h"
#include "game/progression/AllMissionData.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"

// The run counters, scores, metre milestones, continue price and gadget facts.
namespace game {
namespace {

using P = PlayerData;

// The field is written first so that the check runs with the new value in place. Both arguments
// deduce T, so the value must have exactly the field's type.
template <class T>
void HoldCheck(T& field, T value) {
  field = value;
  P::UpdateCheckMissions(false);
}

// Pins a result to the int range, so a huge score stays at INT_MAX rather than wrapping to a
// negative one.
int Saturate(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

constexpr int kFirstMeterNotification = 1000;
constexpr int kSecondMeterNotification = 10000;
constexpr int kMeterNotificationStep = 10000;
constexpr int kMeterMissionCheckStep = 500;

}  // namespace

void PlayerData::RoundScore(int value) { HoldCheck(m_roundScore, value); }

// Stores the multiplied value in place of the old one: 50 with a multiplier of 3 leaves 150.
void PlayerData::RoundScoreBonus(int value) {
  HoldCheck(m_roundScoreBonus, Saturate(static_cast<long long>(value) * AllMissionData::TotalScoreMultiplier()));
}

// The bonus field is replaced but the round score grows with each call. With a score of 500 and a
// multiplier of 2, a value of 1000 stores a bonus of 2000 and a score of 2500. The mission check
// waits until both fields are set.
void PlayerData::RoundBossBonusScore(int value) {
  long long bonus = static_cast<long long>(value) * AllMissionData::TotalScoreMultiplier();
  m_roundBossBonusScore = Saturate(bonus);
  m_roundScore = Saturate(m_roundScore + bonus);
  UpdateCheckMissions(false);
}

void PlayerData::RoundMeters(int value) {
  m_roundMeters = value;
  // Setting zero rearms both thresholds, so a new run has to start with it.
  if (value == 0) {
    m_nextMeterMissionCheck = kMeterMissionCheckStep;
    m_nextMeterNotification = kFirstMeterNotification;
  }
  // At most one milestone is reported per call, and only once it is passed: 1000 is silent, 1001
  // reports 1000, 10001 reports 10000, and the next is 20000. The threshold moves before the hook
  // runs, so a listener that sets metres again does not repeat the milestone.
  if (value > m_nextMeterNotification) {
    int reached = m_nextMeterNotification;
    m_nextMeterNotification =
        reached == kFirstMeterNotification ? kSecondMeterNotification : reached + kMeterNotificationStep;
    ProgressionHooks::TriggerShowMeterNotification(reached);
  }
  // Unlike the milestone, this threshold counts as soon as it is reached, at 500, 1000, 1500 and
  // so on.
  if (value >= m_nextMeterMissionCheck) {
    m_nextMeterMissionCheck += kMeterMissionCheckStep;
    UpdateCheckMissions(false);
  }
}

// These setters take the new total, not an increment, and run the check even when the value is
// unchanged.
void PlayerData::RoundTokens(int value) { HoldCheck(m_roundTokens, value); }
void PlayerData::RoundFedoras(int value) { HoldCheck(m_roundFedoras, value); }
void PlayerData::RoundPowerups(int value) { HoldCheck(m_roundPowerups, value); }
void PlayerData::RoundMagnetizers(int value) { HoldCheck(m_roundMagnetizers, value); }
void PlayerData::RoundInvincibility(int value) { HoldCheck(m_roundInvincibility, value); }
void PlayerData::RoundEaglePowerUpCount(int value) { HoldCheck(m_roundEaglePowerUpCount, value); }
void PlayerData::RoundPlayerSlidesUnderObstacles(int value) { HoldCheck(m_roundPlayerSlidesUnderObstacles, value); }
void PlayerData::RoundPlayerSlides(int value) { HoldCheck(m_roundPlayerSlides, value); }
void PlayerData::RoundScoreMultipliers(int value) { HoldCheck(m_roundScoreMultipliers, value); }
void PlayerData::RoundBossEncounters(int value) { HoldCheck(m_roundBossEncounters, value); }
void PlayerData::RoundBossDefeats(int value) { HoldCheck(m_roundBossDefeats, value); }
void PlayerData::RoundBouncesWhileInvincible(int value) { HoldCheck(m_roundBouncesWhileInvincible, value); }
void PlayerData::RoundJumpOverBotsCount(int value) { HoldCheck(m_roundJumpOverBotsCount, value); }
void PlayerData::RoundJumpOverBoxesCount(int value) { HoldCheck(m_roundJumpOverBoxesCount, value); }
void PlayerData::RoundWindowsBroken(int value) { HoldCheck(m_roundWindowsBroken, value); }
void PlayerData::RoundContinues(int value) { HoldCheck(m_roundContinues, value); }
void PlayerData::RoundGadgetUses(int value) { HoldCheck(m_roundGadgetUses, value); }
void PlayerData::RoundHasFiredMaxedOutWeapon(bool value) { HoldCheck(m_roundHasFiredMaxedOutWeapon, value); }
void PlayerData::RoundMaxPowerGadgetFire(int value) { HoldCheck(m_roundMaxPowerGadgetFire, value); }
void PlayerData::RoundJumps(int value) { HoldCheck(m_roundJumps, value); }
void PlayerData::RoundScenesChanged(int value) { HoldCheck(m_roundScenesChanged, value); }
void PlayerData::RoundIsPippetTokenCollected(bool value) { HoldCheck(m_roundIsPippetTokenCollected, value); }
void PlayerData::RoundPippetSeenCount(int value) { HoldCheck(m_roundPippetSeenCount, value); }
void PlayerData::RoundBabyHeadSeenCount(int value) { HoldCheck(m_roundBabyHeadSeenCount, value); }
void PlayerData::RoundHasCollectedFedoraFromBabyHead(bool value) {
  HoldCheck(m_roundHasCollectedFedoraFromBabyHead, value);
}
void PlayerData::RoundHasCollectedItemFromBabyHead(bool value) {
  HoldCheck(m_roundHasCollectedItemFromBabyHead, value);
}

// Reading the total also passes it to HighestAllTimeScore, so this getter has a side effect.
int PlayerData::GetTotalRoundScore() {
  int total = Saturate(static_cast<long long>(m_roundScore) + m_roundScoreBonus);
  HighestAllTimeScore(total);
  return total;
}

void PlayerData::ContinueCost(int value) {
  // A negative value becomes the maximum, not zero, just like one that is too large.
  m_continueCost = value < 0 || value > MAX_CONTINUE_COST ? MAX_CONTINUE_COST : value;
  UpdateCheckMissions(false);
}

// The stored cost stays undiscounted. With 5 stored, a reduction of 3 gives 2, and one of 4 or
// more gives 1, so a continue is never free. Writing this result back would apply the reduction
// twice.
int PlayerData::ContinueCost() {
  long long cost = static_cast<long long>(m_continueCost) - ContinueCostReduction();
  return cost < 2 ? 1 : Saturate(cost);
}

int PlayerData::ContinueCostReduction() {
  UpgradableItem* item = AllItemData::FindUpgradableItem(AllItemData::ms_ContinueCostReductionUID);
  return item ? std::max(item->m_numOwned, 0) : 0;
}

int PlayerData::GadgetsUnlocked() {
  return (m_hasWaterWeapon ? 1 : 0) + (m_hasFireWeapon ? 1 : 0) + (m_hasElectricWeapon ? 1 : 0) +
         (m_HasPinWeapon ? 1 : 0);
}

namespace {
int GadgetUpgrades(P::GadgetTypes type) {
  PurchasableGadgetItem* g = AllItemData::GetGadgetItem(static_cast<int>(type));
  return g ? g->UpgradeNums() : 0;
}
void SetGadgetUpgrades(P::GadgetTypes type, int value) {
  // Without a gadget item the value is dropped, yet the check still runs. The item caps the count,
  // so a later read can be lower than the value written.
  if (PurchasableGadgetItem* g = AllItemData::GetGadgetItem(static_cast<int>(type))) g->UpgradeNums(value);
  P::UpdateCheckMissions(false);
}
}  // namespace

int PlayerData::WaterWeaponUpgrades() { return GadgetUpgrades(GadgetTypes::Water); }
void PlayerData::WaterWeaponUpgrades(int value) { SetGadgetUpgrades(GadgetTypes::Water, value); }
int PlayerData::FireWeaponUpgrades() { return GadgetUpgrades(GadgetTypes::Fire); }
void PlayerData::FireWeaponUpgrades(int value) { SetGadgetUpgrades(GadgetTypes::Fire, value); }
int PlayerData::ElectricWeaponUpgrades() { return GadgetUpgrades(GadgetTypes::Electric); }
void PlayerData::ElectricWeaponUpgrades(int value) { SetGadgetUpgrades(GadgetTypes::Electric, value); }

std::string PlayerData::CurrentCharacterName() {
  std::string name = ProgressionHooks::CharacterModelName(m_currentCharacterNameIndex);
  // The cast matters because tolower is undefined for negative char values other than EOF.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace game
