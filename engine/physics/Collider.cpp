/*
 * Ties a collider's life to Physics and derives its world shape from the transform. remakeShape
 * fills the cache for the contact step, whereas bounds and raycast compute a new shape on each
 * call, so they see moves made since the last refresh.
 */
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
      // A disabled or destroyed body is passed over, and the search continues up through the
      // parents.
      if (b && b->enabled() && !b->isDestroyed()) return b;
    }
  return nullptr;
}

void Collider::remakeShape(ParentMemo* memo) {
  const Transform& t = transform();
  const Transform* parent = memo ? t.parent() : nullptr;
  if (parent) {
    // The same product Transform::localToWorldMatrix forms, with the parent's part reused.
    if (memo->parent != parent) *memo = {parent, parent->localToWorldMatrix()};
    // Siblings refreshed in a row reuse the parent's matrix, which stays valid only while no
    // transform changes.
    shape_ = shapeFor(memo->world * Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale()));
  } else {
    shape_ = shapeFor(t.localToWorldMatrix());
  }
  bounds_ = shape_.bounds();
  changedSinceStep_ = true;
  shapeDirty_ = false;
}

Bounds Collider::bounds() const { return shapeFor(transform().localToWorldMatrix()).bounds(); }

bool Collider::raycast(const Vector3& origin, const Vector3& direction, float maxDistance, RaycastHit& hit) const {
  // The unit direction makes maxDistance and hit.distance world lengths. On a miss, hit is left
  // untouched.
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
