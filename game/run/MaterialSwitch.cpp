/*
 * Swaps the material on this object's renderer by list index, checking the range before the
 * renderer is looked up.
 */
#include "game/run/MaterialSwitch.h"

#include "engine/core/SceneObject.h"
#include "engine/render/Renderer.h"

namespace game {

void MaterialSwitch::SwitchMaterial(int index) {
  if (index < 0 || index >= static_cast<int>(materials.size())) return;
  if (auto* r = sceneObject().getComponent<engine::Renderer>()) r->setSharedMaterial(materials[static_cast<size_t>(index)]);
}

}  // namespace game
