/*
 * Builds the menu stage from plain meshes: two rows of capsules, two cameras, a light and a hidden
 * overlay. Everything on the stage shares one layer, which the menu camera alone is set to draw
 * here, on top of a colour laid down by the background camera. The capsule clips are written as
 * JSON text and parsed, so they address the parts by the object names given in BuildCapsuleShell;
 * a renamed part would no longer move. Build runs from top to bottom, and the menu row is handed
 * to the camera fit at the end, once it exists.
 */
#include "game/scenes/FrontEndStage.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/CharacterModels.h"
#include "game/run/PlayableCharacterChooser.h"
#include "game/scenes/MenuCameraFit.h"
#include "game/ui/LegacyGUITexture.h"

namespace game {

namespace {

// The capsule's two front doors slide apart sideways; closed they meet in the middle.
constexpr float kDoorClosedX = 2.3f;
// A door is 4.6 wide, so at 7.0 it spans 4.7 to 9.3 and the open pair leaves a gap of 9.4.
constexpr float kDoorOpenX = 7.0f;
constexpr float kDoorY = 5.5f;
constexpr float kDoorZ = 4.6f;
// The walls reach from 0 to 11, and a roof 0.8 thick centred at 11.4 has its underside exactly at
// 11.
constexpr float kRoofY = 11.4f;

// Looks the name up first, then gives it to the first unnamed slot from 8 to 31. Once defined,
// later calls find it by name and return the same number. When no slot is free the result is layer
// 0, so it can always be used in a shift.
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
  // Each part gets a material of its own, so setting its colour does not tint the others.
  auto material = engine::Material::create("Lit/Diffuse", name);
  material->setColor(color);
  o.addComponent<engine::MeshRenderer>(std::move(mesh), material);
  return o;
}

std::string Key(float t, float x, float y, float z) {
  return "[" + std::to_string(t) + ", " + std::to_string(x) + ", " + std::to_string(y) + ", " + std::to_string(z) + "]";
}

// Both doors from `from` to `to` (their distance from the middle), and the roof from `roofFrom`
// to `roofTo`, over `seconds`.
std::shared_ptr<engine::AnimationClip> Clip(const char* name, float seconds, bool loop, float from, float to,
                                            float roofFrom, float roofTo) {
  // The side mirrors the distance. Closing from 7.0 to 2.3 gives the left door x = -7.0 at the
  // start and -2.3 at the end, and the right door the same values without the sign.
  auto door = [&](const char* path, float side) {
    return std::string(R"({"path": ")") + path + R"(", "property": "position", "interpolation": "smooth", "keys": [)" +
           Key(0, side * from, kDoorY, kDoorZ) + ", " + Key(seconds, side * to, kDoorY, kDoorZ) + "]}";
  };
  const std::string roof = std::string(R"({"path": "Roof", "property": "position", "interpolation": "smooth", "keys": [)") +
                           Key(0, 0, roofFrom, 0) + ", " + Key(seconds, 0, roofTo, 0) + "]}";
  const std::string text = R"({"length": )" + std::to_string(seconds) + R"(, "wrapMode": ")" + (loop ? "Loop" : "Once") +
                           R"(", "curves": [)" + door("LeftDoor", -1) + ", " + door("RightDoor", 1) + ", " + roof + "]}";
  return engine::AnimationClip::parse(text, name, "the menu stage");
}

// The capsule's clips: idle with the doors open, the doors closing and opening for a
// costume change, and the exit of a run start (the roof lifts).
engine::Animation& AddClips(engine::SceneObject& capsule) {
  auto& anim = capsule.addComponent<engine::Animation>();
  anim.setPlayAutomatically(false);
  struct Row {
    const char* name;
    float seconds;
    bool loop;
    float from, to, roofFrom, roofTo;
  };
  // Each row sets both doors and the roof, even where they stand still, so a clip also undoes what
  // the one before it left behind. After CapsuleEnd has raised the roof to 15.4, CapsuleLoop puts
  // it back at 11.4. A clip that fails to parse is left out.
  for (const Row& r : {Row{"CapsuleLoop", 2.0f, true, kDoorOpenX, kDoorOpenX, kRoofY, kRoofY},
                       Row{"CapsuleCloseDoors", 0.5f, false, kDoorOpenX, kDoorClosedX, kRoofY, kRoofY},
                       Row{"CapsuleOpenDoors", 0.5f, false, kDoorClosedX, kDoorOpenX, kRoofY, kRoofY},
                       Row{"CapsuleEnd", 0.8f, false, kDoorOpenX, kDoorOpenX, kRoofY, kRoofY + 4.0f}})
    if (auto clip = Clip(r.name, r.seconds, r.loop, r.from, r.to, r.roofFrom, r.roofTo)) anim.addClip(clip, r.name);
  return anim;
}

// A capsule for character i, with the character's costume model borrowed into it when the
// row is shown.
void Capsule(engine::SceneObject& row, int i) {
  PlayableCharacterChooser& chooser = CharacterModels::BuildCapsule(i, &row);
  engine::SceneObject& c = chooser.sceneObject();
  // The capsules stand at x = 0, -25, -50 and -75. The camera is turned half round, so a higher
  // index lies further to the right on the screen.
  c.transform().setLocalPosition({-FrontEndStage::kSpacing * static_cast<float>(i), 0, 0});
  chooser.m_CapsuleAnim = &FrontEndStage::BuildCapsuleShell(c);
}

// Neither row is moved from the origin, so both occupy the same place and one camera position
// suits either.
engine::SceneObject& Row(const char* name) {
  engine::SceneObject& row = engine::SceneObject::create(name);
  row.setLayer(FrontEndStage::MenuLayer());
  for (int i = 0; i < FrontEndStage::kCapsules; ++i) Capsule(row, i);
  return row;
}

}  // namespace
int FrontEndStage::MenuLayer() { return NamedLayer("MenuLayer"); }

engine::Animation& FrontEndStage::BuildCapsuleShell(engine::SceneObject& c) {
  c.setLayer(MenuLayer());
  const engine::Color metal{0.25f, 0.28f, 0.34f, 1}, glass{0.55f, 0.75f, 0.85f, 1}, door{0.42f, 0.6f, 0.72f, 1};
  Part(c, "Base", engine::MeshBuilder::cylinder(5.0f, 1.0f, 24), metal, {0, -0.5f, 0});
  Part(c, "Roof", engine::MeshBuilder::cylinder(5.0f, 0.8f, 24), metal, {0, kRoofY, 0});
  Part(c, "Back", engine::MeshBuilder::box({9.0f, 11.0f, 0.4f}), glass, {0, 5.5f, -4.2f});
  // The doors start open, which matches the first key of CapsuleLoop, so the shell looks right
  // before any clip plays. At the closed distance of 2.3, half a door's width, their inner edges
  // meet at x = 0.
  Part(c, "LeftDoor", engine::MeshBuilder::box({4.6f, 11.0f, 0.3f}), door, {-kDoorOpenX, kDoorY, kDoorZ});
  Part(c, "RightDoor", engine::MeshBuilder::box({4.6f, 11.0f, 0.3f}), door, {kDoorOpenX, kDoorY, kDoorZ});
  return AddClips(c);
}

void FrontEndStage::Build() {
  // A culling mask has one bit for each layer, so layer 8 would give 256.
  const uint32_t stage = 1u << MenuLayer();
  engine::SceneObject& bg = engine::SceneObject::create("MenuBGCamera");
  auto& bgCam = bg.addComponent<engine::Camera>();
  bgCam.setClearFlags(engine::ClearFlags::SolidColor);
  bgCam.setBackgroundColor({0.33f, 0.55f, 0.82f, 1});
  // An empty mask draws no objects: this camera just fills the screen with its colour. The menu
  // camera has the next higher depth and clears depth alone, so that colour stays visible behind
  // the capsules.
  bgCam.setCullingMask(0);
  bgCam.setDepth(10);

  engine::SceneObject& menu = engine::SceneObject::create("MenuCamera");
  auto& cam = menu.addComponent<engine::Camera>();
  cam.setClearFlags(engine::ClearFlags::DepthOnly);
  cam.setCullingMask(stage);
  cam.setDepth(11);
  cam.setFieldOfView(50.0f);
  auto& fit = menu.addComponent<MenuCameraFit>();
  // Run once by hand so that the fit has been applied before the first frame. The position and
  // rotation are set afterwards and therefore stand, whatever this call did to them.
  fit.onLateUpdate();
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
  fit.m_inGameMenuRow = &Row("InGameMenuCharacters");
}

}  // namespace game
