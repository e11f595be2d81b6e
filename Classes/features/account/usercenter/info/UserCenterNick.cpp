// The nick and the gender on the information page: what is shown, the button that says whether and at what cost the
// nick may change, and the two edit modes.

#include "app/Application.h"
#include "config/Nameplates.h"
#include "config/Profile.h"
#include "features/account/usercenter/UserCenterLayer.h"
#include "features/account/usercenter/info/UserCenterNickButton.h"
#include "features/member/entry/VipEnterance.h"
#include "models/session/RemoteModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/DisplayedInfo.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/LabelButton.h"
#include "util/CharsetUtil.h"
#include "util/platform/PlatformFunction.h"

namespace {

// Has to equal the constant in UserCenterInfo.cpp, since both files place their parts in
// topPanel_.
constexpr float PanelHeight = 620;
constexpr int LongestNick = 10;  // Characters.
// Indexed by Gender, so the order of the two must stay the same.
constexpr const char* GenderTexts[] = {"男生", "女生", "保密"};
enum Gender { Boy = 0, Girl = 1, Secret = 2 };

// A gender outside the three known values is given the first box, so the result is always a valid
// index: 7 gives 0.
int boxOf(int gender) { return gender == Girl || gender == Secret ? gender : Boy; }

}  // namespace

// Builds the widgets of the two edit modes, which stay hidden in their groups until a modify
// button is pressed. They are made once and kept, unlike the display groups that
// updataVipEnterance rebuilds.
void UserCenterLayer::initTopInfo() {
  const float H = PanelHeight;
  const float f = win::scaleFit;
  const float m = margin_;
  NineSlice* field =
      add(nickEdit_, nineSlice("bg/bg_editnick.png", {375, 50})).anchor(anchors::Left).at(m + 330, H - 30);
  if (field) add(field, sprite("icon/icon_pencil.png")).scale(0.8F).at(field->width() - 30, field->height() / 2);
  // The box's scale of 1 / f cancels the panel's f, so its size and font carry the factor instead.
  // With f at 1.5 it is 495 wide at a net scale of 1, which covers 330 of the panel's units.
  nickBox_ = add(nickEdit_, make<engine::EditBox>(Size{330 * f, 50 * f}))
                 .scale(1 / f)
                 .anchor(anchors::Left)
                 .at(m + 340, H - 30);
  nickBox_->setFontSize(30 * f);
  nickBox_->setTextColor(colors::Black);
  nickBox_->setMaxLength(LongestNick);
  nickBox_->setDelegate(this);
  Sprite* saved = sprite("button/btn_save_userinfo.png");
  // The pressed look needs a sprite of its own, tinted, because a node can have only one parent.
  Sprite* pressed = place(sprite("button/btn_save_userinfo.png")).color(palette::Pressed);
  MenuItem* save = place(menuItem(saved, pressed, [this] { onMenuKeep(); })).anchor(anchors::TopRight).at(m + 880, H);
  add(nickEdit_, menuAtOrigin({save}));

  Menu* boxes = add(genderEdit_, menuAtOrigin());
  // A box's index is its gender value, which updateDisplayGender relies on; leftover entries from
  // an earlier build would break that.
  genderBoxes_.clear();
  for (int gender = Boy; gender <= Secret; ++gender) {
    const float x = m + 330 + 130 * static_cast<float>(gender);
    MenuItem* box = add(boxes, LabelButton::createClickedGrayButton("button/btn_checkbox.png",
                                                                    [this, gender] { onMenuGender(gender); }))
                        .scale(0.7F)
                        .anchor(anchors::Left)
                        .at(x, H - 85);
    genderBoxes_.push_back(box);
    add(genderEdit_, label(GenderTexts[gender], 26)).anchor(anchors::Left).at(box->bounds().right() + 10, H - 85);
  }
  // Has the boxes' anchor and scale, so copying a box's position is enough to lay the mark over
  // it.
  genderCheck_ = add(genderEdit_, sprite("button/btn_check.png")).scale(0.7F).anchor(anchors::Left).at(m + 330, H - 85);
}

// Rebuilds the whole nick and gender display from the models: nick, nameplate, member entry,
// gender and the button for changing the nick. It runs at the start, after each update of the
// player's record and when an edit ends. genderModify_ is replaced each time, so its visibility
// has to be set anew.
void UserCenterLayer::updataVipEnterance() {
  const float H = PanelHeight;
  const float m = margin_;
  UserModel& user = *app->userModel;
  const int wait = user.getUserInfoTime();
  const int cost = user.getUserInfoCost();
  const bool wechat = app->remoteModel->isWeChatLogin();
  nickDisplay_->removeAllChildren();
  genderDisplay_->removeAllChildren();

  const MemberModel& member = *app->memberModel;
  Nickname* nick = add(nickDisplay_, Nickname::create("未登录", Nickname::Colored, 26, colors::White, false))
                       .anchor(anchors::Left)
                       .at(m + 330, H - 30);
  // The text is set before anything is placed beside it, since the nameplate starts at the nick's
  // right end and the member entry at the nameplate's.
  nick->updateAll(user.getMyDisplayedInfo().nick, member.getMemberNickType(), member.getMemberNickColor());
  MemberNameplateNode* nameplate = add(nickDisplay_, MemberNameplateNode::create());
  if (member.getMyMemberLevel() > 0) {
    nameplate->updateNameplateFrame(member.getMyMemberType(), member.getMyMemberLevel(), member.getYearMemberStatus(),
                                    member.getMaxShowLevel());
  } else {
    nameplate->updateNameplateFrame(config::getNonMemberNameplate());
  }
  place(nameplate).anchor(anchors::Left).at(nick->bounds().right() + 5 * win::scaleX / win::scaleFit, nick->y());
  add(nickDisplay_, VipEnterance::create(EnteranceFacePicker, 2))
      .anchor(anchors::Left)
      .at(nameplate->bounds().right() + 10, nick->y());

  const int gender = user.getMyDisplayedInfo().gender;
  // Boy and girl have an icon and a word; any other value is shown as secret, in a single line
  // with its caption.
  if (gender == Boy || gender == Girl) {
    add(genderDisplay_, sprite(gender == Boy ? "icon/icon_boy.png" : "icon/icon_girl.png"))
        .anchor(anchors::Left)
        .at(m + 330, H - 85);
    add(genderDisplay_, label(GenderTexts[gender], 26)).anchor(anchors::Left).at(m + 420, H - 85);
  } else {
    add(genderDisplay_, label(str_format("性　别：%s", "保密"), 26)).anchor(anchors::Left).at(m + 330, H - 85);
  }
  // Left hidden while the nick is being edited, so that an update arriving then doesn't offer the
  // second edit mode.
  genderModify_ = place(LabelButton::createClickedGrayButton("icon/icon_modify.png", [this] { onMenuModifyGender(); }))
                      .anchor(anchors::Left)
                      .at(m + 480, H - 85)
                      .visible(!nickEdit_->isVisible());
  add(genderDisplay_, menuAtOrigin({genderModify_.get()}));

  const NickButton button = nickButtonOf(wait, cost, wechat);
  // Only these two kinds forbid a change; the paid, free and WeChat kinds all count as allowed.
  mayChangeNick_ = button != NickButton::Unchangeable && button != NickButton::Punished;
  add(nickDisplay_, nickButton(button, cost, user.getChangeNickDesc()));
}

// Returns a new group for the caller to add, holding the button or plate for the given kind. The
// waiting text appears under the paid, unchangeable and punished kinds only.
Node* UserCenterLayer::nickButton(NickButton kind, int cost, const std::string& waitText) {
  const float H = PanelHeight;
  const float right = margin_ + 880;
  Node* holder = group();
  const auto waitLine = [&] {
    add(holder, label(waitText, 24)).anchor(anchors::TopRight).at(right, H - 80).textColor(palette::Figure);
  };
  const auto button = [&](const std::string& picture, std::function<void()> callback) {
    MenuItem* item = place(LabelButton::createClickedGrayButton(picture, std::move(callback)))
                         .anchor(anchors::TopRight)
                         .at(right, H);
    add(holder, menuAtOrigin({item}));
    return item;
  };
  switch (kind) {
    case NickButton::WeChat: button("button/btn_usercenter_update.png", [this] { onMenuWechatRefresh(); }); break;
    case NickButton::Paid: {
      MenuItem* item = button("button/btn_modify_userinfo2.png", [this] { onMenuChange(); });
      // The price belongs to the button's item, so it moves with it.
      Node* price = add(item, group()).anchor(anchors::Bottom).at(81, 6);
      Sprite* coin = add(price, sprite("icon/icon_gold_small.png")).scale(0.4F).anchor(anchors::Left).at(0, 12);
      const float coinEnd = coin ? coin->bounds().right() : 0;
      Label* amount = add(price, label(str_format("%d", cost), 24)).anchor(anchors::Left).at(coinEnd + 5, 12);
      // Set last, when the amount's width is known, because the group is centred on x 81 by its
      // size. A coin ending at 20 and an amount 40 wide give 20 + 5 + 40 = 65.
      price->setSize({amount->bounds().right(), 24});
      waitLine();
      break;
    }
    case NickButton::Free: button("button/btn_modify_userinfo.png", [this] { onMenuChange(); }); break;
    case NickButton::Unchangeable:
    case NickButton::Punished: {
      // With a waiting text to show beneath it, a different plate picture is used.
      Sprite* plate = add(holder, sprite(waitText.empty() ? "button/btn_unmodify.png" : "button/btn_unmodify2.png"))
                          .anchor(anchors::TopRight)
                          .at(right, H);
      if (plate) {
        add(plate, label(kind == NickButton::Punished ? "处罚中" : "不可修改", 26))
            .centered()
            .box(150, 0)
            .align(Align::Center);
      }
      waitLine();
      break;
    }
  }
  return holder;
}

// The nick also becomes the placeholder, which editBoxEditingDidEnd falls back on when the box is
// left empty.
void UserCenterLayer::updateDisplayNick(const std::string& text) {
  nickBox_->setText(text);
  nickBox_->setPlaceholder(text);
}

void UserCenterLayer::updateDisplayGender(int gender) {
  const int box = boxOf(gender);
  if (genderCheck_ && box < static_cast<int>(genderBoxes_.size())) {
    genderCheck_->setPosition(genderBoxes_[box]->position());
  }
  // Keeps the value as given, even when the mark had to fall back to the first box.
  gender_ = gender;
}

// Opens the nick edit, except for a guest who must upgrade first. It closes the gender edit and
// hides its button, so only one of the two modes is open at a time.
void UserCenterLayer::onMenuChange() {
  playClick();
  PlatformFunction::reportClickEvent("大厅-个人中心-我的信息-修改-点击");
  if (app->remoteModel->isGuestLogin() && profile::isAccountEnabled()) {
    return app->userModel->notifyUpgradeAccount("游客需升级账号后才能修改信息哦");
  }
  nickEdit_->setVisible(true);
  nickDisplay_->setVisible(false);
  genderEdit_->setVisible(false);
  genderDisplay_->setVisible(true);
  genderModify_->setVisible(false);
}

// Opens the gender edit in place of the gender display. A WeChat login gets the dialog for logging
// in again instead.
void UserCenterLayer::onMenuModifyGender() {
  playClick();
  if (app->remoteModel->isWeChatLogin()) return dispatchEvent("NTF_MODIFY_WECHAT");
  genderEdit_->setVisible(true);
  genderDisplay_->setVisible(false);
  genderModify_->setVisible(false);
}

void UserCenterLayer::onModifyGiveUp() {
  WaitingLayer::sharedInstance()->hide();
  nickDisplay_->setVisible(true);
  // The edit must be hidden before updataVipEnterance, which looks at it to decide whether the new
  // gender button shows.
  nickEdit_->setVisible(false);
  updataVipEnterance();
  genderDisplay_->setVisible(true);
  genderEdit_->setVisible(false);
  genderModify_->setVisible(true);
}

// Puts the box and the gender mark back to the model's values, which undoes what the player saw
// change at once, and then leaves the edit modes as when giving up.
void UserCenterLayer::onModifyFailed() {
  WaitingLayer::sharedInstance()->hide();
  const QVDISPLAYEDINFO mine = app->userModel->getMyDisplayedInfo();
  updateDisplayGender(mine.gender);
  updateDisplayNick(mine.nick);
  editedNick_.clear();
  onModifyGiveUp();
}

// The box's text within its length, without the characters that take more than three bytes (emoji).
std::string UserCenterLayer::filteredNick() const {
  return CharsetUtil::getBlockedUniversalUTF8Text(nickBox_->text(), nickBox_->maxLength());
}

void UserCenterLayer::editBoxEditingDidEnd(engine::EditBox* box) {
  const std::string text = filteredNick();
  box->setText(text);
  // An emptied box falls back to the placeholder, the nick last shown, so clearing the text and
  // leaving the box brings that nick back through editBoxReturn.
  editedNick_ = text.empty() ? box->placeholder() : text;
}

void UserCenterLayer::editBoxReturn(engine::EditBox*) { updateDisplayNick(editedNick_); }

void UserCenterLayer::onMenuKeep() {
  playClick();
  // Taken from the box again rather than from the last end of editing, so what is saved is the
  // text as it stands now.
  editedNick_ = filteredNick();
  // An unchanged nick only closes the edit and sends nothing. The gender button returns only if
  // the gender display is what shows.
  if (editedNick_ == app->userModel->getMyDisplayedInfo().nick) {
    nickEdit_->setVisible(false);
    nickDisplay_->setVisible(true);
    genderModify_->setVisible(genderDisplay_->isVisible());
    return;
  }
  // While waiting time remains a change costs coins, so the nick and the price go out for
  // confirmation first. With no time left the change is requested at once.
  if (app->userModel->getUserInfoTimeRemain() > 0) {
    return dispatchEvent("NTF_MODIFY_NICK",
                         ValueMap{{"nick", editedNick_}, {"coin", app->userModel->getUserInfoCost()}});
  }
  dispatchEvent("EVT_MODIFY_NICK", editedNick_);
}

void UserCenterLayer::onMenuGender(int gender) {
  playClick();
  // The mark moves before any answer; onModifyFailed moves it back if the change is refused.
  // Choosing the gender already held sends no request.
  updateDisplayGender(gender);
  if (gender != app->userModel->getMyDisplayedInfo().gender) dispatchEvent("EVT_MODIFY_GENDER", gender);
}

void UserCenterLayer::onMenuWechatRefresh() {
  playClick();
  // Logging in again is offered only while online; otherwise the feedback dialog opens.
  if (app->remoteModel->isOnline()) return dispatchEvent("NTF_MODIFY_WECHAT");
  dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
}
