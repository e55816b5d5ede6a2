/*
 * Evaluates a curve given by control points, either at a parameter or at a distance along it.
 * Update stores the points and the differences between neighbours, and the position and derivative
 * methods run these through one shared sum. Distance queries first turn the distance into a
 * parameter with GetTime, which integrates the speed repeatedly and so costs far more than a
 * direct evaluation.
 */
#include "game/run/Bezier.h"

#include <cmath>

#include "game/core/ChooseTable.h"
#include "game/core/Integration.h"

namespace game {

namespace {
// Indices outside the table give 0, which drops the term from the sum.
float choose(int n, int i) {
  const auto& t = ChooseTable::m_aafChoose;
  if (n < 0 || i < 0 || static_cast<size_t>(n) >= t.size() || static_cast<size_t>(i) >= t[static_cast<size_t>(n)].size())
    return 0.0f;
  return t[static_cast<size_t>(n)][static_cast<size_t>(i)];
}

// The nested Bernstein sum of `pts` (degree pts.size() - 1) at t.
engine::Vector3 bernstein(const std::vector<engine::Vector3>& pts, float t) {
  const int n = static_cast<int>(pts.size()) - 1;
  if (n < 0) return {};
  if (n == 0) return pts[0];
  const float u = 1.0f - t;
  float tn = 1.0f;
  // Multiplying by u on each pass builds its powers without pow. For three points at t = 0.5 the
  // weights come out as 0.25, 0.5 and 0.25.
  engine::Vector3 r = pts[0] * u;
  for (int i = 1; i < n; ++i) {
    tn *= t;
    r = (r + pts[static_cast<size_t>(i)] * (choose(n, i) * tn)) * u;
  }
  return r + pts[static_cast<size_t>(n)] * (tn * t);
}
}  // namespace

Bezier::Bezier(int ctrlPtCnt, const std::vector<engine::Vector3>& ctrlPoints) {
  m_tMax = 1.0f;
  m_tMin = 0.0f;
  m_ctrlPoints = ctrlPoints;
  m_ctrlPointCount = ctrlPtCnt;
  m_iDegree = ctrlPtCnt - 1;
  ChooseTable::CreateChooseTable(m_ControlPointCountMax, m_ControlPointCountMax - 1);
  Update(ctrlPoints);
  // Measured last, once the range, points and differences are in place.
  m_TotalLength = GetTotalLength();
}

void Bezier::Update(const std::vector<engine::Vector3>& ctrlPoint) {
  m_ctrlPoints = ctrlPoint;
  m_akDer1CtrlPoints.clear();
  for (size_t i = 0; i + 1 < m_ctrlPoints.size(); ++i) m_akDer1CtrlPoints.push_back(m_ctrlPoints[i + 1] - m_ctrlPoints[i]);
}

engine::Vector3 Bezier::GetPosition(float fTime) const { return bernstein(m_ctrlPoints, fTime); }

engine::Vector3 Bezier::GetFirstDerivative(float fTime) const {
  return bernstein(m_akDer1CtrlPoints, fTime) * static_cast<float>(m_ctrlPointCount);
}

float Bezier::GetLength(float t) const {
  return Integration::RombergIntegral(m_tMin, t, [this](float x) { return GetSpeed(x); });
}

// Starts from the proportional guess, so 5 along a length of 10 begins at 0.5, then applies Newton
// steps, as length grows at the rate of the speed. It stops within 0.1 length units or after 12
// steps.
float Bezier::GetTime(float s) const {
  const float L = m_TotalLength;
  const float ratio = L != 0.0f ? s / L : 0.0f;
  float t = m_tMin * (1.0f - ratio) + ratio * m_tMax;
  for (int i = 0; i < 12; ++i) {
    const float diff = GetLength(t) - s;
    if (std::fabs(diff) < 0.1f) break;
    const float speed = GetSpeed(t);
    // Coinciding control points stop the curve; the estimate stays where it is.
    if (speed <= 1e-6f) break;
    t -= diff / speed;
  }
  return t;
}

engine::Vector3 Bezier::GetPositionFromLength(float s) const { return GetPosition(GetTime(s)); }

engine::Vector3 Bezier::GetFirstDerivativeFromLength(float s) const { return GetFirstDerivative(GetTime(s)); }

void Bezier::GetPositionAndFirstDerivativeFromLength(float s, float& t, engine::Vector3& position,
                                                     engine::Vector3& tangent) const {
  // One search serves both results, where the two separate calls would repeat it.
  t = GetTime(s);
  position = GetPosition(t);
  tangent = GetFirstDerivative(t);
}

float Bezier::GetBernstein(float t, int i) const {
  const int n = m_iDegree;
  // The weight of point i alone: for degree 3, t = 0.5 and i = 1 it is 3 * 0.5 * 0.25 = 0.375.
  return choose(n, i) * std::pow(t, static_cast<float>(i)) * std::pow(1.0f - t, static_cast<float>(n - i));
}

}  // namespace game
