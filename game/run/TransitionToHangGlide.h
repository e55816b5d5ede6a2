#pragma once
#include "engine/core/Component.h"

namespace game {

// A trigger volume on a track piece: anything entering it announces the start of the hang-glide stretch.
class TransitionToHangGlide : public engine::Cloneable<TransitionToHangGlide> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
