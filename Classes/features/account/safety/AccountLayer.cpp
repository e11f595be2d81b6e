/*
 * Builds the account security dialog and the real-name badge of the user centre. The dialog reads
 * the player's record once, while it is built, and the rows for the name, the number and the mail
 * box choose their action from what is filled in. Presses meet in onMenuClick, which sends one
 * event and then closes the dialog, so the account itself is changed elsewhere. The badge is drawn
 * from a status and a text, and a press on it is reported before it may ask for the verification
 * dialog.
 */
#include "features/account/safety/AccountLayer.h"

#include "app/Application.h"
#include "config/DisplayText.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "util/InputChecks.h"
#include "util/platform/PlatformFunction.h"

using enum LabelButtonStyle;

namespace {

constexpr float RowX = 70;
constexpr float ValueGap = 15;
constexpr float ButtonScale = 0.75f;
constexpr Color PasswordLink{0, 255, 240};

// The pre-check's actions (see AccountController).
enum Precheck {
  // These travel as plain ints in EVT_ACCOUNT_PRECHECK, so their order must agree with the
  // receiver's. They are not the BUTTON values: BindMobile is button 2 but check 1.
  BindMobileCheck = 1,
  ModifyMobileCheck,
  BindEmailCheck,
  UnbindEmailCheck,
  PasswordCheck,
  UserNameCheck
};

struct Look {
  const char* text;
  LabelButtonStyle style;
  float width;
  bool afterValue;  // Else at x = 138 of the row.
};

// addRow returns before this call for None, and the password row passes None, so the empty default
// look is not drawn.
Look lookOf(AccountLayer::BUTTON button) {
  switch (button) {
    case AccountLayer::Upgrade: return {"升级账号", Green, 280, false};
    case AccountLayer::BindMobile: return {"绑定手机号", Gold, 280, false};
    case AccountLayer::BindEmail: return {"绑定邮箱", Gold, 280, false};
    case AccountLayer::SetUserName: return {"设置用户名", Green, 280, false};
    case AccountLayer::ModifyMobile: return {"更换", Gold, 150, true};
    case AccountLayer::UnbindEmail: return {"解绑", Gold, 150, true};
    default: return {"", Green, 0, true};
  }
}

// The length is tested first, so name[0] is read only when there is such a character. Names of
// exactly 6 and 18 characters pass the length test.
bool isUserName(const std::string& name) {
  return name.size() >= 6 && name.size() <= 18 && IsNumberAndChars(name) && IsInAlphabet(name[0]);
}

}  // namespace

void AccountLayer::initView() {
  initBox({702, 477}, wideScale());
  initTitle("账号安全");

  const QVUSERINFO me = app->userModel->getMyUserInfo();
  const bool guest = app->remoteModel->isGuestLogin();
  if (guest) {
    addRow(317, "游客用户：", "", Upgrade);
  } else {
    // A refid without the form of a user name is not shown, and the row offers to set one instead:
    // "ab12" has 4 characters and counts as unset.
    const bool named = isUserName(me.refid);
    addRow(317, "账　号：", named ? me.refid : "", named ? None : SetUserName);
  }
  // Days above zero become words, which addRow shows in place of the button: 3 gives "（3天后可更换）".
  // At zero or below the text is empty and the button appears.
  const int mobileDays = app->userModel->getChangeBindTime();
  const int mailDays = app->userModel->getChangeMailTime();
  if (me.mobile.empty()) {
    addRow(237, "手机号：", "", BindMobile);
  } else {
    addRow(237, "手机号：", config::getRestrictedData(me.mobile, config::RestrictedNumber), ModifyMobile,
           mobileDays > 0 ? str_format("（%d天后可更换）", mobileDays) : "");
  }
  if (me.email.empty()) {
    addRow(157, "邮　箱：", "", BindEmail);
  } else {
    addRow(157, "邮　箱：", config::getRestrictedData(me.email, config::RestrictedEmail), UnbindEmail,
           mailDays > 0 ? str_format("（%d天后可解绑）", mailDays) : "");
  }
  // None keeps addRow from adding a button, because this row's action is a text link placed on the
  // returned node.
  Node* password = addRow(77, "密码管理：", "", None);
  add(password, LabelButton::createLabelButton(
                    "修改密码", [this] { onMenuClick(ModifyPassword); }, PasswordLink, 30, false, false, 0, false))
      .anchor(anchors::Left)
      .at(160, 2);

  initMenu();
  initKey();
}

// Works from left to right: x is the right edge of what was placed last, plus a gap after a value.
// An empty value leaves x at the caption's edge.
Node* AccountLayer::addRow(float y, const std::string& caption, const std::string& value, BUTTON action,
                           const std::string& coolDown) {
  Node* row = add(container, group()).at(RowX, y).get();
  float x = add(row, label(caption, 26)).anchor(anchors::Left).at(0, 0)->bounds().right();
  if (!value.empty()) x = add(row, label(value, 26)).anchor(anchors::Left).at(x, 0)->bounds().right() + ValueGap;
  if (action == None) return row;
  const Look look = lookOf(action);
  if (!coolDown.empty()) {
    add(row, label(coolDown, 26)).anchor(anchors::Left).at(x, 0).color(palette::Figure);
    return row;
  }
  add(row, LabelButton::create(look.style, look.text, look.width, [this, action] { onMenuClick(action); }))
      .anchor(anchors::Left)
      .scale(ButtonScale)
      .at(look.afterValue ? x : 138, 0);
  return row;
}

void AccountLayer::onMenuClick(BUTTON button) {
  playClick();
  const bool guest = app->remoteModel->isGuestLogin();
  const auto precheck = [](Precheck action) { dispatchEvent("EVT_ACCOUNT_PRECHECK", static_cast<int>(action)); };
  switch (button) {
    case Upgrade: dispatchEvent("NTF_LOGIN_RELATED_DIALOG", 3); break;
    case BindMobile:
    case BindEmail:
    case ModifyPassword:
      // Returning here skips the removal below, so a guest keeps the dialog and no event is sent.
      if (guest) return tip("您当前为游客账号，请先升级账号");
      precheck(button == BindMobile ? BindMobileCheck : button == BindEmail ? BindEmailCheck : PasswordCheck);
      break;
    case UnbindEmail: precheck(UnbindEmailCheck); break;
    case ModifyMobile: precheck(ModifyMobileCheck); break;
    case SetUserName: precheck(UserNameCheck); break;
    case None: return;
  }
  removeFromParent();
}

bool RealName::init() {
  struct Look {
    const char* icon;
    const char* words;
    Color color;
    bool enabled;
  };
  // Indexed by status_, so the entries must stay in the order of the Status enum.
  static constexpr Look Looks[] = {
      {"icon/icon_realname_normal.png", "实名认证", palette::Mint, true},
      {"icon/icon_realname_review.png", "审核中", palette::Mint, false},
      {"icon/icon_realname_success.png", "已实名", {0, 255, 0}, true},
      {"icon/icon_realname_failed.png", "认证失败", {255, 66, 0}, true},
  };
  // Must come before the table is read: -1 or 4 would index outside the four looks.
  if (status_ < NotSubmitted || status_ > Failed) return false;
  const Look& look = Looks[status_];
  // Each state of the button needs its own node, so the same content is built twice and one copy
  // is tinted.
  Node* pressed = createButtonNode(look.icon, look.words, look.color, look.enabled);
  pressed->setColor(palette::Pressed);
  MenuItem* button = menuItem(createButtonNode(look.icon, look.words, look.color, look.enabled), pressed,
                              [this, words = std::string(look.words)] { onMenuClick(words); });
  button->setEnabled(look.enabled);
  add(this, button).anchor(anchors::BottomLeft).at(0, 0);
  setSize(button->size());
  // Only a review and a failure use text_. Status 1 with "3天" gives "（预计3天完成）"; a failure with an
  // empty reason gets no line.
  const std::string subLine = status_ == UnderReview ? str_format("预计%s完成", text_.c_str())
                              : status_ == Failed    ? text_
                                                     : "";
  if (!subLine.empty()) {
    add(this, label(str_format("（%s）", subLine.c_str()), 22))
        .anchor(anchors::Top)
        .at(button->width() / 2, -3)
        .color(look.color);
  }
  return true;
}

// An icon that could not be loaded counts as 0 wide and the label sets the height, so the words
// still show. With an icon 40 wide and words 112 wide the group is 40 + 8 + 112 = 160.
Node* RealName::createButtonNode(const std::string& icon, const std::string& words, Color color, bool enabled) const {
  Sprite* picture = sprite(icon);
  Label* text = label(words, 28);
  const float iconWidth = picture ? picture->width() : 0, height = picture ? picture->height() : text->height();
  Node* content = place(group({iconWidth + 8 + text->width(), height})).cascading().get();
  if (picture) add(content, picture).anchor(anchors::BottomLeft).at(0, 0);
  add(content, text).anchor(anchors::Left).at(iconWidth + 8, height / 2).color(color);
  // The line under the words marks a badge that can be pressed, so a review in progress has none.
  if (enabled) {
    add(content, nineSlice("bg/bg_fefeff.png", {text->width(), 2}))
        .anchor(anchors::TopLeft)
        .at(iconWidth + 8, height / 2 - text->height() / 2)
        .color(color);
  }
  return content;
}

void RealName::onMenuClick(const std::string& words) {
  playClick();
  PlatformFunction::reportClickEvent(str_format("大厅-个人中心-我的信息-%s-点击", words.c_str()));
  if (app->userModel->isRealNameSupported()) dispatchEvent("NTF_REALNAME");
}
