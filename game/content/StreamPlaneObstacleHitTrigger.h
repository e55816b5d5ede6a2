#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class SceneObject;
}

namespace game {

// A volume that blows away the obstacles it meets, leaving a smoke cloud. The ring of
// clouds is shared by every instance and let go with the last of them, so that no stale
// cloud is used after the scene that held it has ended.
class StreamPlaneObstacleHitTrigger : public engine::Cloneable<StreamPlaneObstacleHitTrigger> {
 public:
  static void IncreaseCloudIndex();

  static inline int m_numCloudObjects = 10;
  static inline std::vector<engine::SceneObject*> m_smokeCloudParticles;
  static inline int m_currentCloudIndex = 0;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  static inline int ms_Instances = 0;
};

}  // namespace game
