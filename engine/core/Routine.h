#pragma once
#include <coroutine>
#include <functional>
#include <memory>

#include "engine/core/BlockPool.h"

namespace engine {

class AsyncOperation;
class Component;

// What a routine can wait for. Game time is scaled time (Time::time).
struct NextFrame {};
struct EndOfFrame {};
struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct Until {
  std::function<bool()> condition;
};

// Shared between a running routine and the handles to it.
struct RoutineState {
  bool done = false;
};

// Work that spans frames, written as a C++20 coroutine returning Routine and started by
// Component::startRoutine. The first step runs at once, inside startRoutine. Routines die
// with their owner (from its destroy call on) and when the owner's object is deactivated;
// disabling the owner alone does not stop them. A routine awaiting another resumes in the
// frame after the other ends.
//
//   engine::Routine Fade() { while (a < 1) { a += 0.1f; co_await engine::NextFrame{}; } }
class Routine {
 public:
  enum class Wait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Child };

  struct promise_type {
    Component* owner = nullptr;
    Wait wait = Wait::None;
    double until = 0.0;
    std::function<bool()> condition;
    std::shared_ptr<RoutineState> child;
    std::shared_ptr<const AsyncOperation> operation;

    // Frames come from the block pool: a routine started again and again allocates nothing.
    static void* operator new(std::size_t size) { return BlockPool::take(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { BlockPool::give(frame, size); }

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(EndOfFrame);
    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(Until u);
    std::suspend_always await_transform(const std::shared_ptr<AsyncOperation>& op);
    // Awaiting another routine starts it (its first step runs at once) and waits for its end.
    std::suspend_always await_transform(Routine&& child);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = nullptr; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(h_); }
  bool done() const { return !h_ || h_.done(); }
  std::coroutine_handle<promise_type> handle() const { return h_; }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : h_(h) {}
  std::coroutine_handle<promise_type> h_;
};

// Refers to a started routine; it can ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool running() const { return state_ && !state_->done; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
