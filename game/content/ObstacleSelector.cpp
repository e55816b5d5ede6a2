/*
 * Holds obstacle templates in lists by lane type and obstacle type and draws one that suits the
 * lanes asked for. Add fills the lists, building them on first use, and Select reads them. A
 * forced name set beforehand replaces the next draw.
 */
#include "game/content/ObstacleSelector.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "game/content/Obstacle.h"

namespace game {

ObstacleSelector::ObstacleSequence ObstacleSelector::ObstacleSequence::Duplicate() const {
  ObstacleSequence copy;
  copy.m_Name = m_Name;
  copy.m_ObstacleTuple.reserve(m_ObstacleTuple.size());
  for (const ObstacleTuple& t : m_ObstacleTuple) copy.m_ObstacleTuple.push_back(t.Duplicate());
  return copy;
}

// Also empties lists that were already filled.
void ObstacleSelector::Create() {
  m_LaneTypes.assign(kLaneTypeCount, {});
  for (ObstacleLaneTypes& l : m_LaneTypes) l.m_ObstacleTypes.assign(kObstacleTypeCount, {});
}

void ObstacleSelector::Add(LaneType lane, ObstacleType obstacleType, Obstacle* obstacle) {
  if (m_LaneTypes.empty()) Create();
  const auto li = static_cast<size_t>(lane);
  const auto ti = static_cast<size_t>(obstacleType);
  // Values outside the tables are ignored; a negative one becomes a huge size_t and is caught here
  // as well.
  if (li >= m_LaneTypes.size() || ti >= m_LaneTypes[li].m_ObstacleTypes.size()) return;
  m_LaneTypes[li].m_ObstacleTypes[ti].m_ObstacleList.push_back(obstacle);
}

void ObstacleSelector::ForceNextObstacle(std::string_view obstacleName) {
  m_ForcedObstacleName = std::string(obstacleName);
  m_ShouldUseForcedObstacle = true;
}

// Locations are sums of left 1, middle 2 and right 4, so LR is 5 and LMR is 7.
bool ObstacleSelector::IsEqual(OSTLaneType laneType, int laneLocation) {
  switch (laneType) {
    case OSTLaneType::LMR: return laneLocation == 7;
    case OSTLaneType::LM: return laneLocation == 3;
    case OSTLaneType::LR: return laneLocation == 5;
    case OSTLaneType::MR: return laneLocation == 6;
    case OSTLaneType::L: return laneLocation == 1;
    case OSTLaneType::M: return laneLocation == 2;
    case OSTLaneType::R: return laneLocation == 4;
    default: return false;
  }
}

bool ObstacleSelector::IsObstacleAllowed(const Obstacle& obstacle, OSTLaneType ostLaneType) {
  // Only an exact combination is refused: an entry of 3 forbids LM but still allows LMR, L or M.
  for (int bits : obstacle.m_LaneDisallowList)
    if (IsEqual(ostLaneType, bits)) return false;
  return true;
}

Obstacle* ObstacleSelector::FindObstacleByName(std::string_view name) const {
  // The lists may never have been built (or been destroyed): then nothing matches.
  for (const ObstacleLaneTypes& lane : m_LaneTypes)
    for (const auto& type : lane.m_ObstacleTypes)
      for (Obstacle* o : type.m_ObstacleList)
        if (o && o->sceneObject().name().find(name) != std::string::npos) return o;
  return nullptr;
}

Obstacle* ObstacleSelector::Select(LaneType lane, OSTLaneType ostLaneType, ObstacleType obstacleType) const {
  if (m_ShouldUseForcedObstacle) {
    // Cleared before the search, so a name that matches nothing still uses up the request and
    // yields null. A forced obstacle bypasses the lane and disallow checks.
    m_ShouldUseForcedObstacle = false;
    return FindObstacleByName(m_ForcedObstacleName);
  }
  const auto li = static_cast<size_t>(lane);
  const auto ti = static_cast<size_t>(obstacleType);
  if (m_LaneTypes.empty() || li >= m_LaneTypes.size() || ti >= m_LaneTypes[li].m_ObstacleTypes.size()) return nullptr;
  const std::vector<Obstacle*>& list = m_LaneTypes[li].m_ObstacleTypes[ti].m_ObstacleList;
  if (list.empty()) return nullptr;
  // The upper bound has to be exclusive: a list of 3 needs an index from 0 to 2.
  Obstacle* drawn = list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
  if (!drawn) {
    engine::Log::info("obstacle == null");
    return nullptr;
  }
  if (IsObstacleAllowed(*drawn, ostLaneType)) return drawn;
  // The fallback is the first allowed entry, not a second draw. If C is drawn from A, B, C and
  // refused, A is returned when allowed, else B; null means none fits.
  for (Obstacle* o : list)
    if (o && IsObstacleAllowed(*o, ostLaneType)) return o;
  return nullptr;
}

}  // namespace game
