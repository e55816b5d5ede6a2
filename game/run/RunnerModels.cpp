/*
 * Gives the runner its character model for a run. The chooser finds the model, the previous one
 * goes back to it, and the new one becomes the runner's child; then the guns, gliders and effects
 * move to the new model's joints and are hidden. The results are stored in the Runner, which holds
 * all the state used here.
 */
#include "game/run/RunnerModels.h"

#include <cctype>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/core/TransformOps.h"
#include "game/run/RunnerModelChooser.h"

namespace game {

namespace {
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void AttachTo(engine::SceneObject* o, engine::Transform* point) {
  // When the model lacks the joint, the object keeps its old parent and pose.
  if (!o || !point) return;
  o->transform().setParent(point, false);
  o->transform().setLocalPosition(engine::Vector3{});
  o->transform().setLocalRotation(engine::Quaternion::identity());
  // The menu moves a whole model hierarchy to its own layer, including whatever hangs on the
  // joints, so the layer is set back here.
  TransformOps::SetLayerRecursively(*o, 0);
}

void Hide(engine::SceneObject* o) {
  if (o) o->setActive(false);
}
}  // namespace

void RunnerModels::SelectRunnerModel(Runner& r) {
  RunnerModelChooser* chooser = RunnerModelChooser::The();
  if (!chooser) return;
  const std::string name = r.DetermineCurrentCharacterModelName();
  engine::SceneObject* model = chooser->SelectRunnerModelForGamePlay(name);
  if (!model) {
    // The failed search has already hidden every model, so the first non-null entry is selected
    // through the chooser as well, which resets its pose and layer. Its name must be lower-cased
    // first, since the gameplay search does not do that to its argument.
    for (engine::SceneObject* m : chooser->m_RunnerModels) {
      if (!m) continue;
      engine::Log::warning("Runner: no character model is named \"" + name + "\"; running as " + m->name());
      model = chooser->SelectRunnerModelForGamePlay(Lower(m->name()));
      break;
    }
  }
  if (!model) {
    engine::Log::warning("Runner: the model chooser holds no character model");
    return;
  }
  // Returning a model hides it, so a model that is picked again must not be returned.
  if (r.m_currentRunnerModel && r.m_currentRunnerModel != model) chooser->DeselectRunnerModel(r.m_currentRunnerModel);
  model->transform().setParent(&r.transform(), true);
  model->setActive(true);
  r.m_currentRunner = model->name();
  r.m_currentRunnerModel = model;
  AttachAttachments(r, *model);
  // Attaching leaves the active flags alone, so anything still shown from earlier is hidden here.
  DisableAllAttachments(r);
  r.m_anim = model->getComponent<engine::Animation>();
}

void RunnerModels::AttachAttachments(Runner& r, engine::SceneObject& model) {
  engine::Transform& root = model.transform();
  engine::Transform* gun = root.find(kGunJoint);
  engine::Transform* glider = root.find(kHangGliderJoint);
  engine::Transform* copter = root.find(kHelicopterJoint);
  r.m_HGAttachTransform = glider;
  for (engine::SceneObject* g : {r.m_GunWater, r.m_GunFire, r.m_GunZap, r.m_GunPin}) AttachTo(g, gun);
  AttachTo(r.m_HangGlider, glider);
  r.m_HangGliderAnimations = r.m_HangGlider ? r.m_HangGlider->getComponent<engine::Animation>() : nullptr;
  AttachTo(r.m_ZorvinHelicopter, copter);
  // The eagle hangs on the runner itself and so does not depend on the model's joints.
  AttachTo(r.m_Eagle, &r.transform());
  engine::Transform* aux = root.find(kAuxJoint);
  for (engine::SceneObject* e : {r.m_ForceFieldEffects, r.m_MagnetEffects, r.m_MultiplierEffects}) AttachTo(e, aux);
  r.m_introCamPos = aux;
  r.m_HackedIntroCamPosition = engine::Vector3{0.0f, 15.64139f, -32.10848f};
  r.m_HackedIntroCamRotation = engine::Quaternion::euler(270.0f, 0.0f, 0.0f);
}

void RunnerModels::DisableAllAttachments(Runner& r) {
  for (engine::SceneObject* o : {r.m_GunWater, r.m_GunFire, r.m_GunZap, r.m_GunPin, r.m_HangGlider,
                                 r.m_ZorvinHelicopter, r.m_Eagle, r.m_ForceFieldEffects, r.m_MagnetEffects,
                                 r.m_MultiplierEffects})
    Hide(o);
}

}  // namespace game
