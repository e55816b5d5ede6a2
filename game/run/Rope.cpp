/*
 * Collects the child transforms once at creation and hands their local positions to the tube every
 * frame, so children added later are not followed.
 */
#include "game/run/Rope.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "game/run/TubeRenderer.h"

namespace game {

void Rope::onCreate() {
  tubeRenderer = sceneObject().getComponent<TubeRenderer>();
  ropeJoints.clear();
  for (size_t i = 0; i < sceneObject().childCount(); ++i) ropeJoints.push_back(&sceneObject().child(i)->transform());
  // Gives every joint a slot, which onUpdate then fills by index.
  ropeJointPositions.assign(ropeJoints.size(), engine::Vector3{});
}

void Rope::remapReferences(const engine::CloneMap& map) {
  map.remapInPlace(tubeRenderer);
  // A copied rope must follow its own joints.
  for (engine::Transform*& j : ropeJoints) map.remapInPlace(j);
}

void Rope::onUpdate() {
  if (ropeJoints.empty()) return;
  // Tries again for a tube that was not there at creation.
  if (!tubeRenderer) tubeRenderer = sceneObject().getComponent<TubeRenderer>();
  if (!tubeRenderer) return;
  tubeRenderer->setEnabled(true);
  for (size_t i = 0; i < ropeJoints.size(); ++i) ropeJointPositions[i] = ropeJoints[i]->localPosition();
  tubeRenderer->SetPoints(ropeJointPositions, radius, engine::Color::white());
}

}  // namespace game
