#pragma once
#include "engine/math/Matrix4x4.h"

namespace game {

class MatrixOps {
 public:
  MatrixOps() = delete;
  // m00 + m11 + m22 + m33.
  static float Trace(const engine::Matrix4x4& m) { return m(0, 0) + m(1, 1) + m(2, 2) + m(3, 3); }
};

}  // namespace game
