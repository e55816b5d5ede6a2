/*
 * Runs the life of a pooled track piece and holds the state that pieces share. Spawned objects are
 * kept in instanced lists; the Destroy functions return them to the pool and empty the lists,
 * while ResetPlatform readies flags, waypoints and fixed obstacles for the next use. Difficulty,
 * allow flags and the running rotation sequence are static, so what one piece changes decides what
 * a later one gets. HandleRotationSequences spreads one drawn sequence over successive pieces, and
 * each frame UpdateTokenCulling wakes the piece's token groups in stages.
 */
#include "game/run/Platform.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/Obstacle.h"
#include "game/content/PowerUpChooser.h"
#include "game/content/TokenGroup.h"
#include "game/core/CacheManager.h"
#include "game/core/GameManager.h"
#include "engine/core/Random.h"
#include "game/run/LaneLocations.h"
#include "game/run/PlatformManager.h"
#include "game/run/Runner.h"
#include "game/run/Scenery.h"

namespace game {

namespace {
// A null object is skipped, and without a pool the object is left as it is; the callers drop their
// pointers either way.
void unspawn(engine::SceneObject* o) {
  if (!o) return;
  if (CacheManager* pool = CacheManager::The()) pool->Unspawn(o);
}
}  // namespace

// The running sequence must be a copy because UpdateRotationSequence counts its tuples down;
// working on the authored one would use it up.
Platform::RotationSequence Platform::RotationSequence::Clone() const {
  RotationSequence s;
  s.m_Name = m_Name;
  s.m_RotationTuple.reserve(m_RotationTuple.size());
  for (const RotationTuple& t : m_RotationTuple) s.m_RotationTuple.push_back(t.Clone());
  return s;
}

// Counts of 2, 1 and 3 give 6, the number of pieces the sequence covers.
int32_t Platform::RotationSequence::CalcTotalTupleCount() const {
  int32_t n = 0;
  for (const RotationTuple& t : m_RotationTuple) n += t.m_Count;
  return n;
}

// The defaulted copy constructor takes over every pointer, so the instanced lists still name the
// source's objects here; keeping them would let the copy unspawn things it never placed. The link
// lists are not remapped, so a copy goes on choosing from the same templates.
void Platform::remapReferences(const engine::CloneMap& map) {
  for (Waypoint*& w : m_Waypoints) map.remapInPlace(w);
  for (Obstacle*& o : m_ObstaclesToBeReset) map.remapInPlace(o);
  for (Scenery*& s : m_SceneryToInstanceList) map.remapInPlace(s);
  // A copy starts with nothing placed and looks its own selector up.
  m_ObstacleInstancedList.clear();
  m_SceneryInstancedList.clear();
  m_AddonsInstancedList.clear();
  m_TokenGroupsInstancedList.clear();
  m_ObstacleSelector = nullptr;
  // Must be cleared together with the pointer, or FindObstacleSelector would return the null as a
  // finished lookup.
  m_ObstacleSelectorLookedUp = false;
}

// The table is indexed by the enum's value, so its order must match PlatformType: Gap is 13 and
// names[13] is "Gap". A new type needs a larger kPlatformTypeCount and its name at the same place;
// values outside the range give "Unknown".
const char* Platform::TypeName(PlatformType type) {
  static const char* const names[kPlatformTypeCount] = {
      "StraightAway", "HardLeft", "HardRight", "Rotate",     "LeftAndRight", "Ramp",
      "BeamHopping",  "Scaffolding", "PippetLulo", "BabyHead", "BossIdle",  "BossOneArm",
      "BossTwoArm",   "Gap",      "Break",     "PizzaSlice", "VoskObstacles", "PuffelIdle"};
  const int i = static_cast<int>(type);
  return (i >= 0 && i < kPlatformTypeCount) ? names[i] : "Unknown";
}

// The search runs until no suffix is left, so a copy of a copy, "Ramp(Clone)(Clone)", also yields
// "Ramp".
std::string Platform::TemplateName(const engine::SceneObject& o) {
  std::string n = o.name();
  const std::string suffix = "(Clone)";
  for (size_t p = n.find(suffix); p != std::string::npos; p = n.find(suffix)) n.erase(p, suffix.size());
  return n;
}

bool Platform::IsBossPlatform() const {
  return m_PlatformType == PlatformType::BossIdle || m_PlatformType == PlatformType::BossOneArm ||
         m_PlatformType == PlatformType::BossTwoArm;
}

// The separate flag lets a piece without a selector remember that it has none, instead of
// searching its components on every call.
ObstacleSelector* Platform::FindObstacleSelector() {
  if (!m_ObstacleSelectorLookedUp) {
    m_ObstacleSelector = sceneObject().getComponent<ObstacleSelector>();
    m_ObstacleSelectorLookedUp = true;
  }
  return m_ObstacleSelector;
}

// The spawned flag is class-wide, so only a piece that carries its own mark may clear it;
// recycling another piece leaves it alone. It runs on reset and on destruction, so a marked piece
// cannot go away and leave the flag set.
void Platform::ClearPowerUpFlag() {
  if (m_DidSpawnPowerUpOnThisPlatform) PowerUpChooser::ms_HasPowerUpBeenSpawned = false;
  m_DidSpawnPowerUpOnThisPlatform = false;
}

void Platform::ResetPlatform() {
  ClearPowerUpFlag();
  // The three flags are cleared together so that UpdateTokenCulling starts again at its first
  // stage.
  m_IsWithinTokenCullDistance = false;
  m_IsWithinMagnetDistance = false;
  m_IsWithinTokenRotateDistance = false;
  for (Waypoint* w : m_Waypoints)
    if (w) w->ResetWaypoint();
  for (Obstacle* o : m_ObstaclesToBeReset)
    if (o) o->ResetObstacle();
}

// A copy is made once and placed many times: it holds room for all of its scenery and for
// what a placement puts on it from the start, so that placing and recycling allocate nothing.
void Platform::onCreate() {
  // Starting room, not a limit: a list that outgrows it still works but allocates.
  constexpr size_t kPlacedRoom = 32;
  m_SceneryInstancedList.reserve(m_SceneryToInstanceList.size());
  m_ObstacleInstancedList.reserve(kPlacedRoom);
  m_AddonsInstancedList.reserve(kPlacedRoom);
  m_TokenGroupsInstancedList.reserve(kPlacedRoom);
}

void Platform::onDestroy() { ClearPowerUpFlag(); }

// The waypoint markers are for the designers only.
void Platform::onStart() {
  for (Waypoint* w : m_Waypoints) {
    if (!w) continue;
    // Either lane marker may be null. Only the renderer is disabled, so the transforms remain
    // usable as positions.
    for (engine::Transform* t : {&w->transform(), w->m_LeftLane, w->m_RightLane})
      if (t)
        if (auto* r = t->sceneObject().getComponent<engine::MeshRenderer>()) r->setEnabled(false);
  }
}

void Platform::InstantiateScenery() {
  GameManager* gm = GameManager::The();
  // Returning here leaves the instanced list empty, so a later DestroyScenery has nothing to do.
  if (gm && gm->IsLowEndDevice() && m_ShouldNotRenderSceneryOnLowEndDevices) return;
  for (Scenery* s : m_SceneryToInstanceList) {
    if (!s) continue;
    if (engine::SceneObject* o = Scenery::SpawnScenery(*s, transform())) m_SceneryInstancedList.push_back(o);
  }
}

void Platform::DestroyScenery() {
  for (engine::SceneObject* o : m_SceneryInstancedList) unspawn(o);
  m_SceneryInstancedList.clear();
}

void Platform::DestroyObstacles() {
  for (Obstacle* o : m_ObstacleInstancedList) {
    if (!o) continue;
    // Uninit comes first, while the obstacle is still out of the pool and belongs to this piece.
    o->Uninit();
    unspawn(&o->sceneObject());
  }
  m_ObstacleInstancedList.clear();
}

void Platform::DestroyAdditionalAddonsFromList() {
  for (engine::SceneObject* o : m_AddonsInstancedList) unspawn(o);
  m_AddonsInstancedList.clear();
}

void Platform::DestroyTokenGroups() {
  for (TokenGroup* g : m_TokenGroupsInstancedList) {
    if (!g) continue;
    g->Uninit();
    unspawn(&g->sceneObject());
  }
  // Emptying the list makes a second call harmless and keeps pointers to pooled groups from being
  // used again.
  m_TokenGroupsInstancedList.clear();
}

void Platform::DestroyAddOns() {
  DestroyScenery();
  DestroyObstacles();
  DestroyAdditionalAddonsFromList();
  DestroyTokenGroups();
}

// Leaves the scenery and the other add-ons standing.
void Platform::DestroyObstaclesAndTokens() {
  DestroyObstacles();
  DestroyTokenGroups();
}

// Stops at Hard, as its counterpart stops at Easy, so the cast cannot leave the enum's range.
void Platform::IncPlatformDifficultyState() {
  if (ms_PlatformDifficultyCur != PlatformDifficulty::Hard)
    ms_PlatformDifficultyCur = static_cast<PlatformDifficulty>(static_cast<int>(ms_PlatformDifficultyCur) + 1);
}

void Platform::DecPlatformDifficultyState() {
  if (ms_PlatformDifficultyCur != PlatformDifficulty::Easy)
    ms_PlatformDifficultyCur = static_cast<PlatformDifficulty>(static_cast<int>(ms_PlatformDifficultyCur) - 1);
}

// The current level is a ceiling: at Medium, Easy and Medium pieces pass and Hard ones do not.
bool Platform::IsThisPlatformAllowedWithCurrentDifficulty(const Platform& p) {
  return static_cast<int>(ms_PlatformDifficultyCur) >= static_cast<int>(p.m_PlatformDifficulty);
}

void Platform::ResetAllDisallows() {
  ms_AllowTurns = ms_AllowRamps = ms_AllowBeamHoppings = ms_AllowSequences = true;
  ms_AllowRotations = ms_AllowScaffolds = ms_AllowGaps = ms_AllowBreaks = true;
}

void Platform::ResetAll() {
  ResetLeftTurnCount();
  ResetRightTurnCount();
  ResetAllDisallows();
  ResetObstacleSequence();
  ms_HasSpawnedAllTutorialSequences = false;
}

// The first piece draws a sequence and the pieces after it take its steps one by one, whichever
// piece they are, as long as they use rotation sequences. It has to run once per piece, since each
// call spends one step.
void Platform::HandleRotationSequences() {
  if (!m_UseRotationSequence) return;
  if (ms_IsDoingRotationSequence)
    UpdateRotationSequence();
  else
    StartRotationSequence();
}

void Platform::StartRotationSequence() {
  if (m_RotationSequence.empty()) {
    engine::Log::warning("Use Rotation Sequence is Checked when there is no rotation sequence on Platform = " +
                         sceneObject().name());
    return;
  }
  ms_RotationTupleIndexCur = 0;
  // The index is used unchecked, so this relies on the integer range leaving out its upper end.
  const size_t i = static_cast<size_t>(engine::Random::range(0, static_cast<int>(m_RotationSequence.size())));
  ms_RotationSequenceCur = m_RotationSequence[i].Clone();
  if (PlatformManager* pm = PlatformManager::The()) pm->m_SpawnMeCount = ms_RotationSequenceCur.CalcTotalTupleCount();
  ms_IsDoingRotationSequence = true;
  // The piece that starts the sequence also takes its first step.
  UpdateRotationSequence();
}

void Platform::UpdateRotationSequence() {
  auto& tuples = ms_RotationSequenceCur.m_RotationTuple;
  // Catches a sequence without tuples; the piece then keeps its own angles.
  if (ms_RotationTupleIndexCur < 0 || ms_RotationTupleIndexCur >= static_cast<int32_t>(tuples.size())) {
    EndRotationSequence();
    return;
  }
  // A reference, because the countdown below has to last until the next piece.
  RotationSequence::RotationTuple& t = tuples[static_cast<size_t>(ms_RotationTupleIndexCur)];
  m_RotateXAngle = t.m_RotateXAngle;
  m_RotateYAngle = t.m_RotateYAngle;
  for (Waypoint* w : m_Waypoints)
    if (w) w->m_PizzaSlice = t.m_PizzaSlice;
  // The count is tested before it drops: a tuple of 3 is tested as 3, 2 and 1, so three pieces use
  // it and the third moves the index on.
  if (t.m_Count-- <= 1) ++ms_RotationTupleIndexCur;
  // Ending with the last piece, not one call later, lets the next piece draw a new sequence at
  // once.
  if (ms_RotationTupleIndexCur >= static_cast<int32_t>(tuples.size())) EndRotationSequence();
}

void Platform::EndRotationSequence() {
  ms_IsDoingRotationSequence = false;
  // This frees the tuples, so a reference into them, like the one the caller holds, must not be
  // used afterwards.
  ms_RotationSequenceCur = RotationSequence{};
  ms_RotationTupleIndexCur = 0;
}

// One stage a frame: spin, then magnet, then collision, as the runner comes near.
void Platform::UpdateTokenCulling() {
  if (m_IsWithinTokenCullDistance) return;
  Runner* runner = Runner::The();
  if (!runner) return;
  // Squared distance against squared limits saves the root; the defaults 140625, 22500 and 5625
  // stand for 375, 150 and 75 units. A runner already inside the smallest still needs three
  // updates to pass all stages.
  const float d2 = (runner->transform().position() - transform().position()).sqrMagnitude();
  if (!m_IsWithinTokenRotateDistance) {
    if (d2 < m_TokenRotateDistanceSquared) {
      for (TokenGroup* g : m_TokenGroupsInstancedList)
        if (g) g->StopCullingRotation();
      m_IsWithinTokenRotateDistance = true;
    }
  } else if (!m_IsWithinMagnetDistance) {
    if (d2 < m_MagnetTokenDistanceSquared) {
      for (TokenGroup* g : m_TokenGroupsInstancedList) {
        if (!g) continue;
        g->StopCullingMagnet();
        g->StopCullingParticles();
      }
      m_IsWithinMagnetDistance = true;
    }
  } else if (d2 < m_TokenCullDistanceSquared) {
    for (TokenGroup* g : m_TokenGroupsInstancedList)
      if (g) g->StopCullingCollision();
    m_IsWithinTokenCullDistance = true;
  }
}

void Platform::onUpdate() { UpdateTokenCulling(); }

// The result comes in two parts. LMR, L, M and R all return MultiLaner, so only the lane mask
// tells them apart; ThreeLane and LMR share a mask and differ in the type.
ObstacleSelector::LaneType Platform::ToLaneTypeGeneralized(ObstacleSelector::OSTLaneType t, int32_t& laneLocations) {
  using L = ObstacleSelector::LaneType;
  switch (t) {
    case ObstacleSelector::OSTLaneType::ThreeLane: laneLocations = LaneLocations::LMR; return L::ThreeLane;
    case ObstacleSelector::OSTLaneType::TwoLaneL: laneLocations = LaneLocations::LM; return L::TwoLaneL;
    case ObstacleSelector::OSTLaneType::TwoLaneR: laneLocations = LaneLocations::MR; return L::TwoLaneR;
    case ObstacleSelector::OSTLaneType::LMR: laneLocations = LaneLocations::LMR; return L::MultiLaner;
    case ObstacleSelector::OSTLaneType::LM: laneLocations = LaneLocations::LM; return L::LM;
    case ObstacleSelector::OSTLaneType::LR: laneLocations = LaneLocations::LR; return L::LR;
    case ObstacleSelector::OSTLaneType::MR: laneLocations = LaneLocations::MR; return L::MR;
    case ObstacleSelector::OSTLaneType::L: laneLocations = LaneLocations::L; return L::MultiLaner;
    case ObstacleSelector::OSTLaneType::M: laneLocations = LaneLocations::M; return L::MultiLaner;
    case ObstacleSelector::OSTLaneType::R: laneLocations = LaneLocations::R; return L::MultiLaner;
    default: laneLocations = LaneLocations::None; return L::MultiLaner;
  }
}

// Bits outside the three lanes are ignored. It does not fully reverse the function above: TwoLaneL
// gives the mask LM, which comes back as LM.
ObstacleSelector::OSTLaneType Platform::LaneLocationsToOSTLaneType(int32_t laneLocations) {
  switch (laneLocations & LaneLocations::LMR) {
    case LaneLocations::LMR: return ObstacleSelector::OSTLaneType::LMR;
    case LaneLocations::LM: return ObstacleSelector::OSTLaneType::LM;
    case LaneLocations::LR: return ObstacleSelector::OSTLaneType::LR;
    case LaneLocations::MR: return ObstacleSelector::OSTLaneType::MR;
    case LaneLocations::L: return ObstacleSelector::OSTLaneType::L;
    case LaneLocations::M: return ObstacleSelector::OSTLaneType::M;
    case LaneLocations::R: return ObstacleSelector::OSTLaneType::R;
    default: return ObstacleSelector::OSTLaneType::NoObstacle;
  }
}

}  // namespace game
