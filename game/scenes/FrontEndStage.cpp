#include "game/scenes/FrontEndStage.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/ui/LegacyGUITexture.h"

namespace game {

namespace {

int NamedLayer(const char* name) {
  int layer = engine::LayerMask::nameToLayer(name);
  for (int i = 8; layer < 0 && i < 32; ++i)
    if (engine::LayerMask::layerToName(i).empty() && engine::LayerMask::define(i, name)) layer = i;
  return layer < 0 ? 0 : layer;
}

engine::SceneObject& Part(engine::SceneObject& parent, const char* name, std::shared_ptr<engine::Mesh> mesh,
                          const engine::Color& color, const engine::Vector3& at) {
  engine::SceneObject& o = engine::SceneObject::create(name, &parent);
  o.setLayer(FrontEndStage::MenuLayer());
  o.transform().setLocalPosition(at);
  auto material = engine::Material::create("Lit/Diffuse", name);
  material->setColor(color);
  o.addComponent<engine::MeshRenderer>(std::move(mesh), material);
  return o;
}

// A capsule: a base, a glass-coloured shell and the character standing in it.
void Capsule(engine::SceneObject& row, int i, const engine::Color& body) {
  engine::SceneObject& c = engine::SceneObject::create("Capsule" + std::to_string(i), &row);
  c.setLayer(FrontEndStage::MenuLayer());
  c.transform().setLocalPosition({-FrontEndStage::kSpacing * static_cast<float>(i), 0, 0});
  Part(c, "Base", engine::MeshBuilder::cylinder(5.0f, 1.0f, 24), {0.25f, 0.28f, 0.34f, 1}, {0, -0.5f, 0});
  Part(c, "Roof", engine::MeshBuilder::cylinder(5.0f, 0.8f, 24), {0.25f, 0.28f, 0.34f, 1}, {0, 11.4f, 0});
  Part(c, "Back", engine::MeshBuilder::box({9.0f, 11.0f, 0.4f}), {0.55f, 0.75f, 0.85f, 1}, {0, 5.5f, -4.2f});
  Part(c, "Body", engine::MeshBuilder::capsule(1.4f, 7.0f, 16), body, {0, 3.5f, 0});
  Part(c, "Head", engine::MeshBuilder::sphere(1.3f, 16, 12), {0.95f, 0.8f, 0.65f, 1}, {0, 7.9f, 0});
}

void Row(const char* name) {
  const engine::Color bodies[FrontEndStage::kCapsules] = {
      {0.2f, 0.3f, 0.7f, 1}, {0.8f, 0.3f, 0.5f, 1}, {0.5f, 0.35f, 0.2f, 1}, {0.3f, 0.6f, 0.3f, 1}};
  engine::SceneObject& row = engine::SceneObject::create(name);
  row.setLayer(FrontEndStage::MenuLayer());
  for (int i = 0; i < FrontEndStage::kCapsules; ++i) Capsule(row, i, bodies[i]);
}

}  // namespace

int FrontEndStage::MenuLayer() { return NamedLayer("MenuLayer"); }

void FrontEndStage::Build() {
  const uint32_t stage = 1u << MenuLayer();
  engine::SceneObject& bg = engine::SceneObject::create("MenuBGCamera");
  auto& bgCam = bg.addComponent<engine::Camera>();
  bgCam.setClearFlags(engine::ClearFlags::SolidColor);
  bgCam.setBackgroundColor({0.33f, 0.55f, 0.82f, 1});
  bgCam.setCullingMask(0);
  bgCam.setDepth(10);

  engine::SceneObject& menu = engine::SceneObject::create("MenuCamera");
  auto& cam = menu.addComponent<engine::Camera>();
  cam.setClearFlags(engine::ClearFlags::DepthOnly);
  cam.setCullingMask(stage);
  cam.setDepth(11);
  cam.setFieldOfView(50.0f);
  menu.transform().setPosition({0, 5, 25});
  menu.transform().setRotation(engine::Quaternion::euler(0, 180, 0));

  engine::SceneObject& light = engine::SceneObject::create("MenuLight");
  light.addComponent<engine::Light>();
  light.transform().setRotation(engine::Quaternion::euler(40, 150, 0));

  // The dim picture behind pop-ups; off until one shows.
  engine::SceneObject& overlay = engine::SceneObject::create("MenuBackground");
  overlay.addComponent<LegacyGUITexture>();
  overlay.setActive(false);

  Row("MainMenuCharacters");
  Row("InGameMenuCharacters");
}

}  // namespace game
