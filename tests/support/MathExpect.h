#pragma once
#include <gtest/gtest.h>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace rrtest {

// Each component within `tol`.
inline void expectNear(const engine::Vector3& a, const engine::Vector3& b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

// The same rotation (q and -q alike), within `tolDeg` degrees.
inline void expectSameRotation(const engine::Quaternion& a, const engine::Quaternion& b, float tolDeg = 1e-2f) {
  EXPECT_LT(engine::Quaternion::angle(a, b), tolDeg);
}

}  // namespace rrtest
