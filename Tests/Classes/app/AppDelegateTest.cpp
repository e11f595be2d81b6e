/*
 * Launches the application against a loopback server, sends it to the background and brings it
 * back. The review flag holds from launch until the server's configuration has been handled, so it
 * is read on both sides of finishHttpRequests(). The server's address and the writable folder must
 * be set before the launch.
 */
#include "app/AppDelegate.h"

#include "Desktop/android/AndroidLayer.h"
#include "Engine/core/Store.h"
#include "Tests/support/EventRecorder.h"
#include "Tests/support/LoopbackHttpServer.h"
#include "Tests/support/StageFixture.h"
#include "Tests/support/TemporaryFolder.h"
#include "config/OnlineParams.h"
#include "config/Settings.h"
#include "models/session/RemoteModel.h"
#include "util/WindowUtil.h"

// A first launch, with nothing stored: an earlier launch leaves the review flag, among others, in the store.
class Lifecycle : public StageFixture {
 protected:
  Lifecycle() { engine::store().close(); }
  ~Lifecycle() override { engine::store().close(); }
};

TEST_F(Lifecycle, LaunchesPausesAndChecksTheLoginOnReturn) {
  const TemporaryFolder folder;
  engine::files::setWritableFolder(folder.path());
  const desktop::AndroidLayer android({.dataFolder = folder.path()});
  LoopbackHttpServer server;
  server.reply("/remoteconfig", R"({"code":1})");
  settings::set("server_host", server.url());

  ASSERT_TRUE(engine::stage().launch(AppDelegate::instance()));
  EXPECT_EQ(win::sizeDevice, engine::stage().size());
  EXPECT_TRUE(app->onlineParams->inReview());
  finishHttpRequests();
  EXPECT_FALSE(app->onlineParams->inReview());

  // Made after the launch, so the single login check it counts belongs to the return. The
  // configuration is not fetched a second time.
  const EventRecorder recorder;
  app->remoteModel->setOnline(true);
  engine::stage().setInBackground(true);
  EXPECT_TRUE(engine::stage().isPaused());
  engine::stage().setInBackground(false);
  finishHttpRequests();
  EXPECT_FALSE(engine::stage().isPaused());
  EXPECT_EQ(recorder.count("EVT_CHECK_LOGIN"), 1);
  EXPECT_EQ(server.requests("/remoteconfig").size(), 1u);
}
