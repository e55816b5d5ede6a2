#pragma once
#include <any>
#include <functional>
#include <string>

namespace game {

// One thing the store sells for tokens and fedoras: a character or costume, the jump start,
// and the base of gadgets and upgrades. Owned and built by AllItemData; it never touches the
// currencies itself. An empty string stands for "no text" (the store reads "" as absent).
class PurchasableItem {
 public:
  using HandlePurchase = std::function<void(PurchasableItem& item)>;

  explicit PurchasableItem(std::string uniqueId);
  PurchasableItem(std::string name, std::string desc, bool owned, int tokenCost, int fedoraCost, float realMoneyCost,
                  bool isBuyOnce, int tokenReward, int fedoraReward, std::string iconFileName, std::string userID);
  virtual ~PurchasableItem() = default;
  PurchasableItem(const PurchasableItem&) = default;
  PurchasableItem& operator=(const PurchasableItem&) = default;

  const std::string& UID() const { return m_UID; }
  void ImmediatePurchaseEffectCallback(HandlePurchase cb) { m_immediatePurchaseEffectCallback = std::move(cb); }
  void InGamePurchaseEffectCallback(HandlePurchase cb) { m_inGamePurchaseEffectCallback = std::move(cb); }

  // A buy-once item becomes owned, any other adds `numPurchased`; then the purchase effect.
  void Purchase(int numPurchased);
  void ApplyImmediatePurchaseEffect();
  void ApplyInGamePurchaseEffect();

  virtual std::string ToString() const;

  std::any m_userData;
  bool m_owned = false;
  int m_tokenCost = 0;
  int m_fedoraCost = 0;
  float m_realMoneyCost = 0.0f;
  bool m_isBuyOnce = true;
  std::string m_name = "sampleName";
  std::string m_desc = "sample description";
  bool m_gotFromStore = false;
  bool m_isConsumable = false;
  int m_tokenReward = 0;
  int m_fedoraReward = 0;
  int m_numOwned = 0;
  std::string m_iconFileName = "defaultFileName.png";
  std::string m_nameLocKey = "sampleKey";
  std::string m_descLocKey = "sampleKey";
  std::string m_buyExtraText;

 protected:
  std::string m_UID;
  HandlePurchase m_immediatePurchaseEffectCallback;
  HandlePurchase m_inGamePurchaseEffectCallback;
};

// "True"/"False", as the item and mission text forms print booleans.
const char* BoolText(bool b);
// A float in its shortest round-trip form ("0", "0.2", "2").
std::string FloatText(float f);

}  // namespace game
