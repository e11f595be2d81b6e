#pragma once

#include <cstddef>

// The most bytes that blocks of at least so many bytes, allocated while it lives, held at once on any thread. The
// sanitizers' allocator keeps freed memory a while, which the process's own figures count as held.
class LargeBlocksPeak {
 public:
  explicit LargeBlocksPeak(size_t leastBytes);
  ~LargeBlocksPeak();
  LargeBlocksPeak(const LargeBlocksPeak&) = delete;
  LargeBlocksPeak& operator=(const LargeBlocksPeak&) = delete;

  size_t bytes() const;
  // Only under a sanitizer, whose allocator tells of each block.
  static bool isAvailable();
};
