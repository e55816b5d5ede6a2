#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {

// Marks an object (and the colliders below it) as a moving body for trigger contacts.
// There is no simulation: the velocity is kept for whoever reads it, and nothing moves
// the object but its own code. A disabled body counts as absent.
class Rigidbody : public Cloneable<Rigidbody> {
 public:
  Vector3 velocity() const { return velocity_; }
  void setVelocity(const Vector3& v) { velocity_ = v; }
  Vector3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(const Vector3& v) { angularVelocity_ = v; }
  // Kept for callers that freeze and release a body; no body is ever simulated, so the
  // flag changes nothing else.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool on) { kinematic_ = on; }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  Vector3 velocity_;
  Vector3 angularVelocity_;
  bool kinematic_ = true;
};

}  // namespace engine
