#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class World;

// An object of the scene: a name, a tag, a layer (0..31), an active flag, a Transform and
// components. It owns its children and its components. Live objects belong to a scene and
// get their components' hooks; dormant ones (templates) never do.
class SceneObject : public Lifetime {
 public:
  explicit SceneObject(std::string name = "SceneObject");
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // A new live object in the active scene, or under `parent`.
  static SceneObject& create(std::string name, SceneObject* parent = nullptr);
  // Deep copy of `source` (usually a template): every component copied, references inside
  // the tree remapped, named source + "(Clone)", live, active as the source is.
  static SceneObject* instantiate(const SceneObject& source, SceneObject* parent = nullptr);
  static SceneObject* instantiate(const SceneObject& source, const Vector3& position, const Quaternion& rotation,
                                  SceneObject* parent = nullptr);
  // Takes effect at the end of the frame; the object is invisible to finds at once.
  static void destroy(SceneObject* object);
  static void destroy(Component* component);
  // First active, live object with this exact name in any loaded scene.
  static SceneObject* find(std::string_view name);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = (l < 0 || l > 31) ? 0 : l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void setActive(bool on);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  SceneObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  Scene* scene() const;
  bool isLive() const { return live_; }

  template <class T, class... A>
  T& addComponent(A&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *c;
    attach(std::move(c));
    return ref;
  }
  Component& addComponent(std::unique_ptr<Component> c) { return attach(std::move(c)); }

  template <class T>
  T* getComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) return t;
    return nullptr;
  }
  template <class T>
  void getComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyed()) out.push_back(t);
  }
  // This object first, then its subtree depth-first; inactive objects only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && live_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (const auto& ch : children_) {
      if (!includeInactive && !ch->activeSelf_) continue;
      if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <class T>
  void getComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy() && live_) return;
    collectInChildren(out, includeInactive);
  }
  template <class T>
  T* getComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->getComponent<T>()) return t;
    return nullptr;
  }
  size_t componentCount() const { return components_.size(); }
  Component* componentAt(size_t i) const { return i < components_.size() ? components_[i].get() : nullptr; }

 private:
  template <class T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    getComponents(out);
    for (const auto& ch : children_)
      if (includeInactive || ch->activeSelf_) ch->collectInChildren(out, includeInactive);
  }
  friend class Transform;
  friend class World;
  friend class Scene;
  friend class SceneManager;
  Component& attach(std::unique_ptr<Component> c);
  std::unique_ptr<SceneObject> cloneTree(class CloneMap& map) const;
  static SceneObject* instantiateAt(const SceneObject& source, const Vector3* position, const Quaternion* rotation,
                                    SceneObject* parent);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool live_ = false;
  bool pendingDestroy_ = false;
  Transform transform_;
  SceneObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots; children ask their root
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// Maps objects and components of a cloned tree to their copies.
class CloneMap {
 public:
  template <class T>
  T* remap(T* p) const {
    if (!p) return p;
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T*>(find(static_cast<const Component*>(p), p));
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      return static_cast<SceneObject*>(findObject(p));
    } else if constexpr (std::is_same_v<T, Transform>) {
      SceneObject* o = findObject(&p->sceneObject());
      return o ? &o->transform() : p;
    } else {
      return p;
    }
  }
  template <class T>
  void remapInPlace(T*& p) const { p = remap(p); }

  void add(const SceneObject* from, SceneObject* to) { objects_[from] = to; }
  void add(const Component* from, Component* to) { components_[from] = to; }

 private:
  template <class T>
  Component* find(const Component* c, T* fallback) const {
    auto it = components_.find(c);
    if (it != components_.end()) return it->second;
    return const_cast<std::remove_const_t<T>*>(fallback);
  }
  SceneObject* findObject(const SceneObject* o) const {
    auto it = objects_.find(o);
    if (it != objects_.end()) return it->second;
    return const_cast<SceneObject*>(o);
  }
  std::unordered_map<const SceneObject*, SceneObject*> objects_;
  std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
