#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center`; the object's largest scale sets its size.
class SphereCollider : public Cloneable<SphereCollider, Collider> {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);

 protected:
  WorldShape shapeFor(const Matrix4x4& localToWorld) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
