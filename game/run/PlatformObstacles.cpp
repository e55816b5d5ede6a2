// How a piece fills itself from the running obstacle sequence, lifts its lanes onto
// scaffolds and lays its beams.
#include <cmath>
#include <numeric>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/content/EagleTokenGroups.h"
#include "game/content/Obstacle.h"
#include "game/content/PowerUp.h"
#include "game/content/PowerUpChooser.h"
#include "game/content/TokenGroup.h"
#include "game/core/CacheManager.h"
#include "game/core/MathOps.h"
#include "game/core/TransformOps.h"
#include "game/run/LaneLocations.h"
#include "game/run/Platform.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/run/TrackHooks.h"

namespace game {

namespace {
using Spec = ObstacleSelector::ObstacleSequence::ObstacleTuple::ObstacleSpecs;
using Lane = Waypoint::Lane;

// Only the world height changes; x and z stay, so a lane point keeps its place along the piece.
void setWorldY(engine::Transform& t, float y) {
  engine::Vector3 p = t.position();
  p.y = y;
  t.setPosition(p);
}

// A level outside the obstacle's height table counts as ground level: with three heights, level 3
// or -1 gives 0.
float scaffoldHeight(const Obstacle& o, int level) {
  if (level < 0 || level >= static_cast<int>(o.m_OffsetsY.size())) return 0.0f;
  return o.m_OffsetsY[static_cast<size_t>(level)];
}
}  // namespace

// Drops the running sequence so that the next piece may start a new one. The shuffle table and a
// forced request are left as they are.
void Platform::ResetObstacleSequence() {
  ms_ObstacleSequence = nullptr;
  ms_IsDoingObstacleSequence = false;
  ms_ObstacleTupleCur = 0;
}

// Only records the wish. StartObstacleSequence takes the index when the next sequence begins, so a
// sequence already running is finished first.
void Platform::ForceSpawnSpecificObstacleSequence(int index) {
  ms_ShouldForceSpawnSpecificObstacleSequence = true;
  ms_ForceSpawnSpecificObstacleSequenceIndex = index;
}

namespace {
// Deals the sequences like a deck of cards: each index comes up once before any repeats. Decks are
// kept by the selector's object name, so selectors with the same name draw from one deck. With the
// order {2, 0, 1} three calls give 2, 0 and 1, then the deck is shuffled again. Selectors marked
// not to shuffle deal 0, 1, 2 in order.
int CalcObstacleSequenceIndex(const ObstacleSelector& selector) {
  const int n = static_cast<int>(selector.m_ObstacleSequence.size());
  if (n <= 1) return 0;
  auto& table = Platform::m_ShuffleObstaclesHash;
  auto it = table.find(selector.sceneObject().name());
  if (it == table.end()) {
    Platform::ObstacleShuffles s;
    s.m_Shuffles.resize(static_cast<size_t>(n));
    std::iota(s.m_Shuffles.begin(), s.m_Shuffles.end(), 0);
    if (!selector.m_DontShuffleSequences) MathOps::Shuffle(s.m_Shuffles);
    it = table.emplace(selector.sceneObject().name(), std::move(s)).first;
  }
  Platform::ObstacleShuffles& s = it->second;
  // A stored position outside the deck starts again at its first card.
  if (s.m_Index < 0 || s.m_Index >= static_cast<int>(s.m_Shuffles.size())) s.m_Index = 0;
  const int result = s.m_Shuffles[static_cast<size_t>(s.m_Index)];
  // The result was read above, so the new shuffle cannot change the card being dealt now.
  if (++s.m_Index >= static_cast<int>(s.m_Shuffles.size())) {
    if (!selector.m_DontShuffleSequences) MathOps::Shuffle(s.m_Shuffles);
    s.m_Index = 0;
  }
  return result;
}

// A forced request is cleared only if the sequence that ends was the forced one. A request that
// arrived halfway through an ordinary sequence stays and takes effect at the next start.
void EndObstacleSequence() {
  Platform::ms_ObstacleSequence = nullptr;
  Platform::ms_IsDoingObstacleSequence = false;
  Platform::ms_IsSpawningTokensThisSequence = false;
  if (Platform::ms_DidForceSpawnSpecificObstacleSequence) {
    Platform::ms_ShouldForceSpawnSpecificObstacleSequence = false;
    Platform::ms_DidForceSpawnSpecificObstacleSequence = false;
    Platform::ms_ForceSpawnSpecificObstacleSequenceIndex = 0;
  }
}

void StartObstacleSequence(const ObstacleSelector& selector) {
  const int n = static_cast<int>(selector.m_ObstacleSequence.size());
  // Only one sequence runs at a time, over several pieces, so a later piece cannot replace it
  // halfway.
  if (n == 0 || Platform::ms_IsDoingObstacleSequence) return;
  Platform::ms_IsDoingObstacleSequence = true;
  // The deck moves on one card even when a forced index replaces the result just below.
  int index = CalcObstacleSequenceIndex(selector);
  if (Platform::ms_ShouldForceSpawnSpecificObstacleSequence) {
    index = Platform::ms_ForceSpawnSpecificObstacleSequenceIndex;
    Platform::ms_DidForceSpawnSpecificObstacleSequence = true;
  }
  // Covers a forced index that this selector does not have: index 7 of 4 sequences becomes 0.
  if (index < 0 || index >= n) index = 0;
  Platform::ms_ObstacleSequence = &selector.m_ObstacleSequence[static_cast<size_t>(index)];
  Platform::ms_ObstacleTupleCur = 0;
  // The last entry in authored order counts as the final one, whenever the shuffle deals it. A
  // selector with a single sequence is at its final one at once. The flag for all tutorial
  // sequences is raised here and not lowered again by a later start.
  if (index == n - 1) {
    Platform::ms_IsFinalObstacleSequence = true;
    Platform::ms_HasSpawnedAllTutorialSequences = true;
  } else {
    Platform::ms_IsFinalObstacleSequence = false;
  }
  if (PlatformManager* pm = PlatformManager::The()) {
    // The count is only ever raised here: 2 with a sequence of 5 tuples becomes 5, while 8 stays
    // 8. Past the turn of a fork one more is added, giving 6 or 9.
    const int32_t tuples = static_cast<int32_t>(Platform::ms_ObstacleSequence->m_ObstacleTuple.size());
    if (pm->m_SpawnMeCount < tuples) pm->m_SpawnMeCount = tuples;
    if (pm->IsForkingButDoneWithPostTurn()) ++pm->m_SpawnMeCount;
  }
  // Decided once, at the start, for the whole sequence; EndObstacleSequence lowers the flag again.
  if (Runner::The() && !TrackHooks::RunnerInEagleState()) Platform::ms_IsSpawningTokensThisSequence = true;
}
}  // namespace

// Places one tuple of the running sequence on this piece. The probability only governs starting a
// sequence: one that is already running goes on whatever the roll, since StartObstacleSequence
// then returns at once. Pass false to leave the tuple counter where it is.
void Platform::InstantiateObstacles(bool shouldIncSequences) {
  ObstacleSelector* selector = FindObstacleSelector();
  if (!selector) return;
  if (engine::Random::value() < selector->m_SequenceProbability) StartObstacleSequence(*selector);
  if (!ms_IsDoingObstacleSequence || !ms_ObstacleSequence) return;
  const auto& tuples = ms_ObstacleSequence->m_ObstacleTuple;
  if (tuples.empty()) return;
  if (ms_ObstacleTupleCur < 0 || ms_ObstacleTupleCur >= static_cast<int32_t>(tuples.size())) ms_ObstacleTupleCur = 0;

  m_LanesMoved = 0;
  // The side lanes hang from the piece while obstacles are placed, so moving a waypoint itself
  // does not drag them along. They go back under their waypoints afterwards.
  for (Waypoint* w : m_Waypoints) {
    if (!w) continue;
    for (engine::Transform* lp : {w->m_LeftLane, w->m_RightLane})
      if (lp) lp->setParent(&transform(), true);
  }
  const auto& tuple = tuples[static_cast<size_t>(ms_ObstacleTupleCur)];
  // Collects one bit for each lane that an obstacle takes, passed through the three calls in turn.
  int32_t lanes = 0;
  lanes = InstantiateObstacleSequencePerLane(tuple.m_Left, Lane::Left, lanes);
  lanes = InstantiateObstacleSequencePerLane(tuple.m_Middle, Lane::Middle, lanes);
  lanes = InstantiateObstacleSequencePerLane(tuple.m_Right, Lane::Right, lanes);
  for (Waypoint* w : m_Waypoints) {
    if (!w) continue;
    for (engine::Transform* lp : {w->m_LeftLane, w->m_RightLane})
      if (lp) lp->setParent(&w->transform(), true);
    // The complement marks the lanes left free: with left and right taken, the middle bit is set.
    // The bits above the lanes are set too, so test single lane bits rather than compare the whole
    // value.
    w->m_LaneForPlacementOnDeath = ~lanes;
    w->m_IsLanePlacementFromObstacleSequence = true;
  }
  // With three tuples, three counting pieces get tuples 0, 1 and 2, and the third call ends the
  // sequence.
  if (shouldIncSequences && ++ms_ObstacleTupleCur >= static_cast<int32_t>(tuples.size())) EndObstacleSequence();
}

// Places the power-up, the tokens and the obstacle of one lane, each only if present, and returns
// the mask with the obstacle's lanes added. The lift puts power-ups and tokens on top of a
// scaffold in the same lane; for other obstacles it is 0.
int32_t Platform::InstantiateObstacleSequencePerLane(const Spec& spec, Lane lane, int32_t lanes) {
  const float liftY = (spec.m_Obstacle && spec.m_Obstacle->m_IsScaffold) ? scaffoldHeight(*spec.m_Obstacle, spec.m_ScaffoldLevel) : 0.0f;
  if (spec.m_PowerUpChooser && PowerUpChooser::CanSpawnPowerUp()) {
    if (PowerUp* choice = spec.m_PowerUpChooser->ChooseRandom(5.0f)) {
      if (PowerUp* placed = PowerUp::Spawn(*choice, transform(), m_LaneOffset, static_cast<int>(lane), liftY, 0.0f)) {
        // Flags and list change only after a spawn succeeded, so a failed one leaves no trace.
        m_AddonsInstancedList.push_back(&placed->sceneObject());
        m_DidSpawnPowerUpOnThisPlatform = true;
        PowerUpChooser::ms_HasPowerUpBeenSpawned = true;
      }
    }
  }
  if (spec.m_TokenGroup && ms_IsSpawningTokensThisSequence && spec.m_TokenGroup->m_Probability >= engine::Random::value()) {
    if (TokenGroup* g = TokenGroup::Spawn(*spec.m_TokenGroup, transform(), m_LaneOffset, static_cast<int>(lane), liftY, 0.0f))
      m_TokenGroupsInstancedList.push_back(g);
  }
  // Power-ups and tokens alone do not block a lane, so the mask stays as it came.
  if (!spec.m_Obstacle) return lanes;
  const Obstacle& o = *spec.m_Obstacle;
  if (!o.m_IsScaffold) {
    if (Obstacle* placed = Obstacle::SpawnInOneLane(o, transform(), m_LaneOffset, static_cast<int>(lane), 0.0f, spec.m_OffsetZ))
      m_ObstacleInstancedList.push_back(placed);
  } else if (ms_AllowScaffolds) {
    HandleScaffold(lane, spec);
  }
  // A multi-lane obstacle is placed once for each lane it is listed in, so it adds just this lane.
  // For the others the obstacle's own lane type tells which lanes it covers.
  if (o.m_LaneType == ObstacleSelector::LaneType::MultiLaner) return lanes | LaneLocations::ToLaneLocations(lane);
  return lanes | LaneLocations::ToLaneLocations(o.m_LaneType);
}

void Platform::HandleScaffold(Lane lane, const Spec& spec) {
  const Obstacle& o = *spec.m_Obstacle;
  const int level = spec.m_ScaffoldLevel;
  const float offsetY = scaffoldHeight(o, level);
  // World height of the deck: a piece at 2 with a scaffold height of 3 puts the lane at 5.
  const float h = transform().position().y + offsetY;
  if (Obstacle* placed = Obstacle::SpawnInOneLane(o, transform(), m_LaneOffset, static_cast<int>(lane), offsetY, spec.m_OffsetZ))
    m_ObstacleInstancedList.push_back(placed);
  if (lane != Lane::Left && lane != Lane::Middle && lane != Lane::Right) return;
  // Ramps and partial scaffolds have a low and a high end and need their waypoints split. A full
  // scaffold lifts the whole lane to one height, and an end cap leaves the lane as it is.
  if (o.m_IsRamp) {
    SetRampWaypointPositions(o, lane, level);
  } else if (o.m_IsPartialScaffold) {
    SetPartialScaffoldWaypointPositions(o, lane, level);
  } else if (!o.m_IsEndCap) {
    for (Waypoint* w : m_Waypoints)
      if (w) setWorldY(w->RetrieveTransform(lane), h);
  }
}

// Works in two passes. Waypoints not marked as first in the split go to the deck height, and the
// last of them becomes the reference. The marked ones are then set back from that reference and
// put on the piece's floor.
void Platform::SetScaffoldLaneWaypoints(const Obstacle& o, Lane lane, int level, bool ramp) {
  const float pieceY = transform().position().y;
  const float offsetY = scaffoldHeight(o, level);
  engine::Transform* ref = nullptr;
  for (Waypoint* w : m_Waypoints) {
    if (!w || w->m_FirstInSplitScaffoldRamp) continue;
    engine::Transform& lp = w->RetrieveTransform(lane);
    setWorldY(lp, pieceY + offsetY);
    // The tilt has to come before the second pass, which steps back along this point's forward
    // direction and so down the slope.
    if (ramp) TransformOps::SetLocalEulerX(lp, -o.m_RampAngle);
    ref = &lp;
  }
  // Without an unmarked waypoint there is no ramp top to measure the foot from.
  if (!ref) return;
  // Height divided by the sine gives the length of the slope: a height of 3 at 30 degrees is 3 /
  // 0.5 = 6 back from the top. A partial scaffold uses its authored offset instead.
  const float sinA = std::sin(o.m_RampAngle * engine::Mathf::Deg2Rad);
  // A flat ramp has no foot: its lane starts at the top.
  const float back = ramp ? (std::fabs(sinA) > MathOps::ms_Epsilon ? offsetY / sinA : 0.0f) : o.m_PartialScaffoldOffset;
  for (Waypoint* w : m_Waypoints) {
    if (!w || !w->m_FirstInSplitScaffoldRamp) continue;
    engine::Transform& lp = w->RetrieveTransform(lane);
    lp.setPosition(ref->position() - ref->forward() * back);
    // Sets the foot exactly on the floor, whatever height the step back ended at.
    setWorldY(lp, pieceY);
    // The bit is added before the call below, which is given the lanes moved on this piece so far,
    // this one included.
    m_LanesMoved |= LaneLocations::ToLaneLocations(lane);
    w->BringUpToMaxZDepth(lane, m_LanesMoved);
  }
}

void Platform::SetRampWaypointPositions(const Obstacle& o, Lane lane, int level) {
  SetScaffoldLaneWaypoints(o, lane, level, true);
}

void Platform::SetPartialScaffoldWaypointPositions(const Obstacle& o, Lane lane, int level) {
  SetScaffoldLaneWaypoints(o, lane, level, false);
}

// Lays a beam or an empty filler in each lane according to a bit pattern. Passing false repeats
// the previous piece's pattern, so beams run on in the same lanes.
void Platform::InstantiateBeamHoppings(bool shouldUseRandomDistribution) {
  if (m_PlatformType != PlatformType::BeamHopping) return;
  int32_t pattern = ms_BeamDistributionPrev;
  // Before any beam piece there is no pattern to repeat, and repeating "none" would leave
  // every lane without a beam: a piece no runner can cross. Such a piece draws its own.
  if (shouldUseRandomDistribution || pattern == 0) {
    // After these three patterns the next one comes from a restricted list instead of the full
    // draw.
    if (ms_BeamDistributionPrev == LaneLocations::L || ms_BeamDistributionPrev == LaneLocations::R ||
        ms_BeamDistributionPrev == LaneLocations::LR) {
      pattern = ms_StrippedBeamIterations[static_cast<size_t>(engine::Random::range(0, static_cast<int>(ms_StrippedBeamIterations.size())))];
    } else {
      // The upper bound is exclusive, so this draws 1 to 6: never 0, which would leave no beam.
      pattern = engine::Random::range(1, 7);
    }
  }
  ms_BeamDistributionPrev = pattern;
  CacheManager* pool = CacheManager::The();
  for (int lane = -1; lane <= 1; ++lane) {
    engine::SceneObject* tmpl = (pattern & LaneLocations::ToLaneLocations(lane)) ? m_BeamHopping : m_BeamHoppingEmpty;
    engine::SceneObject* copy = (tmpl && pool) ? pool->Spawn(*tmpl) : nullptr;
    if (!copy) continue;
    m_AddonsInstancedList.push_back(copy);
    engine::Transform& t = copy->transform();
    t.setPositionAndRotation(transform().position(), transform().rotation());
    t.setLocalScale(engine::Vector3::one());
    // Parenting comes before the sideways step, because the lane offset is a local x in the
    // piece's frame.
    t.setParent(&transform(), true);
    TransformOps::SetLocalPositionX(t, Obstacle::CalcLanePosition(lane, m_LaneOffset));
  }
  // Here the pattern itself is stored, not its complement as with obstacles: the lanes with a beam
  // are the ones to be placed on.
  for (Waypoint* w : m_Waypoints)
    if (w) w->m_LaneForPlacementOnDeath = pattern;
}

// The group joins the piece's own list like those of a sequence. Without an eagle group manager,
// or when it places nothing, the piece is unchanged.
void Platform::InstantiateEagleTokens() {
  EagleTokenGroups* eagle = EagleTokenGroups::The();
  if (!eagle) return;
  TokenGroup* g = eagle->InstantiateEagleTokens(*this, m_LaneOffset);
  if (!g) return;
  m_TokenGroupsInstancedList.push_back(g);
  g->StopCullingCollision();
  g->StopCullingMagnet();
  g->StopCullingParticles();
  g->StopCullingRotation();
}

}  // namespace game
