#pragma once
#include <cstddef>
#include <new>

namespace engine {

// Small blocks kept for reuse by size (in 64-byte steps up to 1 KiB), so that what is made and
// dropped over and over (routine frames, their shared states) allocates only until its peak
// count is reached. Larger blocks go straight to the heap. Blocks are kept per thread; in the
// address-sanitizer build a kept block is poisoned until it is taken again.
class BlockPool {
 public:
  static void* take(std::size_t size);
  // `size` is the one given to take.
  static void give(void* block, std::size_t size) noexcept;
};

// An allocator over the pool, for std::allocate_shared and the like.
template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::take(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { BlockPool::give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const BlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace engine
