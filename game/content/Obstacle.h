#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/content/ObstacleSelector.h"
#include "game/core/IgnoreMeHandler.h"
#include "game/run/PlatformAddon.h"

namespace engine {
class AudioSource;
class SceneObject;
class Transform;
}  // namespace engine

namespace game {

class Timer;

// Anything placed on a track piece that the runner must jump, slide under, dodge or ride
// over. The track takes pooled copies and places them in lanes; an obstacle's positional
// sound pauses with the game.
class Obstacle : public engine::Cloneable<Obstacle, PlatformAddon> {
 public:
  // The key of the frequency gate of SpawnObstacle.
  enum class SpawnFrequencyType : int32_t { Normal = 0, Billboard = 1, Pipe = 2, Clothesline = 3, WaterTower = 4, TreeFall = 5 };

  Obstacle() = default;
  // A copy gets no timer or subscriptions of the source.
  Obstacle(const Obstacle& o);

  // The local x of a lane (-1 left, 0 middle, 1 right).
  static float CalcLanePosition(int obstacleLane, float laneOffset) {
    return static_cast<float>(obstacleLane) * laneOffset;
  }
  // A pooled copy placed on the piece `parent` in a lane, `offsetY` above it and `offsetZ`
  // ahead of it along the piece's own forward axis (so that turned pieces keep their depth).
  static Obstacle* SpawnInOneLane(const Obstacle& obstacle, engine::Transform& parent, float laneOffset, int obstacleLane,
                                  float offsetY, float offsetZ);
  // A pooled copy at the template's own local spawn position, moved to the lane.
  static Obstacle* SpawnInOneLane(const Obstacle& obstacle, engine::Transform& parent, float laneOffset, int obstacleLane);
  // One copy per lane bit (L=1, M=2, R=4), in the order left, middle, right.
  static std::vector<Obstacle*> SpawnOneLanerGroup(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                                                   int laneLocations);
  // Places the obstacle unless the frequency gate of its kind refuses; true when placed.
  static bool SpawnObstacle(const Obstacle& obstacle, engine::Transform& parent, float laneOffset,
                            std::vector<Obstacle*>& obstaclesInstancedList, int laneLocations);
  // Some nonzero entry of the disallow list occurs again later in it.
  static bool DoesIgnoreListContainDuplicates(const Obstacle& obstacle);
  // 45 for the crane ball's clip, else 15.
  static float CalcSoundMinDistance(const engine::AudioSource* source);

  // Called when a copy is taken from the pool and on obstacles built into a reused piece.
  virtual void ResetObstacle();
  // Called after ResetObstacle when a copy is placed.
  virtual void Init() {}
  // Called just before the copy goes back to the pool.
  virtual void Uninit() {}

  // The obstacle's own timer, taken from the timer service on first use.
  Timer& SoundTimer();

  void HandleGameStopped();
  void HandleGameUnPause();

  ObstacleSelector::LaneType m_LaneType = ObstacleSelector::LaneType::MultiLaner;
  ObstacleSelector::ObstacleType m_ObstacleType = ObstacleSelector::ObstacleType::NonAvoid;
  int32_t m_ObstacleLane = 0;
  std::vector<int32_t> m_LaneDisallowList;
  SpawnFrequencyType m_SpawnFrequencyType = SpawnFrequencyType::Normal;
  int32_t m_IgnoreMeCount = 0;
  bool m_IsScaffold = false;
  std::vector<float> m_OffsetsY;
  bool m_IsPartialScaffold = false;
  float m_PartialScaffoldOffset = 0.0f;
  bool m_IsRamp = false;
  float m_RampAngle = 0.0f;
  bool m_IsEndCap = false;
  engine::SceneObject* m_ShadowRect = nullptr;
  float m_SoundClipTimerOffset = 0.0f;
  std::string m_SoundClipName;
  // The loudness falloff start chosen for the audio source at the last reset.
  float m_SoundMinDistance = 15.0f;

  bool b_SoundTimerHasFinished = false;
  std::shared_ptr<Timer> m_ObstacleSoundTimer;

  static inline IgnoreMeHandler m_IgnoreMeHandler;
  static inline bool m_ForceSpawn = false;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  engine::AudioSource* Source() const;
  static bool SoundOn();
  // Gives the delayed-clip timer back to the timer service.
  void ReleaseSoundTimer();
};

}  // namespace game
