#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` (local units, before the object's scale) around `center`.
class BoxCollider : public Cloneable<BoxCollider, Collider> {
 public:
  Vector3 size() const { return size_; }
  void setSize(const Vector3& s);

 protected:
  WorldShape shapeFor(const Matrix4x4& localToWorld) const override;

 private:
  Vector3 size_ = Vector3::one();
};

}  // namespace engine
