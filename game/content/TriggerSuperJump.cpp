#include "game/content/TriggerSuperJump.h"

#include "game/content/RunnerQuery.h"

namespace game {

void TriggerSuperJump::onTriggerEnter(engine::Collider&) {
  RunnerQuery::SetSuperJumpTrigger(true);
  RunnerQuery::SetJumpBoostFactor(m_JumpBoostFactor);
}

// Leaving keeps the factor; only the inside flag is cleared.
void TriggerSuperJump::onTriggerExit(engine::Collider&) { RunnerQuery::SetSuperJumpTrigger(false); }

}  // namespace game
