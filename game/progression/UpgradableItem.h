#pragma once
#include <optional>
#include <vector>

#include "game/progression/PurchasableItem.h"

namespace game {

// An ability bought level by level; its price follows a per-level table and its name and
// description follow the title and description arrays. An empty array counts as absent.
class UpgradableItem : public PurchasableItem {
 public:
  explicit UpgradableItem(std::string uniqueId);
  UpgradableItem(std::string name, std::string desc, bool owned, int tokenCost, int fedoraCost, float realMoneyCost,
                 int upgradeTimes, int upgradeTokenMultiple, int upgradeFedoraMultiple, int upgradesOwned,
                 std::string fileName, std::string userID);

  int upgradesOwned() const { return m_upgradesOwned; }
  // Holds the level count (never below 0); owned at the maximum; price, title and
  // description follow.
  void upgradesOwned(int value);
  const std::vector<std::string>& upgradeTitles() const { return m_upgradeTitles; }
  const std::vector<std::string>& upgradeDescs() const { return m_upgradeDescs; }

  // Each refuses (logged) a record with no levels.
  void SetUpgradeTitles(const std::vector<std::string>& titles);
  void SetUpgradeDescriptions(const std::vector<std::string>& descs);
  // A table left out keeps the one the record has.
  void SetUpgradeCosts(std::optional<std::vector<int>> tokenPrices, std::optional<std::vector<int>> fedoraPrices,
                       std::optional<std::vector<float>> moneyPrices);

  // Sum of the table's entries from `start` up to, not including, min(ownedCount, length).
  int CalcCumulativeTokenCost(int start, int ownedCount) const;
  int CalcCumulativeFedoraCost(int start, int ownedCount) const;

  std::string ToString() const override;

  int m_maxUpgradeTimes = 0;
  float m_upgradeTokenMultiple = 2.0f;
  float m_upgradeFedoraMultiple = 0.0f;
  std::vector<int> m_upgradeTokenPrices;
  std::vector<int> m_upgradeFedoraPrices;
  std::vector<float> m_upgradeMoneyPrices;

 private:
  void UpdateCosts();
  void UpdateTitle();
  void UpdateDescription();

  int m_upgradesOwned = 0;
  std::vector<std::string> m_upgradeTitles;
  std::vector<std::string> m_upgradeDescs;
};

}  // namespace game
