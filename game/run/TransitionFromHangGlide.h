#pragma once
#include "engine/core/Component.h"

namespace game {

// A trigger volume on a track piece: anything entering it announces the end of the hang-glide stretch.
class TransitionFromHangGlide : public engine::Cloneable<TransitionFromHangGlide> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
