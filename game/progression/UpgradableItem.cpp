/*
 * Keeps the price, name and description of a levelled ability in step with its level count. The
 * tables and text arrays are the source, and the inherited cost, name and description fields hold
 * the values picked for the current level. Changing the count through its setter, or replacing a
 * table or array, picks them again. Code that writes the public price tables directly gets no such
 * refresh until the next of these calls.
 */
#include "game/progression/UpgradableItem.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace game {
namespace {

// Picks the entry indexed by the level itself, so a price is that of the next level to buy. The
// level is clamped into the table: with 3 entries, level 0 gives the first and level 3 or more the
// last. An empty table gives null. The pointer is good only until the table changes.
template <class T>
const T* EntryForLevel(const std::vector<T>& table, int level) {
  if (table.empty()) return nullptr;
  return &table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(table.size()) - 1))];
}

// Texts are indexed one lower than prices, since they describe the level already reached. With 3
// texts, level 1 gives the first and level 5 the third. Level 0 gives null, which keeps the base
// text.
const std::string* TextForLevel(const std::vector<std::string>& texts, int level) {
  if (texts.empty() || level < 1) return nullptr;
  return &texts[static_cast<size_t>(std::min(level, static_cast<int>(texts.size())) - 1)];
}

// With the table 10, 20, 30, a start of 1 and a count of 5, the end is cut to 3 and the sum is 20
// + 30 = 50. A negative start counts as 0, and a start at or past the end gives 0.
int CumulativeCost(const std::vector<int>& table, int start, int ownedCount) {
  int end = std::min(ownedCount, static_cast<int>(table.size()));
  int sum = 0;
  for (int i = std::max(start, 0); i < end; ++i) sum += table[static_cast<size_t>(i)];
  return sum;
}

}  // namespace

UpgradableItem::UpgradableItem(std::string uniqueId) : PurchasableItem(std::move(uniqueId)) {}

UpgradableItem::UpgradableItem(std::string name, std::string desc, bool owned, int tokenCost, int fedoraCost,
                               float realMoneyCost, int upgradeTimes, int upgradeTokenMultiple,
                               int upgradeFedoraMultiple, int upgradesOwned, std::string fileName, std::string userID)
    : PurchasableItem(std::move(name), std::move(desc), owned, tokenCost, fedoraCost, realMoneyCost, false, 0, 0,
                      std::move(fileName), std::move(userID)) {
  m_maxUpgradeTimes = upgradeTimes;
  // Written directly, not through the setter, so the owned flag, costs and texts stay as the
  // caller passed them.
  m_upgradesOwned = std::max(upgradesOwned, 0);
  m_upgradeTokenMultiple = static_cast<float>(upgradeTokenMultiple);
  m_upgradeFedoraMultiple = static_cast<float>(upgradeFedoraMultiple);
}

void UpgradableItem::upgradesOwned(int value) {
  m_upgradesOwned = std::max(value, 0);
  // Recomputed both ways, so lowering the count below the maximum clears the flag again.
  m_owned = m_upgradesOwned >= m_maxUpgradeTimes;
  UpdateCosts();
  UpdateTitle();
  UpdateDescription();
}

void UpgradableItem::UpdateCosts() {
  // An empty table leaves its cost field alone, so each currency can be table-driven or fixed on
  // its own.
  if (auto* t = EntryForLevel(m_upgradeTokenPrices, m_upgradesOwned)) m_tokenCost = *t;
  if (auto* f = EntryForLevel(m_upgradeFedoraPrices, m_upgradesOwned)) m_fedoraCost = *f;
  if (auto* m = EntryForLevel(m_upgradeMoneyPrices, m_upgradesOwned)) m_realMoneyCost = *m;
}

void UpgradableItem::UpdateTitle() {
  if (auto* t = TextForLevel(m_upgradeTitles, m_upgradesOwned)) m_name = *t;
}

void UpgradableItem::UpdateDescription() {
  if (auto* d = TextForLevel(m_upgradeDescs, m_upgradesOwned)) m_desc = *d;
}

void UpgradableItem::SetUpgradeTitles(const std::vector<std::string>& titles) {
  if (m_maxUpgradeTimes <= 0) {
    engine::Log::info("ERROR! cannot set upgrade titles for an object with no upgrade times!");
    return;
  }
  m_upgradeTitles = titles;
  UpdateTitle();
}

void UpgradableItem::SetUpgradeDescriptions(const std::vector<std::string>& descs) {
  if (m_maxUpgradeTimes <= 0) {
    engine::Log::info("ERROR! cannot set upgrade descriptions for an object with no upgrade times!");
    return;
  }
  m_upgradeDescs = descs;
  UpdateDescription();
}

void UpgradableItem::SetUpgradeCosts(std::optional<std::vector<int>> tokenPrices,
                                     std::optional<std::vector<int>> fedoraPrices,
                                     std::optional<std::vector<float>> moneyPrices) {
  if (m_maxUpgradeTimes <= 0) {
    engine::Log::info("ERROR! cannot set upgrade prices for an object with no upgrade times!");
    return;
  }
  // A table passed in but empty still replaces the old one; the matching cost then keeps its last
  // value.
  if (tokenPrices) m_upgradeTokenPrices = std::move(*tokenPrices);
  if (fedoraPrices) m_upgradeFedoraPrices = std::move(*fedoraPrices);
  if (moneyPrices) m_upgradeMoneyPrices = std::move(*moneyPrices);
  UpdateCosts();
}

int UpgradableItem::CalcCumulativeTokenCost(int start, int ownedCount) const {
  return CumulativeCost(m_upgradeTokenPrices, start, ownedCount);
}

int UpgradableItem::CalcCumulativeFedoraCost(int start, int ownedCount) const {
  return CumulativeCost(m_upgradeFedoraPrices, start, ownedCount);
}

std::string UpgradableItem::ToString() const {
  return "Upgradeable Item\nName: " + m_name + "\nDesc: " + m_desc + "\nToken Cost: " + std::to_string(m_tokenCost) +
         "\nFedora Cost: " + std::to_string(m_fedoraCost) + "\nOwned: " + BoolText(m_owned) +
         "\nUpgrade Times: " + std::to_string(m_maxUpgradeTimes) +
         "\nUpgrades Owned: " + std::to_string(m_upgradesOwned) +
         "\nUpgrade Token Multiple: " + FloatText(m_upgradeTokenMultiple) +
         "\nUpgrade Fedora Multiple: " + FloatText(m_upgradeFedoraMultiple) + "\nUniqueID: " + m_UID;
}

}  // namespace game
