/*
 * Fills the models with one player's data, calls resetModelsForLogin and checks what is gone and
 * what remains. Both tests start from the application that ModelFixture has set up with Me as the
 * player. The first compares values after the call; the second listens for an event raised during
 * the call, since the order of the resets can only be seen from inside it.
 */
#include <gmock/gmock.h>

#include "Engine/core/Scheduler.h"
#include "Tests/Classes/models/ModelFixture.h"
#include "app/Application.h"
#include "config/Props.h"
#include "models/LoginReset.h"
#include "models/rewards/ActivityModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/session/RemoteModel.h"
#include "models/social/HornModel.h"
#include "models/social/MailModel.h"
#include "models/table/GameModel.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "models/user/ViewerModel.h"
#include "records/Turn.h"

namespace {

using LoginReset = ModelFixture;

TEST_F(LoginReset, ForgetsTheAccountButNotTheDevice) {
  // Each value that must vanish is set to something other than what the checks expect, so a model
  // that was not reset cannot pass.
  app->localStorageModel->setRecordLogin("alice", "secret");
  app->localStorageModel->saveRecordAccountInfo({.userid = Me});
  app->userModel->setAuthLevel(2);
  app->remoteModel->setGameSession("key");
  app->remoteModel->registerRefreshController("ShopController");
  app->propsDataModel->updatePropInfo(prop::Horn, 3);
  app->gameModel->setToken(TokenType::Play, 10, {});
  app->mailModel->setUnread(4);
  app->hornModel->setLastInput("hello");
  app->activityModel->saveRecordActivityInfo(42);

  resetModelsForLogin();

  EXPECT_FALSE(app->localStorageModel->hasRecordLogin());
  EXPECT_FALSE(app->userModel->isGameUserId(Me));
  EXPECT_EQ(app->remoteModel->getGameSession(), "");
  EXPECT_FALSE(app->remoteModel->isRefreshControllerRegistered("ShopController"));
  EXPECT_EQ(app->propsDataModel->getPropItemNumByPropId(prop::Horn), 0);
  // setToken starts a countdown on the game model, so its timer has to go along with the data.
  EXPECT_EQ(engine::scheduler().timerCount(app->gameModel), 0u);
  EXPECT_EQ(app->mailModel->getUnread(), 0);

  EXPECT_TRUE(app->localStorageModel->hasAccountInfo(Me));
  EXPECT_EQ(app->userModel->getAuthLevel(), 2);
  EXPECT_EQ(app->hornModel->getLastInput(), "hello");
  EXPECT_TRUE(app->activityModel->isCheckActivityId(42));
}

// The magic bean is the one model that announces its reset, and views hear it half way through.
TEST_F(LoginReset, TheUserGoesBeforeTheMagicBeanAndTheViewerAfter) {
  app->viewerModel->setViewerId(7);
  // Neither 1 is an expected value, so the test also fails if the event never comes.
  std::pair<uint64_t, uint64_t> seen{1, 1};
  EventWrapper view;
  view.addEventListener("NTF_MAGICBEAN_STATUS_CHANGE", [&] {
    seen = {app->userModel->getMyUserId(), app->viewerModel->getViewerId()};
  });

  resetModelsForLogin();

  // The user id is already 0 while the viewer id is still 7, which places the event between the
  // two resets.
  EXPECT_THAT(seen, testing::Pair(0, 7));
  EXPECT_EQ(app->viewerModel->getViewerId(), 0u);
}

}  // namespace
