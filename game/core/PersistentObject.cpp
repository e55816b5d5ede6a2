/*
 * Funnels both overloads into one scene manager call, so the null and parent checks on the object
 * are written only once.
 */
#include "game/core/PersistentObject.h"

#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"

namespace game {

void PersistentObject::Keep(engine::SceneObject* target) {
  if (!target || target->parent()) return;
  engine::SceneManager::keepAcrossLoads(*target);
}

void PersistentObject::Keep(engine::Component* target) {
  if (target) Keep(&target->sceneObject());
}

}  // namespace game
