/*
 * Loads the roller textures once into members and later swaps one of them onto the spinning mesh's
 * material, so a swap needs no load of its own.
 */
#include <string>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/content/KrellanCruiser.h"
#include "game/core/ResourcesMonitor.h"

namespace game {

namespace {

// A missing texture leaves the roller showing whatever it showed last.
std::shared_ptr<engine::Texture> LoadRollerTexture(const char* name) {
  return ResourcesMonitor::Load<engine::Texture>(std::string("Textures/Bosses/") + name);
}

}  // namespace

void KrellanCruiser::LoadRollerTextures() {
  m_RollerDefault = LoadRollerTexture("RollerDefault");
  m_RollerFire = LoadRollerTexture("RollerFire");
  m_RollerIce = LoadRollerTexture("RollerIce");
  m_RollerSpin = LoadRollerTexture("RollerSpin");
  m_RollerWater = LoadRollerTexture("RollerWater");
}

// A null texture, renderer or shared material leaves the roller unchanged; the checks run first
// because the next line dereferences the renderer and its material.
void KrellanCruiser::SetRollerTexture(const std::shared_ptr<engine::Texture>& t) {
  if (!t || !m_SpinnyMeshRenderer || !m_SpinnyMeshRenderer->sharedMaterial()) return;
  m_SpinnyMeshRenderer->material()->setMainTexture(t);
}

}  // namespace game
