#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "Engine/animation/ArmatureData.h"
#include "Engine/animation/ParticleSystem.h"
#include "Engine/core/Files.h"
#include "Engine/core/ValueFormats.h"
#include "Engine/render/Image.h"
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

// The mean colour of a picture's opaque pixels.
engine::Color meanColour(const std::string& path) {
  const std::optional<std::string> bytes = engine::files::read(path);
  const std::optional<engine::Image> image = engine::Image::decode(bytes.value_or(""));
  if (!image) return {0, 0, 0, 0};
  double sum[3] = {};
  double count = 0;
  for (const engine::Color& pixel : image->pixels) {
    if (pixel.a < 250) continue;
    sum[0] += pixel.r;
    sum[1] += pixel.g;
    sum[2] += pixel.b;
    ++count;
  }
  if (count == 0) return {0, 0, 0, 0};
  return {static_cast<uint8_t>(sum[0] / count), static_cast<uint8_t>(sum[1] / count),
          static_cast<uint8_t>(sum[2] / count)};
}

// Which of red, green and blue leads.
int leadingChannel(engine::Color colour) {
  const int channels[] = {colour.r, colour.g, colour.b};
  return static_cast<int>(std::max_element(std::begin(channels), std::end(channels)) - std::begin(channels));
}

// A variant of the offline game has one colour wherever it is offered: its slot in the hall, its tile among the
// further play types, and its button in the offline chooser.
TEST(Package, EachVariantHasOneColourInTheHallAndTheOfflineChooser) {
  const struct {
    const char* variant;
    std::vector<const char*> pictures;
  } variants[] = {
      {"大王2杀1", {"icon/icon_hall_image1.png", "button/btn_dwesy.png"}},
      {"开点发4", {"icon/icon_hall_image2.png", "button/btn_kdf4.png"}},
      {"6副牌够级", {"icon/icon_hall_image4.png", "selectscene/game_7.png", "button/btn_6fpgj.png"}},
  };
  for (const auto& [variant, pictures] : variants) {
    const engine::Color first = meanColour(pictures.front());
    for (const char* picture : pictures) {
      const engine::Color mean = meanColour(picture);
      ASSERT_GT(mean.a, 0) << picture;
      EXPECT_EQ(leadingChannel(mean), leadingChannel(first))
          << variant << ": " << picture << " beside " << pictures.front();
      EXPECT_LT(std::abs(mean.r - first.r) + std::abs(mean.g - first.g) + std::abs(mean.b - first.b), 90)
          << variant << ": " << picture << " beside " << pictures.front();
    }
  }
}

// The emoji whose pictures carry English words, a dollar sign or another country's building: a calendar that reads
// "JUL", a money bag marked "$", a Japanese castle, and the eye that stood for a microblog.
TEST(Package, NoPictureShowsForeignWordsOrSigns) {
  const std::vector<std::string> foreign = {"📅", "🗓", "💰", "💵", "💲", "🏯", "🏰", "👁"};
  for (const auto& file : fs::directory_iterator(fs::path(SOURCE_FOLDER) / "Resources")) {
    if (file.path().extension() != ".art") continue;
    std::ifstream lines(file.path());
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      for (const std::string& sign : foreign) {
        EXPECT_EQ(line.find(sign), line.npos) << file.path().filename().string() << ":" << number << " " << sign;
      }
    }
  }
}

std::optional<engine::Image> decoded(const std::string& path) {
  return engine::Image::decode(engine::files::read(path).value_or(""));
}

// How much of a picture is opaque.
size_t opaquePixels(const engine::Image& image) {
  return std::ranges::count_if(image.pixels, [](const engine::Color& pixel) { return pixel.a >= 128; });
}

// The shop's bean packs, from 5万 to 1000万, are heaps of more and more beans, no two alike.
TEST(Package, BeanPacksAreHeapsThatDiffer) {
  const int packs[] = {2001, 2002, 2003, 2004, 2005, 2006, 2008, 2009};
  std::vector<engine::Image> heaps;
  for (const int pack : packs) {
    std::optional<engine::Image> heap = decoded("icon/shop/" + std::to_string(pack) + ".png");
    ASSERT_TRUE(heap) << pack;
    ASSERT_GT(opaquePixels(*heap), 0u) << pack;
    heaps.push_back(std::move(*heap));
  }
  for (size_t i = 0; i < heaps.size(); ++i) {
    for (size_t j = i + 1; j < heaps.size(); ++j) {
      EXPECT_FALSE(heaps[i].pixels == heaps[j].pixels) << packs[i] << " and " << packs[j] << " are one picture";
    }
  }
}

// The competition's podium shows the first prize as the largest pile of beans, the third as the smallest. The beans
// are counted without the glow behind them, which is brightest behind the first.
TEST(Package, ThePodiumsBeanPilesGrowWithThePrize) {
  std::vector<size_t> piles;
  for (const int place : {1, 2, 3}) {
    const std::optional<engine::Image> pile = decoded("icon/icon_cmperank_dou" + std::to_string(place) + ".png");
    ASSERT_TRUE(pile) << place;
    piles.push_back(std::ranges::count_if(pile->pixels, [](const engine::Color& pixel) { return pixel.a >= 250; }));
  }
  EXPECT_GT(piles[2], 0u);
  EXPECT_GT(piles[1], piles[2]);
  EXPECT_GT(piles[0], piles[1]);
}

// Each place's figure on the competition's podium stands in the middle of its plinth, clear of the plinth's foot, which
// is the picture's. A figure is told from its plinth by its rows: a plinth alone is one colour from side to side.
TEST(Package, ThePodiumsFiguresStandInTheMiddleOfTheirPlinths) {
  const std::optional<engine::Image> podium = decoded("bg/bg_apply_item.png");
  ASSERT_TRUE(podium);
  const float unit = static_cast<float>(podium->width) / 780;
  struct Plinth {
    int place;
    float x, height;  // its middle from the picture's, and its height, standing on the picture's foot
  };
  for (const auto& [place, x, height] : {Plinth{2, -245, 41}, Plinth{1, 0, 62}, Plinth{3, 245, 34}}) {
    const int middle = static_cast<int>((390 + x) * unit);
    const int half = static_cast<int>(60 * unit);
    int top = -1;
    int foot = -1;
    for (int row = 0; row < podium->height; ++row) {
      const auto at = [&](int column) { return podium->pixels[static_cast<size_t>(row * podium->width + column)]; };
      const engine::Color side = at(middle - half);
      bool inked = false;
      for (int column = middle - half; column <= middle + half && !inked; ++column) {
        const engine::Color c = at(column);
        inked = std::abs(c.r - side.r) + std::abs(c.g - side.g) + std::abs(c.b - side.b) > 60;
      }
      if (!inked) continue;
      if (top < 0) top = row;
      foot = row;
    }
    ASSERT_GE(top, 0) << place << ": a figure shows on its plinth";
    const float bottom = static_cast<float>(podium->height - 1 - foot) / unit;
    const float above = static_cast<float>(podium->height - 1 - top) / unit;
    EXPECT_GE(bottom, 3) << place << ": clear of the plinth's foot";
    EXPECT_LE(above, height - 3) << place << ": under the plinth's top";
    EXPECT_NEAR((bottom + above) / 2, height / 2, 3) << place << ": in the plinth's middle";
  }
}

// The fruit board's type buttons each show their fruit beside the name, red, purple and orange, whether chosen or not.
TEST(Package, TheFruitBoardsTypesShowTheirFruit) {
  using Colour = bool (*)(const engine::Color&);
  const Colour fruits[] = {
      [](const engine::Color& c) { return c.r > 180 && c.g < 90 && c.b < 90; },
      [](const engine::Color& c) { return c.b > 100 && c.r > 90 && c.g + 40 < std::min(c.r, c.b); },
      [](const engine::Color& c) { return c.r > 220 && c.g > 110 && c.g < 190 && c.b < 80; }};
  for (const char* look : {"normal", "select"}) {
    for (int type = 1; type <= 3; ++type) {
      const std::string path = "dozez/txt_" + std::string(look) + "_fruit_" + std::to_string(type) + ".png";
      const std::optional<engine::Image> button = decoded(path);
      ASSERT_TRUE(button) << path;
      EXPECT_GT(std::ranges::count_if(button->pixels, fruits[type - 1]), 300) << path;
    }
  }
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
