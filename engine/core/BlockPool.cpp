#include "engine/core/BlockPool.h"

#include <array>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A block waiting in a free list is poisoned past its link, so that the address sanitizer
// still reports a use after its give.
#define RR_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define RR_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define RR_POISON(p, n) ((void)(p), (void)(n))
#define RR_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

constexpr std::size_t kStep = 64;
constexpr std::size_t kClasses = 16;  // up to 1 KiB

struct FreeBlock {
  FreeBlock* next;
};

// The free lists live as long as the thread; what they hold is never handed back, like the
// peak of a steady game.
std::array<FreeBlock*, kClasses>& freeLists() {
  thread_local std::array<FreeBlock*, kClasses> lists{};
  return lists;
}

std::size_t classOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kStep; }

}  // namespace

void* BlockPool::take(std::size_t size) {
  const std::size_t c = classOf(size);
  if (c >= kClasses) return ::operator new(size);
  FreeBlock*& head = freeLists()[c];
  if (FreeBlock* b = head) {
    head = b->next;
    RR_UNPOISON(b, (c + 1) * kStep);
    return b;
  }
  return ::operator new((c + 1) * kStep);
}

void BlockPool::give(void* block, std::size_t size) noexcept {
  if (!block) return;
  const std::size_t c = classOf(size);
  if (c >= kClasses) {
    ::operator delete(block);
    return;
  }
  FreeBlock*& head = freeLists()[c];
  auto* b = static_cast<FreeBlock*>(block);
  b->next = head;
  head = b;
  RR_POISON(reinterpret_cast<char*>(b) + sizeof(FreeBlock), (c + 1) * kStep - sizeof(FreeBlock));
}

}  // namespace engine
