#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "Engine/animation/ArmatureData.h"
#include "Engine/animation/ParticleSystem.h"
#include "Engine/core/Files.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/SpriteFrame.h"
#include "Tests/support/StageFixture.h"

namespace {

namespace fs = std::filesystem;

// Files that the game writes itself.
const std::set<std::string> kNotResources = {"screenshot.jpg"};

std::vector<fs::path> filesBelow(const fs::path& folder, const std::set<std::string>& extensions) {
  std::vector<fs::path> paths;
  for (const auto& file : fs::recursive_directory_iterator(folder)) {
    if (extensions.contains(file.path().extension())) paths.push_back(file.path().lexically_relative(folder));
  }
  return paths;
}

std::vector<fs::path> made(const std::set<std::string>& extensions) {
  return filesBelow(engine::files::packageFolder(), extensions);
}

// A file also answers to its bare name, which the code joins to a folder.
std::set<std::string> namesOfFilesAndFrames() {
  std::set<std::string> names;
  for (const auto& path : made({".png", ".jpg", ".plist", ".fnt", ".json", ".xml", ".mp3"})) {
    names.insert({path, path.filename()});
    if (path.extension() != ".plist") continue;
    const engine::Value list = engine::readValueFile(path);
    for (const auto& [frame, place] : list["frames"].asMap()) names.insert(frame);
  }
  return names;
}

// The string literals of a line of code that are a whole path: no format, and no piece of one.
std::vector<std::string> pathsIn(const std::string& line) {
  static const std::regex kPath(R"([A-Za-z][\w/+-]*\.(png|jpg|plist|fnt|json|xml|mp3))");
  std::vector<std::string> paths;
  std::istringstream code(line);
  for (std::string outside, literal; std::getline(code, outside, '"') && outside.find("//") == outside.npos;) {
    if (!std::getline(code, literal, '"')) break;
    if (literal.find('.') != literal.npos && std::regex_match(literal, kPath)) paths.push_back(literal);
  }
  return paths;
}

TEST(Package, HoldsEveryResourceThatTheCodeNames) {
  const auto names = namesOfFilesAndFrames();
  const fs::path classes = fs::path(SOURCE_FOLDER) / "Classes";
  int checked = 0;
  for (const auto& source : filesBelow(classes, {".cpp", ".h"})) {
    std::ifstream file(classes / source);
    int number = 1;
    for (std::string line; std::getline(file, line); ++number) {
      for (const auto& path : pathsIn(line)) {
        ++checked;
        EXPECT_TRUE(names.contains(path) || kNotResources.contains(path))
            << "Classes/" << source.string() << ":" << number << ": no line in Resources/ makes " << path;
      }
    }
  }
  EXPECT_GT(checked, 0);
}

using PackageOnStage = StageFixture;

TEST_F(PackageOnStage, TheEngineReadsEverySheetFontParticleSystemAndArmature) {
  for (const auto& path : made({".plist"})) {
    const bool isSheet = engine::readValueFile(path).has("frames");
    EXPECT_TRUE(isSheet ? engine::sheets().load(path) : engine::particles(path) != nullptr) << path;
  }
  for (const auto& path : made({".fnt"})) EXPECT_GT(engine::bitmapLabel("0", path)->width(), 0) << path;
  for (const auto& path : made({".json", ".xml"})) {
    if (path == "package.json") continue;
    const auto armature = engine::ArmatureData::read(engine::readValueFile(path));
    EXPECT_FALSE(armature.movements.empty()) << path;
    for (const auto& bone : armature.bones) {
      EXPECT_TRUE(bone.frame.empty() || engine::sheets().find(bone.frame)) << path << ": " << bone.name;
    }
  }
  EXPECT_EQ(engine::sheetSprite("card/card_blank.png")->size(), engine::Size(130, 173));
}

}  // namespace
