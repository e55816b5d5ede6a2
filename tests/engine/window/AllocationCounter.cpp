/*
 * Replaces the global allocation functions so that a test can count calls to operator new between
 * two points; all forms here end in malloc and free.
 */
#include "tests/engine/window/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace rrtest {
std::atomic<bool> g_counting{false};
std::atomic<long> g_allocations{0};
}  // namespace rrtest

namespace {
void* counted(std::size_t n) noexcept {
  if (rrtest::g_counting.load(std::memory_order_relaxed)) rrtest::g_allocations.fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which the throwing forms would report as out of memory.
  return std::malloc(n ? n : 1);
}
}  // namespace

void* operator new(std::size_t n) {
  if (void* p = counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
  if (void* p = counted(n)) return p;
  throw std::bad_alloc();
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return counted(n); }
// Memory from counted() comes from malloc, so each delete form must release it with free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
