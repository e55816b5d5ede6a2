#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace game {

// A spinning pick-up on the track. On contact with the runner it raises the event of its
// kind and (mostly) deactivates itself; the listeners do the rest.
class PowerUp : public engine::Cloneable<PowerUp> {
 public:
  // Marks an item collected from the baby head while it plays.
  virtual void OnRunnerCollide();
  // Spins, then tests the reach; every kind runs exactly this.
  virtual void Update();

  // A pooled copy in a lane of the piece `parent`, at the template's own height and depth
  // (the depth along the piece's forward), whether the copy is new or reused.
  static PowerUp* Spawn(const PowerUp& spawnObj, engine::Transform& parent, float laneOffset, int lane);
  static PowerUp* Spawn(const PowerUp& spawnObj, engine::Transform& parent, float laneOffset, int lane, float offsetY,
                        float offsetZ);
  // A runner exists and is strictly within the pick-up radius.
  bool IsRunnerInReach() const;

  static inline float m_CollideWithRunnerDist = 10.0f;
  static inline float ms_RotateYDelta = 180.0f;

 protected:
  void onUpdate() override { Update(); }
};

}  // namespace game
