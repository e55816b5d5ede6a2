#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/ObstacleSelector.h"
#include "game/core/Array2DFloat.h"

namespace game {

// A weighted transition table from the current lane pattern and obstacle kind to the next
// one. The cumulative intervals and totals are stored as authored; SetWeight leaves them.
class ObstacleSelectorTable : public engine::Cloneable<ObstacleSelectorTable> {
 public:
  using OSTLaneType = ObstacleSelector::OSTLaneType;
  using ObstacleType = ObstacleSelector::ObstacleType;

  // The outgoing weights of one state, indexed [next lane pattern][next obstacle type].
  struct LinkTo {
    Array2DFloat m_Weight;
    Array2DFloat m_WeightCumulative;
    float m_TotalWeight = 0.0f;
  };

  // Row-major cells: (r, c) is m_Array[c + r * m_ColumnCount].
  class Array2DLinkTo {
   public:
    Array2DLinkTo() = default;
    Array2DLinkTo(int rows, int columns);
    LinkTo* Get(int r, int c) const;
    void Set(int r, int c, std::shared_ptr<LinkTo> link);
    int Length() const { return m_Length; }
    void Clone(const Array2DLinkTo& other);

    std::vector<std::shared_ptr<LinkTo>> m_Array;
    int m_RowCount = 0;
    int m_ColumnCount = 0;
    int m_Length = 0;
  };

  ObstacleSelectorTable() = default;
  // A copy gets a table of its own.
  ObstacleSelectorTable(const ObstacleSelectorTable& o);

  // 11 x 2 cells of zero weights, unless a table of that size already exists.
  void Create();
  void Clone(const ObstacleSelectorTable& ost);
  float GetWeight(OSTLaneType lane, ObstacleType type, OSTLaneType linkLane, ObstacleType linkType) const;
  void SetWeight(OSTLaneType lane, ObstacleType type, OSTLaneType linkLane, ObstacleType linkType, float probability);
  // Draws the successor of (lane, type) over the authored intervals; (NoObstacle, NonAvoid)
  // when none covers the draw or there is no table.
  void CalcNextObstacleType(OSTLaneType lane, ObstacleType type, OSTLaneType& nextLane,
                            ObstacleType& nextObstacleType) const;

  std::unique_ptr<Array2DLinkTo> m_LinkToArray;
};

}  // namespace game
