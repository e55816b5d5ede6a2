#pragma once
#include "engine/core/Component.h"

namespace game {

// Refreshes the store's currency display when it starts (nothing without a store frame).
class DummyObject : public engine::Cloneable<DummyObject> {
 protected:
  void onStart() override;
};

}  // namespace game
