#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace game {

// A debugging hook that is off in this build: logging through it does nothing.
class DebugManager : public engine::Cloneable<DebugManager> {
 public:
  static constexpr bool DEBUG_ENABLED = false;
  static void Log(std::string_view /*msg*/) {}
};

}  // namespace game
