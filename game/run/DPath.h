#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/run/Bezier.h"

namespace game {

class EventPoint;

// A path for scripted movers: one Bezier curve through the control-point markers below the
// path's object, flown by arc length so that one traversal takes m_SecondsStartToFinish
// whatever the curve's length; the event points below it fire once per traversal.
class DPath : public engine::Cloneable<DPath> {
 public:
  enum class CurveType : int32_t { StartToEnd = 0, EndToStart = 1, OutAndBack = 2 };
  enum class Direction : int32_t { GoingOut = 0, ComingBack = 1 };

  void remapReferences(const engine::CloneMap& map) override;

  bool IsPaused() const { return m_IsPaused; }
  void IsPaused(bool v) { m_IsPaused = v; }

  // The active markers' points (at least 3), relative to the hierarchy's top object, or none.
  std::optional<std::vector<engine::Vector3>> ControlPointsLocal() const;
  std::optional<std::vector<engine::Vector3>> ControlPointsWorld() const;
  void CreateBezierLocal();
  void CreateBezierWorld();
  void UpdateBezierLocal();
  void UpdateBezierWorld();
  void DisableMeshRenderers();
  bool IsBezierInited() const { return m_Bezier != nullptr; }
  void FindEventPoints();

  engine::Vector3 RetrievePositionTimeBased(float t) const;
  engine::Vector3 RetrievePositionArcLengthBased(float s) const;
  engine::Quaternion RetrieveRotationTimeBased(float t) const;
  engine::Quaternion RetrieveRotationArcLengthBased(float s) const;
  engine::Vector3 FirstPoint() const { return RetrievePositionTimeBased(0.0f); }

  // Starts a traversal: event points cleared, arc position at the start end. A path without
  // a curve (fewer than 3 markers) stays where it is and counts as completed.
  void StartDistanceBased();
  // One step: the point, the rotation facing along the curve and the event point passed, all
  // at the arc position before this step's advance.
  void NextPointAndRotationDistanceBased(engine::Vector3& point, engine::Quaternion& rotation, EventPoint*& eventPoint);
  void NextPointAndRotationXZDistanceBased(engine::Vector3& point, engine::Quaternion& rotation, EventPoint*& eventPoint);
  engine::Vector3 NextPointDistanceBased();
  bool IsPathCompleted() const;

  int ControlPointCount() const;
  float TotalLength() const { return m_Bezier ? m_Bezier->TotalLength() : 0.0f; }

  float m_SecondsStartToFinish = 5.0f;
  CurveType m_CurveType = CurveType::StartToEnd;
  std::shared_ptr<Bezier> m_Bezier;
  std::vector<EventPoint*> m_EventPoints;
  bool m_IsPaused = false;
  float m_ArcPosCur = 0.0f;
  float m_ArcSpeed = 0.0f;
  Direction m_Direction = Direction::GoingOut;

 protected:
  void onCreate() override { FindEventPoints(); }

 private:
  void NextPointAndTangentDistanceBased(engine::Vector3& point, engine::Vector3& tangent, EventPoint*& eventPoint);
  void Advance();
};

}  // namespace game
