/*
 * Works out an object's world placement on demand from its stored local position, rotation and
 * scale by recursing up the parent chain; nothing is cached, so a read costs one step per ancestor
 * and sees a change above at once. The world setters convert their argument into the parent's
 * space and store only the local result. The hierarchy methods work on the vectors that own the
 * objects, a parent's children_ or a scene's roots_, and setParent moves ownership between them
 * before it recomputes the local values.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace engine {

Vector3 Transform::position() const {
  const SceneObject* p = object_->parent_;
  return p ? p->transform_.localToWorldMatrix().multiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::setPosition(const Vector3& pos) {
  const SceneObject* p = object_->parent_;
  localPosition_ = p ? p->transform_.worldToLocalMatrix().multiplyPoint3x4(pos) : pos;
}

Quaternion Transform::rotation() const {
  const SceneObject* p = object_->parent_;
  return p ? (p->transform_.rotation() * localRotation_).normalized() : localRotation_;
}

void Transform::setRotation(const Quaternion& q) {
  const SceneObject* p = object_->parent_;
  localRotation_ = p ? (Quaternion::inverse(p->transform_.rotation()) * q).normalized() : q.normalized();
}

void Transform::setPositionAndRotation(const Vector3& p, const Quaternion& q) {
  setPosition(p);
  setRotation(q);
}

namespace {
// The scale that `m` applies along each axis of `rotation` (signed; exact without skew).
Vector3 scaleAlong(const Matrix4x4& m, const Quaternion& rotation) {
  Vector3 s;
  for (int i = 0; i < 3; ++i) {
    Vector3 axis;
    axis[i] = 1.0f;
    // The matrix carries the unit axis to its scaled direction, and the dot product with the
    // merely rotated axis leaves the signed factor: a y scale of -3 gives -3, where a plain length
    // would give 3.
    s[i] = Vector3::dot(m.multiplyVector(axis), rotation * axis);
  }
  return s;
}
}  // namespace

Vector3 Transform::lossyScale() const {
  if (!object_->parent_) return localScale_;
  return scaleAlong(localToWorldMatrix(), rotation());
}

Matrix4x4 Transform::localToWorldMatrix() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  const SceneObject* p = object_->parent_;
  // The local matrix applies first, then the parent's: local x 3 under an unrotated parent at x 10
  // with scale 2 lands at 10 + 2 * 3 = 16.
  return p ? p->transform_.localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
  // Level by level: S^-1 * R^-1 * T^-1, with 1/0 taken as 0 so that nothing turns infinite.
  auto inv = [](float v) { return std::fabs(v) < 1e-12f ? 0.0f : 1.0f / v; };
  const Matrix4x4 invLocal = Matrix4x4::scale({inv(localScale_.x), inv(localScale_.y), inv(localScale_.z)}) *
                             Matrix4x4::rotate(Quaternion::inverse(localRotation_)) *
                             Matrix4x4::translate(-localPosition_);
  const SceneObject* p = object_->parent_;
  // The parent's inverse takes the point first, the reverse of localToWorldMatrix: world x 16
  // becomes (16 - 10) / 2 = 3 in that parent, and then this level's own inverse applies.
  return p ? invLocal * p->transform_.worldToLocalMatrix() : invLocal;
}

Vector3 Transform::transformPoint(const Vector3& p) const { return localToWorldMatrix().multiplyPoint3x4(p); }
Vector3 Transform::inverseTransformPoint(const Vector3& p) const {
  return worldToLocalMatrix().multiplyPoint3x4(p);
}

void Transform::translate(const Vector3& delta, Space space) {
  if (space == Space::World) setPosition(position() + delta);
  else setPosition(position() + transformDirection(delta));
}

void Transform::rotate(const Vector3& eulerDeg, Space space) {
  Quaternion q = Quaternion::euler(eulerDeg);
  if (space == Space::Self) localRotation_ = (localRotation_ * q).normalized();
  else setRotation(q * rotation());
}

void Transform::rotateAround(const Vector3& point, const Vector3& axis, float deg) {
  Quaternion q = Quaternion::angleAxis(deg, axis);
  // Turns the offset from the point: x 5 swung by 180 degrees about an up axis through x 3 goes to
  // 3 - 2 = 1.
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(const Vector3& target, const Vector3& up) {
  Vector3 d = target - position();
  // A target closer than about 1e-6 units gives no usable direction, so the rotation stays as it
  // is.
  if (d.sqrMagnitude() < 1e-12f) return;
  setRotation(Quaternion::lookRotation(d, up));
}

Transform* Transform::parent() const { return object_->parent_ ? &object_->parent_->transform_ : nullptr; }

Transform* Transform::root() {
  SceneObject* o = object_;
  while (o->parent_) o = o->parent_;
  return &o->transform_;
}

int Transform::childCount() const { return static_cast<int>(object_->children_.size()); }

Transform* Transform::child(int i) const {
  if (i < 0 || i >= childCount()) return nullptr;
  return &object_->children_[static_cast<size_t>(i)]->transform_;
}

// Takes one path part per pass and goes down into the first child of that name not marked for
// destruction. There is no backtracking: if the first "A" has no "B", "A/B" gives nullptr even
// when a second "A" has one. An empty path also gives nullptr, and a trailing slash is ignored.
Transform* Transform::find(std::string_view path) const {
  const SceneObject* cur = object_;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const SceneObject* next = nullptr;
    for (const auto& c : cur->children_)
      if (!c->pendingDestroy_ && c->name_ == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return cur == object_ ? nullptr : const_cast<Transform*>(&cur->transform_);
}

Transform* Transform::findDeep(std::string_view name) const {
  for (const auto& c : object_->children_) {
    if (c->pendingDestroy_) continue;
    if (c->name_ == name) return &c->transform_;
    if (Transform* t = c->transform_.findDeep(name)) return t;
  }
  return nullptr;
}

int Transform::siblingIndex() const {
  const auto* list = object_->parent_ ? &object_->parent_->children_
                                      : (object_->scene_ ? &object_->scene_->roots_ : nullptr);
  if (!list) return 0;
  for (size_t i = 0; i < list->size(); ++i)
    if ((*list)[i].get() == object_) return static_cast<int>(i);
  return 0;
}

void Transform::setSiblingIndex(int index) {
  auto* list = object_->parent_ ? &object_->parent_->children_
                                : (object_->scene_ ? &object_->scene_->roots_ : nullptr);
  if (!list || list->empty()) return;
  int from = siblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
  if (from == to) return;
  auto item = std::move((*list)[static_cast<size_t>(from)]);
  // Removing before inserting makes `to` the final index: moving A to 2 in [A, B, C, D] leaves [B,
  // C, D] and then [B, C, A, D].
  list->erase(list->begin() + from);
  list->insert(list->begin() + to, std::move(item));
}

// Starts at the object itself, so it is true for the same transform; setParent relies on that to
// refuse self-parenting as well as cycles.
bool Transform::isChildOf(const Transform& other) const {
  for (const SceneObject* o = object_; o; o = o->parent_)
    if (o == other.object_) return true;
  return false;
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  SceneObject* self = object_;
  SceneObject* np = newParent ? newParent->object_ : nullptr;
  if (np == self->parent_) return;
  if (np && newParent->isChildOf(*this)) {
    Log::warning(fmt::format("cannot parent \"{}\" under its own descendant \"{}\"", self->name_, np->name_));
    return;
  }

  // Read before anything is relinked, since both calls walk parent_ and would give another answer
  // under the new parent.
  const Matrix4x4 world = localToWorldMatrix();
  const Quaternion wr = rotation();

  // Take our ownership out of the old container.
  std::unique_ptr<SceneObject> owned;
  Scene* homeScene = self->scene();
  auto take = [&](std::vector<std::unique_ptr<SceneObject>>& list) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == self) {
        owned = std::move(*it);
        list.erase(it);
        return;
      }
  };
  if (self->parent_) take(self->parent_->children_);
  else if (self->scene_) take(self->scene_->roots_);
  if (!owned) {
    Log::error(fmt::format("re-parenting \"{}\": it is owned by nothing", self->name_));
    return;
  }

  if (np) {
    np->children_.push_back(std::move(owned));
    self->parent_ = np;
    self->scene_ = nullptr;
  } else {
    Scene* s = homeScene ? homeScene : &World::get().targetSceneForNewObjects();
    s->roots_.push_back(std::move(owned));
    self->parent_ = nullptr;
    self->scene_ = s;
  }

  if (worldPositionStays) {
    // The placement relative to the new parent that gives the same world matrix.
    const Matrix4x4 local = np ? np->transform_.worldToLocalMatrix() * world : world;
    localPosition_ = local.getPosition();
    // Needs parent_ to be the new parent already, and must come before the scale, which is
    // measured along the new localRotation_. A world scale of 2 under a parent scaled by 4 becomes
    // 0.5.
    setRotation(wr);
    localScale_ = scaleAlong(local, localRotation_);
    // Under a parent flattened to zero no scale keeps the world size: keep the world
    // scale on that axis, so that the object shows at its size once the parent grows.
    const Vector3 worldScale = scaleAlong(world, wr);
    for (int i = 0; i < 3; ++i)
      if (std::fabs(localScale_[i]) < 1e-12f) localScale_[i] = worldScale[i];
  }
  // The new ancestors may be active where the old ones were not, or the reverse. Passing true
  // makes it count as an object-level change, so components that become disabled lose their
  // routines too.
  if (self->live_) World::get().refreshEnabled(*self, true);
}

}  // namespace engine
