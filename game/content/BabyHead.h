#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Animation;
}

namespace game {

class PowerUpChooser;
class PowerUp;
class Timer;

// The baby head floats along the middle lane for m_BabyDuration seconds and, halfway
// through its clip, drops one item a little ahead of the runner.
class BabyHead : public engine::Cloneable<BabyHead> {
 public:
  BabyHead() = default;
  BabyHead(const BabyHead& o);

  void ResetBabyHead();
  // Leaves at once: the dropped item (collected or not) and the head go back to the pool.
  void Leave();

  PowerUpChooser* m_PowerUpChooser = nullptr;
  float m_BabyDuration = 10.0f;
  std::shared_ptr<Timer> m_BabyTimer;
  float m_HalfAnimationLength = 0.0f;
  bool m_HasPowerupBeenDropped = false;
  PowerUp* m_PowerUpSpawned = nullptr;
  engine::Animation* m_Animation = nullptr;

 protected:
  void onCreate() override;
  void onDestroy() override;
  void onUpdate() override;

 private:
  Timer& BabyTimer();
  void DropItem();
  void Pause();
  void Resume();
  void SetSpeed(float speed);
};

}  // namespace game
