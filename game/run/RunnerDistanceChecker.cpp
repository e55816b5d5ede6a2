/*
 * Compares the runner's travelled distance with a mark noted at Start; a Start without a runner
 * keeps the earlier mark and goal.
 */
#include "game/run/RunnerDistanceChecker.h"

#include "game/run/Runner.h"

namespace game {

void RunnerDistanceChecker::Start(float distanceToTravel) {
  const Runner* r = Runner::The();
  if (!r) return;
  m_StartDistance = r->m_Distance();
  m_DistanceToTravel = distanceToTravel;
}

bool RunnerDistanceChecker::IsFinished() const {
  const Runner* r = Runner::The();
  return r && r->m_Distance() - m_StartDistance > m_DistanceToTravel;
}

}  // namespace game
