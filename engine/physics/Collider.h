#pragma once
#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"

namespace engine {

class Rigidbody;

// A volume for trigger contacts and ray casts, placed by its object's transform (scale
// included) and offset by `center` in the object's local space.
//
// Trigger contacts (see Physics) happen between pairs where at least one collider is a
// trigger and at least one belongs to a Rigidbody (on its object or a parent). A
// collider takes part while it is enabled on an active object; disabling it drops its
// contacts without exit calls, and enabling it again finds them anew (enter).
class Collider : public Component {
 public:
  ~Collider() override;

  Vector3 center() const { return center_; }
  void setCenter(const Vector3& c) { center_ = c; shapeDirty_ = true; }
  bool isTrigger() const { return trigger_; }
  void setTrigger(bool on) { trigger_ = on; }

  // The Rigidbody this collider moves with: on its own object or the nearest parent.
  Rigidbody* attachedRigidbody() const;
  // The world-space box around the volume as it stands now.
  Bounds bounds() const;
  // A ray against this collider alone (direction need not be unit).
  bool raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const;
  // The next contact step takes this collider where it stands, without sweeping the way
  // from its last place (for a teleport).
  void resetSweep() { fresh_ = true; }

 protected:
  Collider() = default;
  Collider(const Collider& o) : Component(o), center_(o.center_), trigger_(o.trigger_) {}
  void onEnable() override;
  void onDisable() override;
  // The volume in world space for the object's local-to-world matrix.
  virtual WorldShape shapeFor(const Matrix4x4& localToWorld) const = 0;
  void markShapeDirty() { shapeDirty_ = true; }

 private:
  friend class Physics;
  // Brings the cached world shape up to date; true when the hierarchy or the placement
  // changed since the last call.
  bool refresh() { return !chainCurrent() && rebuild(); }
  // Whether this object and its parents stand, value for value, where the cached shape
  // was made for.
  bool chainCurrent() const;
  bool rebuild();

  Vector3 center_;
  bool trigger_ = false;

  // Contact-step state (owned by Physics). The fields every step reads for every collider
  // come first, close together.
  bool shapeDirty_ = true;
  bool changedSinceStep_ = true;  // set by refresh, cleared by the contact step
  bool fresh_ = true;
  int chainDepth_ = -1;
  uint64_t bodyVersion_ = 0;
  Vector3 disp_;   // moved since the last step
  struct Level {
    const Transform* t = nullptr;
    Vector3 p, s;
    Quaternion q;
  };
  static constexpr int kChainCache = 8;
  std::array<Level, kChainCache> chain_{};
  WorldShape shape_;
  Bounds bounds_;  // of shape_
  Vector3 lastCenter_;
  bool registered_ = false;
  uint64_t serial_ = 0;
  Rigidbody* body_ = nullptr;
  Bounds swept_;   // around the way from the last step to now
  size_t sortSlot_ = 0;  // place in the broad phase's sorted list
};

inline bool Collider::chainCurrent() const {
  if (shapeDirty_ || chainDepth_ < 0) return false;
  int depth = 0;
  for (const SceneObject* o = &sceneObject(); o; o = o->parent(), ++depth) {
    if (depth >= kChainCache) return false;
    const Level& l = chain_[static_cast<size_t>(depth)];
    const Transform* t = &o->transform();
    if (l.t != t || !(l.p == t->localPosition()) || !(l.s == t->localScale()) || !(l.q == t->localRotation()))
      return false;
  }
  return depth == chainDepth_;
}

}  // namespace engine
