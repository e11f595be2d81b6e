/*
 * Drives the game's platform classes against the desktop's Android layer and checks what the game
 * can observe: events on the engine's bus, texts told to the player, recorded calls and files in a
 * temporary folder. Answers arrive as events while the scheduler steps, so the tests advance frame
 * by frame, and the frame an answer comes in is part of what they check. Making a named Java
 * method fail shows what the callers fall back to. The crash handler's test needs no layer and
 * runs in a child process.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include "Desktop/android/AndroidLayer.h"
#include "Engine/core/Files.h"
#include "Engine/core/Log.h"
#include "Engine/core/Scheduler.h"
#include "Tests/support/TemporaryFolder.h"
#include "app/NativeEntries.h"
#include "util/platform/AppPermission.h"
#include "util/platform/CSysUtil.h"
#include "util/platform/KeyStore.h"
#include "util/platform/PlatformFunction.h"
#include "util/platform/TPLogin.h"

namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;

// The system's bridge against the desktop's stand-in.
struct AndroidLayerTest : testing::Test {
  // Members are made before this body runs, so the layer and the listener are already in place for
  // this frame.
  AndroidLayerTest() { engine::stepWithoutStage(); }
  ~AndroidLayerTest() override {
    // Runs while the layer still exists, so a local reference leaked by any test of the fixture
    // fails that test.
    EXPECT_EQ(android.java().localReferenceCount(), 0);
    // The callback holds this fixture's address and the bus outlives it, so it has to be taken off
    // here.
    engine::events().remove(listener);
  }

  // The events sent up to the end of the next frame, as "NAME=value".
  std::vector<std::string> eventsOfNextFrame() {
    engine::stepWithoutStage();
    // Emptying the list means that each call returns only what came since the one before.
    return std::exchange(heard, {});
  }

  // Declared before the layer, which takes its path, and so destroyed after it.
  TemporaryFolder folder;
  std::vector<std::string> told;  // What the player was shown.
  desktop::AndroidLayer android{
      {.dataFolder = folder.path(), .tell = [this](const std::string& text) { told.push_back(text); }}};
  std::vector<std::string> heard;
  // A plain value fills the first part and a login's map the second, so one format serves both.
  engine::EventBus::Handle listener = engine::events().listenToAll([this](engine::Event* event) {
    heard.push_back(event->name() + "=" + event->asString() + event->value()["refreshtoken"].asString());
  });
};

TEST_F(AndroidLayerTest, SecretsComeBackOnlyUnalteredAndUnderTheirKey) {
  // The suffix keeps the bytes after the NUL; with the invalid UTF-8 byte and the percent sequence
  // they show that nothing is cut short or decoded on the way.
  const std::string secret = "密码\0\xFF%41"s;
  std::string text = util::protect(secret);
  EXPECT_EQ(util::unprotect(text), secret);
  // The same secret gives another text each time, so equal secrets do not show as equal.
  EXPECT_NE(util::protect(secret), text);

  struct stat key;
  ASSERT_EQ(stat((folder.path() + "key").c_str(), &key), 0);
  EXPECT_EQ(key.st_mode & 0777, 0600);

  std::string altered = text;
  // Always a real change: a final '0' becomes '1', and anything else becomes '0'.
  altered.back() = altered.back() == '0' ? '1' : '0';
  EXPECT_EQ(util::unprotect(altered), "");
  EXPECT_EQ(util::unprotect("not ours"), "");
  engine::files::remove(folder.path() + "key");
  EXPECT_EQ(util::unprotect(text), "");
}

TEST_F(AndroidLayerTest, AShareIsAnsweredOnce) {
  PlatformFunction::shareText(SOCIALPLATFORM::QQ, "够级🀄", "SHARED");
  EXPECT_THAT(eventsOfNextFrame(), IsEmpty());
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("SHARED=true"));
  EXPECT_EQ(PlatformFunction::getCopyText(), "够级🀄");

  // A failed share is answered by the general failure event, not under the name given.
  PlatformFunction::shareImage(SOCIALPLATFORM::WeChatMoments, "/no/such/picture", 0, "SHARED");
  eventsOfNextFrame();
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("NTF_SHARE_FAILED=微信朋友圈分享失败"));

  // Both shares have had their answer, so a finish that nobody waits for sends nothing.
  PlatformFunction::onShareFinish(false);
  PlatformFunction::onShareFinish(true);
  EXPECT_THAT(heard, IsEmpty());
}

// As on a phone, the game tells of a saved picture and the share of a picture says where it went; the folder of the
// copy is in the log alone.
TEST_F(AndroidLayerTest, ASavedPictureIsCopiedIntoAFolderThatOnlyTheLogNames) {
  std::vector<std::string> logged;
  engine::log::setObserver([&](engine::log::Level, const std::string& line) { logged.push_back(line); });
  // Starts with the PNG signature while the file's name has no extension, so the copy's ".png" has
  // to come from the content.
  const std::string bytes = "\x89PNG\r\n\x1a\n-pixels"s;
  ASSERT_TRUE(engine::files::write(folder.path() + "shot", bytes));
  PlatformFunction::onSaveImage(folder.path() + "shot", "SAVED");
  EXPECT_THAT(eventsOfNextFrame(), IsEmpty());
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("SAVED=true"));
  engine::log::setObserver(nullptr);

  const std::string pictures = folder.path() + "pictures/";
  EXPECT_THAT(told, IsEmpty());
  std::vector<std::filesystem::path> copies(std::filesystem::directory_iterator(pictures), {});
  ASSERT_EQ(copies.size(), 1);
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(copies[0].string())));
  PlatformFunction::shareImage(SOCIALPLATFORM::WeChatMoments, folder.path() + "shot", 0, "SHARED");
  eventsOfNextFrame();
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("SHARED=true"));
  EXPECT_THAT(told, ElementsAre("分享图片已保存到相册"));
  EXPECT_EQ(copies[0].extension(), ".png");
  EXPECT_EQ(engine::files::read(copies[0]), bytes);

  PlatformFunction::onSaveImage("/no/such/picture", "SAVED");
  eventsOfNextFrame();
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("SAVED=false"));
}

TEST_F(AndroidLayerTest, OnlyWebLinksLeaveTheSystem) {
  for (const char* link : {"file:///etc/passwd", "--help", "https://example.com/a"}) PlatformFunction::openURL(link);
  // The two refused links never reach the Java side, where calls are recorded.
  ASSERT_EQ(android.calls().size(), 1);
  EXPECT_EQ(android.calls()[0].arguments[0].asString(), "https://example.com/a");
}

TEST_F(AndroidLayerTest, AnOutsideLoginAnswersUnderItsEvent) {
  TPLogin::getInstance()->login(TPLogin::WeChat);
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("EVT_WECHAT_LOGIN=pretend-refresh-token"));
  // A login that cannot start sends no event.
  android.setFailing("doSdkLogin");
  TPLogin::getInstance()->login(TPLogin::WeChat);
  EXPECT_THAT(eventsOfNextFrame(), IsEmpty());
}

TEST_F(AndroidLayerTest, ARefusedPermissionStillSendsTheEvent) {
  android.setFailing("hasRequiredPermissions");
  AppPermission::getInstance()->requestRequiredPermissions("ASKED");
  EXPECT_THAT(eventsOfNextFrame(), IsEmpty());
  // The value is empty: the event says that the asking is over, not how it ended.
  EXPECT_THAT(eventsOfNextFrame(), ElementsAre("ASKED="));
}

TEST_F(AndroidLayerTest, TheLaunchLinkSurvivesBadParameters) {
  android.openWithLink("gouji://app/innerlink?data=abc&x=1");
  // Text that does not parse leaves the link's path and data as they were.
  android.java().callNative(Java_com_z4z4_jniutil_PlatformFunction_onLaunchAppParams, "{not json");
  EXPECT_EQ(PlatformFunction::getSchemePath(), "/innerlink");
  EXPECT_EQ(PlatformFunction::getSchemeData(), "data=abc&x=1");

  std::thread([&] {
    // The data is a number rather than text: it reads as empty, while the action is still taken.
    android.java().callNative(Java_com_z4z4_jniutil_PlatformFunction_onLaunchAppParams, R"({"action":"a","data":1})");
  }).join();
  EXPECT_EQ(PlatformFunction::getSchemePath(), "/innerlink") << "an entry from another thread waits for the main one";
  engine::stepWithoutStage();
  EXPECT_EQ(PlatformFunction::getSchemePath(), "a");
  EXPECT_EQ(PlatformFunction::getSchemeData(), "");
}

TEST_F(AndroidLayerTest, TheDeviceIdIsStable) {
  std::string first, second;
  ASSERT_TRUE(CSysUtil::GetMobileID(first));
  ASSERT_TRUE(CSysUtil::GetMobileID(second));
  EXPECT_EQ(first, second);
  android.setFailing("getMobileID");
  // A failure leaves the caller's string untouched, as the comparison below shows.
  EXPECT_FALSE(CSysUtil::GetMobileID(second));
  EXPECT_EQ(first, second);
}

TEST_F(AndroidLayerTest, AFoldersSizeLeavesOutHiddenFilesAndSubfolders) {
  const std::string cache = folder.path() + "cache/";
  engine::files::makeFolder(cache + "sub");
  engine::files::write(cache + "file", std::string(10, 'x'));
  engine::files::write(cache + ".hidden", std::string(5, 'x'));
  engine::files::write(cache + "sub/file", std::string(100, 'x'));
  // Of 115 bytes written, the 5 hidden ones and the 100 in the subfolder are not counted.
  EXPECT_EQ(CSysUtil::GetSize(cache), 10);
  EXPECT_EQ(CSysUtil::GetSize(cache + "missing"), 0);
}

TEST(CrashHandlerDeathTest, SurvivesBrokenPipesButNotFatalSignals) {
  const auto crash = [] {
    CSysUtil::CrashHandlerSetup();
    // The second SIGPIPE shows that the handler stays in place after the first; with the default
    // action back, it would end the process.
    for (const int signal : {SIGPIPE, SIGPIPE, SIGILL}) raise(signal);
  };
  // The child has to die of SIGILL itself rather than exit, after logging signals 13, 13 and 4 to
  // standard error in that order.
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGILL), "sigaction:13.*sigaction:13.*sigaction:4");
}

}  // namespace
