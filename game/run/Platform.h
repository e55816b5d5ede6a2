#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "game/content/ObstacleSelector.h"
#include "game/run/Waypoint.h"

namespace engine {
class SceneObject;
}

namespace game {

class Obstacle;
class PlatformSequence;
class Scenery;
class TokenGroup;

// One authored track piece: a template with its meshes, its waypoints in running order, its
// add-ons, and the data that tells the streamer how to place it and what may follow it. Live
// pieces are pooled copies. The length of a piece is its root's local Z scale and its lanes
// lie at local X = lane * m_LaneOffset in the root's scaled frame.
class Platform : public engine::Cloneable<Platform> {
 public:
  enum class PlatformType : int32_t {
    StraightAway = 0, HardLeft = 1, HardRight = 2, Rotate = 3, LeftAndRight = 4, Ramp = 5, BeamHopping = 6,
    Scaffolding = 7, PippetLulo = 8, BabyHead = 9, BossIdle = 10, BossOneArm = 11, BossTwoArm = 12, Gap = 13,
    Break = 14, PizzaSlice = 15, VoskObstacles = 16, PuffelIdle = 17,
  };
  static constexpr int kPlatformTypeCount = 18;
  enum class PlatformDifficulty : int32_t { Easy = 0, Medium = 1, Hard = 2 };

  struct RotationSequence {
    struct RotationTuple {
      float m_RotateXAngle = 0.0f;
      float m_RotateYAngle = 0.0f;
      Waypoint::PizzaSliceType m_PizzaSlice = Waypoint::PizzaSliceType::None;
      int32_t m_Count = 1;
      RotationTuple Clone() const { return *this; }
    };
    std::vector<RotationTuple> m_RotationTuple;
    std::string m_Name;
    RotationSequence Clone() const;
    int32_t CalcTotalTupleCount() const;
  };

  struct ObstacleShuffles {
    std::vector<int> m_Shuffles;
    int m_Index = 0;
  };

  Platform() = default;
  Platform(const Platform& o) = default;
  void remapReferences(const engine::CloneMap& map) override;

  static const char* TypeName(PlatformType type);

  bool IsBossPlatform() const;
  // The boss piece to follow this one: the link of the cruiser's deck while it fights, any
  // link while the balloon boss flies, else this piece again.
  Platform* ChooseBossPlatform();
  // Run on every copy the streamer takes from the pool.
  void ResetPlatform();

  void InstantiateScenery();
  void DestroyScenery();
  void DestroyObstacles();
  // Scenery, obstacles, other add-ons and token groups, in that order.
  void DestroyAddOns();
  void DestroyObstaclesAndTokens();

  // Class-wide allow flags: which kinds of piece and content may be chosen.
  static void SetAllowTurns(bool v) { ms_AllowTurns = v; }
  static bool GetAllowTurns() { return ms_AllowTurns; }
  static void SetAllowRamps(bool v) { ms_AllowRamps = v; }
  static bool GetAllowRamps() { return ms_AllowRamps; }
  static void SetAllowBeamHoppings(bool v) { ms_AllowBeamHoppings = v; }
  static bool GetAllowBeamHoppings() { return ms_AllowBeamHoppings; }
  static void SetAllowSequences(bool v) { ms_AllowSequences = v; }
  static bool GetAllowSequences() { return ms_AllowSequences; }
  static void SetAllowRotations(bool v) { ms_AllowRotations = v; }
  static bool GetAllowRotations() { return ms_AllowRotations; }
  static void SetAllowScaffolds(bool v) { ms_AllowScaffolds = v; }
  static bool GetAllowScaffolds() { return ms_AllowScaffolds; }
  static void SetAllowGaps(bool v) { ms_AllowGaps = v; }
  static bool GetAllowGaps() { return ms_AllowGaps; }
  static void SetAllowBreaks(bool v) { ms_AllowBreaks = v; }
  static bool GetAllowBreaks() { return ms_AllowBreaks; }

  static void IncPlatformDifficultyState();
  static void DecPlatformDifficultyState();
  static bool IsThisPlatformAllowedWithCurrentDifficulty(const Platform& p);

  static void IncLeftTurnCount() { ++ms_LeftTurnCount; }
  static void IncRightTurnCount() { ++ms_RightTurnCount; }
  static void ResetLeftTurnCount() { ms_LeftTurnCount = 0; }
  static void ResetRightTurnCount() { ms_RightTurnCount = 0; }
  static bool IsAllowedToSpawnLeftTurns() { return ms_LeftTurnCount < 2; }
  static bool IsAllowedToSpawnRightTurns() { return ms_RightTurnCount < 2; }

  // When the streamer starts and at every game intro.
  static void ResetAll();

  // Called for every new copy before it is placed.
  void HandleRotationSequences();

  // The next piece: a template to place, or none with `foundPlatformSequence` set and the
  // drawn sequence in `selectedPlatformSequence`.
  Platform* RandomPrefab(bool allowLeftAndRights, PlatformSequence*& selectedPlatformSequence,
                         bool& foundPlatformSequence);
  static void ClearIgnoreMeList() { m_IgnoreMeList.clear(); }

  // Obstacles, tokens and power-ups from the running obstacle sequence, one tuple per piece;
  // false for the left side of a fork, so that both sides get the same tuple.
  void InstantiateObstacles(bool shouldIncSequences);
  static void ResetObstacleSequence();
  static void ForceSpawnSpecificObstacleSequence(int index);
  void InstantiateBeamHoppings(bool shouldUseRandomDistribution);
  void InstantiateEagleTokens();

  // The piece's obstacle selector, looked up once.
  ObstacleSelector* FindObstacleSelector();
  // The template this copy was made from: its name without "(Clone)".
  static std::string TemplateName(const engine::SceneObject& o);

  // The lane types of the transition table and back (no part of the run calls them).
  static ObstacleSelector::LaneType ToLaneTypeGeneralized(ObstacleSelector::OSTLaneType t, int32_t& laneLocations);
  static ObstacleSelector::OSTLaneType LaneLocationsToOSTLaneType(int32_t laneLocations);

  std::vector<Waypoint*> m_Waypoints;
  std::vector<Obstacle*> m_ObstaclesToBeReset;
  bool m_ShouldSetNewPathHeight = false;
  float m_NewHeightOffset = 0.0f;
  std::vector<PlatformSequence*> m_LinkToSequenceList;
  std::vector<Platform*> m_LinkToPlatformList;
  PlatformType m_PlatformType = PlatformType::StraightAway;
  float m_RotateXAngle = 0.0f;
  float m_RotateYAngle = 0.0f;
  // Hard turns and forks: how far past the entry the path turns, the middle of the junction,
  // so that the lanes leaving it lie on the junction and not across the piece before.
  float m_PivotDistance = 0.0f;
  float m_SelectMeWeight = 10.0f;
  int32_t m_SpawnMeCount = 1;
  int32_t m_IgnoreMeCount = 0;
  bool m_IsWithinTokenCullDistance = false;
  float m_TokenCullDistanceSquared = 5625.0f;
  bool m_IsWithinMagnetDistance = false;
  float m_MagnetTokenDistanceSquared = 22500.0f;
  bool m_IsWithinTokenRotateDistance = false;
  float m_TokenRotateDistanceSquared = 140625.0f;
  float m_LaneOffset = 0.13f;
  std::vector<Obstacle*> m_ObstacleInstancedList;
  std::vector<Scenery*> m_SceneryToInstanceList;
  std::vector<engine::SceneObject*> m_SceneryInstancedList;
  engine::SceneObject* m_BeamHopping = nullptr;
  engine::SceneObject* m_BeamHoppingEmpty = nullptr;
  std::vector<engine::SceneObject*> m_AddonsInstancedList;
  std::vector<TokenGroup*> m_TokenGroupsInstancedList;
  bool m_ShouldNotRenderSceneryOnLowEndDevices = false;
  PlatformDifficulty m_PlatformDifficulty = PlatformDifficulty::Easy;
  std::vector<RotationSequence> m_RotationSequence;
  bool m_UseRotationSequence = false;

  static inline std::vector<Platform*> m_PlatformBuckets;
  static inline std::vector<PlatformSequence*> m_SequenceBuckets;
  // Templates sitting out draws, with the number of draws left.
  static inline std::vector<std::pair<const Platform*, int32_t>> m_IgnoreMeList;
  static inline bool ms_AllowTurns = true;
  static inline bool ms_AllowRamps = true;
  static inline bool ms_AllowBeamHoppings = true;
  static inline bool ms_AllowSequences = true;
  static inline bool ms_AllowRotations = true;
  static inline bool ms_AllowScaffolds = true;
  static inline bool ms_AllowGaps = true;
  static inline bool ms_AllowBreaks = true;
  static inline PlatformDifficulty ms_PlatformDifficultyCur = PlatformDifficulty::Easy;
  static inline int32_t ms_LeftTurnCount = 0;
  static inline int32_t ms_RightTurnCount = 0;
  static inline bool ms_IsDoingObstacleSequence = false;
  static inline const ObstacleSelector::ObstacleSequence* ms_ObstacleSequence = nullptr;
  static inline bool ms_IsFinalObstacleSequence = false;
  static inline bool ms_HasSpawnedAllTutorialSequences = false;
  static inline int32_t ms_ObstacleTupleCur = 0;
  static inline bool ms_IsSpawningTokensThisSequence = false;
  static inline bool ms_ShouldForceSpawnSpecificObstacleSequence = false;
  static inline bool ms_DidForceSpawnSpecificObstacleSequence = false;
  static inline int32_t ms_ForceSpawnSpecificObstacleSequenceIndex = 0;
  static inline std::unordered_map<std::string, ObstacleShuffles> m_ShuffleObstaclesHash;
  static inline const std::vector<int> ms_StrippedBeamIterations{2, 3, 6, 7};
  static inline int32_t ms_BeamDistributionPrev = 0;
  static inline bool ms_IsDoingRotationSequence = false;
  static inline RotationSequence ms_RotationSequenceCur;
  static inline int32_t ms_RotationTupleIndexCur = 0;

 protected:
  void onCreate() override;
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;

 private:
  void StartRotationSequence();
  void UpdateRotationSequence();
  static void EndRotationSequence();
  static void ResetAllDisallows();
  void RefreshBucketList(bool allowLeftAndRights);
  void RefreshSequenceBucketList();
  void RefreshWeights();
  void RefreshSequenceWeights();
  static void AddToIgnoreMeList(const Platform* p, int32_t count);
  static void RemoveFromIgnoreMeList(const Platform* p);
  using ObstacleSpecs = ObstacleSelector::ObstacleSequence::ObstacleTuple::ObstacleSpecs;
  int32_t InstantiateObstacleSequencePerLane(const ObstacleSpecs& spec, Waypoint::Lane lane, int32_t lanes);
  void HandleScaffold(Waypoint::Lane lane, const ObstacleSpecs& spec);
  void SetRampWaypointPositions(const Obstacle& o, Waypoint::Lane lane, int level);
  void SetPartialScaffoldWaypointPositions(const Obstacle& o, Waypoint::Lane lane, int level);
  void SetScaffoldLaneWaypoints(const Obstacle& o, Waypoint::Lane lane, int level, bool ramp);
  void DestroyAdditionalAddonsFromList();
  void DestroyTokenGroups();
  void ClearPowerUpFlag();
  void UpdateTokenCulling();

  float m_SelectMeWeightInterval = 0.0f;
  float m_PlatformListWeightTotal = 0.0f;
  ObstacleSelector* m_ObstacleSelector = nullptr;
  bool m_ObstacleSelectorLookedUp = false;
  bool m_DidSpawnPowerUpOnThisPlatform = false;
  int32_t m_LanesMoved = 0;
};

}  // namespace game
