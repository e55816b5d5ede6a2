#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

namespace game {

class TubeRenderer;

// A rope drawn as a tube through the object's child transforms (its joints, in child order):
// each frame the joints' local positions become the tube's points.
class Rope : public engine::Cloneable<Rope> {
 public:
  float radius = 0.1f;
  TubeRenderer* tubeRenderer = nullptr;
  std::vector<engine::Transform*> ropeJoints;
  std::vector<engine::Vector3> ropeJointPositions;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;
};

}  // namespace game
