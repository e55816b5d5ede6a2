#pragma once
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` along a local axis: `height` end to end (caps included),
// `radius` across. The scale along the axis stretches the height, the larger of the
// other two the radius. A height below twice the radius gives a sphere.
class CapsuleCollider : public Cloneable<CapsuleCollider, Collider> {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };

  float radius() const { return radius_; }
  void setRadius(float r);
  float height() const { return height_; }
  void setHeight(float h);
  Direction direction() const { return direction_; }
  void setDirection(Direction d);

 protected:
  WorldShape shapeFor(const Matrix4x4& localToWorld) const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2.0f;
  Direction direction_ = Direction::Y;
};

}  // namespace engine
