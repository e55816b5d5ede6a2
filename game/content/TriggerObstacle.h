#pragma once
#include <string>
#include <vector>

#include "game/content/Obstacle.h"

namespace engine {
class Animation;
class ParticleSystem;
}  // namespace engine

namespace game {

// An obstacle that comes alive when the runner enters its volume: it plays its fall clip,
// its particles and, a set time later, a one-shot sound. A reset re-arms it.
class TriggerObstacle : public engine::Cloneable<TriggerObstacle, Obstacle> {
 public:
  TriggerObstacle() = default;
  TriggerObstacle(const TriggerObstacle& o);

  void ResetObstacle() override;
  void TriggerFallAnim();
  // The same as a contact.
  void TriggerAll();
  // The clip is waiting for its delay to pass.
  bool IsSoundArmed() const { return m_SoundArmed; }

  std::vector<std::string> m_AnimationList;
  engine::ParticleSystem* m_Particles = nullptr;
  engine::Animation* m_Animation = nullptr;

  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onUpdate() override;
  void onTriggerEnter(engine::Collider& other) override;
  // Restarts the delayed clip when the obstacle has one.
  void ArmSoundTimer();
  virtual std::string DelayedClipPath() const { return m_SoundClipName; }
  void PlayParticles();
  void PlayIdle();

 private:
  // The timer is kept and reused across resets; this says whether it counts for a clip.
  bool m_SoundArmed = false;
};

}  // namespace game
