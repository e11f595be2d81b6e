/*
 * Shows errors in a single reused dialog whose buttons depend on the error's code. The frame and
 * the message label are built once; each showing sets the text and builds a new menu. showFor
 * takes the dialog off its parent, lets one variant fill it through show, and puts it on the scene
 * again.
 */
#include "features/account/errors/CommonErrorDialog.h"

#include "config/Profile.h"
#include "records/CommonError.h"
#include "ui/dialogs/DialogFrame.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr float ButtonsY = -150;
// Two buttons 250 wide, centred at -140 and 140, reach from -265 to 265: 30 apart, and 65 from
// either edge of the 660 frame.
constexpr float LeftX = -140;
constexpr float RightX = 140;
constexpr Size FrameSize{660, 420};

void switchAccount() { EventWrapper::dispatchEvent("NTF_SELECTLOGIN_PANEL"); }

}  // namespace

CommonErrorDialog::CommonErrorDialog() {
  init();
  content_ = add(this, group()).at(win::center()).scale(win::scaleFit * win::scaleExtra).cascading();
  Node* frame = add(content_, group(FrameSize)).anchor(anchors::Center).at(0, 0);
  framing::panel(frame);
  framing::title(frame, "提示");
  message_ = add(content_, label("", 28)).wrap(520, Align::Center);
  // The back key closes without running a button's action, so after a lost connection it starts no
  // login.
  listenToBackKey([this] { removeFromParent(); });
}

CommonErrorDialog* CommonErrorDialog::getInstance() { return &engine::immortal<CommonErrorDialog>(); }

void CommonErrorDialog::showFor(int code, const std::string& message, const std::string& link) {
  CommonErrorDialog* dialog = getInstance();
  // It may still be up from an earlier error; the new one then replaces it instead of stacking.
  // The link matters only for a frozen account.
  dialog->removeFromParent();
  switch (code) {
    case QVCOMMONERROR::kConnectionLost: dialog->showLogin(message); break;
    case QVCOMMONERROR::kNetworkFailure: dialog->showSetting(message); break;
    case QVCOMMONERROR::kAccountFrozen: dialog->showSwitch(message, link); break;
    default: dialog->showError(message);
  }
  showOnScene(dialog);
}

void CommonErrorDialog::showError(const std::string& message) { show(message, {{"确定", Green, 200, 0, nullptr}}); }

void CommonErrorDialog::showLogin(const std::string& message) {
  const auto loginAgain = [] { dispatchEvent("EVT_AUTO_LOGIN"); };
  // Switching account is offered only where the profile has accounts enabled; otherwise the login
  // button stands alone in the middle.
  if (!profile::isAccountEnabled()) return show(message, {{"重新登录", Green, 250, 0, loginAgain}});
  show(message, {{"切换账号", Blue, 250, LeftX, switchAccount}, {"重新登录", Green, 250, RightX, loginAgain}});
}

void CommonErrorDialog::showSetting(const std::string& message) {
  show(message, {{"我知道了", Blue, 250, LeftX, nullptr},
                 {"检查网络", Green, 250, RightX, PlatformFunction::openSystemSettings}});
}

void CommonErrorDialog::showSwitch(const std::string& message, const std::string& link) {
  const bool hasLink = !link.empty();
  // Without a link the left button is the only one and moves to 0, the centre; with one it sits at
  // -140 and the details at 140.
  const float leftX = hasLink ? LeftX : 0;
  const Button left = profile::isAccountEnabled() ? Button{"切换账号", Blue, 250, leftX, switchAccount}
                                                  : Button{"确定", Blue, 250, leftX, nullptr};
  if (!hasLink) return show(message, {left});
  show(message, {left, {"查看详情", Green, 250, RightX, [link] {
                          playClick();
                          PlatformFunction::openURL(link);
                        }}});
}

// A button with a null action merely closes the dialog. The old menu goes first, since closing by
// the back key leaves it attached.
void CommonErrorDialog::show(const std::string& message, std::initializer_list<Button> buttons) {
  removeMenu();
  message_->setText(message);
  menu_ = add(content_, menuAtOrigin());
  for (const Button& button : buttons) {
    add(menu_, LabelButton::create(button.style, button.text, button.width,
                                   [this, action = button.action] {
                                     // The menu goes before the action runs, so a button cannot be
                                     // tapped twice; the dialog itself leaves last.
                                     removeMenu();
                                     if (action) action();
                                     removeFromParent();
                                   }))
        .at(button.x, ButtonsY);
  }
}

void CommonErrorDialog::removeMenu() {
  if (menu_) menu_->removeFromParent();
  // Cleared so that the next call, from a tap or from show, finds nothing to remove.
  menu_ = nullptr;
}
