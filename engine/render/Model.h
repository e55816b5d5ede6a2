#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelRecipe.h"

namespace engine {

class Material;
class Mesh;
class SceneObject;

// A model of the 3D world, loaded from a model file ("Models/<Family>/<Name>") and placed in
// a scene with instantiate(). Static parts are merged into one mesh per material on the
// object they hang from (the root, a joint or a non-static part); joints and non-static
// parts become named child objects, nested as the file nests them, so game code finds them
// with Transform::find / findDeep and moves or hides them. Meshes and materials are built
// once per model and palette and shared by every instance and every clone of one. Seen from
// far away, round parts take fewer segments where that cannot be seen, and a mesh drops parts
// that are small beside the whole (vents on a roof, say) when that saves a good share of its
// triangles.
class Model {
 public:
  // For Resources::load<Model>: a bad file gives an empty model and one log line.
  static std::shared_ptr<Model> loadFromFile(const std::filesystem::path& file);
  static std::vector<std::string> fileExtensions() { return {"json"}; }
  // Through the resource cache; never null: missing or bad gives an empty model (logged).
  static std::shared_ptr<Model> load(std::string_view path);
  // A model from recipe text (tests, tools); bad text gives an empty model (logged).
  static std::shared_ptr<Model> fromText(std::string_view text, std::string_view label);
  explicit Model(ModelRecipe recipe) : recipe_(std::move(recipe)) {}

  const ModelRecipe& recipe() const { return recipe_; }
  const std::string& name() const { return recipe_.name; }
  bool empty() const { return recipe_.parts.empty() && recipe_.joints.empty(); }

  // Builds the model's objects under `parent` (nullptr: a new root object of the active
  // scene; a template parent keeps them dormant) and returns the model's root object, named
  // after the model. `palette` picks one of the model's named palettes ("" = its own).
  SceneObject& instantiate(SceneObject* parent, std::string_view palette = {}) const;

  // Triangles of all parts (for budgets and tests).
  size_t triangleCount() const;

 private:
  // The built meshes of one palette: one per host object (root = -1, else a node index).
  struct Built {
    struct Host {
      std::shared_ptr<Mesh> mesh;
      std::vector<MeshRenderer::DetailLevel> levels;  // coarser stand-ins, finest first
      std::vector<std::shared_ptr<Material>> materials;
    };
    std::map<int, Host> hosts;
  };
  const Built& built(std::string_view palette) const;

  ModelRecipe recipe_;
  mutable std::map<std::string, std::unique_ptr<Built>, std::less<>> built_;
};

}  // namespace engine
