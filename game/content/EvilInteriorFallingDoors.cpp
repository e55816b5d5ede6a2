/*
 * Plays the "OneShot" clip when a collider enters the trigger, and returns to "Idle" when the
 * obstacle is reset.
 */
#include "game/content/EvilInteriorFallingDoors.h"

#include "engine/anim/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace game {

void EvilInteriorFallingDoors::onCreate() { m_Animation = sceneObject().getComponent<engine::Animation>(); }

void EvilInteriorFallingDoors::ResetObstacle() {
  Obstacle::ResetObstacle();
  // Looked up again in case a reset finds no animation stored yet.
  if (!m_Animation) m_Animation = sceneObject().getComponent<engine::Animation>();
  if (!m_Animation || !m_Animation->state("Idle")) return;
  // Stopping and rewinding first makes "Idle" start from its beginning, even after a half-played
  // fall.
  m_Animation->stop();
  m_Animation->rewind("Idle");
  m_Animation->play("Idle");
}

void EvilInteriorFallingDoors::onTriggerEnter(engine::Collider&) { TriggerFallAnim(); }

void EvilInteriorFallingDoors::TriggerFallAnim() {
  engine::Log::info("Triggered Animated Obstacle - " + sceneObject().name());
  if (m_Animation) m_Animation->play("OneShot");
}

}  // namespace game
