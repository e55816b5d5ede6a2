/*
 * Edits transforms and body velocities by reading the whole value, changing part of it and writing
 * it back. The axis setters go through setAxis and the velocity operations through withBody, which
 * also handles an object without a body. The rotation helpers work on local position and rotation,
 * and the layer setter walks the object tree.
 */
#include "game/core/TransformOps.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {

using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

namespace {
// Replaces one axis of a vector property of a transform.
void setAxis(Transform& t, Vector3 (Transform::*get)() const, void (Transform::*set)(const Vector3&), int axis,
             float value) {
  // The getter returns a copy, so changing v does nothing to the transform until the setter runs.
  // Getter and setter must be of the same space, or a world value would be written as a local one.
  Vector3 v = (t.*get)();
  v[axis] = value;
  (t.*set)(v);
}
}  // namespace

void TransformOps::SetLocalPositionX(Transform& t, float x) {
  setAxis(t, &Transform::localPosition, &Transform::setLocalPosition, 0, x);
}
void TransformOps::SetLocalPositionY(Transform& t, float y) {
  setAxis(t, &Transform::localPosition, &Transform::setLocalPosition, 1, y);
}
void TransformOps::SetLocalPositionZ(Transform& t, float z) {
  setAxis(t, &Transform::localPosition, &Transform::setLocalPosition, 2, z);
}
void TransformOps::SetPositionX(Transform& t, float x) {
  setAxis(t, &Transform::position, &Transform::setPosition, 0, x);
}
void TransformOps::SetPositionY(Transform& t, float y) {
  setAxis(t, &Transform::position, &Transform::setPosition, 1, y);
}
void TransformOps::SetPositionZ(Transform& t, float z) {
  setAxis(t, &Transform::position, &Transform::setPosition, 2, z);
}
void TransformOps::SetLocalEulerX(Transform& t, float a) {
  setAxis(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, 0, a);
}
void TransformOps::SetLocalEulerY(Transform& t, float a) {
  setAxis(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, 1, a);
}
void TransformOps::SetLocalEulerZ(Transform& t, float a) {
  setAxis(t, &Transform::localEulerAngles, &Transform::setLocalEulerAngles, 2, a);
}

void TransformOps::RotateAboutPoint(Transform& t, const Vector3& pivotPoint, const Quaternion& q) {
  // The offset from the pivot is turned and added back: pivot (1,0,0), position (3,0,0) and a half
  // turn about the vertical give (1,0,0) + (-2,0,0) = (-1,0,0). The rotation is replaced, not
  // combined, so a repeated call moves the object again but leaves its rotation at q.
  t.setLocalPosition(pivotPoint + q * (t.localPosition() - pivotPoint));
  t.setLocalRotation(q);
}

void TransformOps::RotateAboutPointXZ(Transform& t, const Vector3& pivotPoint, float angle) {
  RotateAboutPoint(t, pivotPoint, Quaternion::angleAxis(angle, Vector3::up()));
}

Vector3 TransformOps::ConstrainVelocity(const Vector3& v, float velMaxMagnitude) {
  // Comparing squares saves a root, and with a zero vector the test fails, so it is never
  // normalized. For (3,0,4) and a limit of 2, 25 > 4 gives (0.6,0,0.8) * 2 = (1.2,0,1.6). The
  // limit must not be negative: squaring hides the sign and the product would reverse the
  // direction.
  if (v.sqrMagnitude() > velMaxMagnitude * velMaxMagnitude) return v.normalized() * velMaxMagnitude;
  return v;
}

namespace {
// Changes the body's velocity through `fn`; no body: a log line and nothing else.
template <class Fn>
void withBody(engine::Transform& t, const char* op, Fn&& fn) {
  auto* body = t.sceneObject().getComponent<engine::Rigidbody>();
  if (!body) {
    engine::Log::warning(std::string("TransformOps.") + op + ": " + t.sceneObject().name() + " has no physics body");
    return;
  }
  // fn works on this local copy, and the result is written back even when fn left it as it was.
  Vector3 v = body->velocity();
  fn(v);
  body->setVelocity(v);
}
}  // namespace

void TransformOps::ConstrainVelocity(Transform& t, float velMaxMagnitude) {
  // The inner call takes the Vector3 overload, because v is a vector here, so this does not
  // recurse.
  withBody(t, "ConstrainVelocity", [&](Vector3& v) { v = ConstrainVelocity(v, velMaxMagnitude); });
}
void TransformOps::ScaleVelocity(Transform& t, float scale) {
  withBody(t, "ScaleVelocity", [&](Vector3& v) { v *= scale; });
}
void TransformOps::SetRigidBodyVelocity(Transform& t, float x, float y, float z) {
  withBody(t, "SetRigidBodyVelocity", [&](Vector3& v) { v = {x, y, z}; });
}
void TransformOps::SetRigidBodyVelocityX(Transform& t, float x) {
  withBody(t, "SetRigidBodyVelocityX", [&](Vector3& v) { v.x = x; });
}
void TransformOps::SetRigidBodyVelocityY(Transform& t, float y) {
  withBody(t, "SetRigidBodyVelocityY", [&](Vector3& v) { v.y = y; });
}
void TransformOps::SetRigidBodyVelocityZ(Transform& t, float z) {
  withBody(t, "SetRigidBodyVelocityZ", [&](Vector3& v) { v.z = z; });
}

void TransformOps::SetLayerRecursively(engine::SceneObject& object, int layerNumber) {
  object.setLayer(layerNumber);
  // An object without children ends the recursion; its depth is that of the object tree.
  for (size_t i = 0; i < object.childCount(); ++i) SetLayerRecursively(*object.child(i), layerNumber);
}

}  // namespace game
