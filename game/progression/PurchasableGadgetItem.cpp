/*
 * A gadget that is bought once and then sold again as upgrades. The purchase flag switches the
 * item's text and price to those of the next upgrade, and m_owned marks that no upgrade is left to
 * buy.
 */
#include "game/progression/PurchasableGadgetItem.h"

#include <algorithm>

namespace game {

PurchasableGadgetItem::PurchasableGadgetItem(std::string uniqueId) : PurchasableItem(std::move(uniqueId)) {}

PurchasableGadgetItem::PurchasableGadgetItem(std::string name, std::string desc, bool owned, int tokenCost,
                                             int fedoraCost, float realMoneyCost, int upgradeNums,
                                             float damageUpdgrade, int upgradeFedoraCost,
                                             std::string upgradeExtraText, std::string fileName, std::string userID)
    : PurchasableItem(std::move(name), std::move(desc), owned, tokenCost, fedoraCost, realMoneyCost, false, 0, 0,
                      std::move(fileName), std::move(userID)) {
  m_damageUpgrade = damageUpdgrade;
  m_upgradeExtraText = std::move(upgradeExtraText);
  m_upgradeNums = upgradeNums;
  m_upgradeFedoraCost = upgradeFedoraCost;
  m_isBuyOnce = false;
}

void PurchasableGadgetItem::hasBoughtGadget(bool value) {
  // Set first, because both update methods read this flag.
  m_hasBoughtGadget = value;
  UpdateExtraText();
  UpdatePrice();
  if (m_maxUpgrades <= 0) m_owned = true;
}

// With a maximum of 5, a value of 7 stores 5 and marks the item owned, while 3 stores 3 and clears
// the mark. Only the upper end is capped.
void PurchasableGadgetItem::UpgradeNums(int value) {
  m_upgradeNums = std::min(value, m_maxUpgrades);
  m_owned = value >= m_maxUpgrades;
  UpdateExtraText();
  UpdatePrice();
}

void PurchasableGadgetItem::UpdateExtraText() {
  // An empty upgrade text leaves the existing text in place.
  if (m_hasBoughtGadget && !m_upgradeExtraText.empty()) m_buyExtraText = m_upgradeExtraText;
}

// Overwrites the purchase price without keeping it, so clearing the flag later does not bring it
// back.
void PurchasableGadgetItem::UpdatePrice() {
  if (!m_hasBoughtGadget) return;
  m_tokenCost = 0;
  m_fedoraCost = m_upgradeFedoraCost;
}

std::string PurchasableGadgetItem::ToString() const {
  return "Purchasable Gadget Item\nName: " + m_name + "\nDesc: " + m_desc +
         "\nToken Cost: " + std::to_string(m_tokenCost) + "\nFedora Cost: " + std::to_string(m_fedoraCost) +
         "\nOwned: " + BoolText(m_owned) + "\nUpgrade Nums: " + std::to_string(m_upgradeNums) +
         "\nDamage Upgrade: " + FloatText(m_damageUpgrade) +
         "\nUpgrad Fedora Cost: " + std::to_string(m_upgradeFedoraCost) + "\nUniqueID: " + m_UID;
}

}  // namespace game
