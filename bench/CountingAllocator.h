#pragma once
// Counting allocator for the benchmarks that report allocations per frame (and the test of a
// steady frame's allocations): include it in exactly one source file of a program; every
// allocation then goes through here.
// With RR_ALLOC_TRACE set, each allocation counted inside a CountedScope prints its call
// stack to stderr ("binary(+offset)" lines: `addr2line -f -C -e <binary> <offset>` names them).
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

inline std::atomic<long> g_allocations{0};
inline std::atomic<bool> g_traceAllocations{false};

namespace rrbench {

inline void traceAllocation(std::size_t n) {
  thread_local bool inside = false;  // backtrace may allocate the first time
  if (inside || !g_traceAllocations.load(std::memory_order_relaxed)) return;
  inside = true;
  void* frames[32];
  const int count = backtrace(frames, 32);
  std::fprintf(stderr, "allocation of %zu bytes:\n", n);
  std::fflush(stderr);
  backtrace_symbols_fd(frames + 1, count - 1, STDERR_FILENO);
  inside = false;
}

// Allocations made while it lives are traced when RR_ALLOC_TRACE is set.
class CountedScope {
 public:
  CountedScope() { g_traceAllocations.store(enabled(), std::memory_order_relaxed); }
  ~CountedScope() { g_traceAllocations.store(false, std::memory_order_relaxed); }
  CountedScope(const CountedScope&) = delete;
  CountedScope& operator=(const CountedScope&) = delete;

 private:
  static bool enabled() {
    static const bool on = std::getenv("RR_ALLOC_TRACE") != nullptr;
    return on;
  }
};

}  // namespace rrbench

// GCC 12 takes the malloc inside the replaced operator new for a mismatch with the
// operator delete that frees it; the pair is matched by construction here.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  rrbench::traceAllocation(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  rrbench::traceAllocation(n);
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
