/*
 * Builds the store's items from constant tables, overlays them with their stored records and sells
 * them. Until Init has run, lookups return null and counts are 0; a second Init or a Reset frees
 * the items, so pointers handed out earlier end there. An item passed to a buy method serves to
 * identify the catalogue's own item, which is the one changed and stored. Except in
 * BuyCharacterItem, whose caller has already charged, BuyVirtualItem checks and takes the price
 * before the record is written. ApplyTexts renews the texts by table position.
 */
#include "game/progression/AllItemData.h"

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/core/DebugManager.h"
#include "game/progression/AllItemEffects.h"
#include "game/progression/LocalTextManager.h"
#include "game/progression/PlayerData.h"
#include "game/progression/ProgressionHooks.h"
#include "game/progression/ZorviniCloudManager.h"
#include "game/ui/UIHelper.h"

namespace game {
namespace {

using engine::PreferenceStore;

// The uid is the key the item's record is stored and looked up under, so changing one cuts the
// item off from records already saved.
struct CharacterRow {
  const char* uid;
  const char* nameKey;
  int tokens;
  int fedoras;
  bool ownedWhenBuilt;
};

// Row order is the order of m_characterItems, and ApplyTexts pairs the two by index. The ownership
// given here is only the starting state; the stored record is applied after it.
constexpr CharacterRow kCharacters[] = {
    {"10123", "_AGENT_Z_", 0, 0, true},
    {"10124", "_AGENT_QUENNET_", 25000, 0, false},
    {"10125", "_AGENT_BODRICK_", 50000, 0, false},
    {"10126", "_AGENT_G_", 100000, 0, false},
    {"10127", "_COCONUT_ZORVIN_", 200000, 0, false},
    {"10128", "_PRINCESS_QUENNET_", 50000, 0, false},
    {"10129", "_GENTLEMAN_PANDA_", 100000, 0, false},
    {"10130", "_VIKING_GULLEN_", 200000, 0, false},
    {"10131", "_SUPER_AGENT_Z_", 0, 400, false},
    {"10132", "_FUNKY_ZORVIN_", 100000, 0, false},
};

struct GadgetRow {
  const char* uid;
  const char* nameKey;
  const char* descKey;
  const char* icon;
  // Registered on the catalogue's item as its purchase effect, which is one reason a purchase has
  // to go through that item and not through a copy.
  void (*effect)(PurchasableItem&);
};

constexpr GadgetRow kGadgets[] = {
    {"20124", "_WATER_CANNON_NAME_", "_WATER_CANNON_DESC_", "WaterGunIcon.png", &AllItemEffects::BoughtWaterGadget},
    {"20125", "_TORCH_CANNON_NAME_", "_TORCH_CANNON_DESC_", "FireGunIcon.png", &AllItemEffects::BoughtFireGadget},
    {"20126", "_ELECTRIC_CANNON_NAME_", "_ELECTRIC_CANNON_DESC_", "ElectricGunIcon.png",
     &AllItemEffects::BoughtElectricWeapon},
};
constexpr int kGadgetTokenCost = 10000;
constexpr int kGadgetUpgradeFedoraCost = 1;
constexpr float kGadgetDamageUpgrade = 0.2f;
// Applies to the gadget descriptions only; the upgrade and jump start texts are not wrapped here.
constexpr int kDescriptionWrap = 28;

struct UpgradeRow {
  const char* uid;
  const char* nameKey;
  const char* descPrefix;  // descPrefix + "1_" is the level-0 text, "2_" .. lastDesc the levels'
  int lastDesc;
  int levels;
  bool pricedInFedoras;
  // Only the first `levels` entries count. A four-level row such as {50, 25, 25, 25} leaves the
  // last two at 0, and Init does not copy those.
  int prices[6];
  const char* icon;
  void (*effect)(PurchasableItem&);
};

constexpr UpgradeRow kUpgrades[] = {
    {"50320", "_BABY_HEAD_NAME_1_", "_BABY_HEAD_DESC_", 4, 4, true, {50, 25, 25, 25}, "BabyHeadIcon.png",
     &AllItemEffects::BoughtBabyHead},
    {"50319", "_PIPPET_LULO_NAME_1_", "_PIPPET_LULO_DESC_", 4, 4, true, {50, 25, 25, 25}, "PippetLuloIcon.png",
     &AllItemEffects::BoughtPippetLulo},
    {"50313", "_EAGLE_UPGRADE_NAME_1_", "_EAGLE_UPGRADE_DESC_", 7, 6, false, {500, 500, 1000, 5000, 15000, 30000},
     "FeatherIcon.png", &AllItemEffects::BoughtEagleUpgrade},
    {"50314", "_INVULNERABILITY_UPGRADE_NAME_1_", "_INVULNERABILITY_UPGRADE_DESC_", 7, 6, false,
     {500, 500, 1000, 5000, 15000, 30000}, "ShieldIcon.png", &AllItemEffects::BoughtInvulnerabilityUpgrade},
    {"50315", "_MAGNETIZER_UPGRADE_NAME_1_", "_MAGNETIZER_UPGRADE_DESC_", 7, 6, false,
     {500, 500, 1000, 5000, 15000, 30000}, "MagnetizerUpgrade.png", &AllItemEffects::BoughtMagnetUpgrade},
    {"50316", "_SCORE_MULT_UPGRADE_NAME_1_", "_SCORE_MULT_UPGRADE_DESC_", 7, 6, false,
     {1000, 1000, 2500, 10000, 20000, 50000}, "ScoreMultiplier.png", &AllItemEffects::BoughtScoreMultiplierUpgrade},
    {"50318", "_CONTINUE_NAME_", "_CONTINUE_DESC_", 7, 6, false, {1000, 1000, 2500, 10000, 20000, 50000},
     "KRIXDropdownIcon.png", &AllItemEffects::BoughtContinueCost},
};

constexpr const char* kJumpStartUID = "60566";
constexpr int kJumpStartTokenCost = 2500;

std::string StoreText(const std::string& key) { return LocalTextManager::GetStoreItemText(key); }
std::string WrappedDesc(const char* key) { return UIHelper::WordWrap(StoreText(key), kDescriptionWrap); }
std::string LevelDescKey(const UpgradeRow& row, int i) { return std::string(row.descPrefix) + std::to_string(i) + "_"; }

std::vector<std::string> LevelDescriptions(const UpgradeRow& row) {
  std::vector<std::string> descs;
  // Starts at 2 because text 1 is the item's own description. With lastDesc 7 the keys end in "2_"
  // to "7_", which makes six texts.
  for (int i = 2; i <= row.lastDesc; ++i) descs.push_back(StoreText(LevelDescKey(row, i)));
  return descs;
}

void ApplyUpgradeTexts(UpgradableItem& item, const UpgradeRow& row) {
  item.m_name = StoreText(row.nameKey);
  item.m_desc = StoreText(LevelDescKey(row, 1));
  // Uses the name just set above, so the name has to be assigned first.
  item.SetUpgradeTitles({item.m_name});
  item.SetUpgradeDescriptions(LevelDescriptions(row));
}

template <class T>
T* FindByUID(const std::vector<std::unique_ptr<T>>& list, const std::string& uid) {
  // The first match wins, so uids must be unique within a list. The list keeps ownership of the
  // result.
  for (auto& item : list)
    if (item->UID() == uid) return item.get();
  return nullptr;
}

template <class T>
T* AtIndex(const std::vector<std::unique_ptr<T>>& list, int index) {
  // The sign is tested before the cast below, which would turn -1 into a huge index. An empty list
  // refuses every index.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<size_t>(index)].get();
}

void DebugLog(const std::string& message) { DebugManager::Log(message); }

}  // namespace

void AllItemData::Init() {
  // The cloud manager must exist before Init runs, since all the record refreshes below go through
  // this pointer.
  ZorviniCloudManager* store = ZorviniCloudManager::The();

  m_characterItems.clear();
  for (const CharacterRow& row : kCharacters)
    m_characterItems.push_back(std::make_unique<PurchasableItem>(StoreText(row.nameKey), "na", row.ownedWhenBuilt,
                                                                 row.tokens, row.fedoras, 0.0f, true, 0, 0, "",
                                                                 row.uid));
  // The record goes on top of the table values, so it must come after the build and before
  // ApplyTexts, which replaces the stored texts.
  for (auto& item : m_characterItems) store->UpdatePurchasableItemDataFromPrefs(item.get());

  m_gadgetItems.clear();
  std::string powerUp = StoreText("_POWER_UP_");
  for (const GadgetRow& row : kGadgets) {
    auto g = std::make_unique<PurchasableGadgetItem>(StoreText(row.nameKey), WrappedDesc(row.descKey), false,
                                                     kGadgetTokenCost, 0, 0.0f, 0, kGadgetDamageUpgrade,
                                                     kGadgetUpgradeFedoraCost, powerUp, row.icon, row.uid);
    g->m_buyExtraText = "";
    g->ImmediatePurchaseEffectCallback(row.effect);
    m_gadgetItems.push_back(std::move(g));
  }
  for (auto& g : m_gadgetItems) store->UpdatePurchasableGadgetItemDataFromPrefs(g.get());

  m_upgradeItems.clear();
  for (const UpgradeRow& row : kUpgrades) {
    auto u = std::make_unique<UpgradableItem>(StoreText(row.nameKey), StoreText(LevelDescKey(row, 1)), false, 0, 0,
                                              0.0f, row.levels, 2, 0, 0, row.icon, row.uid);
    u->SetUpgradeTitles({u->m_name});
    u->SetUpgradeDescriptions(LevelDescriptions(row));
    // Takes exactly one price per level, leaving out the unused tail of the array.
    std::vector<int> prices(row.prices, row.prices + row.levels);
    // The position of the list picks the currency: tokens first, fedoras second. The currencies an
    // upgrade is not sold for get no list at all.
    if (row.pricedInFedoras)
      u->SetUpgradeCosts(std::nullopt, prices, std::nullopt);
    else
      u->SetUpgradeCosts(prices, std::nullopt, std::nullopt);
    u->ImmediatePurchaseEffectCallback(row.effect);
    m_upgradeItems.push_back(std::move(u));
  }
  for (auto& u : m_upgradeItems) store->UpdateUpgradableItemDataFromPrefs(u.get());

  m_jumpStart = std::make_unique<PurchasableItem>(StoreText("_JUMP_START_NAME_"), StoreText("_JUMP_START_DESC_"),
                                                  false, kJumpStartTokenCost, 0, 0.0f, false, 0, 0,
                                                  "JumpstartIcon.png", kJumpStartUID);
  m_jumpStart->ImmediatePurchaseEffectCallback(&AllItemEffects::BoughtJumpStart);
  store->UpdatePurchasableItemDataFromPrefs(m_jumpStart.get());
  SetJumpStartSpecialText(PlayerData::FormatN0(PlayerData::JumpStarts()));
  // The list borrows the pointer that m_jumpStart owns, so it has to be refilled whenever the jump
  // start is rebuilt.
  m_miscUpgrades = {m_jumpStart.get()};
  // A stored record carries the texts of the language it was bought in; show the current one.
  ApplyTexts(false);
}

// The vector is a fresh one that the caller may reorder, but the items in it are the catalogue's
// own, so a change to them is seen everywhere.
std::vector<PurchasableItem*> AllItemData::GetCharacterItems() {
  std::vector<PurchasableItem*> out;
  for (auto& c : m_characterItems) out.push_back(c.get());
  return out;
}

PurchasableItem* AllItemData::GetCharacterItemByUniqueID(const std::string& uid) {
  if (PurchasableItem* c = FindByUID(m_characterItems, uid)) return c;
  DebugLog("Couldn't find character item by unique id: " + uid);
  return nullptr;
}

PurchasableItem* AllItemData::GetCharacterItem(const PurchasableItem& item) {
  if (PurchasableItem* c = FindByUID(m_characterItems, item.UID())) return c;
  DebugLog("Couldn't find character item " + item.m_name);
  return nullptr;
}

void AllItemData::BuyCharacterItem(const PurchasableItem& item) {
  // Opened before the first write so that the character's record and the balances saved at the end
  // belong to the same transaction.
  PreferenceStore::Batch batch;
  bool matched = false;
  for (auto& c : m_characterItems) {
    if (c->UID() != item.UID()) continue;
    matched = true;
    c->m_owned = true;
    // Set, not incremented, so a repeated call for the same character still leaves a count of 1.
    c->m_numOwned = 1;
    ZorviniCloudManager::The()->SetItem(c->UID(), *c);
    DebugLog("Updated " + c->m_name + " item to owned");
  }
  if (!matched) {
    // Returning here skips the save below, so for an unknown uid neither a record nor the balances
    // are written by this method.
    engine::Log::warning("Couldn't update buy data for this item! (" + item.UID() + ")");
    return;
  }
  // The caller has taken the price from the balances; they are stored with the character.
  PlayerData::SavePersistentData();
}

int AllItemData::GetGadgetCount() { return static_cast<int>(m_gadgetItems.size()); }
PurchasableGadgetItem* AllItemData::GetGadgetItem(int index) { return AtIndex(m_gadgetItems, index); }
PurchasableGadgetItem* AllItemData::GetGadgetItem(const PurchasableGadgetItem& item) {
  return FindByUID(m_gadgetItems, item.UID());
}

bool AllItemData::BuyVirtualItem(PurchasableItem& item) {
  // Both balances are tested before either is touched, so a refusal changes nothing. An exact
  // amount is enough: 25000 tokens buy a 25000 item and leave 0.
  if (PlayerData::playerTokens() < item.m_tokenCost || PlayerData::playerFedoras() < item.m_fedoraCost) return false;
  PlayerData::playerTokens(PlayerData::playerTokens() - item.m_tokenCost);
  PlayerData::playerFedoras(PlayerData::playerFedoras() - item.m_fedoraCost);
  // Comes after the deduction so that a purchase effect that saves the profile saves the reduced
  // balances.
  SetBuyItemData(item);
  return true;
}

void AllItemData::SetBuyItemData(PurchasableItem& item) {
  item.Purchase(1);
  DebugLog("Updated " + item.m_name + " item to owned");
}

bool AllItemData::BuyGadgetItem(const PurchasableGadgetItem& gadget) {
  PurchasableGadgetItem* g = GetGadgetItem(gadget);
  if (!g) return false;
  // Must stand before the payment, or the payment would fall outside the transaction that holds
  // the gadget's record.
  PreferenceStore::Batch batch;
  if (!BuyVirtualItem(*g)) {
    DebugLog("didn't buy virtual gadget item");
    return false;
  }
  // The first purchase only sets the flag and leaves the upgrade count alone; the second purchase
  // is the one that adds the first step.
  if (g->hasBoughtGadget())
    g->UpgradeNums(g->UpgradeNums() + 1);
  else
    g->hasBoughtGadget(true);
  ZorviniCloudManager::The()->SetGadgetItem(g->UID(), *g);
  return true;
}

int AllItemData::GetUpgradeCount() { return static_cast<int>(m_upgradeItems.size()); }
UpgradableItem* AllItemData::GetUpgradableItem(int index) { return AtIndex(m_upgradeItems, index); }
UpgradableItem* AllItemData::GetUpgradableItem(const UpgradableItem& item) {
  return FindByUID(m_upgradeItems, item.UID());
}
UpgradableItem* AllItemData::FindUpgradableItem(const std::string& uid) { return FindByUID(m_upgradeItems, uid); }

bool AllItemData::BuyUpgradeItem(const UpgradableItem& upgrade) {
  UpgradableItem* u = GetUpgradableItem(upgrade);
  if (!u) return false;
  PreferenceStore::Batch batch;
  // The price is taken from the cost fields as they stand before the count goes up, so the level
  // being bought is charged before it is counted.
  if (!BuyVirtualItem(*u)) return false;
  DebugLog("Upgrades Owned: " + std::to_string(u->upgradesOwned()));
  u->upgradesOwned(u->upgradesOwned() + 1);
  ZorviniCloudManager::The()->SetUpgradableItem(u->UID(), *u);
  DebugLog("Bought Upgrade Item: " + u->ToString());
  return true;
}

int AllItemData::GetMiscUpgradeItemsCount() { return static_cast<int>(m_miscUpgrades.size()); }

PurchasableItem* AllItemData::GetMiscUpgradeItem(int index) {
  if (index < 0 || index >= GetMiscUpgradeItemsCount()) return nullptr;
  return m_miscUpgrades[static_cast<size_t>(index)];
}

PurchasableItem* AllItemData::GetMiscUpgradeItem(const PurchasableItem& item) {
  for (PurchasableItem* m : m_miscUpgrades)
    if (m->UID() == item.UID()) return m;
  return nullptr;
}

void AllItemData::SetJumpStartSpecialText(const std::string& text) {
  if (m_jumpStart) m_jumpStart->m_buyExtraText = StoreText("_OWNED_") + ": " + text;
}

bool AllItemData::BuyPurchasableItem(const PurchasableItem& item) {
  PurchasableItem* target = GetMiscUpgradeItem(item);
  // Both kinds are plain PurchasableItems, so this flag remembers which list the target came from
  // for the extra work after payment.
  bool isCharacter = false;
  if (!target) {
    // Misc items are searched first because this lookup writes a log line when it finds nothing.
    target = GetCharacterItem(item);
    isCharacter = target != nullptr;
  }
  if (!target) {
    DebugLog("Can't find purchasable item");
    return false;
  }
  // Opened once the target is known; from here on payment, profile and record are one transaction.
  PreferenceStore::Batch batch;
  if (!BuyVirtualItem(*target)) return false;
  if (isCharacter) {
    if (ProgressionHooks::CurrentMenuState() == 0) ProgressionHooks::ShowMainMenu();
    // A character has no purchase effect to save the profile; store the payment with it.
    PlayerData::SavePersistentData();
  }
  // Written last, so that the record holds the state after the purchase.
  ZorviniCloudManager::The()->SetItem(target->UID(), *target);
  DebugLog("Bought Purchasable Item: " + target->ToString());
  return true;
}

void AllItemData::ReloadAllText() { ApplyTexts(true); }

// The built texts in the current language. A language reload clears a bought gadget's buy
// line (it comes back with its next purchase); the start-up pass keeps it, in the new words.
void AllItemData::ApplyTexts(bool clearGadgetBuyLines) {
  // Pairs items and table rows by position, so the lists must keep the order Init gave them. The
  // size test makes this a no-op before Init.
  for (size_t i = 0; i < m_gadgetItems.size() && i < std::size(kGadgets); ++i) {
    PurchasableGadgetItem& g = *m_gadgetItems[i];
    g.m_name = StoreText(kGadgets[i].nameKey);
    g.m_desc = WrappedDesc(kGadgets[i].descKey);
    // Must precede the buy line below, which copies this text for a bought gadget.
    g.m_upgradeExtraText = StoreText("_POWER_UP_");
    if (clearGadgetBuyLines)
      g.m_buyExtraText = "";
    else if (g.hasBoughtGadget())
      g.m_buyExtraText = g.m_upgradeExtraText;
  }
  for (size_t i = 0; i < m_upgradeItems.size() && i < std::size(kUpgrades); ++i)
    ApplyUpgradeTexts(*m_upgradeItems[i], kUpgrades[i]);
  if (m_jumpStart) {
    m_jumpStart->m_name = StoreText("_JUMP_START_NAME_");
    m_jumpStart->m_desc = StoreText("_JUMP_START_DESC_");
    SetJumpStartSpecialText(PlayerData::FormatN0(PlayerData::JumpStarts()));
  }
  // Only the name is translated; a character's description is the fixed "na" from Init.
  for (size_t i = 0; i < m_characterItems.size() && i < std::size(kCharacters); ++i)
    m_characterItems[i]->m_name = StoreText(kCharacters[i].nameKey);
}

void AllItemData::SaveAllCharacterItems() {
  for (auto& c : m_characterItems) ZorviniCloudManager::The()->SetItem(c->UID(), *c);
}
void AllItemData::SaveAllGadgetItems() {
  for (auto& g : m_gadgetItems) ZorviniCloudManager::The()->SetGadgetItem(g->UID(), *g);
}
void AllItemData::SaveAllUpgradableItems() {
  for (auto& u : m_upgradeItems) ZorviniCloudManager::The()->SetUpgradableItem(u->UID(), *u);
}

void AllItemData::SaveAll() {
  // Puts the three passes into one batch; called on their own, the list savers open none. The jump
  // start is in none of these lists, and its record is written by BuyPurchasableItem.
  PreferenceStore::Batch batch;
  SaveAllCharacterItems();
  SaveAllGadgetItems();
  SaveAllUpgradableItems();
}

void AllItemData::SaveAllInitialValues() {
  ZorviniCloudManager* store = ZorviniCloudManager::The();
  PreferenceStore::Batch batch;
  for (auto& c : m_characterItems) store->SetItemInitialValues(c->UID(), *c);
  for (auto& g : m_gadgetItems) store->SetGadgetItemInitialValues(*g);
  for (auto& u : m_upgradeItems) store->SetUpgradableItemInitialValues(*u);
}

// Covers the same three lists as SaveAllInitialValues, so a list added to one has to be added to
// the other.
void AllItemData::RemoveAllInitialValues() {
  ZorviniCloudManager* store = ZorviniCloudManager::The();
  for (auto& c : m_characterItems) store->RemoveItemInitialValues(*c);
  for (auto& g : m_gadgetItems) store->RemoveItemInitialValues(*g);
  for (auto& u : m_upgradeItems) store->RemoveItemInitialValues(*u);
}

void AllItemData::Reset() {
  m_characterItems.clear();
  m_gadgetItems.clear();
  m_upgradeItems.clear();
  // Cleared before the jump start is freed, so the list never holds a dangling pointer.
  m_miscUpgrades.clear();
  m_jumpStart.reset();
  m_babyHead = nullptr;
}

}  // namespace game
