#include "game/core/TransformOps.h"

#include "engine/core/SceneObject.h"

namespace game {

using engine::Quaternion;
using engine::Vector3;

void TransformOps::SetLocalPositionX(Transform& t, float x) {
  Vector3 p = t.localPosition();
  p.x = x;
  t.setLocalPosition(p);
}
void TransformOps::SetLocalPositionY(Transform& t, float y) {
  Vector3 p = t.localPosition();
  p.y = y;
  t.setLocalPosition(p);
}
void TransformOps::SetLocalPositionZ(Transform& t, float z) {
  Vector3 p = t.localPosition();
  p.z = z;
  t.setLocalPosition(p);
}
void TransformOps::SetPositionX(Transform& t, float x) {
  Vector3 p = t.position();
  p.x = x;
  t.setPosition(p);
}
void TransformOps::SetPositionY(Transform& t, float y) {
  Vector3 p = t.position();
  p.y = y;
  t.setPosition(p);
}
void TransformOps::SetPositionZ(Transform& t, float z) {
  Vector3 p = t.position();
  p.z = z;
  t.setPosition(p);
}
void TransformOps::SetLocalEulerX(Transform& t, float angle) {
  Vector3 e = t.localEulerAngles();
  e.x = angle;
  t.setLocalEulerAngles(e);
}
void TransformOps::SetLocalEulerY(Transform& t, float angle) {
  Vector3 e = t.localEulerAngles();
  e.y = angle;
  t.setLocalEulerAngles(e);
}
void TransformOps::SetLocalEulerZ(Transform& t, float angle) {
  Vector3 e = t.localEulerAngles();
  e.z = angle;
  t.setLocalEulerAngles(e);
}

void TransformOps::RotateAboutPoint(Transform& t, const Vector3& pivotPoint, const Quaternion& q) {
  t.setLocalPosition(pivotPoint + q * (t.localPosition() - pivotPoint));
  t.setLocalRotation(q);
}

void TransformOps::RotateAboutPointXZ(Transform& t, const Vector3& pivotPoint, float angle) {
  RotateAboutPoint(t, pivotPoint, Quaternion::angleAxis(angle, Vector3::up()));
}

Vector3 TransformOps::ConstrainVelocity(const Vector3& v, float velMaxMagnitude) {
  if (v.sqrMagnitude() > velMaxMagnitude * velMaxMagnitude) return v.normalized() * velMaxMagnitude;
  return v;
}

void TransformOps::SetLayerRecursively(engine::SceneObject& object, int layerNumber) {
  object.setLayer(layerNumber);
  for (size_t i = 0; i < object.childCount(); ++i) SetLayerRecursively(*object.child(i), layerNumber);
}

}  // namespace game
