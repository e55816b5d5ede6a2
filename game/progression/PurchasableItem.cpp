/*
 * Fills in a store item, applies a purchase to it and prints it. Purchase records the ownership
 * and then runs the immediate callback; the in-game effect is not part of it and needs its own
 * call. Both callbacks receive the item itself, so they can read or change its state.
 */
#include "game/progression/PurchasableItem.h"

#include <charconv>

namespace game {

PurchasableItem::PurchasableItem(std::string uniqueId) : m_UID(std::move(uniqueId)) {}

PurchasableItem::PurchasableItem(std::string name, std::string desc, bool owned, int tokenCost, int fedoraCost,
                                 float realMoneyCost, bool isBuyOnce, int tokenReward, int fedoraReward,
                                 std::string iconFileName, std::string userID)
    : m_UID(std::move(userID)) {
  m_name = std::move(name);
  m_desc = std::move(desc);
  m_owned = owned;
  m_tokenCost = tokenCost;
  m_fedoraCost = fedoraCost;
  m_realMoneyCost = realMoneyCost;
  m_isBuyOnce = isBuyOnce;
  m_tokenReward = tokenReward;
  m_fedoraReward = fedoraReward;
  m_iconFileName = std::move(iconFileName);
}

void PurchasableItem::Purchase(int numPurchased) {
  if (m_isBuyOnce)
    m_owned = true;
  else
    m_numOwned += numPurchased;
  // Runs after the flag or count has changed, so the callback sees this purchase included: with 2
  // owned, buying 3 shows it 5.
  ApplyImmediatePurchaseEffect();
}

void PurchasableItem::ApplyImmediatePurchaseEffect() {
  // Calling an empty std::function throws, so an item without a callback is passed over.
  if (m_immediatePurchaseEffectCallback) m_immediatePurchaseEffectCallback(*this);
}

void PurchasableItem::ApplyInGamePurchaseEffect() {
  if (m_inGamePurchaseEffectCallback) m_inGamePurchaseEffectCallback(*this);
}

std::string PurchasableItem::ToString() const {
  return "Purchasable Item\nName: " + m_name + "\nDesc: " + m_desc + "\nToken Cost: " + std::to_string(m_tokenCost) +
         "\nFedora Cost: " + std::to_string(m_fedoraCost) + "\nReal Money Cost: " + FloatText(m_realMoneyCost) +
         "\nOwned: " + BoolText(m_owned) + "\nIsBuyOnce" + BoolText(m_isBuyOnce) + "\nUniqueID: " + m_UID;
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

std::string FloatText(float f) {
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  // to_chars writes no terminating zero, so the string is cut at the end pointer it returns.
  return std::string(buf, res.ptr);
}

}  // namespace game
