/*
 * Decides whether a spawn request goes ahead by counting down a stored number for its key.
 */
#include "game/core/IgnoreMeHandler.h"

namespace game {

// With count 2 the first request passes and stores 2, the next two are ignored, and the fourth
// passes again. The count is read only when no entry exists.
IgnoreMeHandler::Action IgnoreMeHandler::UpdateOnNewSpawn(int32_t key, int count) {
  if (count <= 0) return Action::OkToSpawn;
  auto it = m_IgnoreMeList.find(key);
  if (it == m_IgnoreMeList.end()) {
    m_IgnoreMeList.emplace(key, count);
    return Action::OkToSpawn;
  }
  if (--it->second <= 0) m_IgnoreMeList.erase(it);
  return Action::Ignore;
}

}  // namespace game
