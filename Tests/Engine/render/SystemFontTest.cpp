#include "Engine/render/SystemFont.h"

#include <gmock/gmock.h>
#include <malloc.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/core/Files.h"
#include "Tests/support/TemporaryFolder.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#define FONT_TEST_ASKS_SANITIZER 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#include <sanitizer/allocator_interface.h>
#define FONT_TEST_ASKS_SANITIZER 1
#endif

namespace engine {
namespace {

// A font of its own, open for the life of the process as the program's are.
SystemFont& anew(SystemFont::Weight weight = SystemFont::Weight::Regular) {
  static auto* const kept = new std::vector<SystemFont*>;
  kept->push_back(new SystemFont(weight));
  return *kept->back();
}
bool loadsAnew() { return anew().load(); }

// The file that fontconfig found is remembered in the writable folder and opened from there again, also where
// fontconfig would now find nothing, while it holds the family: another face of the same file does not, and
// fontconfig's answer is then taken and remembered again.
TEST(SystemFont, TheFileFoundIsOpenedAgainWithoutAskingFontconfig) {
  const TemporaryFolder folder;
  const std::string writable = files::writableFolder();
  files::setWritableFolder(folder.path());
  ASSERT_TRUE(loadsAnew());
  const std::string memory = folder.path() + "system-font-regular";
  const std::optional<std::string> found = files::read(memory);
  ASSERT_TRUE(found);

  ASSERT_TRUE(files::write(folder.path() + "fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n"));
  setenv("FONTCONFIG_FILE", (folder.path() + "fonts.conf").c_str(), 1);
  EXPECT_TRUE(loadsAnew());
  const std::string path = found->substr(0, found->find('\n'));
  const std::string otherFace = path + '\n' + (found->ends_with("\n0") ? "1" : "0");
  ASSERT_TRUE(files::write(memory, otherFace));
  EXPECT_FALSE(loadsAnew());

  unsetenv("FONTCONFIG_FILE");
  EXPECT_TRUE(loadsAnew());
  EXPECT_EQ(files::read(memory), found);
  files::setWritableFolder(writable);
}

size_t heapInUse() {
#if defined(FONT_TEST_ASKS_SANITIZER)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
#endif
}

// Measured at the font's own grid, as whole thousandths of an em; a character the font lacks as wide as the glyph it
// draws instead, one below a blank as nothing.
TEST(SystemFont, AdvancesAreTheFontsOwnInEms) {
  struct Case {
    char32_t character;
    int bold;
    int regular;
  };
  const std::vector<Case> cases = {
      {U'i', 304, 275},    {U'W', 915, 878}, {U' ', 227, 224},
      {U'1', 590, 555},    {U'.', 325, 278}, {U'中', 1000, 1000},
      {U'，', 1000, 1000}, {U'€', 590, 555}, {U'\U0010FFFD', 1000, 1000},
      {U'\t', 0, 0},
  };
  SystemFont& bold = anew(SystemFont::Weight::Bold);
  SystemFont& regular = anew(SystemFont::Weight::Regular);
  for (const Case& each : cases) {
    EXPECT_EQ(bold.advance(each.character), each.bold / 1000.f) << static_cast<uint32_t>(each.character);
    EXPECT_EQ(regular.advance(each.character), each.regular / 1000.f) << static_cast<uint32_t>(each.character);
  }
}

// What the process keeps of the font file: resident pages of any mapping of it, in bytes.
size_t residentOfMappings(const std::string& path) {
  std::ifstream smaps("/proc/self/smaps");
  size_t bytes = 0;
  bool inFile = false;
  for (std::string line; std::getline(smaps, line);) {
    if (line.find(path) != std::string::npos) {
      inFile = true;
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < line.find(' ')) {
      inFile = false;
    } else if (inFile && line.starts_with("Rss:")) {
      bytes += std::stoul(line.substr(4)) << 10;
    }
  }
  return bytes;
}

// A face is opened once for both measuring and drawing, and reads its file rather than mapping it: a second face held
// megabytes of tables, and the mapping kept the pages of every outline drawn since.
TEST(SystemFont, AnOpenFontHoldsLittleMemory) {
  const TemporaryFolder folder;
  const std::string writable = files::writableFolder();
  files::setWritableFolder(folder.path());
  const size_t before = heapInUse();
  SystemFont& font = anew(SystemFont::Weight::Bold);
  ASSERT_TRUE(font.load());
  const std::optional<std::string> found = files::read(folder.path() + "system-font-bold");
  ASSERT_TRUE(found);
  const std::string path = found->substr(0, found->find('\n'));
  // The characters of a few screens, drawn at two sizes, measured.
  const std::u32string text =
      U"够级斗地主大厅商城活动邮件设置好友排行任务签到充值兑换金币钻石记牌器开始游戏快速加入房间"
      U"退出确定取消返回帮助规则说明第一二三四五六七八九十局胜负积分等级头像昵称在线离线准备"
      U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789，。！？：、（）《》";
  for (const char32_t character : text) {
    font.advance(character);
    ASSERT_TRUE(font.rasterize(character, 24, 0));
    ASSERT_TRUE(font.rasterize(character, 36, 2));
  }
  const size_t held = heapInUse() - before;
  const size_t mapped = residentOfMappings(path);
  EXPECT_EQ(mapped, 0u);
  EXPECT_LT(held + mapped, size_t{4} << 20) << "heap " << held << ", mapped " << mapped;
  files::setWritableFolder(writable);
}

}  // namespace
}  // namespace engine
