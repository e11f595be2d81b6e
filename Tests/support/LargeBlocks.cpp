#include "Tests/support/LargeBlocks.h"

#include <atomic>
#include <mutex>
#include <unordered_set>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define LARGE_BLOCKS_ARE_TOLD 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define LARGE_BLOCKS_ARE_TOLD 1
#endif

#if defined(LARGE_BLOCKS_ARE_TOLD)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// The allocator calls the hooks for every block, on every thread, once they are in; a peak that is not being taken
// counts nothing.
struct Counting {
  std::atomic<size_t> least{~size_t{0}};
  std::atomic<size_t> held{0};
  std::atomic<size_t> most{0};
  std::mutex mutex;
  std::unordered_set<const volatile void*> blocks;  // Those counted, so that one allocated before is not taken off.
};

Counting& counting() {
  static Counting* const state = new Counting;
  return *state;
}

[[maybe_unused]] void allocated(const volatile void* block, size_t size) {
  Counting& state = counting();
  if (size < state.least.load()) return;
  {
    const std::lock_guard lock(state.mutex);
    state.blocks.insert(block);
  }
  const size_t held = state.held += size;
  size_t most = state.most.load();
  while (held > most && !state.most.compare_exchange_weak(most, held)) {
  }
}

[[maybe_unused]] void freed(const volatile void* block) {
#if defined(LARGE_BLOCKS_ARE_TOLD)
  Counting& state = counting();
  if (!block || state.least.load() == ~size_t{0}) return;
  const size_t size = __sanitizer_get_allocated_size(const_cast<const void*>(block));
  if (size < state.least.load()) return;
  {
    const std::lock_guard lock(state.mutex);
    if (state.blocks.erase(block) == 0) return;
  }
  state.held -= size;
#else
  (void)block;
#endif
}

}  // namespace

LargeBlocksPeak::LargeBlocksPeak(size_t leastBytes) {
  // Made before the hooks are in, which look at it.
  Counting& state = counting();
#if defined(LARGE_BLOCKS_ARE_TOLD)
  [[maybe_unused]] static const int installed = __sanitizer_install_malloc_and_free_hooks(allocated, freed);
#endif
  state.held = 0;
  state.most = 0;
  state.least = leastBytes;
}

LargeBlocksPeak::~LargeBlocksPeak() {
  Counting& state = counting();
  state.least = ~size_t{0};
  const std::lock_guard lock(state.mutex);
  state.blocks.clear();
}

size_t LargeBlocksPeak::bytes() const { return counting().most.load(); }

bool LargeBlocksPeak::isAvailable() {
#if defined(LARGE_BLOCKS_ARE_TOLD)
  return true;
#else
  return false;
#endif
}
