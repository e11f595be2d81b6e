/*
 * Draws the membership link and the faces of the avatar picker, both ruled by the member model and
 * answering through events. The link's caption comes from textOf when the menu is built, while
 * offerOf is asked at the press, so after a change of membership the offer is current at once but
 * the caption only after updateVipEnterance. A face cell follows its own touch from onEnter to
 * onExit: it previews the face at the first contact, takes that back on a drag, and on a tap lets
 * onTapped refuse, ask or send the change.
 */
#include "features/member/entry/VipEnterance.h"

#include "app/Application.h"
#include "config/Faces.h"
#include "hall/HallKit.h"
#include "models/shop/ShopModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/Dialog.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr int AtMemberEntry = 4;
constexpr Color Green{0, 255, 0};
// Holds for each axis apart: a touch that drifts 8 across and 8 up is still a tap, one that drifts
// 11 across is a drag.
constexpr float DragLimit = 10;
constexpr Size FaceBox{150, 150};

BuyRequest requestOf(const QVSHOPITEMINFO& item) {
  return {item, AtMemberEntry, ShopModel::getDefaultBuyType(item) ? 1 : 0};
}

}  // namespace

VipEnterance* VipEnterance::create(int mode, int kind) {
  auto* entry = make<VipEnterance>();
  return entry->init(mode, kind) ? entry : nullptr;
}

bool VipEnterance::init(int mode, int kind) {
  mode_ = mode;
  createVipMenu(kind);
  return true;
}

void VipEnterance::updateVipEnterance(int kind) {
  // The old menu must go first, because createVipMenu adds a new one without looking at menu_ and
  // two links would lie over each other.
  removeVipMenu();
  createVipMenu(kind);
}

std::string VipEnterance::textOf() {
  const MemberModel& member = *app->memberModel;
  // A trial member reads the opening text like a non-member, although getIsMyMember may be true
  // for him.
  if (member.getIsMyMember() && member.getMyMemberType() != MemberModel::TrialMember) {
    return member.getMyMemberType() == MemberModel::MonthMember ? "升级年会员>>" : "续费会员>>";
  }
  return "开通会员>>";
}

VipEnterance::Offer VipEnterance::offerOf() {
  const MemberModel& member = *app->memberModel;
  const ShopModel& shop = *app->shopModel;
  const QVSHOPITEMINFO month = shop.getShopVipMonthInfo();
  const QVSHOPITEMINFO year = shop.getShopVipYearInfo();
  switch (member.getMyMemberType()) {
    case MemberModel::YearMember: return {"EVT_SHOW_BUY_DIALOG", requestOf(year), {}};
    case MemberModel::MonthMember: {
      // Months up to a year's membership, unless a year costs no more; below one month, a year.
      const int months = member.getMonthToYear();
      // Widened before the multiplication, so the product is worked out in 64 bits. With a month
      // at 30 and a year at 300, 9 months cost 270 and are offered as 9 months; 10 months cost
      // 300, which is not less, so one year is offered.
      const int64_t monthsCost = int64_t{months} * ShopModel::getDefaultCostInfo(month).cost;
      // Without the test for at least one month, zero months would cost 0, undercut the year and
      // be sent as a purchase of none.
      const bool byMonths = months >= 1 && monthsCost < ShopModel::getDefaultCostInfo(year).cost;
      return {"NTF_BUY_SHOPVIPNUM_ITEM",
              {},
              {{"membertype", byMonths ? MemberModel::MonthMember : MemberModel::YearMember},
               {"num", byMonths ? months : 1},
               {"buyposition", AtMemberEntry}}};
    }
    case MemberModel::NoMember:
      // Both tests must hold for the year item; a player who passes just one of them is offered
      // the month.
      if (member.getIsMyMember() && member.getYearMemberStatus() == -1) {
        return {"EVT_SHOW_BUY_DIALOG", requestOf(year), {}};
      }
      return {"EVT_SHOW_BUY_DIALOG", requestOf(month), {}};
    default: return {"EVT_SHOW_BUY_DIALOG", requestOf(month), {}};
  }
}

void VipEnterance::createVipMenu(int kind) {
  const std::string text = textOf();
  // Compared with the very text that textOf returns, so the two literals must change together, or
  // the opening link turns green.
  const bool renewing = text != "开通会员>>";
  // The handler keeps copies of the text and kind, so the click report names the caption that was
  // on the screen.
  MenuItem* button = LabelButton::createLabelButton(
      text, [this, text, kind] { onMenuCall(text, kind); }, renewing ? Green : palette::Figure, 26, false, false, 0,
      false);
  // Without a button menu_ stays null, which removeVipMenu accepts.
  if (!button) return;
  place(button).anchor(anchors::BottomLeft).at(0, 0);
  menu_ = add(this, menuAtOrigin({button}));
  setSize(button->size());
}

void VipEnterance::removeVipMenu() {
  if (menu_) menu_->removeFromParent();
  menu_ = nullptr;
}

void VipEnterance::buyVip(const QVSHOPITEMINFO& item) {
  const BuyRequest request = requestOf(item);
  dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
}

void VipEnterance::onMenuCall(const std::string& text, int kind) {
  playClick();
  if (kind == EnteranceProfile) {
    // The caption ends in two one-byte characters, so cutting two bytes turns "续费会员>>" into "续费会员"
    // and leaves the Chinese text whole.
    reportClick(str_format("大厅-个人中心-我的信息-%s-点击", text.substr(0, text.size() - 2).c_str()));
  }
  const Offer offer = offerOf();
  if (offer.event == "EVT_SHOW_BUY_DIALOG") {
    buyVip(offer.request.item);
  } else {
    dispatchEvent(offer.event, offer.renewal);
  }
  if (!clickEvent_.empty()) dispatchEvent(clickEvent_);
}

// A face.

FaceMenuItem* FaceMenuItem::create(const std::string& pictureName, int faceId, bool yearTag, bool selected) {
  auto* item = make<FaceMenuItem>(faceId);
  return item->init(pictureName, yearTag, selected) ? item : nullptr;
}

bool FaceMenuItem::init(const std::string& pictureName, bool yearTag, bool selected) {
  NineSlice* frame = nineSlice("face/face_sel_VIP.png");
  // The cell is as large as the selection frame, but touches are tested against the 150 by 150
  // container.
  if (frame) setSize(frame->size());
  container_ = add(this, group(FaceBox)).anchor(anchors::Center).centered();
  add(container_, sprite(pictureName)).centered().scale(0.52f);
  add(container_, sprite("icon/icon_face_outline.png")).centered();
  add(container_, sprite("icon/icon_year_tag.png")).anchor(anchors::TopLeft).at(-6, 155).visible(yearTag);
  selection_ = add(this, frame).centered().visible(selected);
  return true;
}

void FaceMenuItem::onEnter() {
  PageScrollViewCell::onEnter();
  touches_ = listenToTouches({
      .began =
          [this](const Touch& touch) {
            touchStart_ = touch.location;
            if (!container_->contains(touch.location)) return false;
            // The choice shows before the tap is complete; a drag or a refusal undoes it by
            // sending the player's present face.
            setSelectSpriteVisible(true);
            dispatchEvent("NTF_RESET_FACE", faceId_);
            return true;
          },
      .moved =
          [this](const Touch& touch) {
            const Vec2 shift = touch.location - touchStart_;
            // Worked out afresh at each move, so a finger that comes back within the limit ends as
            // a tap, and onTapped shows the frame again.
            moved_ = std::abs(shift.x) > DragLimit || std::abs(shift.y) > DragLimit;
            if (moved_) setSelectSpriteVisible(false);
          },
      .ended =
          [this](const Touch&) {
            if (moved_) {
              dispatchEvent("NTF_RESET_FACE", app->userModel->getMyDisplayedInfo().face);
            } else {
              onTapped();
            }
            moved_ = false;
          },
  });
}

void FaceMenuItem::onExit() {
  // The handlers hold a bare pointer to this cell, so the listener must not outlive its stay in
  // the scene; onEnter makes a new one.
  if (touches_) touches_->remove();
  touches_ = nullptr;
  removeAllEventListeners();
  PageScrollViewCell::onExit();
}

void FaceMenuItem::setSelectSpriteVisible(bool visible) {
  if (selection_) selection_->setVisible(visible);
}

void FaceMenuItem::onTapped() {
  playClick();
  setSelectSpriteVisible(true);
  const MemberModel& member = *app->memberModel;
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  // Tested before the avatar question, so a player who may not use the face is not asked to give
  // up his picture. Level 1 is refused a face of level 2; equal levels pass.
  if (member.getMyMemberFaceLevel() < config::getFaceLevel(faceId_)) {
    const char* message =
        member.getMyMemberValid() ? "你不是年会员，不能使用这个头像哦" : "只有会员才能使用靓丽头像，快成为会员吧";
    dispatchEvent("NTF_MODIFY_FACE_FAILED", ValueMap{{"message", message}});
    dispatchEvent("NTF_RESET_FACE", me.face);
    return;
  }
  if (config::isHaveAvatarName(me.avatar)) return dispatchEvent("EVT_MODIFY_FACE", faceId_);
  QVCOMMONDIALOG question{.title = "提交",
                          .content = "禾宝看到您现在是自定义头像，确定更改为系统头像吗？",
                          .greenButton = {"取消", "NTF_RESET_FACE", -1},
                          .blueButton = {"确定", "EVT_MODIFY_FACE", faceId_},
                          .closeButton = {"", "NTF_RESET_FACE", -1},
                          .closeOnOutside = true};
  dispatchEvent("NTF_SHOW_COMMON_DIALOG", &question);
}
