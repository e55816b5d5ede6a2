#pragma once
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

// An insertion point of the track: where the next piece's origin goes and which way the
// track runs there (world space).
struct PlatformPath {
  engine::Vector3 m_NextPosition;
  engine::Quaternion m_Rotation = engine::Quaternion::identity();

  void Identity() {
    m_NextPosition = engine::Vector3::zero();
    m_Rotation = engine::Quaternion::identity();
  }
  void Clone(const PlatformPath& pp) {
    m_NextPosition = pp.m_NextPosition;
    m_Rotation = pp.m_Rotation;
  }
};

}  // namespace game
