#include <gmock/gmock.h>
#include <sys/wait.h>

#include <filesystem>

#include "Engine/render/Image.h"
#include "Tests/support/TemporaryFolder.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Runs the real program. That its commands reach the screens is what the journeys show.
class DriveTest : public testing::Test {
 protected:
  // From standard input where `piped`.
  int drive(const std::string& script, bool piped = false) {
    files::write(folder.path() + "test.journey", script);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("drive");
    const std::string input = piped ? "' <test.journey" : "' test.journey";
    const int status = std::system(("cd '" + folder.path() + "' && '" + program + input + " >out 2>&1").c_str());
    output = files::read(folder.path() + "out").value_or("");
    return WEXITSTATUS(status);
  }

  TemporaryFolder folder;
  std::string output;
};

TEST_F(DriveTest, RunsAScriptWithItsOptionsAndIncludesAcrossARestart) {
  files::write(folder.path() + "look.steps", "stats 2\nshot shots/screen.png  # the whole window\n");
  ASSERT_EQ(drive("options --size 640x360\n\n# A comment\nwait 1\nrestart\ninclude look.steps\n"), 0) << output;
  EXPECT_THAT(output, HasSubstr("draw_calls="));
  EXPECT_THAT(output, HasSubstr("peak_rss_mb="));
  EXPECT_EQ(Image::measure(files::read(folder.path() + "shots/screen.png").value_or("")), Size(640, 360));
}

TEST_F(DriveTest, TellsWhatEachChangeOfSceneTook) {
  // The first `scenes` comes before the launch's next frame.
  ASSERT_EQ(drive("options --no-server --size 640x360\nscenes\nwait 3\nscenes\nscenes\n"), 0) << output;
  EXPECT_THAT(output, testing::ContainsRegex("scene nothing -> engine::Scene\\(Splash\\) at_s=0\\.0.* ms=[0-9.]+ "));
  EXPECT_THAT(output, testing::ContainsRegex("scene engine::Scene\\(Splash\\) -> .* at_s=2\\.0"));
  EXPECT_EQ(output.find("scene ", output.find("at_s=2.")), std::string::npos) << "reported twice";
}

TEST_F(DriveTest, FindsNothingOverlappingOnTheFirstScreensAtEachShape) {
  for (const char* size : {"1024x768", "1920x1080", "2340x1080"}) {
    EXPECT_EQ(drive(std::string("options --no-server --size ") + size +
                    "\nsee 同 意\noverlaps\ntap 同 意\nsee button/btn_login_guest.png\noverlaps\n"),
              0)
        << size << ": " << output;
  }
}

TEST_F(DriveTest, AFailedStepEndsTheScriptAndNamesItsLine) {
  const std::pair<std::string, const char*> cases[] = {
      {"see 没有这句话", "nothing shows 没有这句话"},
      {"dance", "there is no command dance"},
      {"wait soon", "expected a number"},
      {"send NO_SUCH_EVENT 3", "nobody listens"},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_EQ(drive("options --no-server --size 640x360\n" + line + "\nshot late.png\n"), 1) << line;
    EXPECT_THAT(output, HasSubstr(complaint));
    EXPECT_THAT(output, HasSubstr("test.journey:2 (" + line + ")"));
  }
  EXPECT_FALSE(files::exists(folder.path() + "late.png"));
}

TEST_F(DriveTest, ScriptsFromStandardInputKeepTheirOwnFailureShots) {
  std::vector<std::string> shots;
  for (int run = 0; run < 2; ++run) {
    ASSERT_EQ(drive("options --no-server --size 640x360\nsee 没有这句话\n", true), 1);
    const size_t at = output.find("Screenshot: ");
    ASSERT_NE(at, std::string::npos) << output;
    shots.push_back(output.substr(at + 12, output.find('\n', at) - at - 12));
    EXPECT_TRUE(files::exists(shots.back())) << shots.back();
  }
  EXPECT_NE(shots[0], shots[1]);
  for (const std::string& shot : shots) std::filesystem::remove(shot);
}

// The figure of `stats` from the last line that has it.
int lastFigure(const std::string& output, const std::string& key) {
  const size_t at = output.rfind(" " + key + "=");
  return at == std::string::npos ? -1 : std::stoi(output.substr(at + key.size() + 2));
}

TEST_F(DriveTest, StatsOnCountsTheFramesOfATapDrawnAsAPlayersWindowDrawsThem) {
  ASSERT_EQ(drive("options --no-server --size 640x360\nsee 同 意\nstats 1\ntap 同 意\nstats 1 on\n"), 0) << output;
  // The frames in which the tap waits for the button to rest, its press, and its release, then the stats' own.
  EXPECT_GE(lastFigure(output, "frames"), 6) << output;
  // The press shows the button pressed, and the release what it led to: each in its own frame.
  EXPECT_GE(lastFigure(output, "drawn"), 2) << output;

  // A command that is no player's step draws no frame as the window would, and leaves nothing to go on from.
  EXPECT_EQ(drive("options --no-server --size 640x360\nsee 同 意\nstats 1\nsee 同 意\nstats 1 on\n"), 1);
  EXPECT_THAT(output, HasSubstr("stats … on goes on from the frames of a stats before it"));
}

TEST_F(DriveTest, AScriptThatIncludesItselfFails) {
  EXPECT_EQ(drive("include test.journey\n"), 1);
  EXPECT_THAT(output, HasSubstr("includes itself"));
}

}  // namespace
