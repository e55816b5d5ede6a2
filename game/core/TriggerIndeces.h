#pragma once
#include <cstdint>

namespace game {

// Which hub event a forced track-sequence tuple raises when it is placed (the in-run hub's
// trigger table, reached as GameEventManager::TriggerIndeces).
enum class TriggerIndeces : int32_t {
  None = 0,
  HangGlideEndPlatformIndex = 1,
  ObstacleSequenceEndEventsIndex = 2,
};

}  // namespace game
