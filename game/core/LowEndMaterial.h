#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Material;
}

namespace game {

// Cheaper materials for an object, given to its renderer on a low-end device.
class LowEndMaterial : public engine::Cloneable<LowEndMaterial> {
 public:
  // Gives m_Materials to the object's mesh renderer (when it has one) and marks them given.
  void AssignLowEndMaterials();
  void SetDontAssignOnStart(bool b) { m_DontAssignOnStart = b; }
  bool GetDontAssignOnStart() const { return m_DontAssignOnStart; }

  std::vector<std::shared_ptr<engine::Material>> m_Materials;
  bool m_DontAssignOnStart = false;

 protected:
  void onStart() override;
};

}  // namespace game
