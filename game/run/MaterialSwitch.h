#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

// On a part of a character model: the materials its renderer can wear (the costumes).
class MaterialSwitch : public engine::Cloneable<MaterialSwitch> {
 public:
  // The renderer of this object wears materials[index]; an index outside the list, or an
  // object without a renderer, changes nothing.
  void SwitchMaterial(int index);

  std::vector<std::shared_ptr<engine::Material>> materials;
};

}  // namespace game
