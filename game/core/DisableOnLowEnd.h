#pragma once
#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"

namespace game {

// Deactivates its object when it starts, on every device.
class DisableOnLowEnd : public engine::Cloneable<DisableOnLowEnd> {
 protected:
  void onStart() override { sceneObject().setActive(false); }
};

}  // namespace game
