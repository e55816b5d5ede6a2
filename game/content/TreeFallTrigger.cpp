/*
 * Sets the animator's "Falling" flag on contact and clears it on reset, when the standing state is
 * also played directly.
 */
#include "game/content/TreeFallTrigger.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"

namespace game {

void TreeFallTrigger::onStart() { m_anim = sceneObject().getComponent<engine::Animator>(); }

void TreeFallTrigger::onTriggerEnter(engine::Collider&) { TriggerFallAnim(); }

void TreeFallTrigger::ResetObstacle() {
  Obstacle::ResetObstacle();
  // The lookup is repeated here so that a reset coming before onStart still finds the animator.
  if (!m_anim) m_anim = sceneObject().getComponent<engine::Animator>();
  if (!m_anim) return;
  m_anim->setBool("Falling", false);
  m_anim->play(kStandingState);
}

void TreeFallTrigger::TriggerFallAnim() {
  if (!m_anim) m_anim = sceneObject().getComponent<engine::Animator>();
  if (m_anim) m_anim->setBool("Falling", true);
}

}  // namespace game
