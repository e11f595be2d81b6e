#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>

#include "Desktop/LargePages.h"
#include "Desktop/Restart.h"
#include "Desktop/Session.h"
#include "Engine/core/Base64.h"
#include "Engine/scene/Stage.h"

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
    char settings[128];
    const bool restarts = desktop::settingsWithLargePages(given, modes, settings, sizeof settings);
    EXPECT_EQ(restarts ? std::optional<std::string>(settings) : std::nullopt, restartsWith)
        << '"' << given << "\" with " << modes;
  }
  // Settings too long for the room given restart nothing, rather than with a part of them.
  const std::string many(100, 'x');
  char settings[100];
  EXPECT_FALSE(desktop::settingsWithLargePages(many.c_str(), OnRequest, settings, sizeof settings));
}

// Of the program's own files only the code moves, in whole large pages; the page that its end lies in is taken only
// when nothing but the same file's unused gap would be covered.
TEST(LargePagesTest, MovesWholePagesOfTheProgramsOwnCode) {
  constexpr std::size_t Page = 0x200000;
  const std::string mappings =
      // Starts on a page; its gap reaches the next page, where the next part begins: all of it, the gap with it.
      "00000000-00200000 r--p 00000000 fe:01 11    /opt/game/libgouji.so\n"
      "00200000-00910000 r-xp 00200000 fe:01 11    /opt/game/libgouji.so\n"
      "00910000-00a00000 ---p 00910000 fe:01 11    /opt/game/libgouji.so\n"
      "00a00000-00a80000 rw-p 00a00000 fe:01 11    /opt/game/libgouji.so\n"
      // Starts within a page and is followed at once by its data: only the pages within.
      "55550000-55551000 r--p 00000000 fe:01 12    /opt/game/drive\n"
      "55551000-55a61000 r-xp 00001000 fe:01 12    /opt/game/drive\n"
      "55a61000-55a70000 r--p 00510000 fe:01 12    /opt/game/drive\n"
      // Less than a page once another file's gap is left out; code of other folders; what is not code.
      "7f0000100000-7f0000350000 r-xp 00000000 fe:01 13    /opt/game/libsmall.so\n"
      "7f0000380000-7f0000400000 ---p 00000000 fe:01 14    /usr/lib/libc.so.6\n"
      "7f1000000000-7f1000600000 r-xp 00000000 fe:01 14    /usr/lib/libc.so.6\n"
      "7f2000000000-7f2000600000 r-xp 00000000 fe:01 15    /opt/game/smallgames/libgame.so\n"
      "7f3000000000-7f3000600000 r-xp 00000000 fe:01 16    /opt/gamer/libother.so\n"
      "7f4000000000-7f4000600000 rw-p 00000000 00:00 0\n"
      "7f5000000000-7f5000600000 rw-p 00000000 fe:01 11    /opt/game/libgouji.so\n"
      "not a mapping\n"
      // Last of all, with nothing behind it.
      "7f6000000000-7f6000300000 r-xp 00000000 fe:01 17    /opt/game/libtail.so";
  using Move = desktop::CodeToMove;
  EXPECT_THAT(desktop::codeOnLargePages(mappings, "/opt/game", Page),
              testing::ElementsAre(Move{0x200000, 0x910000, 0xa00000}, Move{0x55600000, 0x55a00000, 0x55a00000},
                                   Move{0x7f6000000000, 0x7f6000300000, 0x7f6000400000}));
}

bool givesLargePages() {
  std::ifstream modes("/sys/kernel/mm/transparent_hugepage/enabled");
  std::string mode;
  std::getline(modes, mode);
  return mode.find("[always]") != std::string::npos || mode.find("[madvise]") != std::string::npos;
}

std::string ownMappings() {
  std::ifstream file("/proc/self/maps");
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The code that moved is the process's own memory now, and it still runs: this test's, and the library's.
TEST(LargePagesTest, MovedCodeKeepsRunning) {
  if (!givesLargePages()) GTEST_SKIP() << "the system gives no large pages";
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::vector<desktop::CodeToMove> moves = desktop::codeOnLargePages(ownMappings(), folder, 0x200000);
  ASSERT_FALSE(moves.empty()) << "the library's code fills no large page";

  desktop::moveCodeToLargePages();
  const std::string after = ownMappings();
  for (const desktop::CodeToMove& move : moves) {
    char line[64];
    std::snprintf(line, sizeof line, "%08lx-%08lx r-xp 00000000 00:00 0", static_cast<unsigned long>(move.begin),
                  static_cast<unsigned long>(move.end));
    EXPECT_NE(after.find(line), std::string::npos) << line << " in\n" << after;
  }
  EXPECT_EQ(engine::decodeBase64(engine::encodeBase64("够级")), "够级");
}

// At the start the code moves once the first frame has been shown, and on a thread of its own.
TEST(LargePagesTest, AtTheStartCodeMovesOnceTheFirstFrameIsShown) {
  if (!givesLargePages()) GTEST_SKIP() << "the system gives no large pages";
  const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const auto toMove = [&folder] { return desktop::codeOnLargePages(ownMappings(), folder, 0x200000); };
  if (toMove().empty()) GTEST_SKIP() << "the code has moved already, or fills no large page";

  desktop::moveCodeToLargePagesOnceShown();
  engine::stage().step();
  EXPECT_FALSE(toMove().empty()) << "moved before the frame was shown";
  engine::stage().endFrame();
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!toMove().empty() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(toMove().empty());
  EXPECT_EQ(engine::decodeBase64(engine::encodeBase64("够级")), "够级");
}

}  // namespace
