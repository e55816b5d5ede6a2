#pragma once
#include "engine/core/Component.h"

namespace game {

// A trigger volume on a track piece: anything entering it announces the launch of the hang-glide stretch.
class LaunchZorvin : public engine::Cloneable<LaunchZorvin> {
 protected:
  void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
