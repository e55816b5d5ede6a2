#include "game/scenes/RunnerSetup.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/run/CharacterModels.h"
#include "game/run/Runner.h"
#include "game/run/SimpleCharacterShadow.h"
#include "game/run/ZorvinCamera.h"
#include "game/scenes/RideAttachments.h"
#include "game/scenes/RunnerGunSetup.h"

namespace game {

engine::SceneObject& RunnerSetup::BuildRunnerObject(bool withModels) {
  if (withModels) CharacterModels::BuildModelChooser();
  engine::SceneObject& obj = engine::SceneObject::create("Runner");
  auto& capsule = obj.addComponent<engine::CapsuleCollider>();
  capsule.setRadius(kCapsuleRadius);
  capsule.setHeight(kCapsuleHeight);
  capsule.setCenter({0.0f, kCapsuleCentreY, 0.0f});
  obj.addComponent<engine::Rigidbody>().setKinematic(false);
  SimpleCharacterShadow::Build(engine::SceneObject::create("SimpleCharacterShadow", &obj), 6.0f).Hide();
  return obj;
}

void RunnerSetup::Tune(Runner& runner) {
  // Full speed within 0.4 s of a start, a continue or a tutorial stop, and back to running
  // within about 0.9 s of an invincible bounce (-100): quick enough to feel responsive,
  // slow enough that the start reads as a push-off.
  runner.acceleration = 200.0f;
  RunnerGunSetup::Build(runner);
}

void RunnerSetup::BuildRides(Runner& runner) { RideAttachments::Build(runner); }

ZorvinCamera& RunnerSetup::BuildCamera(Runner& runner) {
  engine::SceneObject& obj = engine::SceneObject::create("ZorvinCamera");
  auto& cam = obj.addComponent<engine::Camera>();
  cam.setFarClipPlane(1600.0f);
  auto& zc = obj.addComponent<ZorvinCamera>();
  zc.m_runnerTarget = &runner.sceneObject();
  zc.ResetCameraPosition();
  return zc;
}

}  // namespace game
