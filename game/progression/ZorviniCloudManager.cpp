/*
 * Saves store items, gadgets, upgrades, missions and levels as groups of preference keys and
 * rebuilds them from those keys. Writers open a batch and send each field through the typed
 * SetItem overloads, with the fields common to items going through WriteItemKeys. Readers first
 * look for the name or title key, which marks a record as present, and then fill the object,
 * limiting many of the numbers on the way. The Create methods build an object whose id is the key
 * and hand it to the matching Update method, so both routes read alike. Callers own what the
 * Create methods and GetLevel return.
 */
#include "game/progression/ZorviniCloudManager.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/platform/SystemInfo.h"
#include "game/progression/Level.h"
#include "game/progression/Mission.h"
#include "game/progression/PurchasableGadgetItem.h"
#include "game/progression/UpgradableItem.h"

namespace game {
namespace {

using engine::PreferenceStore;

// The slot is a function-local static, so it is built on first use and does not depend on the
// order in which globals are initialised.
engine::Singleton<ZorviniCloudManager>& Slot() {
  static engine::Singleton<ZorviniCloudManager> slot("ZorviniCloudManager");
  return slot;
}

// A stored level count above this is not a real record; it would make the refresh read
// billions of keys.
constexpr int kMaxStoredLevels = 64;
// The completion pop-up shows at most this many level badges.
constexpr int kMaxMissionLevelVal = 6;

int NonNegative(int v) { return std::max(v, 0); }

}  // namespace

ZorviniCloudManager* ZorviniCloudManager::The() { return Slot().findOrCreate(); }
ZorviniCloudManager* ZorviniCloudManager::Existing() { return Slot().get(); }

// Claiming here and releasing in onDestroy ties the slot to the lifetime of the component, however
// it was created.
void ZorviniCloudManager::onCreate() { Slot().claim(this); }
void ZorviniCloudManager::onDestroy() { Slot().release(this); }

bool ZorviniCloudManager::HasKey(const std::string& key) const { return PreferenceStore::hasKey(key); }

// The conditional yields an int, which selects the int overload; passing the bool on would call
// this same method without end.
void ZorviniCloudManager::SetItem(const std::string& key, bool value) { SetItem(key, value ? 1 : 0); }
void ZorviniCloudManager::SetItemLocal(const std::string& key, bool value) { SetItem(key, value); }

void ZorviniCloudManager::SetItem(const std::string& key, int value) {
  PreferenceStore::setInt(key, value);
  // Saves after each single value, which is why the record writers below open a batch around their
  // many calls.
  PreferenceStore::save();
}

void ZorviniCloudManager::SetItem(const std::string& key, float value) {
  PreferenceStore::setFloat(key, value);
  PreferenceStore::save();
}

void ZorviniCloudManager::SetItem(const std::string& key, const std::string& value) {
  PreferenceStore::setString(key, value);
  PreferenceStore::save();
}

// The retrieve type is unnamed and has no influence: Natural and Max read the same value. A stored
// 2 reads as false, since the test is for exactly 1.
bool ZorviniCloudManager::GetBoolItem(const std::string& key, RetrieveType) const {
  return PreferenceStore::getInt(key, 0) == 1;
}
bool ZorviniCloudManager::GetBoolItemLocal(const std::string& key) const { return GetBoolItem(key); }
int ZorviniCloudManager::GetIntItem(const std::string& key, RetrieveType) const { return PreferenceStore::getInt(key, 0); }
float ZorviniCloudManager::GetFloatItem(const std::string& key) const { return PreferenceStore::getFloat(key, 0.0f); }

std::optional<std::string> ZorviniCloudManager::GetStringItem(const std::string& key) const {
  std::string s = PreferenceStore::getString(key, "");
  // The store's fallback is the empty string too, so a key holding "" and a missing key look the
  // same to callers.
  if (s.empty()) return std::nullopt;
  return s;
}

// Writes the part shared by plain items, gadgets and upgrades, and leaves the batch to the caller
// so that the extra keys join the same commit. The real money cost, rewards, icon and buy-once
// flag are not stored, so a refresh leaves them as the object has them.
void ZorviniCloudManager::WriteItemKeys(const std::string& key, const PurchasableItem& item) {
  // This key carries no record prefix: there is one for the whole store, rewritten with the
  // current device's identifier on each item save.
  SetItem(DataStoredWithDeviceUIDKey, engine::SystemInfo::deviceUniqueIdentifier());
  SetItem(key + "_owned", item.m_owned);
  SetItem(key + "_token", item.m_tokenCost);
  SetItem(key + "_fedora", item.m_fedoraCost);
  // Doubles as the presence mark. The readers stop when it is missing or empty, so an item saved
  // with an empty name is not read back.
  SetItem(key + "_name", item.m_name);
  SetItem(key + "_desc", item.m_desc);
  SetItem(key + "_numOwned", item.m_numOwned);
}

// The record goes under the key given here, while the Update methods read under the item's UID.
// The two must be equal for a later refresh to find it.
void ZorviniCloudManager::SetItem(const std::string& key, const PurchasableItem& item) {
  PreferenceStore::Batch batch;
  WriteItemKeys(key, item);
}

void ZorviniCloudManager::SetGadgetItem(const std::string& key, const PurchasableGadgetItem& item) {
  PreferenceStore::Batch batch;
  WriteItemKeys(key, item);
  SetItem(key + "_maxUpgrades", item.m_maxUpgrades);
  SetItem(key + "_upgradeNums", item.UpgradeNums());
  SetItem(key + "_upgradeFedoraCost", item.m_upgradeFedoraCost);
  SetItem(key + "_hasBoughtGadget", item.hasBoughtGadget());
  SetItem(key + "_upgradeExtraText", item.m_upgradeExtraText);
}

void ZorviniCloudManager::SetUpgradableItem(const std::string& key, const UpgradableItem& item) {
  PreferenceStore::Batch batch;
  WriteItemKeys(key, item);
  SetItem(key + "_maxUpgradeTimes", item.m_maxUpgradeTimes);
  SetItem(key + "_upgradeTokenMult", item.m_upgradeTokenMultiple);
  SetItem(key + "_upgradeFedoraMult", item.m_upgradeFedoraMultiple);
  SetItem(key + "_upgradesOwned", item.upgradesOwned());
  // Each text gets its own numbered key, counted from 0, so "_upgradeTitle0" holds the text for
  // level 1. The price tables are not written.
  for (size_t i = 0; i < item.upgradeTitles().size(); ++i)
    SetItem(key + "_upgradeTitle" + std::to_string(i), item.upgradeTitles()[i]);
  for (size_t i = 0; i < item.upgradeDescs().size(); ++i)
    SetItem(key + "_upgradeDesc" + std::to_string(i), item.upgradeDescs()[i]);
}

// Name, description, owned, number owned and both prices. Prices and counts are never
// taken below 0: a negative price would pay the player for buying.
void ZorviniCloudManager::ReadItemKeys(PurchasableItem* item) const {
  const std::string& key = item->UID();
  item->m_name = GetStringItem(key + "_name").value_or("");
  // A missing description becomes empty text and replaces whatever the object held before.
  item->m_desc = GetStringItem(key + "_desc").value_or("");
  item->m_owned = GetBoolItem(key + "_owned");
  item->m_numOwned = NonNegative(GetIntItem(key + "_numOwned"));
  item->m_tokenCost = NonNegative(GetIntItem(key + "_token"));
  item->m_fedoraCost = NonNegative(GetIntItem(key + "_fedora"));
}

void ZorviniCloudManager::UpdatePurchasableItemDataFromPrefs(PurchasableItem* item) const {
  // Leaves the object untouched when there is no record, so values set up in code survive until a
  // first save.
  if (!item || !GetStringItem(item->UID() + "_name")) return;
  ReadItemKeys(item);
}

void ZorviniCloudManager::UpdatePurchasableGadgetItemDataFromPrefs(PurchasableGadgetItem* item) const {
  if (!item || !GetStringItem(item->UID() + "_name")) return;
  const std::string& key = item->UID();
  ReadItemKeys(item);
  item->UpgradeNums(NonNegative(GetIntItem(key + "_upgradeNums")));
  item->m_maxUpgrades = std::clamp(GetIntItem(key + "_maxUpgrades"), 0, kMaxStoredLevels);
  item->m_upgradeFedoraCost = NonNegative(GetIntItem(key + "_upgradeFedoraCost"));
  item->m_upgradeExtraText = GetStringItem(key + "_upgradeExtraText").value_or("");
  // Comes after the upgrade cost has been read, because marking the gadget bought prices it at
  // that cost.
  item->hasBoughtGadget(GetBoolItem(key + "_hasBoughtGadget"));
}

void ZorviniCloudManager::UpdateUpgradableItemDataFromPrefs(UpgradableItem* item) const {
  if (!item || !GetStringItem(item->UID() + "_name")) return;
  const std::string& key = item->UID();
  ReadItemKeys(item);
  // Must be read before the level count, since the count's setter compares against it to decide
  // ownership. A stored 5000 becomes 64 and a negative number 0.
  item->m_maxUpgradeTimes = std::clamp(GetIntItem(key + "_maxUpgradeTimes"), 0, kMaxStoredLevels);
  item->m_upgradeTokenMultiple = GetFloatItem(key + "_upgradeTokenMult");
  item->m_upgradeFedoraMultiple = GetFloatItem(key + "_upgradeFedoraMult");
  // No clamp is needed here because the setter raises negative counts to 0. It also recomputes the
  // owned flag, and the costs if the object has price tables, so those results replace what
  // ReadItemKeys loaded: 3 levels of 5 gives not owned, whatever the stored flag says.
  item->upgradesOwned(GetIntItem(key + "_upgradesOwned"));
  std::vector<std::string> titles, descs;
  for (int i = 0; i < item->m_maxUpgradeTimes; ++i) {
    if (auto t = GetStringItem(key + "_upgradeTitle" + std::to_string(i))) titles.push_back(*t);
    if (auto d = GetStringItem(key + "_upgradeDesc" + std::to_string(i))) descs.push_back(*d);
  }
  // Follows the level count, because setting the titles picks the name for the current level. With
  // no stored titles, the object keeps the ones it has.
  if (!titles.empty()) item->SetUpgradeTitles(titles);
  if (!descs.empty()) item->SetUpgradeDescriptions(descs);
}

std::unique_ptr<PurchasableItem> ZorviniCloudManager::CreatePurchasableItem(const std::string& key) const {
  // The key becomes the UID, from which the update below builds the names of the keys it reads.
  auto item = std::make_unique<PurchasableItem>(key);
  auto name = GetStringItem(key + "_name");
  if (!name) return nullptr;
  UpdatePurchasableItemDataFromPrefs(item.get());
  engine::Log::info("CreatePurchasableItem: is name null? = False");
  engine::Log::info("GetPurchasableItem: name length = " + std::to_string(item->m_name.size()));
  return item;
}

std::unique_ptr<PurchasableGadgetItem> ZorviniCloudManager::CreatePurchasableGadgetItem(const std::string& key) const {
  if (!GetStringItem(key + "_name")) return nullptr;
  auto item = std::make_unique<PurchasableGadgetItem>(key);
  UpdatePurchasableGadgetItemDataFromPrefs(item.get());
  return item;
}

std::unique_ptr<UpgradableItem> ZorviniCloudManager::CreateUpgradableItem(const std::string& key) const {
  if (!GetStringItem(key + "_name")) return nullptr;
  auto item = std::make_unique<UpgradableItem>(key);
  UpdateUpgradableItemDataFromPrefs(item.get());
  return item;
}

// Stores the owned count under a key of its own, which neither the item writers nor the readers
// here touch, so later saves leave this value standing.
void ZorviniCloudManager::SetItemInitialValues(const std::string& key, const PurchasableItem& item) {
  SetItem(key + "_numOwned_initialValue", item.m_numOwned);
}

// The "_name" and "_desc" suffixes are the same as for items, so a mission and an item must not
// share a key.
void ZorviniCloudManager::SetItem(const std::string& key, const Mission& mission) {
  PreferenceStore::Batch batch;
  SetItem(key + "_name", mission.m_name);
  SetItem(key + "_desc", mission.m_desc);
  SetItem(key + "_levelVal", mission.m_levelVal);
  SetItem(key + "_multiplier", mission.m_multiplier);
  SetItem(key + "_scoreBonus", mission.m_scoreBonus);
  SetItem(key + "_skipTokenCost", mission.m_skipTokenCost);
  SetItem(key + "_completed", mission.Completed());
}

// The level value picks badges of the completion pop-up, so it stays 1..6; a negative skip
// price would pay the player for skipping, a negative bonus would take score away.
std::unique_ptr<Mission> ZorviniCloudManager::CreateMission(const std::string& key) const {
  auto name = GetStringItem(key + "_name");
  if (!name) return nullptr;
  auto m = std::make_unique<Mission>(key);
  m->m_name = *name;
  m->m_desc = GetStringItem(key + "_desc").value_or("");
  // A missing value reads as 0 and becomes 1, and a stored 9 becomes 6.
  m->m_levelVal = std::clamp(GetIntItem(key + "_levelVal"), 1, kMaxMissionLevelVal);
  m->m_multiplier = GetIntItem(key + "_multiplier");
  m->m_scoreBonus = NonNegative(GetIntItem(key + "_scoreBonus"));
  m->m_skipTokenCost = NonNegative(GetIntItem(key + "_skipTokenCost"));
  m->Completed(GetBoolItem(key + "_completed"));
  return m;
}

void ZorviniCloudManager::SetItem(const std::string& key, const Level& level) {
  PreferenceStore::Batch batch;
  SetItem(key + "_title", level.m_title);
  SetItem(key + "_badgeVal", level.m_badgeVal);
  SetItem(key + "_multiplier", level.m_multiplier);
  SetItem(key + "_isComplete", level.m_isComplete);
}

std::unique_ptr<Level> ZorviniCloudManager::GetLevel(const std::string& key) const {
  auto title = GetStringItem(key + "_title");
  // Levels use the title as their presence mark, so one saved with an empty title counts as not
  // stored.
  if (!title) return nullptr;
  auto level = std::make_unique<Level>(key);
  level->m_title = *title;
  level->m_isComplete = GetBoolItem(key + "_isComplete");
  return level;
}

void ZorviniCloudManager::ClearAll() {
  PreferenceStore::deleteAll();
  // The deletion is committed at once, as the single writes are.
  PreferenceStore::save();
}

void ZorviniCloudManager::Synchronize() { engine::Log::info("Synchronize"); }

void ZorviniCloudManager::RemoveItem(const std::string&) {}
void ZorviniCloudManager::RemoveItemInitialValues(const std::string&) {}
void ZorviniCloudManager::RemoveItemInitialValues(const PurchasableItem&) {}
void ZorviniCloudManager::RemoveItemInitialValues(const PurchasableGadgetItem&) {}
void ZorviniCloudManager::RemoveItemInitialValues(const UpgradableItem&) {}
void ZorviniCloudManager::SetItemInitialValue(const std::string&, int) {}
void ZorviniCloudManager::SetGadgetItemInitialValues(const PurchasableGadgetItem&) {}
void ZorviniCloudManager::SetUpgradableItemInitialValues(const UpgradableItem&) {}

}  // namespace game
