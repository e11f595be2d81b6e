/*
 * Drives the paint program as a separate process and judges it by its exit status, its log and the
 * files it leaves behind. run() writes the catalogue into a temporary folder, starts the program
 * and says whether it succeeded; output() and content() then read the results. repainted() builds
 * on run() and tells from file times which pictures were written anew. The last tests hand the
 * results to other readers: the zbarimg program and the engine's own armature loader.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "Engine/animation/ArmatureData.h"
#include "Engine/core/Files.h"
#include "Engine/core/ValueFormats.h"
#include "Tests/support/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
namespace files = engine::files;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Runs the real program on a catalogue of one file.
class Paint : public testing::Test {
 protected:
  // folder_ is constructed before this body runs, although it is declared last, so at() already
  // has a path to work with.
  Paint() {
    files::makeFolder(at("catalogue"));
    files::makeFolder(at("sources/painters"));
    files::makeFolder(at("out"));
  }

  // Plain concatenation: the folder's path has to end in a slash for these names to land inside
  // it.
  std::string at(const std::string& path) const { return folder_.path() + path; }
  std::string output() const { return files::read(at("log")).value_or(""); }
  // A missing file reads as "", so two pictures that were never made would compare equal. Hence
  // the tests assert run() before they compare.
  std::string content(const std::string& made) const { return files::read(at("out/" + made)).value_or(""); }

  bool run(const std::string& catalogue) {
    files::write(at("catalogue/test.art"), catalogue);
    // The link leads to the test's own binary, so the program is found beside it whatever the
    // working directory is.
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("paint");
    std::ostringstream command;
    // Streaming an fs::path puts it in quotes, which keeps a folder with spaces as one argument
    // for the shell. 2>&1 has to follow the redirection to the log, or the error messages would
    // not reach it.
    command << program << ' ' << fs::path(at("catalogue")) << ' ' << fs::path(at("out")) << " --sources "
            << fs::path(at("sources")) << " >" << fs::path(at("log")) << " 2>&1";
    return std::system(command.str().c_str()) == 0;
  }

  // Runs, and answers the pictures that were written.
  std::set<std::string> repainted(const std::string& catalogue) {
    // Everything in the folder is set back an hour, so a file that is written now stands far above
    // the limit of one minute past that time, and an untouched one stays below it. The minute
    // absorbs any rounding of file times.
    const fs::file_time_type longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const auto& file : fs::directory_iterator(at("out"))) fs::last_write_time(file, longAgo);
    // An ASSERT would not compile here, because it returns without a value.
    EXPECT_TRUE(run(catalogue)) << output();
    std::set<std::string> names;
    for (const auto& file : fs::directory_iterator(at("out"))) {
      const bool isNew = file.last_write_time() > longAgo + std::chrono::minutes(1);
      if (isNew && file.path().extension() == ".png") names.insert(file.path().stem());
    }
    return names;
  }

 private:
  TemporaryFolder folder_;
};

// The path makes red_09, red_10, blue_09, blue_10, the last braces turning fastest, and the radii
// 0, 1, 2, 0 are dealt out in that order. $1 is the item from the first braces. So blue_09 is blue
// with radius 2, just like other.png, while blue_10 has radius 0, and the two red ones differ by 0
// and 1.
TEST_F(Paint, ListsGoInStepWithThePath) {
  ASSERT_TRUE(
      run("{red,blue}_{09..10}.png 4x4 fill color=$1 radius={0,1,2,0}  # a comment\n"
          "other.png 4x4 blank\n"
          "  + fill \\\n color=blue radius=2\n"))
      << output();
  EXPECT_EQ(content("blue_09.png"), content("other.png"));
  EXPECT_NE(content("blue_10.png"), content("other.png"));
  EXPECT_NE(content("red_09.png"), content("red_10.png"));
}

TEST_F(Paint, ABadLineIsAnErrorThatNamesItsPlace) {
  // Each line is placed below a good one for a.png, hence the 2 in the messages, or 3 where the
  // fault lies in the line after it. That a.png is also what the sheet a.plist collides with.
  const std::pair<const char*, const char*> cases[] = {
      {"b.png 4x4 crayon", "test.art:2: error: no painter is called \"crayon\""},
      {"b.png 4x4 fill colour=red", "test.art:2: error: fill has no use for \"colour\""},
      {"b.png 4x4 fill color=mauve", "test.art:2: error: no colour is called \"mauve\""},
      {"b.png fill", "test.art:2: error: a picture needs a size"},
      {"b{1..3}.png 4x4 fill color={red,blue}", "has 2 items, but the path makes 3"},
      {"b.png 4x4 text text=\"open", "test.art:2: error: the file ends inside this line"},
      {"../b.png 4x4 fill", "test.art:2: error: the path leaves the package"},
      {"a.plist sheet", "test.art:2: error: a.png is already listed at"},
      {"s.plist sheet\n  f.png 4x4 fill radius=big", "test.art:3: error: \"big\" is not a number"},
      {"m.json 4x4 armature\n  go movement arm=spin", "test.art:3: error: no bone is called \"arm\""},
  };
  for (const auto& [line, error] : cases) {
    const std::string catalogue = std::string("a.png 4x4 fill\n") + line + "\n";
    EXPECT_FALSE(run(catalogue)) << line;
    EXPECT_THAT(output(), HasSubstr(error));
    // A failed run must not be remembered as done: the same catalogue, unchanged, has to fail
    // again.
    EXPECT_FALSE(run(catalogue)) << "the second run forgot " << line;
  }
}

TEST_F(Paint, MakesOnlyWhatHasChanged) {
  // The leading line break ends the line for a.png. On its own, this text is a catalogue without
  // that picture.
  const std::string rest = "\nb.png 20x20 bean\nc.png 20x20 knob icon=coin\n";
  const std::string catalogue = "a.png 4x4 fill color=red" + rest;
  EXPECT_THAT(repainted("a.png 4x4 fill" + rest), ElementsAre("a", "b", "c"));
  // Moving a line down and widening its spaces is no change; only a different argument, as in the
  // next run, repaints the picture.
  EXPECT_THAT(repainted("\n\na.png    4x4 fill" + rest), IsEmpty());
  EXPECT_THAT(repainted(catalogue), ElementsAre("a"));

  files::remove(at("out/b.png"));
  EXPECT_THAT(repainted(catalogue), ElementsAre("b"));
  // Neither source file exists in the temporary folder before, so its mere appearance counts as a
  // change. Emblems.cpp concerns the bean and the knob but not the plain fill, whereas Canvas.cpp
  // concerns all three.
  files::write(at("sources/painters/Emblems.cpp"), "changed");
  EXPECT_THAT(repainted(catalogue), ElementsAre("b", "c"));
  files::write(at("sources/Canvas.cpp"), "changed");
  EXPECT_THAT(repainted(catalogue), ElementsAre("a", "b", "c"));

  // With a.png no longer listed, nothing is painted, but its old file is removed.
  EXPECT_THAT(repainted(rest), IsEmpty());
  EXPECT_FALSE(files::exists(at("out/a.png")));
}

TEST_F(Paint, TheEndOfALongTextIsPainted) {
  // Twenty characters that both pictures share, then one that differs. If the painter dropped the
  // end of the text, the two would come out the same.
  const std::string start = "一二三四五六七八九十一二三四五六七八九十";
  ASSERT_TRUE(run("line{1,2}.png 300x20 text text=" + start + "{甲,乙}\n" + "page{1,2}.png 30x900 page text=" + start +
                  "{甲,乙}\n"))
      << output();
  EXPECT_NE(content("line1.png"), content("line2.png"));
  EXPECT_NE(content("page1.png"), content("page2.png"));
}

// What a reader makes of a picture, or "" when it finds no code.
std::string scanned(const fs::path& picture, const fs::path& log) {
  std::ostringstream command;
  command << "zbarimg --quiet --raw " << picture << " >" << log << " 2>/dev/null";
  // zbarimg also exits with an error when it finds no symbol, so that case ends here too.
  if (std::system(command.str().c_str()) != 0) return "";
  std::string text = files::read(log.string()).value_or("");
  // Takes off just the one line break that zbarimg prints after the text.
  if (text.ends_with('\n')) text.pop_back();
  return text;
}

// A reader that is not ours reads our QR codes: the invitation panel's, as the build painted it, and one of each
// size of symbol.
TEST_F(Paint, QrCodesScan) {
  if (std::system("command -v zbarimg >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "zbarimg (the Debian package zbar-tools) is missing, so no reader tries the QR codes";
  const fs::path resources = fs::read_symlink("/proc/self/exe").replace_filename("Resources");
  EXPECT_EQ(scanned(resources / "icon/icon_qr_big.png", at("log")), "https://gouji.z4z4.com/download");

  // Versions 1 to 5, the last full.
  const std::string texts[] = {"gouji", "https://example.com/a?b=1&c=2#d", std::string(50, 'z') + "!",
                               "Mixed Case 0123456789 " + std::string(48, '-'), "HTTP://" + std::string(95, '7') + "/end"};
  std::string catalogue;
  // The texts are 5, 31, 51, 70 and 106 bytes long. They need their quotes: a space would end the
  // argument, and # starts a comment.
  for (size_t i = 0; i < std::size(texts); ++i)
    catalogue += "code" + std::to_string(i) + ".png 300x300 qrcode text=\"" + texts[i] + "\"\n";
  ASSERT_TRUE(run(catalogue)) << output();
  for (size_t i = 0; i < std::size(texts); ++i)
    EXPECT_EQ(scanned(at("out/code" + std::to_string(i) + ".png"), at("scan")), texts[i]) << "symbol " << i;
}

TEST_F(Paint, AnArmatureHasItsMovesAndEventsInBothFormats) {
  for (const std::string path : {"m.json", "m.xml"}) {
    // Home is (5,7) and the move adds (10,20), so the last key is at (15,27). The event "end" has
    // no time of its own and falls on the movement's full length, 2 seconds. The slot "idle" still
    // gets a track, though an empty one, so tracks keep the order of the bones.
    ASSERT_TRUE(run(path + " 40x30 armature name=toss\n"
                           "  ball 8x8 disc home=5,7\n"
                           "  idle slot\n"
                           "  go movement seconds=2 ball=move(10,20)+fadeout@1- events=hit@0.5,end\n"))
        << output();
    const auto armature = engine::ArmatureData::read(engine::readValueFile(at("out/" + path)));
    EXPECT_EQ(armature.name, "toss");
    const auto& movement = armature.movements.at(0);
    const auto& keys = movement.tracks.at(0);
    EXPECT_EQ(keys.front().position, engine::Vec2(5, 7));
    EXPECT_EQ(keys.back().position, engine::Vec2(15, 27));
    EXPECT_EQ(keys.back().opacity, 0);
    EXPECT_THAT(movement.tracks.at(1), IsEmpty());
    EXPECT_THAT(movement.events, ElementsAre(testing::FieldsAre(0.5f, "hit"), testing::FieldsAre(2.f, "end")));
  }
}

}  // namespace
