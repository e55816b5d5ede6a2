/*
 * Builds the track ahead of the runner as a list of pooled pieces, oldest first, and gives the
 * pieces behind back to the pool. LoadPlatformPrefabs fills the list; from then on onUpdate swaps
 * old pieces for new ones through ForkRecycle. PushPlatform picks a template, places its copy at
 * the end of a PlatformPath and moves that end on. An open fork grows two veer paths side by side
 * until ChoosePath turns one into the main path and drops the other. A current node walks the same
 * list by waypoints, so code that removes a piece must also repair that node.
 */
#include "game/run/PlatformManager.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/TemplateLibrary.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "game/content/MiniGameManager.h"
#include "game/core/CacheManager.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameManager.h"
#include "game/progression/PlayerData.h"
#include "game/run/Platform.h"
#include "game/run/Runner.h"

namespace game {

namespace {
engine::Singleton<PlatformManager> s_the{"PlatformManager"};
using T = Platform::PlatformType;
}  // namespace

// Only the settings are copied. The piece list, fork lists, current node and paths start out
// fresh, since nodes belong to the list that made them.
PlatformManager::PlatformManager(const PlatformManager& o)
    : engine::Cloneable<PlatformManager>(o),
      m_MinStraightAwayCount(o.m_MinStraightAwayCount),
      m_PlatformCount(o.m_PlatformCount),
      m_RecycleOffset(o.m_RecycleOffset),
      m_NoObstaclesCount(o.m_NoObstaclesCount),
      m_PlatformDepth(o.m_PlatformDepth),
      m_FallbackStartPlatform(o.m_FallbackStartPlatform) {}

PlatformManager* PlatformManager::The() { return s_the.findByName(); }

// Each subscription here needs its counterpart in onDestroy, or the event would go on calling a
// destroyed manager.
void PlatformManager::onCreate() {
  s_the.claim(this);
  using G = GameEventManager;
  G::ForceNextPlatform.subscribe(this, &PlatformManager::ForceNextPlatform);
  G::ForceNextPlatforms.subscribe(this, &PlatformManager::ForceNextPlatforms);
  G::ForceNewStraightAways.subscribe(this, &PlatformManager::ForceNewStraightAway);
  G::ForcePlatformSequences.subscribe(this, &PlatformManager::ForceNextPlatformSequence);
  G::GameIntro.subscribe(this, &PlatformManager::GameIntro);
  G::GameStart.subscribe(this, &PlatformManager::GameStartListener);
  G::GameOver.subscribe(this, &PlatformManager::GameOverListener);
  G::GameContinue.subscribe(this, &PlatformManager::GameContinueListener);
  G::HangGlideEndPlatformEvents.subscribe(this, &PlatformManager::HangGlideEndPlatformListener);
  // The fork lists and the destroy list are cleared rather than rebuilt, so up to 32 entries they
  // keep this storage and do not allocate during a run.
  m_DestroyList.reserve(32);
  m_LeftList.reserve(32);
  m_RightList.reserve(32);
}

void PlatformManager::onDestroy() {
  using G = GameEventManager;
  G::ForceNextPlatform.unsubscribe(this, &PlatformManager::ForceNextPlatform);
  G::ForceNextPlatforms.unsubscribe(this, &PlatformManager::ForceNextPlatforms);
  G::ForceNewStraightAways.unsubscribe(this, &PlatformManager::ForceNewStraightAway);
  G::ForcePlatformSequences.unsubscribe(this, &PlatformManager::ForceNextPlatformSequence);
  G::GameIntro.unsubscribe(this, &PlatformManager::GameIntro);
  G::GameStart.unsubscribe(this, &PlatformManager::GameStartListener);
  G::GameOver.unsubscribe(this, &PlatformManager::GameOverListener);
  G::GameContinue.unsubscribe(this, &PlatformManager::GameContinueListener);
  G::HangGlideEndPlatformEvents.unsubscribe(this, &PlatformManager::HangGlideEndPlatformListener);
  s_the.release(this);
}

void PlatformManager::onStart() {
  Platform::ResetAll();
  GameManager* gm = GameManager::The();
  // This count sets how many pushes LoadPlatformPrefabs makes, so it has to be lowered before the
  // track is loaded to have an effect on it.
  if (gm && gm->IsLowEndDevice()) m_PlatformCount = 7;
}

void PlatformManager::GameIntro() {
  Platform::ResetAll();
  ResetAllSpecialForceMes();
  if (MiniGameManager* mg = MiniGameManager::The()) {
    mg->m_BabyHeadRules.ResetCalculationsAll();
    mg->m_PippetLuloRules.ResetCalculationsAll();
  }
  // A track that was just loaded and not yet used by an intro is kept as it is. The flag is
  // cleared below, so the next intro finds a used track and rebuilds it.
  if (m_ArePlatformsLoaded && !m_PlatformsLoadedForTheFirstTime) {
    ResetPlatformManager();
    Platform::ClearIgnoreMeList();
    ReloadLevel();
  } else if (!m_ArePlatformsLoaded) {
    LoadPlatformPrefabs();
  }
  m_PlatformsLoadedForTheFirstTime = false;
}

void PlatformManager::LoadPlatformPrefabs() {
  if (m_ArePlatformsLoaded) return;
  m_MainPath.m_NextPosition = transform().localPosition();
  // Counts pushes, not pieces: once a fork opens during the load, each further round adds one
  // piece to either side.
  for (int i = 0; i < m_PlatformCount; ++i) ForkPush();
  m_PlatformsLoadedForTheFirstTime = true;
  m_ArePlatformsLoaded = true;
}

// The order matters. Pieces are popped while their nodes are still known, the paths go back to
// their start before anything is pushed, and m_ArePlatformsLoaded must be false or
// LoadPlatformPrefabs returns at once. The zeroed counter makes the new track open with start
// pieces.
void PlatformManager::ReloadLevel() {
  PopAllPlatforms();
  m_PlatformsLoadedForTheFirstTime = false;
  m_ArePlatformsLoaded = false;
  m_StraightAwayCur = 0;
  ResetPlatformManager();
  Platform::ClearIgnoreMeList();
  LoadPlatformPrefabs();
}

void PlatformManager::UnloadPlatformPrefabs() {
  PopAllPlatforms();
  m_PlatformsLoadedForTheFirstTime = false;
  m_ArePlatformsLoaded = false;
}

void PlatformManager::ResetPlatformManager() {
  m_MainPath.Identity();
  m_VeerPathLeft.Identity();
  m_VeerPathRight.Identity();
  m_LeftList.clear();
  m_RightList.clear();
  m_Forking = Forking::NotForking;
  m_ChosenLane = Waypoint::Lane::None;
  m_ForkingPlatform = nullptr;
  m_ForkingPlatformCount = 0;
  m_AllowLeftAndRights = true;
  m_CurPlatformNode = nullptr;
  // Pieces of a branch that was not taken are no longer in the list, so popping the list does not
  // reach them; they are returned here.
  DestroyLeftOverPlatforms();
}

void PlatformManager::onUpdate() {
  if (!GameManager::The() || !GameManager::IsInGamePlay()) return;
  Runner* runner = Runner::The();
  if (!runner) return;
  FollowCruiserDeck();
  Node* oldest = m_PlatformList.First();
  if (!oldest) return;
  const engine::Vector3 r = runner->transform().localPosition();
  const engine::Vector3 p = oldest->Value->transform().localPosition();
  const float dx = r.x - p.x, dz = r.z - p.z;
  // Compares squared distances on the ground plane, which saves a square root and ignores height.
  // With an offset of 100, dx = 60 and dz = 80 give 10000, which is not yet greater than 10000, so
  // nothing is recycled.
  if (dx * dx + dz * dz > m_RecycleOffset * m_RecycleOffset) {
    ForkRecycle();
    DestroyLeftOverPlatforms();
  }
}

Waypoint* PlatformManager::RetrieveNextWaypoint(Runner*, Waypoint::Lane) {
  // Bounded by the live pieces: the search never walks past the newest one.
  for (size_t guard = m_PlatformList.Count() + 1; m_CurPlatformNode && guard > 0; --guard) {
    Platform* cur = m_CurPlatformNode->Value;
    for (Waypoint* w : cur->m_Waypoints)
      if (w && !w->m_IsPassed) return w;
    // On the newest piece the search stops without moving, so the current node stays valid and the
    // walk can resume when another piece is added. A fork piece with a chosen side may still go
    // on, because its next node comes from the side list.
    if (!m_CurPlatformNode->Next && !(cur->m_PlatformType == T::LeftAndRight &&
                                      (m_ChosenLane == Waypoint::Lane::Left || m_ChosenLane == Waypoint::Lane::Right)))
      return nullptr;
    MoveToNextPlatformNode();
  }
  return nullptr;
}

// After a fork the list holds left and right pieces in turn, so Next may lead onto the wrong
// branch. The first node of the chosen side's list is the true successor.
void PlatformManager::MoveToNextPlatformNode() {
  if (!m_CurPlatformNode) return;
  Platform* cur = m_CurPlatformNode->Value;
  if (cur->m_PlatformType == T::LeftAndRight) {
    std::vector<Node*>* side = m_ChosenLane == Waypoint::Lane::Right  ? &m_RightList
                               : m_ChosenLane == Waypoint::Lane::Left ? &m_LeftList
                                                                      : nullptr;
    if (side && !side->empty()) {
      m_CurPlatformNode = side->front();
      // Only the list of nodes is emptied; the pieces stay in the track. Setting the lane back to
      // None lets ChoosePath act on the next fork.
      side->clear();
      m_ChosenLane = Waypoint::Lane::None;
    } else {
      if (side) m_ChosenLane = Waypoint::Lane::None;
      m_CurPlatformNode = m_CurPlatformNode->Next;
    }
    // The fork is behind the runner now, so the random draw may offer a new one.
    m_AllowLeftAndRights = true;
  } else {
    m_CurPlatformNode = m_CurPlatformNode->Next;
  }
  if (m_CurPlatformNode) GameEventManager::TriggerMoveToNextPlatform(m_CurPlatformNode->Value);
}

Waypoint* PlatformManager::RetrieveFollowingWaypoint() {
  if (!m_CurPlatformNode || !m_CurPlatformNode->Next) return nullptr;
  const auto& w = m_CurPlatformNode->Next->Value->m_Waypoints;
  return w.empty() ? nullptr : w.front();
}

Waypoint* PlatformManager::RetrieveFollowingWaypoint(Waypoint::Lane lane) {
  const std::vector<Node*>* side = lane == Waypoint::Lane::Right  ? &m_RightList
                                   : lane == Waypoint::Lane::Left ? &m_LeftList
                                                                  : nullptr;
  if (!side || side->empty()) return nullptr;
  Node* n = side->front();
  // The node is looked up by address before its piece is used, so one that has left the track
  // yields null.
  if (!n || !n->Value || !m_PlatformList.Contains(n)) return nullptr;
  const auto& w = n->Value->m_Waypoints;
  return w.empty() ? nullptr : w.front();
}

// Winds the walk back to the oldest piece. With pieces A, B, C, D and C current, the flags of A, B
// and C are cleared, D is left alone and A becomes current. With no current node the loop runs
// through the whole list.
void PlatformManager::MoveCurPlatformToFirstPlatform() {
  for (Node* n = m_PlatformList.First(); n; n = n->Next) {
    for (Waypoint* w : n->Value->m_Waypoints) {
      if (!w) continue;
      w->m_IsPassed = false;
      w->m_IsRunnerFinished = false;
    }
    if (n == m_CurPlatformNode) break;
  }
  m_CurPlatformNode = m_PlatformList.First();
}

engine::Vector3 PlatformManager::RetrieveForwardVec() const {
  return RetrieveRotationCurPlatform() * engine::Vector3::forward();
}

engine::Vector3 PlatformManager::RetrieveRightVec() const {
  return RetrieveRotationCurPlatform() * engine::Vector3::right();
}

engine::Quaternion PlatformManager::RetrieveRotationCurPlatform() const {
  const Platform* p = RetrievePlatformCur();
  // With no current piece the identity rotation makes the forward and right vectors the plain
  // world axes.
  return p ? p->transform().rotation() : engine::Quaternion::identity();
}

void PlatformManager::InstantiateEagleTokens(int indexStart, int indexEnd) {
  // A short list (a low-end device keeps 7 pieces) cannot hold the whole token line: the
  // pieces it lacks get their groups when they are pushed.
  const int count = static_cast<int>(m_PlatformList.Count());
  if (indexEnd > count) {
    // The range is half open. With 7 pieces and a range of 3 to 12, 12 - 7 = 5 groups are owed to
    // the next five pushes, and pieces 3 to 6 get theirs now. With a range of 9 to 12 no present
    // piece qualifies and 12 - 9 = 3 are owed.
    m_EagleTokenSpawnPlatformCount += indexEnd - std::max(count, indexStart);
    indexEnd = count;
  }
  int i = 0;
  for (Node* n = m_PlatformList.First(); n && i < indexEnd; n = n->Next, ++i)
    if (i >= indexStart) n->Value->InstantiateEagleTokens();
}

void PlatformManager::DestroyObstaclesAndTokensOnAllPlatforms() {
  for (Node* n = m_PlatformList.First(); n; n = n->Next) n->Value->DestroyObstaclesAndTokens();
}

// Moves the track back towards the origin without changing its shape or height. With x = 0 and z =
// 10000, a piece at z = 10250 lands at 250.
void PlatformManager::MinusOffMaxWorldBoundary(float x, float z) {
  const engine::Vector3 d{-x, 0.0f, -z};
  for (Node* n = m_PlatformList.First(); n; n = n->Next) {
    engine::Transform& t = n->Value->transform();
    t.setPosition(t.position() + d);
    // Curve centres are kept in world space: they move with their piece.
    for (Waypoint* w : n->Value->m_Waypoints)
      if (w)
        for (auto& c : w->m_PizzaCenter) c += d;
    // A shifted volume is where it now stands, not swept the 10000 units from where it was:
    // swept, every obstacle ahead in the runner's lane would pass through the runner.
    m_ShiftedColliders.clear();
    n->Value->sceneObject().getComponentsInChildren(m_ShiftedColliders);
    for (engine::Collider* c : m_ShiftedColliders) c->resetSweep();
  }
  // The path ends must move by the same amount, or the next piece would be placed where the track
  // used to end.
  AddToAllPathsXZPostions(-x, -z);
}

void PlatformManager::AddToAllPathsXZPostions(float x, float z) {
  // The veer ends are moved along with the main one, because a fork may be open; if none is,
  // OpenFork clones them anew from the incoming path.
  for (PlatformPath* p : {&m_MainPath, &m_VeerPathLeft, &m_VeerPathRight}) {
    p->m_NextPosition.x += x;
    p->m_NextPosition.z += z;
  }
}

void PlatformManager::SetAllPathsXZPositions(float x, float z) {
  for (PlatformPath* p : {&m_MainPath, &m_VeerPathLeft, &m_VeerPathRight}) {
    p->m_NextPosition.x = x;
    p->m_NextPosition.z = z;
  }
}

void PlatformManager::AddToAllPathsYPositions(float y) {
  for (PlatformPath* p : {&m_MainPath, &m_VeerPathLeft, &m_VeerPathRight}) p->m_NextPosition.y += y;
}

void PlatformManager::SetAllPathsYPositions(float y) {
  for (PlatformPath* p : {&m_MainPath, &m_VeerPathLeft, &m_VeerPathRight}) p->m_NextPosition.y = y;
}

// Turns about y and x in succession can add up to a tilt about z. Rebuilding the rotation from its
// x and y angles keeps the path from banking.
engine::Quaternion PlatformManager::WithoutRoll(const engine::Quaternion& q) {
  const engine::Vector3 e = q.eulerAngles();
  return engine::Quaternion::euler(e.x, e.y, 0.0f);
}

void PlatformManager::RemoveRoll() {
  for (PlatformPath* p : {&m_MainPath, &m_VeerPathLeft, &m_VeerPathRight}) p->m_Rotation = WithoutRoll(p->m_Rotation);
}

// Only the angle about y survives, so the paths keep their heading and run level.
void PlatformManager::RemoveYawRoll() {
  for (PlatformPath* p : {&m_MainPath, &m_VeerPathLeft, &m_VeerPathRight})
    p->m_Rotation = engine::Quaternion::euler(0.0f, p->m_Rotation.eulerAngles().y, 0.0f);
}

void PlatformManager::PrintListPositions() const {
  std::string s = "PlatformManager - UpdatePlatformPrefabs() - PrintListPositions() - t = ";
  for (Node* n = m_PlatformList.First(); n; n = n->Next) {
    const engine::Vector3 p = n->Value->transform().localPosition();
    s += "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ") ";
  }
  engine::Log::info(s);
}

// Runs until m_PlatformCount pieces have been pushed since the counter was zeroed. ForkRecycle
// does nothing while the runner still needs the oldest piece, so the rounds are capped: with 7
// pieces the loop ends after at most 4 * 7 + 4 = 32.
void PlatformManager::UpdatePlatformPrefabs() {
  m_StraightAwayCur = 0;
  for (int guard = 0; m_StraightAwayCur < m_PlatformCount && guard < 4 * m_PlatformCount + 4; ++guard) ForkRecycle();
}

// Swaps one piece without asking whether the runner is finished with it, unlike ForkRecycle.
void PlatformManager::Recycle(PlatformPath& path, bool shouldDecContinuations) {
  PopPlatform();
  PushPlatform(path, shouldDecContinuations);
}

void PlatformManager::ForkRecycle() {
  if (!IsForking()) {
    if (IsRunnerFinishedWithFirstPlatform()) {
      PopPlatform();
      PushPlatform(m_MainPath, true);
    }
    return;
  }
  // In a fork the pieces go two by two, so both branches grow by the same number. Popping just one
  // would leave a branch without its new piece.
  if (IsRunnerFinishedWithFirstPlatform() && IsRunnerFinishedWithSecondPlatform()) {
    PopPlatform();
    PushOnSide(true);
    PopPlatform();
    PushOnSide(false);
  }
}

// A piece without waypoints counts as finished, since nothing on it holds the runner; an empty
// list does not, as there is nothing to pop.
bool PlatformManager::IsRunnerFinishedWithFirstPlatform() const {
  Node* n = m_PlatformList.First();
  if (!n) return false;
  for (Waypoint* w : n->Value->m_Waypoints)
    if (w && !w->m_IsRunnerFinished) return false;
  return true;
}

// With a single piece there is no second to be finished with.
bool PlatformManager::IsRunnerFinishedWithSecondPlatform() const {
  Node* first = m_PlatformList.First();
  Node* n = first ? first->Next : nullptr;
  if (!n) {
    engine::Log::error("PlatformManager - IsRunnerFinishedWithSecondPlatform() Second Node is null.  This should never happen");
    return false;
  }
  for (Waypoint* w : n->Value->m_Waypoints)
    if (w && !w->m_IsRunnerFinished) return false;
  return true;
}

void PlatformManager::PopPlatform() {
  Node* n = m_PlatformList.First();
  if (!n) return;
  Platform* p = n->Value;
  // The runner has left it; a current piece, fork node or fork piece must not dangle.
  if (m_CurPlatformNode == n) m_CurPlatformNode = n->Next;
  // This has to happen before Remove, which hands the node over for reuse. A pointer left in a
  // fork list would later point at an unrelated piece, and Contains would still find it.
  std::erase(m_LeftList, n);
  std::erase(m_RightList, n);
  if (m_ForkingPlatform == p) m_ForkingPlatform = nullptr;
  m_PlatformList.Remove(n);
  p->DestroyAddOns();
  if (CacheManager* pool = CacheManager::The()) pool->Unspawn(&p->sceneObject());
}

void PlatformManager::PopAllPlatforms() {
  while (m_PlatformList.First()) PopPlatform();
  m_CurPlatformNode = nullptr;
}

// Takes the pieces PopFork set aside. They are already out of the list, so only their add-ons and
// the pooled objects are left to deal with.
void PlatformManager::DestroyLeftOverPlatforms() {
  CacheManager* pool = CacheManager::The();
  for (Platform* p : m_DestroyList) {
    p->DestroyAddOns();
    if (pool) pool->Unspawn(&p->sceneObject());
  }
  m_DestroyList.clear();
}

// The local z scale of a piece serves as its length, laid along the current heading: a scale of 50
// moves the end 50 units.
void PlatformManager::SetNextPosition(PlatformPath& path, const Platform& piece) {
  path.m_NextPosition += path.m_Rotation * engine::Vector3{0.0f, 0.0f, piece.transform().localScale().z};
}

void PlatformManager::RotatePathAboutY(PlatformPath& path, float angle) {
  path.m_Rotation = WithoutRoll(path.m_Rotation * engine::Quaternion::angleAxis(angle, engine::Vector3::up()));
}

void PlatformManager::RotatePathAboutX(PlatformPath& path, float angle) {
  path.m_Rotation = WithoutRoll(path.m_Rotation * engine::Quaternion::angleAxis(angle, engine::Vector3::right()));
}

// Sources are tried in a fixed order: start pieces, repeats of the last template, a forced
// sequence, forced pieces, then a random draw. A forced piece therefore waits until the stretch of
// start pieces and the running repeats are over. When no copy results, nothing is added and the
// counter stays.
void PlatformManager::PushPlatform(PlatformPath& path, bool shouldDecContinuations) {
  // Events fired during the push can ask for a reset of the forced queues. While this flag is set,
  // ResetAllSpecialForceMes only notes the request, and it is carried out at the end.
  m_IsPushingPlatform = true;
  Platform* piece = nullptr;
  if (m_StraightAwayCur < m_MinStraightAwayCount) {
    piece = InstantiateMiniGameStartPrefab();
  } else if (m_SpawnMeCount >= 2 && m_SpawnMePrefab) {
    // The piece that set the count was the first of the run, hence the test for 2. A count of 3
    // gives that piece, a repeat that lowers it to 2 and another that lowers it to 1, three in
    // all.
    if (shouldDecContinuations) --m_SpawnMeCount;
    piece = InstantiatePrefab(*m_SpawnMePrefab);
  } else if (m_ShouldSpawnForceMeSequence && m_PlatformSequenceCount > 0) {
    piece = HandleSpawnSequence(shouldDecContinuations);
  } else if (m_ShouldSpawnForceMePrefab && m_ForceMePrefabsCount > 0) {
    piece = SpawnForceMePrefabs();
  } else {
    Platform* source = nullptr;
    // The first two draws after a fork opens start from the fork piece itself. The last node would
    // not do for the second side, because by then it is the first side's piece.
    if (IsForking() && m_ForkingPlatform && m_ForkingPlatformCount < 2) {
      source = m_ForkingPlatform;
      ++m_ForkingPlatformCount;
    } else if (Node* last = m_PlatformList.Last()) {
      source = last->Value;
    }
    if (source) piece = InstantiateRandomPrefab(*source, shouldDecContinuations);
    else if (m_SpawnMePrefab) piece = InstantiatePrefab(*m_SpawnMePrefab);
  }
  if (!piece) {
    m_IsPushingPlatform = false;
    if (m_AreSpecialForceMesQueued) {
      m_AreSpecialForceMesQueued = false;
      ResetAllSpecialForceMes();
    }
    return;
  }

  // Done before the piece is placed, so the piece itself already stands at the new height.
  if (piece->m_ShouldSetNewPathHeight) AddToAllPathsYPositions(piece->m_NewHeightOffset);
  piece->HandleRotationSequences();
  m_PlatformList.AddLast(piece);
  engine::Transform& t = piece->transform();
  t.setLocalPosition(engine::Vector3::zero());
  t.setPosition(path.m_NextPosition);

  if (m_EagleNoObstaclesPlatformCount > 0) {
    // The counter has not been raised for this piece yet. With m_NoObstaclesCount at 3, the pieces
    // numbered 0, 1 and 2 stay empty and the fourth is the first to get obstacles.
    --m_EagleNoObstaclesPlatformCount;
  } else if (m_StraightAwayCur >= m_NoObstaclesCount) {
    piece->InstantiateObstacles(shouldDecContinuations);
  }
  if (m_EagleTokenSpawnPlatformCount > 0) {
    --m_EagleTokenSpawnPlatformCount;
    piece->InstantiateEagleTokens();
  }
  piece->InstantiateBeamHoppings(shouldDecContinuations);
  OrientAndAdvance(*piece, path);
  if (m_ShouldSetNewHeight) {
    // Applied after the path has moved on, so the height change is felt by the next piece on this
    // path and not by this one.
    path.m_NextPosition.y += m_NewHeight;
    m_ShouldSetNewHeight = false;
  }
  piece->InstantiateScenery();
  ++m_StraightAwayCur;
  if (!m_CurPlatformNode) {
    // The first piece of a new track becomes current here, and listeners hear of it just as they
    // do for a normal move.
    m_CurPlatformNode = m_PlatformList.First();
    GameEventManager::TriggerMoveToNextPlatform(m_CurPlatformNode->Value);
  }
  if (m_AreSpecialForceMesQueued) {
    m_AreSpecialForceMesQueued = false;
    // The flag must be down before the call, or the reset would merely queue itself again.
    m_IsPushingPlatform = false;
    ResetAllSpecialForceMes();
  }
  m_IsPushingPlatform = false;
}

// Expects the piece to stand at the path's end. Each case gives the piece the heading it is
// entered with, then leaves the path's position and heading at the exit; a turn applied too early
// would rotate the piece as well.
void PlatformManager::OrientAndAdvance(Platform& piece, PlatformPath& path) {
  engine::Transform& t = piece.transform();
  auto turn = [&] { t.setLocalRotation(t.localRotation() * path.m_Rotation); };
  auto toPivot = [&] { path.m_NextPosition += path.m_Rotation * engine::Vector3{0.0f, 0.0f, piece.m_PivotDistance}; };
  switch (piece.m_PlatformType) {
    case T::HardLeft:
      turn();
      toPivot();
      // From the origin, heading along +z, with a pivot distance of 10 and a length of 30, the end
      // first moves to (0, 0, 10), the heading turns to -x and the exit lies at (-30, 0, 10).
      RotatePathAboutY(path, -90.0f);
      SetNextPosition(path, piece);
      break;
    case T::HardRight:
      turn();
      toPivot();
      RotatePathAboutY(path, 90.0f);
      SetNextPosition(path, piece);
      break;
    case T::Rotate:
      turn();
      RotatePathAboutY(path, piece.m_RotateYAngle);
      RotatePathAboutX(path, piece.m_RotateXAngle);
      SetNextPosition(path, piece);
      break;
    case T::LeftAndRight:
      turn();
      toPivot();
      OpenFork(piece, path);
      break;
    case T::Ramp: {
      const float a = piece.m_RotateXAngle;
      // The path is pitched only while it crosses the ramp: the end moves up the slope, the piece
      // takes the pitched heading, and the pitch is then undone so the track goes on as before.
      RotatePathAboutX(path, a);
      SetNextPosition(path, piece);
      const float z = t.localScale().z;
      // Lifts the piece by half of its rise, which puts its middle halfway up. With an angle of
      // -30 and a length of 100, the path's end rises by 50 and the piece by 25.
      t.setLocalPosition(t.localPosition() + engine::Vector3{0.0f, std::sin(-a * engine::Mathf::Deg2Rad) * z * 0.5f, 0.0f});
      turn();
      RotatePathAboutX(path, -a);
      break;
    }
    case T::PizzaSlice: {
      // The curve's frame is the piece's own: the radius points from the centre to the
      // entry on the middle lane, the chord is where the arc's end lies.
      const float sign = (!piece.m_Waypoints.empty() && piece.m_Waypoints.front() &&
                          piece.m_Waypoints.front()->m_PizzaSlice == Waypoint::PizzaSliceType::Right)
                             ? -1.0f
                             : 1.0f;
      const engine::Vector3 r = engine::Vector3::right() * (500.0f * sign);
      const engine::Quaternion arc = engine::Quaternion::angleAxis(piece.m_RotateYAngle, engine::Vector3::up());
      // For a left slice with an angle of -90, r is (500, 0, 0) and arc turns it to (0, 0, 500).
      // The chord is (-500, 0, 500): as far ahead as to the left.
      const engine::Vector3 chord = arc * r - r;
      turn();
      if (!piece.m_Waypoints.empty() && piece.m_Waypoints.front()) {
        Waypoint& first = *piece.m_Waypoints.front();
        // Read after turn(), because the centre is derived from the waypoint's world position on
        // the oriented piece. The three lanes share it.
        const engine::Vector3 centre = first.transform().position() - path.m_Rotation * r;
        for (Waypoint::Lane l : {Waypoint::Lane::Left, Waypoint::Lane::Middle, Waypoint::Lane::Right})
          first.SetPizzaCenter(l, centre);
      }
      // The chord is expressed in the entry frame, so it is applied before the heading changes.
      path.m_NextPosition += path.m_Rotation * chord;
      // The track leaves the curve along the arc's exit tangent.
      path.m_Rotation = path.m_Rotation * arc;
      break;
    }
    default:
      turn();
      SetNextPosition(path, piece);
      break;
  }
}

// Called with the path at the fork's pivot, from where both sides start. The main path stays there
// until ChoosePath replaces it with one of the two.
void PlatformManager::OpenFork(Platform& piece, const PlatformPath& path) {
  m_VeerPathLeft.Clone(path);
  m_VeerPathRight.Clone(path);
  RotatePathAboutY(m_VeerPathLeft, -90.0f);
  RotatePathAboutY(m_VeerPathRight, 90.0f);
  SetNextPosition(m_VeerPathLeft, piece);
  SetNextPosition(m_VeerPathRight, piece);
  m_ForkingPlatform = &piece;
  m_ForkingPlatformCount = 0;
  m_Forking = Forking::Forking;
  // There is one pair of veer paths and side lists, so the draw is told not to offer another fork
  // until this one has been passed.
  m_AllowLeftAndRights = false;
}

void PlatformManager::PushOnSide(bool left) {
  const size_t before = m_PlatformList.Count();
  // The left push leaves the repeat and sequence counts alone and the right one lowers them, so a
  // pair uses up one count and both sides can get the same entry.
  PushPlatform(left ? m_VeerPathLeft : m_VeerPathRight, !left);
  // A push may add nothing. Without the comparison, the last node would be a piece already listed,
  // possibly on the other side.
  if (m_PlatformList.Count() > before) (left ? m_LeftList : m_RightList).push_back(m_PlatformList.Last());
}

void PlatformManager::ForkPush() {
  if (IsForking()) {
    PushOnSide(true);
    PushOnSide(false);
  } else {
    PushPlatform(m_MainPath, true);
  }
}

void PlatformManager::PopFork(std::vector<Node*>& forkList) {
  for (Node* n : forkList) {
    if (!n || !m_PlatformList.Contains(n)) continue;
    if (m_CurPlatformNode == n) m_CurPlatformNode = n->Next;
    // The pieces are set aside rather than returned at once, so the branch not taken stays in
    // place until onUpdate next finds the oldest piece out of range.
    m_DestroyList.push_back(n->Value);
    m_PlatformList.Remove(n);
  }
  forkList.clear();
}

void PlatformManager::ChoosePath(Waypoint::Lane lane) {
  if (lane == Waypoint::Lane::Right) {
    Platform::IncRightTurnCount();
    Platform::ResetLeftTurnCount();
    if (m_ChosenLane == Waypoint::Lane::None) {
      // The fork is closed before the new pushes so that they draw from the last piece. A lane
      // chosen earlier and not yet used up skips this block, so the branch is dropped only once.
      m_Forking = Forking::NotForking;
      m_MainPath.Clone(m_VeerPathRight);
      // Read before PopFork empties the list. If three left pieces go, three are pushed on the
      // main path, after the removal has made the right branch's end the last node.
      const size_t n = m_LeftList.size();
      PopFork(m_LeftList);
      for (size_t i = 0; i < n; ++i) PushPlatform(m_MainPath, true);
    }
  } else if (lane == Waypoint::Lane::Left) {
    Platform::IncLeftTurnCount();
    Platform::ResetRightTurnCount();
    if (m_ChosenLane == Waypoint::Lane::None) {
      m_Forking = Forking::NotForking;
      m_MainPath.Clone(m_VeerPathLeft);
      const size_t n = m_RightList.size();
      PopFork(m_RightList);
      for (size_t i = 0; i < n; ++i) PushPlatform(m_MainPath, true);
    }
  } else if (lane == Waypoint::Lane::Middle) {
    m_Forking = Forking::NotForking;
  }
  // Kept until MoveToNextPlatformNode reaches the fork piece and uses it to pick the side.
  m_ChosenLane = lane;
}

void PlatformManager::ForceNextPlatform(Platform* platform) {
  m_ForceMePrefabs.assign(1, platform);
  m_ForceMePrefabsCount = 1;
  m_ShouldSpawnForceMePrefab = true;
}

// The queue is used from its end: A, B, C come out as C, B, A.
void PlatformManager::ForceNextPlatforms(const std::vector<Platform*>& platforms) {
  m_ForceMePrefabs.assign(platforms.begin(), platforms.end());
  m_ForceMePrefabsCount = static_cast<int32_t>(platforms.size());
  m_ShouldSpawnForceMePrefab = true;
}

void PlatformManager::ForceNextPlatformSequence(const std::vector<PlatformSequence::PlatformTuple>& tuples) {
  // Copied into the queue's own entries, which keep their storage from one sequence to the next.
  m_PlatformSequence.assign(tuples.begin(), tuples.end());
  m_ShouldSpawnForceMeSequence = true;
  m_PlatformSequenceCount = static_cast<int32_t>(m_PlatformSequence.size());
}

// The next minStraightAwayCount pushes become start pieces, ahead of anything queued. The zeroed
// counter also brings back the stretch without obstacles.
void PlatformManager::ForceNewStraightAway(Platform*, int32_t minStraightAwayCount) {
  m_MinStraightAwayCount = minStraightAwayCount;
  m_StraightAwayCur = 0;
  m_NewHeight = 0.0f;
}

void PlatformManager::ResetSpawnMePrefab() {
  m_SpawnMePrefab = nullptr;
  m_SpawnMeCount = 0;
}

void PlatformManager::ResetForceMePrefabs() {
  m_ForceMePrefabs.clear();
  m_ShouldSpawnForceMePrefab = false;
  m_ForceMePrefabsCount = 0;
}

void PlatformManager::ResetSpawnSequence() {
  m_PlatformSequence.clear();
  m_ShouldSpawnForceMeSequence = false;
  m_PlatformSequenceCount = 0;
  m_ShouldSetNewHeight = false;
  m_NewHeight = 0.0f;
}

void PlatformManager::ResetAllSpecialForceMes() {
  // HandleSpawnSequence holds a reference into m_PlatformSequence while it fires an event, so
  // clearing the queue at that moment would leave the reference dangling.
  if (m_IsPushingPlatform) {
    m_AreSpecialForceMesQueued = true;
    return;
  }
  ResetSpawnMePrefab();
  ResetForceMePrefabs();
  ResetSpawnSequence();
}

Platform* PlatformManager::InstantiatePrefab(Platform& tmpl) {
  // A live copy handed back by the draw stands for the template it was made from.
  const engine::SceneObject* source = &tmpl.sceneObject();
  if (source->isLive())
    if (const engine::SceneObject* t = engine::TemplateLibrary::get(source->name())) source = t;
  CacheManager* pool = CacheManager::The();
  engine::SceneObject* copy = pool ? pool->Spawn(*source) : nullptr;
  if (!copy) return nullptr;
  Platform* p = copy->getComponent<Platform>();
  if (!p) {
    engine::Log::warning("PlatformManager: the template " + source->name() + " has no Platform");
    pool->Unspawn(copy);
    return nullptr;
  }
  // A pooled copy may come from earlier use, so its state is reset before anyone sees it.
  p->ResetPlatform();
  copy->transform().setParent(&transform(), true);
  return p;
}

Platform* PlatformManager::InstantiateMiniGameStartPrefab() {
  Platform* tmpl = nullptr;
  if (MiniGameManager* mg = MiniGameManager::The()) tmpl = mg->ChooseStartPlatform();
  if (!tmpl) tmpl = m_FallbackStartPlatform;
  if (!tmpl) return nullptr;
  // Remembered so that PushPlatform has a template to fall back on when the list is empty.
  m_SpawnMePrefab = tmpl;
  return InstantiatePrefab(*tmpl);
}

Platform* PlatformManager::InstantiateRandomPrefab(Platform& source, bool shouldDecContinuations) {
  PlatformSequence* seq = nullptr;
  bool found = false;
  Platform* tmpl = source.RandomPrefab(m_AllowLeftAndRights, seq, found);
  if (found && seq) {
    // The draw can yield a whole sequence instead of one piece. It replaces the forced sequence,
    // and its first piece is spawned in this same push.
    ForceNextPlatformSequence(seq->m_PlatformSequence);
    return HandleSpawnSequence(shouldDecContinuations);
  }
  if (!tmpl) return nullptr;
  m_SpawnMePrefab = tmpl;
  Platform* copy = InstantiatePrefab(*tmpl);
  if (copy) m_SpawnMeCount = copy->m_SpawnMeCount;
  return copy;
}

// Works from the last entry back to the first. Entries X with a count of 2 and Y with a count of 1
// give Y, X, X.
Platform* PlatformManager::HandleSpawnSequence(bool shouldDecContinuations) {
  const int32_t i = m_PlatformSequenceCount - 1;
  if (i < 0 || i >= static_cast<int32_t>(m_PlatformSequence.size())) {
    ResetSpawnSequence();
    return nullptr;
  }
  PlatformSequence::PlatformTuple& entry = m_PlatformSequence[static_cast<size_t>(i)];
  Platform* tmpl = entry.m_Platform;
  if (entry.m_ShouldSelectFromGroup && entry.m_Platforms.size() == static_cast<size_t>(PlatformSequence::ms_PlatformGroupCount)) {
    const int level = PlayerData::LuloUpgradeLevel();
    // Levels 1 and 2 take the pieces at 1 and 2; other levels take the one at 0.
    tmpl = entry.m_Platforms[level == 1 ? 1 : level == 2 ? 2 : 0];
  }
  const TriggerIndeces ev = entry.m_GameEventToExecute;
  // Cleared before it is fired, so an entry that is spawned several times sets off its event only
  // once.
  entry.m_GameEventToExecute = TriggerIndeces::None;
  GameEventManager::ExecuteTriggerFromEnum(ev);
  if (!tmpl) {
    engine::Log::warning("PlatformManager: a sequence entry names no piece; it is skipped");
    // With no copy the count is lowered below, here from 0 to -1, which drops the entry and lets
    // the next push go on.
    entry.m_Count = 0;
  }
  m_SpawnMePrefab = tmpl;
  Platform* copy = tmpl ? InstantiatePrefab(*tmpl) : nullptr;
  if (copy && entry.m_ShouldSetPathHeight && !copy->m_Waypoints.empty() && copy->m_Waypoints.back()) {
    // Measured from the copy's own origin, wherever the pool left it.
    m_NewHeight = copy->m_Waypoints.back()->transform().position().y - copy->transform().position().y;
    m_ShouldSetNewHeight = true;
  }
  // A failed copy lowers the count even for a push that would normally leave it alone, so an entry
  // that cannot be spawned does not block the queue.
  if (shouldDecContinuations || !copy) {
    if (--entry.m_Count <= 0) {
      --m_PlatformSequenceCount;
      if (m_PlatformSequenceCount <= 0) {
        m_PlatformSequence.clear();
        m_ShouldSpawnForceMeSequence = false;
        m_PlatformSequenceCount = 0;
        // When the sequence runs out, the last copy's own repeat count takes over, so that piece
        // may go on repeating.
        if (copy) m_SpawnMeCount = copy->m_SpawnMeCount;
      }
    }
  }
  return copy;
}

Platform* PlatformManager::SpawnForceMePrefabs() {
  const int32_t i = m_ForceMePrefabsCount - 1;
  if (i < 0 || i >= static_cast<int32_t>(m_ForceMePrefabs.size())) {
    ResetForceMePrefabs();
    return nullptr;
  }
  Platform* tmpl = m_ForceMePrefabs[static_cast<size_t>(i)];
  // A slot is used up on each call, even if it is null and the push adds nothing. In a fork, the
  // two sides therefore take different entries.
  m_ForceMePrefabs[static_cast<size_t>(i)] = nullptr;
  if (--m_ForceMePrefabsCount <= 0) m_ShouldSpawnForceMePrefab = false;
  if (!tmpl) return nullptr;
  Platform* copy = InstantiatePrefab(*tmpl);
  m_SpawnMePrefab = tmpl;
  if (copy) m_SpawnMeCount = copy->m_SpawnMeCount;
  return copy;
}

}  // namespace game
