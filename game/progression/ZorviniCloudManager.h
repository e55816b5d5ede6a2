#pragma once
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace game {

class PurchasableItem;
class PurchasableGadgetItem;
class UpgradableItem;
class Mission;
class Level;

// The gateway to the preference store: single typed values, and whole item, gadget,
// upgrade, mission and level records spread over `key + suffix` keys. It keeps no copy.
// Booleans are stored as 1/0 and read true only for 1; absent values read 0, 0.0 or no
// string. A single value and a whole record each commit as one transaction (inside an
// engine::PreferenceStore::Batch they commit with the batch).
class ZorviniCloudManager : public engine::Cloneable<ZorviniCloudManager> {
 public:
  enum class RetrieveType { Natural = 0, Max = 1 };
  static constexpr const char* DataStoredWithDeviceUIDKey = "_DataStoredWithDeviceUniqueIDKey";

  // The single instance; creates the "ZorviniCloudManager" object when there is none.
  static ZorviniCloudManager* The();
  // The instance when one exists, without creating it.
  static ZorviniCloudManager* Existing();

  bool HasKey(const std::string& key) const;
  void SetItem(const std::string& key, bool value);
  void SetItemLocal(const std::string& key, bool value);
  void SetItem(const std::string& key, int value);
  void SetItem(const std::string& key, float value);
  void SetItem(const std::string& key, const std::string& value);
  void SetItem(const std::string& key, const char* value) { SetItem(key, std::string(value)); }
  bool GetBoolItem(const std::string& key, RetrieveType type = RetrieveType::Natural) const;
  bool GetBoolItemLocal(const std::string& key) const;
  int GetIntItem(const std::string& key, RetrieveType type = RetrieveType::Natural) const;
  float GetFloatItem(const std::string& key) const;
  // No string (nullopt) when absent or empty.
  std::optional<std::string> GetStringItem(const std::string& key) const;

  void SetItem(const std::string& key, const PurchasableItem& item);
  void SetGadgetItem(const std::string& key, const PurchasableGadgetItem& item);
  void SetUpgradableItem(const std::string& key, const UpgradableItem& item);
  // Refresh a built record from its stored one; nothing when none is stored (no "_name").
  // Stored numbers are clamped to what the record can hold (see the source).
  void UpdatePurchasableItemDataFromPrefs(PurchasableItem* item) const;
  void UpdatePurchasableGadgetItemDataFromPrefs(PurchasableGadgetItem* item) const;
  void UpdateUpgradableItemDataFromPrefs(UpgradableItem* item) const;
  std::unique_ptr<PurchasableItem> CreatePurchasableItem(const std::string& key) const;
  std::unique_ptr<PurchasableGadgetItem> CreatePurchasableGadgetItem(const std::string& key) const;
  std::unique_ptr<UpgradableItem> CreateUpgradableItem(const std::string& key) const;
  void SetItemInitialValues(const std::string& key, const PurchasableItem& item);

  void SetItem(const std::string& key, const Mission& mission);
  // None when no mission is stored under the key; stored numbers are clamped.
  std::unique_ptr<Mission> CreateMission(const std::string& key) const;
  void SetItem(const std::string& key, const Level& level);
  std::unique_ptr<Level> GetLevel(const std::string& key) const;

  // Deletes every key, the profile's included.
  void ClearAll();
  // Writes "Synchronize" to the log; commits happen at the save points.
  void Synchronize();

  // Kept for the callers that use them; they have no effect.
  void RemoveItem(const std::string& key);
  void RemoveItemInitialValues(const std::string& key);
  void RemoveItemInitialValues(const PurchasableItem& item);
  void RemoveItemInitialValues(const PurchasableGadgetItem& item);
  void RemoveItemInitialValues(const UpgradableItem& item);
  void SetItemInitialValue(const std::string& key, int value);
  void SetGadgetItemInitialValues(const PurchasableGadgetItem& item);
  void SetUpgradableItemInitialValues(const UpgradableItem& item);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  void WriteItemKeys(const std::string& key, const PurchasableItem& item);
  void ReadItemKeys(PurchasableItem* item) const;
};

}  // namespace game
