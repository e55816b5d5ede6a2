#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/TriggerIndeces.h"

namespace game {

class Platform;

// An authored run of track pieces, placed last entry first.
class PlatformSequence : public engine::Cloneable<PlatformSequence> {
 public:
  struct PlatformTuple {
    Platform* m_Platform = nullptr;
    // Alternatives by toy-duck upgrade level (Low or none, Medium, High).
    std::vector<Platform*> m_Platforms;
    bool m_ShouldSelectFromGroup = false;
    int32_t m_Count = 1;
    // Raised once, when the tuple's first piece is placed; the streamer then clears it.
    TriggerIndeces m_GameEventToExecute = TriggerIndeces::None;
    // After the piece is placed, raise the path by the height of the piece's last waypoint.
    bool m_ShouldSetPathHeight = false;

    // New tuples with the same six fields; the alternatives are shared templates.
    static std::vector<PlatformTuple> Clone(const std::vector<PlatformTuple>& tuples) { return tuples; }
  };

  static constexpr int32_t ms_PlatformGroupCount = 3;

  std::string m_SequenceName;
  std::vector<PlatformTuple> m_PlatformSequence;
  int32_t m_PlatformSequenceCount = 0;
  float m_SelectMeWeight = 10.0f;

 private:
  friend class Platform;
  float m_SelectMeWeightInterval = 0.0f;
};

// A link record kept for the designers' tools; nothing in the run reads it.
struct PlatformSpawnLinkInfo {
  static constexpr int16_t L = 1, M = 2, R = 4, D1 = 8, D2 = 16, D3 = 32, Flat = 33, Jump = 34, Slide = 35,
                           Avoid = 36, Gap = 37;
  int16_t m_ObstacleType = 0;
};

}  // namespace game
