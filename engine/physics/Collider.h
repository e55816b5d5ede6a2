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
  // For a run of refreshes while no transform changes: the world matrix of the parent last
  // looked at, which neighbouring colliders often share.
  struct ParentMemo {
    const Transform* parent = nullptr;
    Matrix4x4 world;
  };
  bool refresh(ParentMemo* memo = nullptr);
  void remakeShape(ParentMemo* memo);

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

// Inline: every contact step calls it for every collider, and mostly nothing changed.
inline bool Collider::refresh(ParentMemo* memo) {
  bool changed = shapeDirty_ || chainDepth_ < 0;
  int depth = 0;
  for (const SceneObject* o = &sceneObject(); o; o = o->parent(), ++depth) {
    const Transform* t = &o->transform();
    if (depth >= kChainCache) {
      changed = true;
      break;
    }
    Level& l = chain_[static_cast<size_t>(depth)];
    const Vector3 p = t->localPosition(), s = t->localScale();
    const Quaternion q = t->localRotation();
    if (l.t != t || !(l.p == p) || !(l.s == s) || !(l.q == q)) {
      changed = true;
      l = {t, p, s, q};
    }
  }
  if (depth != chainDepth_) changed = true;
  chainDepth_ = depth;
  if (changed) remakeShape(memo);
  return changed;
}

}  // namespace engine
