/*
 * Drives the shared bases of dialogs, the waiting overlay, the download bar and the screenshot
 * saver as a player would, by taps, drags, the back key and the passing of time. A test puts a
 * view on the stage with show(), acts on it, then asks what is on screen and which events the
 * recorder caught. Where time-outs and slides matter, the waits are chosen to fall just before or
 * after the moment that decides the outcome.
 */
#include "Engine/core/Files.h"
#include "Tests/support/ViewFixture.h"
#include "ui/dialogs/BaseEditDialog.h"
#include "ui/dialogs/CommonDialog.h"
#include "ui/overlays/ProgressBar.h"
#include "ui/overlays/SaveImage.h"
#include "ui/overlays/WaitingLayer.h"
#include "util/ModalLayer.h"

namespace {

struct DialogBasesTest : ViewFixture {
  // The ways out can be told apart by event: the blue button sends CONFIRMED, closing sends
  // CLOSED, and the green button names no event. The half second lets the dialog open before a
  // test acts on it.
  void showMessage(const std::string& title) {
    show(CommonDialog::create({.title = title,
                               .content = "本次购买需花费120000豆",
                               .greenButton = {"取 消"},
                               .blueButton = {"确 定", "CONFIRMED", 7},
                               .closeButton = {.event = "CLOSED"},
                               .closeOnOutside = true}));
    wait(0.5f);
  }

  WaitingLayer* waiting = WaitingLayer::sharedInstance();
};

TEST_F(DialogBasesTest, OneBackKeyClosesOneDialog) {
  showMessage("下层");
  showMessage("上层");
  press(engine::Key::Back);
  EXPECT_FALSE(sees("上层"));
  EXPECT_TRUE(recorder.saw("CLOSED"));
  shot("common-dialog");
  // The upper dialog has gone by now, so CONFIRMED can only come from the lower one, which proves
  // that the key press did not close both.
  tap("确 定");
  EXPECT_TRUE(recorder.saw("CONFIRMED"));
  EXPECT_FALSE(sees("下层"));
}

TEST_F(DialogBasesTest, OnlyATapWhollyOutsideCloses) {
  showMessage("提 示");
  // A drag that only starts outside, or only ends there, must not close the dialog; press and
  // release both have to fall outside.
  drag({20, 20}, win::center());
  drag(win::center(), {20, 20});
  EXPECT_TRUE(shows("提 示"));
  tap(Vec2(20, 20));
  EXPECT_FALSE(sees("提 示"));
}

TEST_F(DialogBasesTest, TheWaitingOverlayBlocksEvenWhenUnseen) {
  showMessage("提 示");
  // The fourth argument keeps the overlay out of sight, so its text is not seen, yet the tap and
  // the back key must still not reach the dialog.
  waiting->show(0, nullptr, nullptr, false, "请稍候");
  tap("确 定");
  press(engine::Key::Back);
  EXPECT_TRUE(shows("提 示"));
  EXPECT_FALSE(sees("请稍候"));
}

TEST_F(DialogBasesTest, ATimeOutHandlerMaySetANewTimeOut) {
  std::string fired;
  // Replaced by the next show() before its second is up, so its handler must not add to the
  // string.
  waiting->show(1, scene(), [&] { fired += "replaced "; });
  waiting->show(1, scene(), [&] {
    fired += "first ";
    waiting->show(
        1, scene(), [&] { fired += "second"; }, true, "正在连接服务器");
  });
  // Long enough for both one-second time-outs in a row: the first handler fires after about one
  // second and starts the second, which fires after about two.
  wait(3);
  EXPECT_EQ(fired, "first second");
  EXPECT_TRUE(waiting->isWaiting());
  shot("waiting");
}

TEST_F(DialogBasesTest, TheWaitingOverlayEndsWithItsScene) {
  waiting->show(1, make<Node>(), [] { ADD_FAILURE() << "the time-out outlived its scene"; });
  engine::stage().replaceScene(make<Scene>());
  step();
  EXPECT_FALSE(waiting->isWaiting());
  // Shows the overlay anew and waits past the old one-second limit, so a time-out left over from
  // the replaced scene would fire here and fail the test.
  waiting->show();
  wait(2);
}

// The page beneath the overlay is the one that asked, once the dialog whose button sent the request has closed: its
// leaving takes the overlay down, as its answer no longer can. Nor is any overlay up for longer than a request takes.
TEST_F(DialogBasesTest, TheWaitingOverlayGoesWithItsPageOrAfterTheLongestRequest) {
  auto* page = show(engine::create<util::ModalLayer>());
  auto* dialog = show(engine::create<util::ModalLayer>());
  waiting->show();
  dialog->removeFromParent();
  wait(1);
  EXPECT_TRUE(waiting->isWaiting());
  page->removeFromParent();
  step();
  EXPECT_FALSE(waiting->isWaiting());

  waiting->show("请稍候");
  // The two waits straddle the limit: one second before LongestSeconds the overlay is still up,
  // one second after it is gone.
  wait(WaitingLayer::LongestSeconds - 1);
  EXPECT_TRUE(waiting->isWaiting());
  wait(2);
  EXPECT_FALSE(waiting->isWaiting());
}

// While it slides away a page takes no taps, nor lets them through to the dialog beneath, and it leaves only once.
TEST_F(DialogBasesTest, APageThatIsLeavingTakesNoTaps) {
  showMessage("提 示");
  // The reference keeps the page alive once leaving has taken it off its parent, so its parent and
  // position can still be read at the end.
  const RefPtr<util::ModalLayer> page = show(engine::create<util::ModalLayer>());
  bool tapped = false;
  Node* button =
      add(add(page.get(), menuAtOrigin()), menuItem(sprite("button/btn_x.png"), nullptr, [&] { tapped = true; }))
          .at(win::center());
  tap(button);
  // Shows that the button works while the page stands; without this, the silence after leave()
  // would prove nothing.
  ASSERT_TRUE(tapped);
  tapped = false;
  page->leave(act::moveBy(0.5f, {0, -100}));
  // A second slide would add its own -100 and end at -200; the final position of -100 shows that
  // this call did nothing.
  page->leave(act::moveBy(0.5f, {0, -100}));
  step();
  tap(button);
  tap("确 定");
  EXPECT_FALSE(tapped);
  EXPECT_FALSE(recorder.saw("CONFIRMED"));
  wait(1);
  EXPECT_EQ(page->parent(), nullptr);
  EXPECT_EQ(page->position().y, -100);
  EXPECT_TRUE(shows("提 示"));
}

// As a page slides away, what it has uncovered takes a tap at once; what it still covers does not.
TEST_F(DialogBasesTest, WhatALeavingPageHasUncoveredTakesATapAtOnce) {
  std::vector<std::string> tapped;
  Menu* menu = add(show(make<engine::Layer>()), menuAtOrigin());
  Node* left = add(menu, menuItem(sprite("button/btn_x.png"), nullptr, [&] { tapped.emplace_back("left"); }))
                   .at(win::width() / 4, win::height() / 2);
  Node* right = add(menu, menuItem(sprite("button/btn_x.png"), nullptr, [&] { tapped.emplace_back("right"); }))
                    .at(win::width() * 3 / 4, win::height() / 2);
  auto* page = show(engine::create<util::ModalLayer>());
  page->leave(act::moveBy(1, {win::width(), 0}));
  // Halfway through the slide the page has moved half a window to the right: the button at a
  // quarter of the width is free, the one at three quarters is still covered.
  wait(0.5F);
  tap(left);
  tap(right);
  EXPECT_EQ(tapped, std::vector<std::string>{"left"});
}

struct Form : BaseEditDialog {
  void updateEditBoxInput(int, const std::string&) override {}
  // Fixes the second argument, so that this validator has the same one-argument signature as the
  // others and fits the table of member pointers.
  bool validateStrictName(const std::string& text) { return validateStrictUserName(text, true); }
  using BaseEditDialog::validateFamilyRecruit, BaseEditDialog::validateModifyEmail, BaseEditDialog::validatePassword,
      BaseEditDialog::validateTelNum;
};

TEST_F(DialogBasesTest, ValidatorsToastTheFirstProblem) {
  const struct {
    bool (Form::*validate)(const std::string&);
    const char* text;
    // Empty for a text that must pass; otherwise the message to be shown. Where a text has several
    // faults, the row fixes their order: "seventeen letters" has 17 characters and a space, and
    // the length is reported.
    std::string problem;
  } cases[] = {
      {&Form::validateTelNum, "13800000000", ""},
      {&Form::validateTelNum, "23800000000", "手机号格式不正确"},
      {&Form::validateTelNum, "1380000000", "手机号为11位纯数字"},
      {&Form::validatePassword, "!@#$%^", ""},
      {&Form::validatePassword, "seventeen letters", "密码长度不能大于16位"},
      {&Form::validatePassword, "abc def", "密码不能包含空格或特殊字符"},
      {&Form::validatePassword, "abcde够", "密码须为6-16位字符，区分大小写"},
      {&Form::validateStrictName, "abcdefghijklmnopqr", ""},
      {&Form::validateStrictName, "", "账号不能为空"},
      {&Form::validateStrictName, "1abcdef", "账号必须以字母开头"},
      {&Form::validateStrictName, "abc_def", "账号只能是数字字母组合"},
      {&Form::validateModifyEmail, "a.b@mail.example.com", ""},
      {&Form::validateModifyEmail, "a@example.com", "邮箱格式不正确"},
      {&Form::validateFamilyRecruit, "12345", "联系方式只能包含6~20位数字和字母"},
  };
  Form* form = show(build<Form>());
  for (const auto& [validate, text, problem] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ((form->*validate)(text), problem.empty());
    if (!problem.empty()) EXPECT_TRUE(shows(problem));
  }
}

TEST_F(DialogBasesTest, AScreenshotGoesToTheAlbumAndSaysSo) {
  show(CommonDialog::create({.title = "提 示", .content = "保存这一局"}));
  wait(0.5f);
  SaveImage::getInstance()->saveImage();
  wait(0.2f);
  const std::string path = engine::files::writableFolder() + "screenshot.jpg";
  EXPECT_TRUE(engine::files::exists(path));
  EXPECT_TRUE(shows("已保存到相册，游戏结束后即可分享!"));

  // From here the platform's save call fails, so the same request must end in the hint about album
  // permission.
  android.setFailing("onSaveImage");
  wait(3.5f);
  SaveImage::getInstance()->saveImage();
  wait(0.2f);
  EXPECT_TRUE(shows("保存失败，请检查是否开启访问相册的权限"));
}

TEST_F(DialogBasesTest, TheDownloadBarShowsTwoDecimalsAndIgnoresMoreThanAll) {
  ProgressBar* bar = show(ProgressBar::create("bg/bg_download.png", "bg/fg_download.png", 3));
  ASSERT_NE(bar, nullptr);
  bar->setProgressValue(12.5f);
  EXPECT_TRUE(shows("新版本下载中......12.50%"));
  shot("download-bar");
  // Above 100, so the bar must keep the last valid figure, 12.50%.
  bar->setProgressValue(100.5f);
  EXPECT_TRUE(shows("新版本下载中......12.50%"));
  bar->setLabelVisible(false);
  EXPECT_FALSE(shows("新版本下载中......12.50%"));
}

}  // namespace
