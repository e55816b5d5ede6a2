#pragma once

namespace game {

class PurchasableItem;

// What each purchase does to the profile. Every effect ends by saving the profile.
// n is the item's number owned after the purchase.
struct AllItemEffects {
  static void BoughtWaterGadget(PurchasableItem& item);
  static void BoughtFireGadget(PurchasableItem& item);
  static void BoughtElectricWeapon(PurchasableItem& item);
  static void BoughtPinShooter(PurchasableItem& item);
  static void BoughtEagleUpgrade(PurchasableItem& item);
  static void BoughtInvulnerabilityUpgrade(PurchasableItem& item);
  static void BoughtMagnetUpgrade(PurchasableItem& item);
  static void BoughtScoreMultiplierUpgrade(PurchasableItem& item);
  static void BoughtPowerUpFreq(PurchasableItem& item);
  static void BoughtContinueCost(PurchasableItem& item);
  static void BoughtJumpStart(PurchasableItem& item);
  static void BoughtPippetLulo(PurchasableItem& item);
  static void BoughtBabyHead(PurchasableItem& item);
};

}  // namespace game
