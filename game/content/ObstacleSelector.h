#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Obstacle;
class TokenGroup;
class PowerUpChooser;

// The designed obstacle patterns of one kind of track piece, on the piece's template. A
// sequence is one tuple per consecutive piece; a tuple says, lane by lane, which obstacle,
// scaffold level, depth, token group and power-up chooser that piece gets. The selector also
// holds per-lane obstacle lists with a random pick that honours each obstacle's lane
// restrictions; the track builds its pieces from the sequences alone.
class ObstacleSelector : public engine::Cloneable<ObstacleSelector> {
 public:
  // The lane footprint of one obstacle. MultiLaner: a one-lane obstacle placed in whichever
  // lanes the caller asks for.
  enum class LaneType : int32_t { ThreeLane = 0, TwoLaneL, TwoLaneR, MultiLaner, LM, LR, MR, L, M, R };
  static constexpr int kLaneTypeCount = 10;
  enum class ObstacleType : int32_t { NonAvoid = 0, Avoid = 1 };
  static constexpr int kObstacleTypeCount = 2;
  enum class LanesNotUsed : int32_t { ThreeLane = 0, TwoLaneL, TwoLaneR, LMR, LM, LR, MR, L, M, R };

  // The lane pattern of a row of the transition table.
  enum class OSTLaneType : int32_t { ThreeLane = 0, TwoLaneL, TwoLaneR, LMR, LM, LR, MR, L, M, R, NoObstacle };
  static constexpr int kOSTLaneTypeCount = 11;

  struct ObstacleLaneTypes {
    struct ObstacleTypes {
      std::vector<Obstacle*> m_ObstacleList;
    };
    std::vector<ObstacleTypes> m_ObstacleTypes;
  };

  struct ObstacleSequence {
    struct ObstacleTuple {
      // What goes into one lane of one piece. Templates are shared, never owned.
      struct ObstacleSpecs {
        Obstacle* m_Obstacle = nullptr;
        int32_t m_ScaffoldLevel = 0;
        float m_OffsetZ = 0.0f;
        TokenGroup* m_TokenGroup = nullptr;
        PowerUpChooser* m_PowerUpChooser = nullptr;
        ObstacleSpecs Duplicate() const { return *this; }
      };
      ObstacleSpecs m_Left;
      ObstacleSpecs m_Middle;
      ObstacleSpecs m_Right;
      ObstacleTuple Duplicate() const { return {m_Left.Duplicate(), m_Middle.Duplicate(), m_Right.Duplicate()}; }
    };
    std::vector<ObstacleTuple> m_ObstacleTuple;
    std::string m_Name;
    ObstacleSequence Duplicate() const;
  };
  using ObstacleTuple = ObstacleSequence::ObstacleTuple;
  using ObstacleSpecs = ObstacleTuple::ObstacleSpecs;

  // One list per lane type, each with one list per obstacle type, all empty.
  void Create();
  void Destroy() { m_LaneTypes.clear(); }
  void Add(LaneType lane, ObstacleType obstacleType, Obstacle* obstacle);
  // The next Select returns the first listed template whose name contains this text.
  static void ForceNextObstacle(std::string_view obstacleName);
  // A random template of the list [lane][obstacleType] that may stand on `ostLaneType`,
  // falling back to the first allowed one; none when the list is missing or all refuse.
  Obstacle* Select(LaneType lane, OSTLaneType ostLaneType, ObstacleType obstacleType) const;

  // The lane pattern equals a lane bit set (L=1, M=2, R=4) only for the seven one-to-one
  // pairs; ThreeLane, TwoLaneL, TwoLaneR and NoObstacle equal nothing.
  static bool IsEqual(OSTLaneType laneType, int laneLocation);
  static bool IsObstacleAllowed(const Obstacle& obstacle, OSTLaneType ostLaneType);

  std::vector<ObstacleLaneTypes> m_LaneTypes;
  std::vector<ObstacleSequence> m_ObstacleSequence;
  float m_SequenceProbability = 1.0f;
  bool m_DontShuffleSequences = false;
  bool m_ShouldPlayAllSequences = false;

  static inline std::string m_ForcedObstacleName;
  static inline bool m_ShouldUseForcedObstacle = false;

 private:
  Obstacle* FindObstacleByName(std::string_view name) const;
};

}  // namespace game
