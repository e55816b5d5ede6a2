#pragma once
#include <functional>

#include "engine/core/Routine.h"

namespace game {

// Routines that wait a number of seconds of game time and then call back once. The caller
// starts the routine on one of its components; if that component stops its routines or is
// destroyed first, nothing is called.
class TimedCallback {
 public:
  TimedCallback() = delete;

  using CallBackInTime = std::function<void()>;
  using CallBackInTimeBool = std::function<void(bool)>;

  static engine::Routine SetCallBackTime(float duration, CallBackInTime callbackFunc);
  static engine::Routine SetCallBackTime(float duration, CallBackInTimeBool callbackFunc, bool val);
};

}  // namespace game
