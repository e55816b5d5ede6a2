#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/run/PlatformList.h"
#include "game/run/PlatformPath.h"
#include "game/run/PlatformSequence.h"
#include "game/run/Waypoint.h"

namespace engine {
class Collider;
}

namespace game {

class Platform;
class Runner;

// Streams the track: keeps a fixed number of pieces alive ahead of the runner, oldest first,
// recycles the oldest once the runner has left it behind and appends a new one at the far
// end of the moving insertion path, which turns, tilts and splits in two at forks. It hands
// the runner its waypoints and owns the queues of forced pieces and sequences. The single
// instance, on the object "PlatformManager"; its children are the live pieces.
class PlatformManager : public engine::Cloneable<PlatformManager> {
 public:
  enum class Forking : int32_t { NotForking = 0, Forking = 1 };
  using Node = PlatformList::Node;

  PlatformManager() = default;
  // A copy keeps the settings, never the live track.
  PlatformManager(const PlatformManager& o);

  static PlatformManager* The();

  void GameIntro();
  void LoadPlatformPrefabs();
  void ReloadLevel();
  void UnloadPlatformPrefabs();
  void ResetPlatformManager();
  void HangGlideEndPlatformListener() { RemoveRoll(); }

  // The first waypoint of the current piece that the runner has not passed, moving on to
  // the next piece when this one has none left. The arguments are not used.
  Waypoint* RetrieveNextWaypoint(Runner* runner = nullptr, Waypoint::Lane lane = Waypoint::Lane::Middle);
  // The first waypoint of the piece after the current one.
  Waypoint* RetrieveFollowingWaypoint();
  // At a fork: the first waypoint of the first piece of that side.
  Waypoint* RetrieveFollowingWaypoint(Waypoint::Lane lane);
  Platform* RetrievePlatformCur() const { return m_CurPlatformNode ? m_CurPlatformNode->Value : nullptr; }
  void MoveCurPlatformToFirstPlatform();
  engine::Vector3 RetrieveForwardVec() const;
  engine::Vector3 RetrieveRightVec() const;
  engine::Quaternion RetrieveRotationCurPlatform() const;
  engine::Quaternion RetrieveRotation() const { return m_MainPath.m_Rotation; }

  // The live pieces at list positions [indexStart, indexEnd) place their eagle token groups;
  // positions past the end of the list are skipped.
  void InstantiateEagleTokens(int indexStart, int indexEnd);
  void DestroyObstaclesAndTokensOnAllPlatforms();

  // World re-centring: every live piece and every path moves by (-x, 0, -z).
  void MinusOffMaxWorldBoundary(float x, float z);
  void AddToAllPathsXZPostions(float x, float z);
  void SetAllPathsXZPositions(float x, float z);
  void AddToAllPathsYPositions(float y);
  void SetAllPathsYPositions(float y);
  static void AddToPathYPosition(PlatformPath& path, float y) { path.m_NextPosition.y += y; }
  static void AddNextPosition(PlatformPath& path, const engine::Vector3& vec) { path.m_NextPosition += vec; }
  void RemoveRoll();
  void RemoveYawRoll();

  void PrintListPositions() const;
  void UpdatePlatformPrefabs();
  void Recycle(PlatformPath& path, bool shouldDecContinuations);

  // Queues.
  void ForceNextPlatform(Platform* platform);
  void ForceNextPlatforms(const std::vector<Platform*>& platforms);
  void ForceNextPlatformSequence(const std::vector<PlatformSequence::PlatformTuple>& tuples);
  void ForceNewStraightAway(Platform* platform, int32_t minStraightAwayCount);
  void ResetSpawnMePrefab();
  void ResetForceMePrefabs();
  void ResetSpawnSequence();
  void ResetAllSpecialForceMes();

  // Forks.
  bool IsForking() const { return m_Forking == Forking::Forking; }
  bool IsForkingButDoneWithPostTurn() const { return IsForking() && m_ForkingPlatformCount > 1; }
  void ChoosePath(Waypoint::Lane lane);
  void ForkPush();

  bool IsRunnerFinishedWithFirstPlatform() const;
  bool IsRunnerFinishedWithSecondPlatform() const;

  int32_t m_MinStraightAwayCount = 10;
  int32_t m_PlatformCount = 14;
  float m_RecycleOffset = 250.0f;
  int32_t m_NoObstaclesCount = 3;
  float m_PlatformDepth = 125.0f;
  int32_t m_EagleNoObstaclesPlatformCount = 0;
  int32_t m_EagleTokenSpawnPlatformCount = 0;
  PlatformList m_PlatformList;
  Node* m_CurPlatformNode = nullptr;
  std::vector<Node*> m_LeftList;
  std::vector<Node*> m_RightList;
  PlatformPath m_MainPath;
  PlatformPath m_VeerPathLeft;
  PlatformPath m_VeerPathRight;
  std::vector<Platform*> m_DestroyList;
  int32_t m_StraightAwayCur = 0;
  Forking m_Forking = Forking::NotForking;
  Platform* m_ForkingPlatform = nullptr;
  int32_t m_ForkingPlatformCount = 0;
  bool m_PlatformsLoadedForTheFirstTime = true;
  bool m_ArePlatformsLoaded = false;
  Waypoint::Lane m_ChosenLane = Waypoint::Lane::None;
  bool m_AllowLeftAndRights = true;
  int32_t m_SpawnMeCount = 0;
  Platform* m_SpawnMePrefab = nullptr;
  bool m_ShouldSpawnForceMePrefab = false;
  std::vector<Platform*> m_ForceMePrefabs;
  int32_t m_ForceMePrefabsCount = 0;
  bool m_AreSpecialForceMesQueued = false;
  bool m_IsPushingPlatform = false;
  bool m_ShouldSpawnForceMeSequence = false;
  std::vector<PlatformSequence::PlatformTuple> m_PlatformSequence;
  int32_t m_PlatformSequenceCount = 0;
  bool m_ShouldSetNewHeight = false;
  float m_NewHeight = 0.0f;

  // The default start piece when no mini-game manager chooses one.
  Platform* m_FallbackStartPlatform = nullptr;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void GameStartListener() {}
  void GameOverListener() {}
  void GameContinueListener() {}
  void MoveToNextPlatformNode();
  void ForkRecycle();
  void PopPlatform();
  void PopAllPlatforms();
  void DestroyLeftOverPlatforms();
  void PushPlatform(PlatformPath& path, bool shouldDecContinuations);
  void OrientAndAdvance(Platform& piece, PlatformPath& path);
  void OpenFork(Platform& piece, const PlatformPath& path);
  void PushOnSide(bool left);
  void PopFork(std::vector<Node*>& forkList);
  // The cruiser's deck changed: the boss pieces beyond the next one are dealt again from it.
  void FollowCruiserDeck();
  void RedealBossPiecesAhead();
  static void MoveAddOns(Platform& from, Platform& to);
  Platform* InstantiatePrefab(Platform& tmpl);
  Platform* InstantiateMiniGameStartPrefab();
  Platform* InstantiateRandomPrefab(Platform& source, bool shouldDecContinuations);
  Platform* HandleSpawnSequence(bool shouldDecContinuations);
  Platform* SpawnForceMePrefabs();
  static void SetNextPosition(PlatformPath& path, const Platform& piece);
  static void RotatePathAboutY(PlatformPath& path, float angle);
  static void RotatePathAboutX(PlatformPath& path, float angle);
  static engine::Quaternion WithoutRoll(const engine::Quaternion& q);
  // The colliders of a piece moved by a re-centring, gathered without allocating again.
  std::vector<engine::Collider*> m_ShiftedColliders;
  // The cruiser's deck the boss pieces ahead were last dealt from; -1 while no fight is on.
  int32_t m_DealtCruiserDeck = -1;
};

}  // namespace game
