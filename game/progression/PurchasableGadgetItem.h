#pragma once
#include "game/progression/PurchasableItem.h"

namespace game {

// A cannon gadget: bought once for tokens, then upgraded step by step for fedoras.
class PurchasableGadgetItem : public PurchasableItem {
 public:
  explicit PurchasableGadgetItem(std::string uniqueId);
  PurchasableGadgetItem(std::string name, std::string desc, bool owned, int tokenCost, int fedoraCost,
                        float realMoneyCost, int upgradeNums, float damageUpdgrade, int upgradeFedoraCost,
                        std::string upgradeExtraText, std::string fileName, std::string userID);

  bool hasBoughtGadget() const { return m_hasBoughtGadget; }
  // Marks the gadget bought: from then on it is priced at the upgrade fedora cost.
  void hasBoughtGadget(bool value);
  int UpgradeNums() const { return m_upgradeNums; }
  // Holds min(value, m_maxUpgrades); owned once the steps reach the maximum.
  void UpgradeNums(int value);

  std::string ToString() const override;

  int m_maxUpgrades = 12;
  int m_upgradeFedoraCost = 0;
  float m_damageUpgrade = 0.2f;
  std::string m_upgradeExtraText;

 private:
  void UpdateExtraText();
  void UpdatePrice();

  int m_upgradeNums = 0;
  bool m_hasBoughtGadget = false;
};

}  // namespace game
