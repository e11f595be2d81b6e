/*
 * Puts up the guest disclaimer with two ways on. The text is laid from the top down by a running
 * height, and the choices stand below it. The dialog does no login itself: onMenuCall() sends the
 * event of the chosen way and then removes the dialog.
 */
#include "features/account/login/GuestLoginTipDialog.h"

void GuestLoginTipDialog::initView() {
  initBox({748, 500}, wideScale());
  initTitle("免责声明", 50);
  initContent();
  initMenu();
  initKey();
}

void GuestLoginTipDialog::initContent() {
  constexpr float Left = 60;
  constexpr float Spacing = 2;
  float top = dialogSize.height - 80;
  // top is captured by reference: line() places a text at its present value, and next() lowers it
  // by that text's height and the spacing.
  const auto line = [&](const char* text, Color color = colors::White, float x = Left) {
    Label* shown = add(container, label(text, 26)).anchor(anchors::TopLeft).at(x, top).color(color);
    return shown;
  };
  const auto next = [&](const Label* above) { top -= above->height() + Spacing; };

  next(line("　　亲爱的玩家，您正在选择游客模式登录游戏。该"));
  const Label* white = line("模式下游戏数据在更换设备后无法转移！");
  // The highlighted part continues the white one on the same row, starting at its right end, so
  // next() follows once for both.
  line("对此造成的", palette::Figure, Left + white->width());
  next(white);
  next(line("损失，沐禾游戏团队将不承担任何责任。", palette::Figure));
  next(line("　　为了您的账号和虚拟财产安全，我们强烈建议您"));
  next(line("使用微信或沐禾通行证登录，或者在登录后将游客账"));
  line("号升级为沐禾通行证。");

  NineSlice* divider = add(container, nineSlice("icon/set/line.png")).at(dialogSize.width / 2, 132);
  if (divider) divider->setSize({542, divider->height()});
}

void GuestLoginTipDialog::initMenu() {
  const float middle = dialogSize.width / 2;
  add(container,
      LabelButton::createLabelButton(
          "继续游客登录", [this] { onMenuCall(ContinueAsGuest); }, palette::Mint, 28, false, false, 0, false))
      .at(middle, 174);
  MenuItem* passAccount = add(container, LabelButton::createDisabledButton("button/btn_login_common.png",
                                                                           [this] { onMenuCall(PassAccount); }))
                              .at(middle, 74);
  add(passAccount, createTip("推荐登录")).atFraction(anchors::Left).z(1);
}

// A red plate with an arrow that points right, at the thing on whose left edge it is put.
Node* GuestLoginTipDialog::createTip(const std::string& text) {
  Node* tip = place(group()).cascading();
  Sprite* arrow = add(tip, sprite("bg/bg_common_red_tri.png")).anchor(anchors::Bottom).rotation(-90);
  Label* caption = label(text, 25);
  // Turned by 90 degrees, the arrow takes up its height sideways, to the left of the origin. With
  // an arrow 12 high the plate's right edge is at -12; without an arrow it is at 0.
  NineSlice* plate =
      add(tip, nineSlice("bg/bg_login_red.png")).anchor(anchors::Right).at(arrow ? -arrow->height() : 0, 0);
  if (plate) {
    // The extra 20 leaves 10 on either side of the centred caption.
    plate->setSize({caption->width() + 20, plate->height()});
    add(plate, caption).centered();
  }
  return tip;
}

void GuestLoginTipDialog::onMenuCall(Type type) {
  playClick();
  dispatchEvent(type == ContinueAsGuest ? "EVT_GUEST_LOGIN" : "NTF_LOGIN_DIALOG");
  removeFromParent();
}
