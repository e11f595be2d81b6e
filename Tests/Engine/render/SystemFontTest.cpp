#include "Engine/render/SystemFont.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <vector>

#include "Engine/core/Files.h"
#include "Tests/support/TemporaryFolder.h"

namespace engine {
namespace {

// A font of its own, open for the life of the process as the program's are.
bool loadsAnew() {
  static auto* const kept = new std::vector<SystemFont*>;
  kept->push_back(new SystemFont(SystemFont::Weight::Regular));
  return kept->back()->load();
}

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

}  // namespace
}  // namespace engine
