#pragma once
#include <cstddef>

#include "engine/platform/Resources.h"
#include "game/core/CacheManager.h"

namespace rrtest {

// The copies the pool holds plus the resources cached. A frame that changes it made a pooled
// copy or loaded a file (content met for the first time): loading work, not a steady frame.
inline size_t LoadedCount() {
  size_t n = engine::Resources::cachedCount();
  if (const game::CacheManager* pool = game::CacheManager::The())
    for (const auto& [key, copies] : pool->m_CachedObjects) n += copies.size();
  return n;
}

}  // namespace rrtest
