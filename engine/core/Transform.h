#pragma once
#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class SceneObject;

enum class Space { World, Self };

// The placement of a SceneObject: local position, rotation and non-uniform scale relative
// to its parent, and the ordered children. Every SceneObject has exactly one, and it lives
// inside the object.
class Transform {
 public:
  SceneObject& sceneObject() const { return *object_; }

  Vector3 localPosition() const { return localPosition_; }
  void setLocalPosition(const Vector3& p) { localPosition_ = p; }
  Quaternion localRotation() const { return localRotation_; }
  void setLocalRotation(const Quaternion& q) { localRotation_ = q.normalized(); }
  Vector3 localScale() const { return localScale_; }
  void setLocalScale(const Vector3& s) { localScale_ = s; }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void setLocalEulerAngles(const Vector3& deg) { localRotation_ = Quaternion::euler(deg); }

  Vector3 position() const;
  void setPosition(const Vector3& p);
  Quaternion rotation() const;
  void setRotation(const Quaternion& q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void setEulerAngles(const Vector3& deg) { setRotation(Quaternion::euler(deg)); }
  void setPositionAndRotation(const Vector3& p, const Quaternion& q);
  // The world scale along the local axes (approximate under skew).
  Vector3 lossyScale() const;

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  void setForward(const Vector3& f) { setRotation(Quaternion::lookRotation(f, Vector3::up())); }

  Matrix4x4 localToWorldMatrix() const;
  // The inverse of localToWorldMatrix, finite also under a zero scale (which it then
  // treats as flattening: points map onto the flattened axis at 0).
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 transformPoint(const Vector3& p) const;
  Vector3 inverseTransformPoint(const Vector3& p) const;
  Vector3 transformDirection(const Vector3& d) const { return rotation() * d; }
  Vector3 inverseTransformDirection(const Vector3& d) const { return Quaternion::inverse(rotation()) * d; }
  Vector3 transformVector(const Vector3& v) const { return localToWorldMatrix().multiplyVector(v); }

  void translate(const Vector3& delta, Space space = Space::Self);
  void rotate(const Vector3& eulerDeg, Space space = Space::Self);
  void rotateAround(const Vector3& point, const Vector3& axis, float deg);
  void lookAt(const Vector3& target, const Vector3& up = Vector3::up());

  // Hierarchy.
  Transform* parent() const;
  // Moves this object under `parent` (nullptr: to the scene's roots). With
  // worldPositionStays the world placement is kept, otherwise the local one.
  void setParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();
  int childCount() const;
  Transform* child(int index) const;
  // A direct child by exact name, or a descendant by slash path ("Hips/Spine/Head").
  Transform* find(std::string_view path) const;
  // Depth-first search of the whole subtree (this object excluded) by exact name.
  Transform* findDeep(std::string_view name) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  bool isChildOf(const Transform& other) const;

 private:
  friend class SceneObject;
  explicit Transform(SceneObject* o) : object_(o) {}
  SceneObject* object_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
};

}  // namespace engine
