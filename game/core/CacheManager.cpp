/*
 * Keeps one table of copies per template name and hands them out and takes them back by flipping a
 * flag in the copy's record. Start-up fills the tables through LoadCacheGroup and
 * LoadCachedObject; Spawn takes the first free record and falls back to LoadCachedObject when
 * there is none. Unspawn finds the table again through the object's name, so a copy must keep its
 * name while it is out.
 */
#include "game/core/CacheManager.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/core/AssetGPULoader.h"
#include "game/core/ResourcesMonitor.h"

namespace game {

namespace {
engine::Singleton<CacheManager> s_the{"CacheManager"};

// Removes every "(Clone)", not just one at the end: "Coin(Clone)(Clone)" becomes "Coin".
std::string withoutCloneSuffix(std::string_view name) {
  static constexpr std::string_view kClone = "(Clone)";
  std::string out(name);
  for (size_t at = out.find(kClone); at != std::string::npos; at = out.find(kClone, at)) out.erase(at, kClone.size());
  return out;
}
}  // namespace

CacheManager* CacheManager::The() { return s_the.findByName(); }

void CacheManager::onCreate() { s_the.claim(this); }

void CacheManager::onStart() { LoadAllCachedObjects(); }

void CacheManager::onDestroy() { s_the.release(this); }

void CacheManager::LoadAllCachedObjects() {
  for (const CacheGroup& g : m_CacheGroups) LoadCacheGroup(g);
}

// Adds to what is already pooled instead of topping it up: loading a group with a count of 3 twice
// gives 6 copies. A count of zero or less makes none.
void CacheManager::LoadCacheGroup(const CacheGroup& group) {
  for (const auto& tuple : group.m_CacheTuples) {
    if (!tuple.m_CachedObject) continue;
    for (int i = 0; i < tuple.m_CacheCount; ++i) LoadCachedObject(*tuple.m_CachedObject, false);
  }
}

void CacheManager::LoadCacheGroup(std::string_view cacheGroupName) {
  for (const CacheGroup& g : m_CacheGroups) {
    if (g.m_CacheGroupName == cacheGroupName) {
      LoadCacheGroup(g);
      return;
    }
  }
}

// Null means the key was never filed. A table can also exist and be empty, since LoadCachedObject
// creates it before it knows whether the copy succeeds.
std::vector<CacheObject>* CacheManager::TableFor(std::string_view key) {
  auto it = m_CachedObjects.find(key);
  return it == m_CachedObjects.end() ? nullptr : &it->second;
}

engine::SceneObject* CacheManager::LoadCachedObject(const engine::SceneObject& tmpl, bool inUse) {
  const std::string& key = tmpl.name();
  auto [known, isNew] = m_KeyTemplates.emplace(key, &tmpl);
  if (!isNew && known->second != &tmpl)
    engine::Log::warning("CacheManager: two different templates are both named \"" + key +
                         "\"; their copies share one key");
  auto& table = m_CachedObjects[key];
  engine::SceneObject* copy =
      engine::SceneObject::instantiate(tmpl, tmpl.transform().position(), tmpl.transform().rotation());
  if (!copy) return nullptr;
  // The copy comes back inactive even when inUse is true; that flag only marks the record, and
  // Spawn switches the copy on through Activate.
  copy->setActive(false);
  // Unspawn looks the table up by this name, so it has to equal the key exactly.
  copy->setName(key);
  table.emplace_back(inUse, copy);
  copy->transform().setParent(&transform(), true);
  // Animated copies are drawn once off-screen so that their first sight does not stall.
  if (copy->getComponentInChildren<engine::Animation>(true)) {
    if (AssetGPULoader* gpu = AssetGPULoader::The()) gpu->SnapshotObject(*copy);
  }
  return copy;
}

engine::SceneObject* CacheManager::LoadCachedObject(std::string_view name, bool inUse) {
  const engine::SceneObject* tmpl = ResourcesMonitor::LoadTemplate(name);
  return tmpl ? LoadCachedObject(*tmpl, inUse) : nullptr;
}

engine::SceneObject* CacheManager::Activate(engine::SceneObject* copy) const {
  if (copy) copy->setActive(true);
  return copy;
}

// With two copies pooled and both out, a third call makes a new one and the table holds three from
// then on. A reused copy is still parented under the pool until the caller moves it.
engine::SceneObject* CacheManager::Spawn(std::string_view keyName) {
  if (auto* table = TableFor(keyName)) {
    for (CacheObject& rec : *table) {
      if (rec.m_IsInUse) continue;
      rec.m_IsInUse = true;
      rec.m_Object->setActive(true);
      rec.m_Object->transform().setPositionAndRotation(engine::Vector3::zero(), engine::Quaternion::identity());
      return rec.m_Object;
    }
  }
  return Activate(LoadCachedObject(keyName, true));
}

// The name goes first, so when the pool is exhausted and the resources hold a template of that
// name, the new copy is made from that one and not from tmpl.
engine::SceneObject* CacheManager::Spawn(const engine::SceneObject& tmpl) {
  if (engine::SceneObject* o = Spawn(tmpl.name())) return o;
  return Activate(LoadCachedObject(tmpl, true));
}

void CacheManager::Unspawn(engine::SceneObject* obj) {
  if (!obj) return;
  // The exact name first: a template whose own name holds "(Clone)" files its copies so.
  std::vector<CacheObject>* table = TableFor(obj->name());
  if (!table) table = TableFor(withoutCloneSuffix(obj->name()));
  if (!table) return;
  for (CacheObject& rec : *table) {
    // Matches by address, so an object that merely shares a pooled name is not taken in.
    if (rec.m_Object != obj) continue;
    rec.m_IsInUse = false;
    obj->transform().setParent(&transform(), true);
    obj->setActive(false);
    return;
  }
}

size_t CacheManager::CountOf(std::string_view key) const {
  auto it = m_CachedObjects.find(key);
  return it == m_CachedObjects.end() ? 0 : it->second.size();
}

size_t CacheManager::FreeCountOf(std::string_view key) const {
  auto it = m_CachedObjects.find(key);
  if (it == m_CachedObjects.end()) return 0;
  size_t n = 0;
  for (const CacheObject& rec : it->second)
    if (!rec.m_IsInUse) ++n;
  return n;
}

}  // namespace game
