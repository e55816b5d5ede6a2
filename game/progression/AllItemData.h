#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/progression/PurchasableGadgetItem.h"
#include "game/progression/PurchasableItem.h"
#include "game/progression/UpgradableItem.h"

namespace game {

// The store catalogue: ten characters and costumes, three gadgets, seven ability upgrades
// and the jump start, built in code and kept for the whole process. Every buy operation
// commits the payment, the profile's effect and the bought record as one transaction, so
// a purchase is either wholly stored or not at all.
class AllItemData {
 public:
  inline static const std::string ms_ContinueCostReductionUID = "50318";

  // Builds the four lists, refreshes each item from its stored record (ownership, counts,
  // prices) and gives every item its texts in the current language.
  static void Init();

  static std::vector<PurchasableItem*> GetCharacterItems();
  static PurchasableItem* GetCharacterItemByUniqueID(const std::string& uid);
  static PurchasableItem* GetCharacterItem(const PurchasableItem& item);
  // The character-select purchase: the caller has charged the player; this marks the
  // character owned and stores it together with the balances.
  static void BuyCharacterItem(const PurchasableItem& item);

  static int GetGadgetCount();
  // None for an index outside the list (the pin shooter has no item).
  static PurchasableGadgetItem* GetGadgetItem(int index);
  static PurchasableGadgetItem* GetGadgetItem(const PurchasableGadgetItem& item);
  // Buys the gadget, or its next upgrade step once bought.
  static bool BuyGadgetItem(const PurchasableGadgetItem& gadget);

  static int GetUpgradeCount();
  static UpgradableItem* GetUpgradableItem(int index);
  static UpgradableItem* GetUpgradableItem(const UpgradableItem& item);
  static UpgradableItem* FindUpgradableItem(const std::string& uid);
  static bool BuyUpgradeItem(const UpgradableItem& upgrade);

  static int GetMiscUpgradeItemsCount();
  static PurchasableItem* GetMiscUpgradeItem(int index);
  static PurchasableItem* GetMiscUpgradeItem(const PurchasableItem& item);
  // Sets the jump start's buy line to the text of "_OWNED_" + ": " + text.
  static void SetJumpStartSpecialText(const std::string& text);
  // Buys a misc item or a character through the currencies.
  static bool BuyPurchasableItem(const PurchasableItem& item);

  static void ReloadAllText();
  static void SaveAll();
  static void SaveAllCharacterItems();
  static void SaveAllGadgetItems();
  static void SaveAllUpgradableItems();
  static void SaveAllInitialValues();
  static void RemoveAllInitialValues();

  static void Reset();

  inline static std::vector<std::unique_ptr<PurchasableItem>> m_characterItems;
  inline static std::vector<std::unique_ptr<PurchasableGadgetItem>> m_gadgetItems;
  inline static std::vector<std::unique_ptr<UpgradableItem>> m_upgradeItems;
  inline static std::vector<PurchasableItem*> m_miscUpgrades;
  inline static std::unique_ptr<PurchasableItem> m_jumpStart;
  inline static UpgradableItem* m_babyHead = nullptr;

 private:
  static void ApplyTexts(bool clearGadgetBuyLines);
  static bool BuyVirtualItem(PurchasableItem& item);
  static void SetBuyItemData(PurchasableItem& item);
};

}  // namespace game
