/*
 * Drives the settings panel, the sound and shield panel of a table, and the developer's server
 * dialog by taps and keys. Outcomes are read from the screen, the recorded events, the stored
 * values and the folders on disk. Sound switches and stored values live outside the views, so a
 * test sets up what it depends on before it shows a view.
 */
#include <filesystem>
#include <fstream>

#include "Engine/core/Files.h"
#include "Tests/support/ViewFixture.h"
#include "app/Application.h"
#include "config/Settings.h"
#include "features/devserver/ChangeServerDialog.h"
#include "features/settings/SetBtnLayer.h"
#include "features/settings/SetLayer.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"
#include "util/MusicUtil.h"
#include "util/ReaderWriter.h"
#include "web/Developer.h"

namespace {

namespace fs = std::filesystem;
using util::MusicUtil;

class SettingsTest : public ViewFixture {
 protected:
  // The sound switches are static and not owned by a view, so both are turned on here, whatever an
  // earlier test left behind.
  SettingsTest() {
    MusicUtil::set_is_background_music_on(true);
    MusicUtil::set_is_effect_music_on(true);
  }

  // Writes one file of the given size, creating the folder if needed. A second call for the same
  // folder replaces the file and does not add to it. The stream is a temporary that closes at the
  // end of its statement, so the bytes are written out before a view measures them.
  static void writeCache(const std::string& folder, std::size_t bytes) {
    const fs::path path = fs::path(engine::files::writableFolder()) / folder;
    fs::create_directories(path);
    std::ofstream(path / "blob", std::ios::binary) << std::string(bytes, 'x');
  }
};

TEST_F(SettingsTest, TheCacheTipShowsOnlyAboveFiveMebibytes) {
  constexpr int64_t MiB = 1024 * 1024;
  // The limit itself still counts as small: exactly 5 MiB gives no text, while half a MiB more
  // gives 5.50M.
  EXPECT_EQ(SetLayer::cacheTipText(5 * MiB), "");
  EXPECT_EQ(SetLayer::cacheTipText(6 * MiB), "6.00M");
  EXPECT_EQ(SetLayer::cacheTipText(5 * MiB + MiB / 2), "5.50M");
}

TEST_F(SettingsTest, ClearingTheCacheEmptiesItsFoldersAndHidesTheTip) {
  // Neither folder exceeds 5 MiB alone; only their sum, 4 + 2 = 6 MiB, brings up the tip, so the
  // size must be added up across folders.
  writeCache("cache/", 4 * 1024 * 1024);
  writeCache("imgcache/", 2 * 1024 * 1024);
  show(build<SetLayer>());
  wait(0.5F);
  EXPECT_TRUE(shows("6.00M"));
  tap("清理缓存");
  EXPECT_TRUE(shows("清理成功"));
  EXPECT_FALSE(sees("6.00M"));
  // The folders themselves must be gone, not just their files. filecache/ was not written by this
  // test and is checked all the same.
  for (const char* folder : {"cache/", "filecache/", "imgcache/"}) {
    EXPECT_FALSE(fs::exists(fs::path(engine::files::writableFolder()) / folder)) << folder;
  }
}

// Each service's caption stands under its disc; the player's square picture is cut to the frame's rounded corners,
// so that a corner of the frame's box shows the panel, as a point beyond it does.
TEST_F(SettingsTest, TheCaptionsClearTheirDiscsAndTheHeadStaysInItsFrame) {
  app->userModel->setMyUserId(7);
  app->userModel->updateUserInfo({.id = 7, .avatar = "face1", .nick = "小明"});
  show(build<SetLayer>());
  wait(0.5F);
  for (const QVSETINFOCONFIG& entry : SetLayer::shownEntries()) {
    // Both nodes are asserted first because the next line dereferences what find returns.
    ASSERT_TRUE(shows(entry.text) && shows(entry.picture)) << entry.text;
    EXPECT_FALSE(find(entry.text)->worldBounds().intersects(find(entry.picture)->worldBounds())) << entry.text;
  }
  ASSERT_TRUE(shows("bg/bg_set_head.png"));
  const engine::Rect frame = find("bg/bg_set_head.png")->worldBounds();
  // Colours match when their channel differences add up to less than 24, which leaves room for
  // slight blending: 8 + 8 + 7 passes, 8 + 8 + 8 does not.
  const auto near = [](engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 24;
  };
  // The two points lie on one diagonal through the frame's bottom-left corner, four pixels inside
  // and four outside. A picture with square corners would cover the inner one.
  const engine::Color corner = pixel(static_cast<int>(frame.left() + 4), static_cast<int>(frame.bottom() + 4));
  const engine::Color beyond = pixel(static_cast<int>(frame.left() - 4), static_cast<int>(frame.bottom() - 4));
  EXPECT_TRUE(near(corner, beyond)) << int(corner.r) << "," << int(corner.g) << "," << int(corner.b) << " against "
                                    << int(beyond.r) << "," << int(beyond.g) << "," << int(beyond.b);
}

TEST_F(SettingsTest, PersonalisedRecommendationsGoOffOnlyWhenConfirmed) {
  show(build<SetLayer>());
  wait(0.5F);
  ASSERT_TRUE(app->localStorageModel->getPersonalized());
  // The switch has no text to find, so it is reached from its caption: 330 to the right, scaled by
  // win::scaleFit to follow the window's size.
  tap(find("个性化推荐")->worldBounds().center() + engine::Vec2{330 * win::scaleFit, 0});
  EXPECT_TRUE(recorder.saw("NTF_SHOW_COMMON_DIALOG"));
  EXPECT_TRUE(app->localStorageModel->getPersonalized());
  // This event carries the new value and stands for the confirmation; the tap alone has only asked
  // for the dialog and left the setting as it was.
  EventWrapper::dispatchEvent("NTF_UPDATE_PERSONALIZED", false);
  EXPECT_FALSE(app->localStorageModel->getPersonalized());
}

TEST_F(SettingsTest, SilentModeMutesBothAndIsStoredWhenThePanelCloses) {
  // Leaves the music on and the effects off, the mixed state that opening the panel has to
  // resolve.
  MusicUtil::set_is_effect_music_on(false);
  show(build<SetBtnLayer>());
  // Opening with one sound on switches both on.
  EXPECT_TRUE(MusicUtil::is_effect_music_on());
  EXPECT_TRUE(shows("icon/set/set_close.png"));
  tap("icon/set/bg_off.png");
  EXPECT_FALSE(MusicUtil::is_background_music_on());
  EXPECT_FALSE(MusicUtil::is_effect_music_on());
  EXPECT_TRUE(shows("icon/set/set_close2.png"));
  // A touch outside the panel closes it, and closing is what stores the switches.
  tap(engine::Vec2{5, 5});
  EXPECT_FALSE(sees("静音模式"));
  // The switches in memory are turned on again so that initialize has something to overwrite.
  // Without this, the last two checks would pass on the values left by the tap, even if nothing
  // had been stored.
  MusicUtil::set_is_background_music_on(true);
  MusicUtil::set_is_effect_music_on(true);
  MusicUtil::initialize();
  EXPECT_FALSE(MusicUtil::is_background_music_on());
  EXPECT_FALSE(MusicUtil::is_effect_music_on());
}

TEST_F(SettingsTest, TheBackKeyClosesATablesPanelAndGoesNoFurther) {
  bool tableHeardIt = false;
  // The scene's own key listener plays the table: it would hear the release if the panel let the
  // key through.
  scene()->listenToKeys({.released = [&](engine::KeyEvent&) { tableHeardIt = true; }});
  show(build<SetBtnLayer>());
  press(engine::Key::Back);
  EXPECT_FALSE(sees("静音模式"));
  EXPECT_FALSE(tableHeardIt);
}

TEST_F(SettingsTest, TheShieldSwitchesOfATableStoreAtOnce) {
  show(build<SetBtnLayer>());
  // Only the horn's switch is tapped; the chat shield is checked to show that the two are stored
  // separately.
  tap(find("世界喇叭")->worldBounds().center() + engine::Vec2{130 * win::scaleFit, 0});
  EXPECT_TRUE(app->localStorageModel->getHornShield());
  EXPECT_FALSE(app->localStorageModel->getChatShield());
}

TEST_F(SettingsTest, TheDeveloperDialogStoresTheHostAndLogsInAgain) {
  struct Case {
    const char* press;
    const char* toast;
    std::string stored;
  };
  // Confirming the unchanged address stores the current host, while resetting stores an empty
  // string. Either way a new login is asked for and the host in use stays settings::SERVER_HOST().
  const Case cases[] = {
      {"确定连接", "您的地址没有发生改变！", settings::SERVER_HOST()},
      {"重置连接", "重置成功，请切换账号重新登录一下！", ""},
  };
  for (const auto& [press, toastText, stored] : cases) {
    SCOPED_TRACE(press);
    // Without clearing, the login event of the first case would satisfy the check in the second.
    recorder.clear();
    show(ChangeServerDialog::create());
    wait(0.5F);
    tap(press);
    EXPECT_TRUE(shows(toastText));
    EXPECT_TRUE(recorder.saw("EVT_AUTO_LOGIN"));
    EXPECT_EQ(util::ReaderWriter::LoadStringFromXML("server_host_developer"), stored);
    EXPECT_EQ(developer::getServerHost(), settings::SERVER_HOST());
    EXPECT_FALSE(sees("切换服务器地址"));
  }
}

TEST_F(SettingsTest, TheDeveloperDialogClosesOnTheBackKey) {
  show(ChangeServerDialog::create());
  wait(0.5F);
  press(engine::Key::Back);
  EXPECT_FALSE(sees("切换服务器地址"));
  EXPECT_FALSE(recorder.saw("EVT_AUTO_LOGIN"));
}

}  // namespace
