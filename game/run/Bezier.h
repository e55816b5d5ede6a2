#pragma once
#include <vector>

#include "engine/math/Vector3.h"

namespace game {

// One Bezier curve through 3 to 10 control points, evaluated in Bernstein form. Lengths are
// in the curve's own arc units: the first derivative is the Bernstein sum of the point
// differences times the number of control points, so a curve's length is (n + 1) / n of its
// geometric length; movers that advance by these units keep their timing.
class Bezier {
 public:
  static constexpr int m_ControlPointCountMax = 10;

  Bezier(int ctrlPtCnt, const std::vector<engine::Vector3>& ctrlPoints);

  int ControlPointCount() const { return m_ctrlPointCount; }
  float TotalLength() const { return m_TotalLength; }

  // New control points (the same number); the length stays as it was.
  void Update(const std::vector<engine::Vector3>& ctrlPoint);

  engine::Vector3 GetPosition(float fTime) const;
  engine::Vector3 GetFirstDerivative(float fTime) const;
  engine::Vector3 GetPositionFromLength(float s) const;
  engine::Vector3 GetFirstDerivativeFromLength(float s) const;
  void GetPositionAndFirstDerivativeFromLength(float s, float& t, engine::Vector3& position,
                                               engine::Vector3& tangent) const;

  float GetSpeed(float t) const { return GetFirstDerivative(t).magnitude(); }
  float GetLength(float t) const;
  float GetTotalLength() const { return GetLength(1.0f); }
  // The parameter at arc position s, by at most 12 Newton steps; not clamped to [0, 1].
  float GetTime(float s) const;
  float GetBernstein(float t, int i) const;

  std::vector<engine::Vector3> m_ctrlPoints;
  std::vector<engine::Vector3> m_akDer1CtrlPoints;
  int m_ctrlPointCount = 0;
  int m_iDegree = 0;
  float m_TotalLength = 0.0f;
  float m_tMin = 0.0f;
  float m_tMax = 1.0f;
};

}  // namespace game
