#pragma once
#include "engine/core/Component.h"

namespace game {

// A designed pattern of tokens placed in a lane of a track piece. This first form gives the
// calls a piece makes on the groups it placed: the culling stages as the runner comes near,
// and the clean-up before the group goes back to the pool.
class TokenGroup : public engine::Cloneable<TokenGroup> {
 public:
  virtual void Uninit() {}
  virtual void StopCullingCollision() {}
  virtual void StopCullingMagnet() {}
  virtual void StopCullingParticles() {}
  virtual void StopCullingRotation() {}
};

}  // namespace game
