#pragma once
#include "engine/core/Component.h"

namespace engine {
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace game {

// A window of the interior stretch: the runner breaks it by running through. It is whole
// again at every game intro and whenever its piece comes back into play. Its pane is the
// first renderer on its object or below it.
class EvilInteriorBreakGlass : public engine::Cloneable<EvilInteriorBreakGlass> {
 public:
  void ResetGlass();
  void GameIntroListener() { ResetGlass(); }

  engine::ParticleSystem* m_ShatterParticles = nullptr;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDestroy() override;
  void onTriggerEnter(engine::Collider& other) override;

 private:
  engine::Renderer* m_Renderer = nullptr;
  engine::Collider* m_Collider = nullptr;
};

}  // namespace game
