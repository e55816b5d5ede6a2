/*
 * Gives the runner its four guns and their beams from one table, kLooks, so that a single loop in
 * Build serves them all. For each row Build makes the gun under the runner, BuildBeam makes the
 * beam object with its core model and particle spray under the gun, and the pointers are stored
 * through the row's member pointers. Gun and beam are both left switched off.
 */
#include "game/scenes/RunnerGunSetup.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/run/GunBeam.h"
#include "game/run/Runner.h"

namespace game {

namespace {

struct GunLook {
  const char* gun;
  const char* beam;
  // Pointers to members say which runner fields a row fills, so a new gun needs its fields and a
  // row here but no new code in Build.
  engine::SceneObject* Runner::*gunField;
  GunBeam* Runner::*beamField;
  engine::Color sprayStart, sprayEnd;
  float spraySize;
};

const GunLook kLooks[] = {
    {"GunWater", "BeamWater", &Runner::m_GunWater, &Runner::m_waterWeaponParticle, {0.75f, 0.92f, 1.0f, 1.0f}, {0.2f, 0.55f, 1.0f, 0.0f}, 1.1f},
    {"GunFire", "BeamFire", &Runner::m_GunFire, &Runner::m_fireWeaponParticle, {1.0f, 0.9f, 0.4f, 1.0f}, {1.0f, 0.25f, 0.05f, 0.0f}, 1.5f},
    {"GunZap", "BeamZap", &Runner::m_GunZap, &Runner::m_electricWeaponParticle, {1.0f, 1.0f, 0.7f, 1.0f}, {0.6f, 0.35f, 1.0f, 0.0f}, 0.9f},
    {"GunPin", "BeamPin", &Runner::m_GunPin, &Runner::m_pinWeaponParticle, {1.0f, 1.0f, 1.0f, 1.0f}, {0.5f, 0.9f, 0.5f, 0.0f}, 0.6f},
};

// Beams give light rather than take it: their materials are made unlit, keeping blend and
// texture.
void MakeUnlit(engine::SceneObject& root) {
  std::vector<engine::Renderer*> renderers;
  root.getComponentsInChildren(renderers, true);
  for (engine::Renderer* r : renderers) {
    // New materials are made instead of changing the old ones, which are shared and may also be in
    // use elsewhere. Every slot gets one, in the same order, even a null slot, so the mesh parts
    // keep their materials.
    std::vector<std::shared_ptr<engine::Material>> mats;
    for (const auto& m : r->sharedMaterials()) {
      auto u = engine::Material::create(m && m->isTransparent() ? "Unlit/Transparent" : "Unlit/Texture");
      if (m) u->setMainTexture(m->mainTexture());
      u->setFog(false);
      mats.push_back(std::move(u));
    }
    r->setSharedMaterials(std::move(mats));
  }
}

engine::SceneObject& Instance(const std::string& path, const char* name, engine::SceneObject* parent) {
  auto model = engine::Model::load(path);
  engine::SceneObject& o = model->empty() ? engine::SceneObject::create(name, parent) : model->instantiate(parent);
  o.setName(name);
  return o;
}

GunBeam& BuildBeam(const GunLook& look, engine::SceneObject& muzzle) {
  engine::SceneObject& obj = engine::SceneObject::create(look.beam, &muzzle);
  auto& beam = obj.addComponent<GunBeam>();
  engine::SceneObject& core = Instance(std::string("Models/Characters/") + look.beam, "Core", &obj);
  MakeUnlit(core);
  beam.m_Core = &core;
  auto& spray = obj.addComponent<engine::ParticleSystem>();
  auto sprayLook = engine::Material::create("Particles/Additive");
  if (sprayLook) sprayLook->setMainTexture(engine::ParticleSystem::roundSprite());
  spray.setSharedMaterial(std::move(sprayLook));
  spray.startColor = look.sprayStart;
  spray.endColor = look.sprayEnd;
  spray.startSize = look.spraySize;
  spray.endSizeFactor = 0.5f;
  spray.emissionRate = 160.0f;
  spray.coneAngle = 1.5f;
  spray.shapeRadius = 0.3f;
  // At 160 particles a second this cap is reached after 0.4 s, unless particles die sooner.
  spray.maxParticles = 64;
  spray.loop = true;
  beam.m_Spray = &spray;
  // The beam has its own switch besides the gun's: as the gun's child it shows only while both are
  // active.
  obj.setActive(false);
  return beam;
}

}  // namespace

void RunnerGunSetup::Build(Runner& runner) {
  for (const GunLook& look : kLooks) {
    engine::SceneObject& gun = Instance(std::string("Models/Characters/") + look.gun, look.gun, &runner.sceneObject());
    // A gun without this joint, such as the empty object made when its model is missing, carries
    // the beam at its own origin.
    engine::Transform* muzzle = gun.transform().find("Muzzle");
    runner.*(look.beamField) = &BuildBeam(look, muzzle ? muzzle->sceneObject() : gun);
    gun.setActive(false);
    runner.*(look.gunField) = &gun;
  }
}

}  // namespace game
