/*
 * Forwards messages to the engine log at info or error level, with no switch to silence them.
 */
#pragma once
#include <string_view>

#include "engine/core/Log.h"

namespace game {

class DebugInGame {
 public:
  DebugInGame() = delete;
  static void DebugLog(std::string_view debugMessage) { engine::Log::info(debugMessage); }
  static void DebugLogError(std::string_view debugMessage) { engine::Log::error(debugMessage); }
};

}  // namespace game
