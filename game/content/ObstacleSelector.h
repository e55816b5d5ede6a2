#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

class Obstacle;
class TokenGroup;
class PowerUpChooser;

// The designed obstacle patterns of a track piece template: sequences of tuples, one tuple
// per consecutive piece, each naming what goes into the left, middle and right lane.
class ObstacleSelector : public engine::Cloneable<ObstacleSelector> {
 public:
  enum class LaneType : int32_t { ThreeLane = 0, TwoLaneL = 1, TwoLaneR = 2, MultiLaner = 3, LM = 4, LR = 5, MR = 6, L = 7, M = 8, R = 9 };
  enum class ObstacleType : int32_t { NonAvoid = 0, Avoid = 1 };
  enum class LanesNotUsed : int32_t { ThreeLane = 0, TwoLaneL = 1, TwoLaneR = 2, LMR = 3, LM = 4, LR = 5, MR = 6, L = 7, M = 8, R = 9 };

  struct ObstacleLaneTypes {
    struct ObstacleTypes {
      std::vector<Obstacle*> m_ObstacleList;
    };
    std::vector<ObstacleTypes> m_ObstacleTypes;
  };

  struct ObstacleSequence {
    struct ObstacleTuple {
      // What goes into one lane of one piece.
      struct ObstacleSpecs {
        Obstacle* m_Obstacle = nullptr;
        int32_t m_ScaffoldLevel = 0;
        float m_OffsetZ = 0.0f;
        TokenGroup* m_TokenGroup = nullptr;
        PowerUpChooser* m_PowerUpChooser = nullptr;
      };
      ObstacleSpecs m_Left;
      ObstacleSpecs m_Middle;
      ObstacleSpecs m_Right;
    };
    std::vector<ObstacleTuple> m_ObstacleTuple;
    std::string m_Name;
  };

  std::vector<ObstacleLaneTypes> m_LaneTypes;
  std::vector<ObstacleSequence> m_ObstacleSequence;
  float m_SequenceProbability = 1.0f;
  bool m_DontShuffleSequences = false;
  bool m_ShouldPlayAllSequences = false;

  static inline std::string m_ForcedObstacleName;
  static inline bool m_ShouldUseForcedObstacle = false;
};

// The lane pattern of a row of the obstacle transition table.
enum class OSTLaneType : int32_t { ThreeLane = 0, TwoLaneL = 1, TwoLaneR = 2, LMR = 3, LM = 4, LR = 5, MR = 6, L = 7, M = 8, R = 9, NoObstacle = 10 };

}  // namespace game
