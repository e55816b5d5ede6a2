/*
 * Builds, copies, activates and looks up objects in the scene tree. An object is owned by its
 * parent or, as a root, by its scene. Creation links it in first and only then lets the World run
 * hooks, while destruction is passed to the World as a mark. Dormant trees go through the same
 * code but skip the World's calls.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

SceneObject::SceneObject(std::string name) : name_(std::move(name)), transform_(this) {}

// Members are destroyed in reverse order of declaration, which would take the components before
// the children, hence the explicit clears.
SceneObject::~SceneObject() {
  // Children first, then our own components; the world has already run their hooks.
  children_.clear();
  components_.clear();
}

SceneObject& SceneObject::create(std::string name, SceneObject* parent) {
  auto obj = std::make_unique<SceneObject>(std::move(name));
  SceneObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    // A child takes its parent's state, so building under a template stays dormant.
    raw->live_ = parent->live_;
    parent->children_.push_back(std::move(obj));
  } else {
    Scene& s = World::get().targetSceneForNewObjects();
    raw->scene_ = &s;
    raw->live_ = true;
    s.roots_.push_back(std::move(obj));
  }
  return *raw;
}

Scene* SceneObject::scene() const {
  const SceneObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->scene_;
}

bool SceneObject::activeInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::setActive(bool on) {
  // Setting the same value again stops here, so the World is not asked to refresh for no change.
  if (activeSelf_ == on) return;
  activeSelf_ = on;
  // On a dormant or dying object only the flag changes; a clone of a template later copies that
  // flag.
  if (live_ && !pendingDestroy_) World::get().refreshEnabled(*this, true);
}

Component& SceneObject::attach(std::unique_ptr<Component> c) {
  Component& ref = *c;
  c->owner_ = this;
  components_.push_back(std::move(c));
  // Comes last, so that the component already has its owner and is in the list when it comes to
  // life.
  if (live_ && !pendingDestroy_) World::get().bringComponentToLife(ref);
  return ref;
}

// Copies the subtree as a dormant tree and records each original and its copy in the map.
// References inside the copied components are not remapped here, and the caller sets the parent or
// scene of the top object.
std::unique_ptr<SceneObject> SceneObject::cloneTree(CloneMap& map) const {
  auto copy = std::make_unique<SceneObject>(name_);
  copy->tag_ = tag_;
  copy->layer_ = layer_;
  copy->activeSelf_ = activeSelf_;
  copy->transform_.localPosition_ = transform_.localPosition_;
  copy->transform_.localRotation_ = transform_.localRotation_;
  copy->transform_.localScale_ = transform_.localScale_;
  map.add(this, copy.get());
  for (const auto& c : components_) {
    // Destroyed components and children awaiting destruction are left out, so they get no entry in
    // the map.
    if (c->isDestroyed()) continue;
    auto cc = c->cloneComponent();
    cc->owner_ = copy.get();
    map.add(c.get(), cc.get());
    copy->components_.push_back(std::move(cc));
  }
  for (const auto& ch : children_) {
    if (ch->pendingDestroy_) continue;
    auto cch = ch->cloneTree(map);
    cch->parent_ = copy.get();
    copy->children_.push_back(std::move(cch));
  }
  return copy;
}

namespace {
void remapAll(SceneObject& o, const CloneMap& map) {
  for (size_t i = 0; i < o.componentCount(); ++i) o.componentAt(i)->remapReferences(map);
  for (size_t i = 0; i < o.childCount(); ++i) remapAll(*o.child(i), map);
}
}  // namespace

SceneObject* SceneObject::instantiate(const SceneObject& source, SceneObject* parent) {
  return instantiateAt(source, nullptr, nullptr, parent);
}

SceneObject* SceneObject::instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                                      SceneObject* parent) {
  return instantiateAt(source, &position, &rotation, parent);
}

SceneObject* SceneObject::instantiateAt(const SceneObject& source, const Vector3* position, const Quaternion* rotation,
                                        SceneObject* parent) {
  CloneMap map;
  std::unique_ptr<SceneObject> copy = source.cloneTree(map);
  copy->name_ = source.name_ + "(Clone)";
  // Needs the complete map, since a component may refer to an object that is cloned after it.
  // References that lead out of the tree find no entry and keep their target.
  remapAll(*copy, map);
  SceneObject* raw = copy.get();
  if (parent) {
    raw->parent_ = parent;
    parent->children_.push_back(std::move(copy));
  } else {
    Scene& s = World::get().targetSceneForNewObjects();
    raw->scene_ = &s;
    s.roots_.push_back(std::move(copy));
  }
  // Placed before it comes to life, so that its creation hooks see where it is.
  if (position) raw->transform_.setPosition(*position);
  if (rotation) raw->transform_.setRotation(*rotation);
  // A copy under a dormant parent stays dormant; a new root is always brought to life.
  if (!parent || parent->live_) World::get().bringToLife(*raw);
  return raw;
}

void SceneObject::destroy(SceneObject* object) {
  if (object) World::get().markForDestroy(*object);
}

void SceneObject::destroy(Component* component) {
  if (component) World::get().markForDestroy(*component);
}

SceneObject* SceneObject::find(std::string_view name) {
  World& w = World::get();
  // The active scene has priority: a match there wins over one of the same name in another loaded
  // scene, and the loop below skips it.
  if (w.active_)
    if (SceneObject* o = w.active_->find(name)) return o;
  for (const auto& s : w.scenes_)
    if (s.get() != w.active_)
      if (SceneObject* o = s->find(name)) return o;
  return nullptr;
}

}  // namespace engine
