/*
 * Coroutines that suspend for the duration and then call back; the callback is taken by value so
 * it survives the wait, and an empty one is skipped.
 */
#include "game/core/TimedCallback.h"

namespace game {

engine::Routine TimedCallback::SetCallBackTime(float duration, CallBackInTime callbackFunc) {
  co_await engine::WaitForSeconds{duration};
  if (callbackFunc) callbackFunc();
}

engine::Routine TimedCallback::SetCallBackTime(float duration, CallBackInTimeBool callbackFunc, bool val) {
  co_await engine::WaitForSeconds{duration};
  if (callbackFunc) callbackFunc(val);
}

}  // namespace game
