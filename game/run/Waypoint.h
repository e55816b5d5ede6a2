#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

// One point of a track piece's centre line: its own transform is the middle lane's point and
// its two child transforms are the left and right lane points beside it.
class Waypoint : public engine::Cloneable<Waypoint> {
 public:
  enum class Lane : int32_t { Left = -1, Middle = 0, Right = 1, None = 2, AllOk = 3, LeftOrRight = 4 };
  enum class Triggers : int32_t { HangGlideEnd = 0, None = 1, HangGlideDiveDown = 2 };
  enum class PizzaSliceType : int32_t { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

  Waypoint();
  Waypoint(const Waypoint& o) = default;
  void remapReferences(const engine::CloneMap& map) override;

  // One lane to the left (right), staying at Left (Right); other values pass unchanged.
  static Lane IncLaneLeft(Lane lane);
  static Lane IncLaneRight(Lane lane);
  static std::string_view LaneName(Lane lane);

  // Right: the right lane point, Left: the left one, any other value the waypoint itself.
  engine::Transform& RetrieveTransform(Lane lane);

  // Per lane (Left, Middle, Right); any other lane logs a warning and stores nothing / gives zero.
  void SetSliceVec(Lane lane, const engine::Vector3& vec);
  engine::Vector3 GetSliceVec(Lane lane) const;
  void SetPizzaCenter(Lane lane, const engine::Vector3& vec);
  engine::Vector3 GetPizzaCenter(Lane lane) const;

  bool IsPizzaSlice() const { return m_PizzaSlice != PizzaSliceType::None; }
  bool IsPizzaSliceHorizontal() const { return m_PizzaSlice == PizzaSliceType::Left || m_PizzaSlice == PizzaSliceType::Right; }
  bool IsPizzaSliceVertical() const { return m_PizzaSlice == PizzaSliceType::Up || m_PizzaSlice == PizzaSliceType::Down; }

  void SetIsPassed(bool v) { m_IsPassed = v; }
  bool GetIsPassed() const { return m_IsPassed; }
  void SetIsRunnerFinished(bool v) { m_IsRunnerFinished = v; }
  bool GetIsRunnerFinished() const { return m_IsRunnerFinished; }

  // Clears the run flags and the placement lanes and puts the three points back where the
  // template had them, undoing scaffold, ramp and alignment moves of an earlier use.
  void ResetWaypoint();

  // Moves the lane points whose bit is not in `laneLocations` onto the cross line through
  // the point of `lane`, nearest to their own forward lines. Order: left, middle, right.
  void BringUpToMaxZDepth(Lane lane, int32_t laneLocations);

  // Captures the current local placements as the ones a reset returns to.
  void CaptureOriginalPlacement();

  bool m_IsPassed = false;
  bool m_IsRunnerFinished = false;
  engine::Transform* m_LeftLane = nullptr;
  engine::Transform* m_RightLane = nullptr;
  Lane m_LaneToBeIn = Lane::AllOk;
  int32_t m_LaneForPlacementOnDeath = 0;
  bool m_IsLanePlacementFromObstacleSequence = false;
  bool m_TurnConstrain = false;
  bool m_IsLaneWidthChange = false;
  bool m_FirstInRamp = false;
  bool m_FirstInSplitScaffoldRamp = false;
  Triggers m_TriggerType = Triggers::None;
  PizzaSliceType m_PizzaSlice = PizzaSliceType::None;
  std::array<engine::Vector3, 3> m_PizzaCenter{};
  engine::Vector3 m_SliceVecLeftLane;
  engine::Vector3 m_SliceVecMiddleLane;
  engine::Vector3 m_SliceVecRightLane;
  float m_SliceAngle = 0.0f;
  float m_LaneDamp = 0.2f;
  float m_SlerpFactor = 0.2f;
  float m_Radius = 30.0f;

 private:
  struct Placement {
    std::array<engine::Vector3, 3> position;  // left lane point, waypoint, right lane point
    std::array<engine::Quaternion, 3> rotation;
  };
  void ResetOriginalPositionRotation();
  void InitOriginalLocalPosition();
  static int LaneIndex(Lane lane);

  std::optional<Placement> m_OriginalLocalPosition;
};

}  // namespace game
