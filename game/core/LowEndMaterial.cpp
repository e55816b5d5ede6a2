/*
 * At start on a low-end device, gives the object's mesh renderer this component's materials,
 * unless m_DontAssignOnStart is set, as it is after a direct AssignLowEndMaterials call.
 */
#include "game/core/LowEndMaterial.h"

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/GameManager.h"

namespace game {

void LowEndMaterial::AssignLowEndMaterials() {
  if (auto* r = sceneObject().getComponent<engine::MeshRenderer>()) r->setSharedMaterials(m_Materials);
  m_DontAssignOnStart = true;
}

void LowEndMaterial::onStart() {
  const GameManager* gm = GameManager::The();
  if (gm && gm->IsLowEndDevice() && !m_DontAssignOnStart) AssignLowEndMaterials();
}

}  // namespace game
