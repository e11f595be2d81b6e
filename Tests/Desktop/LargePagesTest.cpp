#include <gmock/gmock.h>

#include "Desktop/LargePages.h"

namespace {

// The program restarts once, and only where the system hands out large pages on request, keeping the C library's
// other settings and a choice of large pages that was made before it.
TEST(LargePagesTest, RestartsOnlyWhereItGainsAndOnlyOnce) {
  constexpr const char* OnRequest = "always [madvise] never";
  const struct {
    const char* given;
    const char* modes;
    std::optional<std::string> restartsWith;
  } cases[] = {
      {"", OnRequest, "glibc.malloc.hugetlb=1"},
      {"glibc.malloc.trim_threshold=1048576", OnRequest, "glibc.malloc.trim_threshold=1048576:glibc.malloc.hugetlb=1"},
      {"glibc.malloc.hugetlb=1", OnRequest, std::nullopt},
      {"glibc.malloc.hugetlb=0", OnRequest, std::nullopt},
      {"", "[always] madvise never", std::nullopt},
      {"", "always madvise [never]", std::nullopt},
      {"", "", std::nullopt},
  };
  for (const auto& [given, modes, restartsWith] : cases) {
    EXPECT_EQ(desktop::settingsWithLargePages(given, modes), restartsWith) << '"' << given << "\" with " << modes;
  }
}

}  // namespace
