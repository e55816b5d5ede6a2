/*
 * Turns each co_await into a record in the promise: the kind of wait plus its deadline, condition
 * or child, after which the coroutine suspends. Routine is the sole owner of the coroutine frame,
 * and a move empties the source so that the frame is destroyed once.
 */
#include "engine/core/Routine.h"

#include <exception>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
  Log::error("a routine threw; the game cannot continue");
  std::terminate();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
  wait = Wait::NextFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
  wait = Wait::EndOfFrame;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = Wait::Seconds;
  // The deadline is fixed when the await begins, in scaled game time.
  until = Time::timeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = Wait::RealSeconds;
  until = Time::realtimeAsDouble() + w.seconds;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Until u) {
  wait = Wait::Until;
  condition = std::move(u.condition);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(const std::shared_ptr<AsyncOperation>& op) {
  // A null operation, as an unknown scene name gives, costs one frame instead of waiting on
  // nothing.
  if (!op) {
    wait = Wait::NextFrame;
    return {};
  }
  wait = Wait::Until;
  // Capturing the shared pointer by value keeps the operation alive while the routine waits.
  condition = [op] { return op->isDone(); };
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& c) {
  wait = Wait::Child;
  // The child is handed over to the owner; only its shared state stays here to tell when it ends.
  child = owner ? owner->startRoutine(std::move(c)).state() : nullptr;
  return {};
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (h_) h_.destroy();
    h_ = o.h_;
    o.h_ = nullptr;
  }
  return *this;
}

Routine::~Routine() {
  if (h_) h_.destroy();
}

}  // namespace engine
