#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace game {

// Changes one component of an object's position, rotation or scale and keeps the others.
// "Local" is relative to the parent, "world" is in the scene; angles are degrees.
class TransformOps {
 public:
  TransformOps() = delete;
  using Transform = engine::Transform;

  static void SetLocalPosition(Transform& t, float x, float y, float z) { t.setLocalPosition({x, y, z}); }
  static void SetLocalPositionX(Transform& t, float x);
  static void SetLocalPositionY(Transform& t, float y);
  static void SetLocalPositionZ(Transform& t, float z);
  static void SetPosition(Transform& t, float x, float y, float z) { t.setPosition({x, y, z}); }
  static void SetPositionX(Transform& t, float x);
  static void SetPositionY(Transform& t, float y);
  static void SetPositionZ(Transform& t, float z);
  static void AddPositionX(Transform& t, float x) { t.setPosition(t.position() + engine::Vector3{x, 0, 0}); }
  static void AddPositionY(Transform& t, float y) { t.setPosition(t.position() + engine::Vector3{0, y, 0}); }
  static void AddPositionZ(Transform& t, float z) { t.setPosition(t.position() + engine::Vector3{0, 0, z}); }
  static void AddPositionXZ(Transform& t, float x, float z) { t.setPosition(t.position() + engine::Vector3{x, 0, z}); }
  static void AddLocalPositionX(Transform& t, float x) { t.setLocalPosition(t.localPosition() + engine::Vector3{x, 0, 0}); }
  static void AddLocalPositionY(Transform& t, float y) { t.setLocalPosition(t.localPosition() + engine::Vector3{0, y, 0}); }
  static void AddLocalPositionZ(Transform& t, float z) { t.setLocalPosition(t.localPosition() + engine::Vector3{0, 0, z}); }
  static void SetLocalScale(Transform& t, float scale) { t.setLocalScale({scale, scale, scale}); }
  static void SetLocalEulerX(Transform& t, float angle);
  static void SetLocalEulerY(Transform& t, float angle);
  static void SetLocalEulerZ(Transform& t, float angle);
  static void SetEulers(Transform& t, float x, float y, float z) { t.setEulerAngles({x, y, z}); }

  // Local position = pivot + q * (p - pivot); local rotation = q. The pivot is in the
  // parent's space.
  static void RotateAboutPoint(Transform& t, const engine::Vector3& pivotPoint, const engine::Quaternion& q);
  // The same with a turn of `angle` degrees about the world vertical.
  static void RotateAboutPointXZ(Transform& t, const engine::Vector3& pivotPoint, float angle);

  // direction * velMaxMagnitude when |v|^2 > velMaxMagnitude^2 (strict), else v.
  static engine::Vector3 ConstrainVelocity(const engine::Vector3& velocity, float velMaxMagnitude);
  // The same rules on the object's physics body; an object without one is logged and left.
  static void ConstrainVelocity(Transform& t, float velMaxMagnitude);
  static void ScaleVelocity(Transform& t, float scale);
  static void SetRigidBodyVelocity(Transform& t, float x, float y, float z);
  static void SetRigidBodyVelocityX(Transform& t, float x);
  static void SetRigidBodyVelocityY(Transform& t, float y);
  static void SetRigidBodyVelocityZ(Transform& t, float z);

  // The layer of the object and every object below it, inactive ones included.
  static void SetLayerRecursively(engine::SceneObject& object, int layerNumber);
};

}  // namespace game
