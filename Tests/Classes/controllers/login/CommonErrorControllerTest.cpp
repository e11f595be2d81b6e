#include "Tests/support/ControllerFixture.h"
#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "records/CommonError.h"
#include "records/Dialog.h"

namespace {

class CommonErrorControllerTest : public ControllerFixture {
 protected:
  static void report(const QVCOMMONERROR& error) { dispatch("EVT_COMMON_ERROR", &error); }

  const std::vector<QVCOMMONDIALOG>& dialogs = recorder.collect<QVCOMMONDIALOG>("NTF_SHOW_COMMON_DIALOG");
};

TEST_F(CommonErrorControllerTest, OfTwoErrorsThatLeadToTheHallOnlyTheLastIsShownAndOnlyThere) {
  report({-11, "服务器的话"});
  report({-111, "请换账号"});
  EXPECT_TRUE(dialogs.empty());
  step(4);
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].content, "请换账号");
  EXPECT_EQ(dialogs[0].greenButton.event, "NTF_SELECTLOGIN_PANEL");

  report({-11, "服务器的话"});
  step(2);
  EXPECT_EQ(dialogs.back().content, "客官，您当前未登录，请登录后再试试吧！");
}

TEST_F(CommonErrorControllerTest, EveryErrorEndsTheWaitButOnlyALostConnectionTheLogin) {
  app->remoteModel->setOnline(true);
  screens::showWaiting();
  report({-10});
  EXPECT_FALSE(isWaiting());
  EXPECT_TRUE(app->remoteModel->isOnline());
  report({-101});
  EXPECT_FALSE(app->remoteModel->isOnline());
}

}  // namespace
