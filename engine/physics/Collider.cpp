#include "engine/physics/Collider.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Collider::~Collider() { Physics::remove(this); }

void Collider::onEnable() { Physics::add(this); }
void Collider::onDisable() { Physics::remove(this); }

Rigidbody* Collider::attachedRigidbody() const {
  for (const SceneObject* o = &sceneObject(); o; o = o->parent())
    for (size_t i = 0; i < o->componentCount(); ++i) {
      auto* b = dynamic_cast<Rigidbody*>(o->componentAt(i));
      if (b && b->enabled() && !b->isDestroyed()) return b;
    }
  return nullptr;
}

bool Collider::rebuild() {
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
  if (changed) {
    shape_ = shapeFor(transform().localToWorldMatrix());
    bounds_ = shape_.bounds();
    changedSinceStep_ = true;
    shapeDirty_ = false;
  }
  return changed;
}

Bounds Collider::bounds() const { return shapeFor(transform().localToWorldMatrix()).bounds(); }

bool Collider::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const {
  const Vector3 dir = direction.normalized();
  if (dir.sqrMagnitude() == 0.0f) return false;
  float dist = 0.0f;
  Vector3 normal;
  if (!raycastShape(shapeFor(transform().localToWorldMatrix()), origin, dir, maxDistance, dist, normal)) return false;
  hit.point = origin + dir * dist;
  hit.normal = normal;
  hit.distance = dist;
  hit.collider = const_cast<Collider*>(this);
  return true;
}

}  // namespace engine
