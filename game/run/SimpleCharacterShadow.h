#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Texture;
}

namespace game {

// The soft round blob under the runner, on a child of the runner. The runner places it on
// the ground each frame it runs there and hides it otherwise.
class SimpleCharacterShadow : public engine::Cloneable<SimpleCharacterShadow> {
 public:
  // Places the shadow at `position`, facing along `forward` with `up` as its up direction,
  // and shows it.
  void SetPosition(const engine::Vector3& position, const engine::Vector3& forward, const engine::Vector3& up);
  void Hide();
  bool IsShown() const;

  // Builds the blob (a flat quad with a radial fade) under `object`.
  static SimpleCharacterShadow& Build(engine::SceneObject& object, float diameter);
  // The fade texture, made once.
  static std::shared_ptr<engine::Texture> BlobTexture();
};

}  // namespace game
