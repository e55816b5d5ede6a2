/*
 * Creates the objects the rides and power-ups show, switches them off and stores their addresses
 * in the runner's fields. Each one passes through Object for its model and then through Animated
 * for its animation component and its clips, which come from the small tables below. Build then
 * hangs all but the tube on the runner and lifts the three effects. BuildCapsule stands apart: it
 * makes a separate object under a parent that the caller gives.
 */
#include "game/scenes/RideAttachments.h"

#include <memory>

#include "engine/anim/Animation.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Resources.h"
#include "engine/render/Model.h"
#include "game/run/Runner.h"
#include "game/scenes/FrontEndStage.h"

namespace game {

namespace {
using engine::WrapMode;
using Clips = std::vector<RideAttachments::ClipSpec>;

// The table's length and wrap mode apply to the still clip alone; a clip that loads is returned as
// it is. With no file for EagleStart, for instance, its state lasts 3 seconds and moves nothing.
std::shared_ptr<engine::AnimationClip> LoadClip(const std::string& folder, const RideAttachments::ClipSpec& c) {
  if (auto clip = engine::Resources::load<engine::AnimationClip>("Animations/" + folder + "/" + c.name)) return clip;
  auto still = std::make_shared<engine::AnimationClip>(c.name);
  still->setLength(c.length);
  still->setWrapMode(c.wrap);
  return still;
}

engine::SceneObject& Object(const std::string& name) {
  auto model = engine::Model::load("Models/Vehicles/" + name);
  engine::SceneObject& o = model->empty() ? engine::SceneObject::create(name) : model->instantiate(nullptr);
  o.setName(name);
  return o;
}

// `automatic`: the first clip plays whenever the object is shown (spinning rotors and effects).
engine::SceneObject& Animated(const std::string& name, const Clips& clips, bool automatic) {
  engine::SceneObject& o = Object(name);
  auto& anim = o.addComponent<engine::Animation>();
  anim.setPlayAutomatically(automatic);
  // Registered under the table's name, whatever the asset itself is called, so that the lookup by
  // name below finds it.
  for (const auto& c : clips) anim.addClip(LoadClip(name, c), c.name);
  if (automatic && !clips.empty()) anim.setClip(anim.state(clips.front().name)->clip());
  o.setActive(false);
  return o;
}

// The height of the character's auxiliary joint, where the effects sit.
constexpr float kEffectHeight = 5.5f;

// Three effects share this table, yet each loads its own clip, because Animated takes the object's
// name as the folder: Animations/MagnetEffect/Spin, for instance.
const Clips& SpinClip() {
  static const Clips c = {{"Spin", 1.0f, WrapMode::Loop}};
  return c;
}
}  // namespace

const Clips& RideAttachments::EagleClips() {
  static const Clips c = {{"EagleStart", 3.0f, WrapMode::Once}, {"EagleLoop", 0.8f, WrapMode::Loop}, {"EagleEnd", 1.5f, WrapMode::Once}};
  return c;
}

const Clips& RideAttachments::GliderClips() {
  static const Clips c = {{"Start", 0.8f, WrapMode::Once}, {"Loop", 1.5f, WrapMode::Loop}, {"End", 0.6f, WrapMode::Once}};
  return c;
}

// TubeLoopA and TubeLoopB are Once clips in spite of their names; TubeLoop is the one that
// repeats.
const Clips& RideAttachments::TubeClips() {
  static const Clips c = {{"TubeLoopA", 1.0f, WrapMode::Once},
                          {"TubeLoopB", 1.0f, WrapMode::Once},
                          {"TubeEnd", 1.0f, WrapMode::Once},
                          {"TubeLoop", 1.0f, WrapMode::Loop}};
  return c;
}

const Clips& RideAttachments::CapsuleClips() {
  static const Clips c = {{"CapsuleLoop", 2.0f, WrapMode::Loop},
                          {"CapsuleOpenDoors", 0.6f, WrapMode::Once},
                          {"CapsuleCloseDoors", 0.6f, WrapMode::Once},
                          {"CapsuleEnd", 1.0f, WrapMode::Once}};
  return c;
}

engine::SceneObject& RideAttachments::BuildCapsule(engine::SceneObject* parent) {
  engine::SceneObject& o = engine::SceneObject::create("Capsule", parent);
  FrontEndStage::BuildCapsuleShell(o);
  return o;
}

void RideAttachments::Build(Runner& r) {
  r.m_Eagle = &Animated("Eagle", EagleClips(), false);
  r.m_ZorvinHelicopter = &Animated("Helicopter", {{"Rotor", 0.3f, WrapMode::Loop}}, true);
  r.m_HangGlider = &Animated("HangGlider", GliderClips(), false);
  // The tube is absent from the parenting list below, so it does not move with the runner.
  r.m_tube = &Animated("Tube", TubeClips(), false);
  r.m_ForceFieldEffects = &Animated("ForceFieldEffect", SpinClip(), true);
  r.m_MagnetEffects = &Animated("MagnetEffect", SpinClip(), true);
  r.m_MultiplierEffects = &Animated("MultiplierEffect", SpinClip(), true);
  // Until a character model takes them, the rides' objects ride on the runner itself.
  for (engine::SceneObject* o : {r.m_Eagle, r.m_ZorvinHelicopter, r.m_HangGlider, r.m_ForceFieldEffects,
                                 r.m_MagnetEffects, r.m_MultiplierEffects})
    o->transform().setParent(&r.transform(), false);
  for (engine::SceneObject* o : {r.m_ForceFieldEffects, r.m_MagnetEffects, r.m_MultiplierEffects})
    o->transform().setLocalPosition({0.0f, kEffectHeight, 0.0f});
}

}  // namespace game
