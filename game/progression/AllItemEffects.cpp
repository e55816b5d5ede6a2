/*
 * Turns a purchase into changes to the shared PlayerData profile, then saves it. Some effects work
 * from the profile itself, setting an owned flag or raising a counter. The others read the item's
 * number owned to pick a table entry or a case, so that number must already include the new
 * purchase when they run.
 */
#include "game/progression/AllItemEffects.h"

#include <iterator>

#include "engine/core/Log.h"
#include "game/progression/PlayerData.h"
#include "game/progression/PurchasableItem.h"

namespace game {
namespace {

using P = PlayerData;

// Sets the upgrade time from `table` for n = 1..size; other n change nothing.
template <size_t N>
void SetTimeFromTable(const PurchasableItem& item, const float (&table)[N], void (*setter)(float)) {
  // With n = 1 the first entry is used. The setter's parameter type also selects the float-taking
  // overload where PlayerData has a getter of the same name.
  int n = item.m_numOwned;
  if (n >= 1 && n <= static_cast<int>(N)) setter(table[n - 1]);
}

}  // namespace

void AllItemEffects::BoughtWaterGadget(PurchasableItem&) {
  engine::Log::info("Adding Water Gadget");
  // The first purchase only sets the owned flag and leaves the upgrade count alone; the second
  // raises the count by one.
  if (P::hasWaterWeapon())
    P::WaterWeaponUpgrades(P::WaterWeaponUpgrades() + 1);
  else
    P::hasWaterWeapon(true);
  P::SavePersistentData();
}

void AllItemEffects::BoughtFireGadget(PurchasableItem&) {
  engine::Log::info("Adding Fire Gadget");
  if (P::hasFireWeapon())
    P::FireWeaponUpgrades(P::FireWeaponUpgrades() + 1);
  else
    P::hasFireWeapon(true);
  P::SavePersistentData();
}

void AllItemEffects::BoughtElectricWeapon(PurchasableItem&) {
  if (P::hasElectricWeapon())
    P::ElectricWeaponUpgrades(P::ElectricWeaponUpgrades() + 1);
  else
    P::hasElectricWeapon(true);
  P::SavePersistentData();
}

void AllItemEffects::BoughtPinShooter(PurchasableItem&) {
  // There is no upgrade count here, so buying again changes nothing and just saves.
  if (!P::HasPinWeapon()) P::HasPinWeapon(true);
  P::SavePersistentData();
}

void AllItemEffects::BoughtEagleUpgrade(PurchasableItem& item) {
  SetTimeFromTable(item, P::EAGLE_UPGRADE_DURATIONS, &P::EagleUpgradeTime);
  P::SavePersistentData();
}

void AllItemEffects::BoughtInvulnerabilityUpgrade(PurchasableItem& item) {
  SetTimeFromTable(item, P::INVINCIBILITY_UPGRADE_DURATIONS, &P::InvulnerabilityUpgradeTime);
  P::SavePersistentData();
}

void AllItemEffects::BoughtMagnetUpgrade(PurchasableItem& item) {
  SetTimeFromTable(item, P::MAGNETIZER_UPGRADE_DURATIONS, &P::MagnetUpgradeTime);
  P::SavePersistentData();
}

void AllItemEffects::BoughtScoreMultiplierUpgrade(PurchasableItem& item) {
  SetTimeFromTable(item, P::SCOREMULTIPLIER_UPGRADE_DURATIONS, &P::ScoreMultUpgradeTime);
  P::SavePersistentData();
}

void AllItemEffects::BoughtPowerUpFreq(PurchasableItem& item) {
  // One entry per number owned: the third purchase sets 40. At 0 or at 6 and above the stored
  // chance stays as it was.
  static constexpr float kChances[] = {20, 30, 40, 50, 60};
  SetTimeFromTable(item, kChances, &P::PowerUpFreqChance);
  P::SavePersistentData();
}

void AllItemEffects::BoughtContinueCost(PurchasableItem&) { P::SavePersistentData(); }

void AllItemEffects::BoughtJumpStart(PurchasableItem&) {
  P::JumpStarts(P::JumpStarts() + 1);
  P::SavePersistentData();
}

// Clears the seen flag on each purchase, even for a number owned that has no case. The first
// purchase unlocks with level 0, and numbers 2, 3 and 4 give levels 0, 1 and 2.
void AllItemEffects::BoughtPippetLulo(PurchasableItem& item) {
  P::HasLuloBeenSeen(false);
  switch (item.m_numOwned) {
    case 1:
      P::LuloUnlocked(true);
      P::LuloUpgradeLevel(0);
      break;
    case 2:
      P::LuloUpgradeLevel(0);
      break;
    case 3:
      P::LuloUpgradeLevel(1);
      break;
    case 4:
      P::LuloUpgradeLevel(2);
      break;
    default:
      break;
  }
  P::SavePersistentData();
}

void AllItemEffects::BoughtBabyHead(PurchasableItem& item) {
  P::HasBabyBeenSeen(false);
  // Each case sets an absolute value, so running the same number twice gives the same result. The
  // first purchase unlocks without touching the percentage, which becomes 10, 15 and then 20.
  switch (item.m_numOwned) {
    case 1:
      P::BabyUnlocked(true);
      break;
    case 2:
      P::BabyFedoraPercent(10);
      break;
    case 3:
      P::BabyFedoraPercent(15);
      break;
    case 4:
      P::BabyFedoraPercent(20);
      break;
    default:
      break;
  }
  P::SavePersistentData();
}

}  // namespace game
