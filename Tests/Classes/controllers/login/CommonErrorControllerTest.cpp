/*
 * Reports errors by code and checks the dialog, the scene and the login state that follow. Errors
 * that lead back to the hall keep a pending record that is shown once the hall is up, so those
 * tests step some frames before looking. Others show a dialog on the scene as it is, or nothing
 * when there is no text.
 */
#include "Engine/core/Scheduler.h"
#include "Tests/support/ControllerFixture.h"
#include "app/Screens.h"
#include "models/session/RemoteModel.h"
#include "records/CommonError.h"
#include "records/Dialog.h"
#include "ui/View.h"

namespace {

class CommonErrorControllerTest : public ControllerFixture {
 protected:
  // The error is passed by address and the callers' temporaries end with the statement, so
  // whatever is shown in a later frame must come from a copy.
  static void report(const QVCOMMONERROR& error) { dispatch("EVT_COMMON_ERROR", &error); }

  const std::vector<QVCOMMONDIALOG>& dialogs = recorder.collect<QVCOMMONDIALOG>("NTF_SHOW_COMMON_DIALOG");
};

TEST_F(CommonErrorControllerTest, OfTwoErrorsThatLeadToTheHallOnlyTheLastIsShownAndOnlyThere) {
  report({-11, "服务器的话"});
  // No frame runs between the two reports, so the second replaces the first before either is
  // shown.
  report({-111, "请换账号"});
  EXPECT_TRUE(dialogs.empty());
  step(4);
  ASSERT_EQ(dialogs.size(), 1);
  EXPECT_EQ(dialogs[0].content, "请换账号");
  EXPECT_EQ(dialogs[0].greenButton.event, "NTF_SELECTLOGIN_PANEL");

  report({-11, "服务器的话"});
  step(2);
  // This time the dialog has its own wording for -11, not the text sent with the error.
  EXPECT_EQ(dialogs.back().content, "客官，您当前未登录，请登录后再试试吧！");
}

TEST_F(CommonErrorControllerTest, EveryErrorEndsTheWaitButOnlyALostConnectionTheLogin) {
  app->remoteModel->setOnline(true);
  screens::showWaiting();
  report({-10});
  EXPECT_FALSE(isWaiting());
  EXPECT_TRUE(app->remoteModel->isOnline());
  // Unlike -10 above, which ends the waiting but leaves the player online, -101 also marks him
  // offline.
  report({-101});
  EXPECT_FALSE(app->remoteModel->isOnline());
}

TEST_F(CommonErrorControllerTest, AnErrorWithSomethingToSayShowsItsDialog) {
  const Scene* before = scene();
  report({-10});
  EXPECT_TRUE(shows("检查网络"));
  tap("我知道了");
  // Code -3 has no wording of its own: without a server text no dialog appears, and with one the
  // text is shown.
  report({-3});
  EXPECT_FALSE(sees("确定"));
  report({-3, "服务器的话"});
  EXPECT_TRUE(shows("服务器的话"));
  tap("确定");
  step(2);
  // Neither -10 nor -3 leaves the scene, in contrast to the frozen account below.
  EXPECT_EQ(scene(), before);

  // As a server's answer arrives: after the frame's timers, so that the new hall is up before the queue runs again.
  engine::scheduler().post([] {
    const QVFREZENERROR frozen{"您的账号已被冻结。", "100001", "使用外挂", "", "", ""};
    dispatch("EVT_FROZEN_ERROR", &frozen);
  });
  step(4);
  EXPECT_NE(scene(), before);  // On a new hall.
  wait(0.5f);
  EXPECT_TRUE(shows("使用外挂"));
}

// Both replies post a step that shows the pending record; the second finds none and shows nothing.
TEST_F(CommonErrorControllerTest, TwoFrozenRepliesShowOneDialogOfTheLast) {
  engine::scheduler().post([] {
    const QVFREZENERROR first{"您的账号已被冻结。", "100001", "使用外挂", "", "", ""};
    const QVFREZENERROR second{"您的账号已被冻结。", "100001", "恶意刷分", "", "", ""};
    dispatch("EVT_FROZEN_ERROR", &first);
    dispatch("EVT_FROZEN_ERROR", &second);
  });
  step(4);
  wait(0.5f);
  EXPECT_TRUE(shows("恶意刷分"));
  const std::string screen = dump();
  size_t dialogs = 0;
  // Counts the label for the reason of the freeze in the dumped screen, so a second dialog lying
  // under the first would be found too.
  for (size_t at = screen.find("冻结原因："); at != std::string::npos; at = screen.find("冻结原因：", at + 1))
    ++dialogs;
  EXPECT_EQ(dialogs, 1) << screen;
}

}  // namespace
