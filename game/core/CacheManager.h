#pragma once
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/StringMap.h"
#include "game/core/CacheObject.h"

namespace game {

// The pool: reusable copies of templates, keyed by the template's name, so that nothing is
// made or destroyed during a run. A free copy is inactive and parked under the pool's own
// object; a copy handed out is active. The pool only grows. Copies are made up front from
// the configured groups when the pool starts, and on demand when no free copy is left.
class CacheManager : public engine::Cloneable<CacheManager> {
 public:
  struct CacheGroup {
    struct CacheTuple {
      engine::SceneObject* m_CachedObject = nullptr;
      int m_CacheCount = 1;
    };
    std::string m_CacheGroupName;
    std::vector<CacheTuple> m_CacheTuples;
  };

  // The registered pool, else the one on the object named "CacheManager", else none.
  static CacheManager* The();

  void LoadAllCachedObjects();
  void LoadCacheGroup(const CacheGroup& group);
  // The first group of that name; nothing when none matches.
  void LoadCacheGroup(std::string_view cacheGroupName);
  // A new inactive copy of `tmpl`, recorded under its name and parked under the pool.
  engine::SceneObject* LoadCachedObject(const engine::SceneObject& tmpl, bool inUse);
  // The same from the template of that name in the game's resources; none when missing.
  engine::SceneObject* LoadCachedObject(std::string_view name, bool inUse);

  // A free copy (activated, then moved to the origin with no rotation), else a new one from
  // the resources at its template's own placement; none when neither exists.
  engine::SceneObject* Spawn(std::string_view keyName);
  // As above, and when that gives nothing a new copy of `tmpl` itself.
  engine::SceneObject* Spawn(const engine::SceneObject& tmpl);
  template <class T>
    requires std::is_base_of_v<engine::Component, T>
  T* Spawn(const T& component) {
    engine::SceneObject* o = Spawn(component.sceneObject());
    return o ? o->getComponent<T>() : nullptr;
  }
  template <class T>
  T* Spawn(std::string_view keyName) {
    engine::SceneObject* o = Spawn(keyName);
    return o ? o->getComponent<T>() : nullptr;
  }

  // Takes a copy back: free, parked under the pool, inactive. An object the pool does not
  // hold is left alone.
  void Unspawn(engine::SceneObject* obj);
  template <class T>
    requires std::is_base_of_v<engine::Component, T>
  void Unspawn(T* component) {
    if (component) Unspawn(&component->sceneObject());
  }

  // How many copies the pool holds under a key, and how many of those are free.
  size_t CountOf(std::string_view key) const;
  size_t FreeCountOf(std::string_view key) const;

  std::vector<CacheGroup> m_CacheGroups;
  engine::StringMap<std::vector<CacheObject>> m_CachedObjects;

  CacheManager() = default;
  // A copy keeps the configured groups but none of the copies.
  CacheManager(const CacheManager& o) : engine::Cloneable<CacheManager>(o), m_CacheGroups(o.m_CacheGroups) {}

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  std::vector<CacheObject>* TableFor(std::string_view key);
  engine::SceneObject* Activate(engine::SceneObject* copy) const;

  // The template each key was first made from, to warn when two share a name.
  std::unordered_map<std::string, const engine::SceneObject*> m_KeyTemplates;
};

}  // namespace game
