#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SceneObject;

// A loaded scene: a name and the root objects it owns.
class Scene {
 public:
  explicit Scene(std::string name);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  size_t rootCount() const { return roots_.size(); }
  SceneObject* root(size_t i) const { return i < roots_.size() ? roots_[i].get() : nullptr; }
  // Depth-first, this scene only; active objects only unless asked.
  SceneObject* find(std::string_view name, bool includeInactive = false) const;

 private:
  friend class SceneObject;
  friend class Transform;
  friend class World;
  friend class SceneManager;
  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace engine
