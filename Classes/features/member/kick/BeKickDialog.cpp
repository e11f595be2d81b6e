/*
 * Builds two notices for a player who has lost his seat, each with a way to buy a membership. The
 * first reads both sides of the kick from the kick model: the kicker's record fills the name line,
 * and the kicked player's own record decides which item onMenuBuy offers. The second needs no kick
 * data and chooses its item by the member model. A purchase button opens the offer and then
 * removes its dialog.
 */
#include "features/member/kick/BeKickDialog.h"

#include "app/Application.h"
#include "models/shop/ShopModel.h"
#include "models/table/KickUserModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserShowInfoModel.h"
#include "ui/dialogs/offers/Purchases.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/UserShowPanel.h"

using enum LabelButtonStyle;

namespace {

constexpr int AtKick = 4;
constexpr int OwnersKick = 3;
constexpr int TableOwner = 1;
constexpr int FamilyOwner = 1;
// These two name the flag by which the kick model is asked for one side's record or the other's.
constexpr bool Kicker = false;
constexpr bool Kicked = true;

}  // namespace

void BeKickDialog::initView() {
  initBox({700, 480}, wideScale());
  initContent();
  initMenu();
  initKey();
}

void BeKickDialog::initContent() {
  const float top = dialogSize.height;
  initTitle("被请出桌子");
  // Under the title's line.
  add(container, sprite(str_format("icon/dialog/%02d.png", 4))).at(dialogSize.width / 2, top - 170).scale(1.2f);

  const KickUserModel& kicks = *app->kickUserModel;
  const QVDISPLAYEDINFO kicker = kicks.getUserInfo(Kicker);
  const QVUSERSHOWINFO badge = kicks.getShowInfo(Kicker);
  UserShowPanel* panel =
      UserShowPanel::create(kicker.nick, Nickname::Colored, 28, UserShowInfoModel::selectNickColor(badge), false);
  panel->updateFamily(badge.familyshort, badge.familylevel, badge.badgetype, badge.authority == FamilyOwner);
  MemberNameplateNode* plate = MemberNameplateNode::create();
  plate->updateNameplateFrame(badge.viptype, badge.viplevel, badge.yearflag, app->memberModel->getMaxConfigShowLevel());
  const float lineY = top - 280;
  // Nick panel and nameplate share one row, so the pair is centred as a whole, however long the
  // nick is.
  Node* line = add(container, row({panel, plate}, 5)).at(dialogSize.width / 2, lineY);
  // The mark needs both an owner and an owner's kick. It hangs on the finished row's left edge
  // instead of joining the row, so the names stay centred.
  if (badge.owner == TableOwner && kicks.getKickType() == OwnersKick) {
    add(container, sprite("icon/icon_roomowner.png"))
        .scale(0.6f)
        .anchor(anchors::Right)
        .at(line->bounds().left() - 5, lineY);
  }
  add(container, label("不想和你同桌游戏，将你踢出了桌子。", 28)).at(dialogSize.width / 2, lineY - 50);
}

void BeKickDialog::initMenu() {
  BaseDialog::initMenu();
  const Vec2 place{dialogSize.width / 2, 70};
  // A kick of this type brings no purchase offer, just a button that closes.
  if (app->kickUserModel->getKickType() == OwnersKick) {
    add(container, LabelButton::create(Green, "确定", 250, [this](MenuItem* sender) { onClose(sender); })).at(place);
    return;
  }
  const char* text = app->memberModel->getMyMemberValid() ? "提升会员等级" : "购买会员踢人";
  add(container, LabelButton::create(Green, text, 310, [this] { onMenuBuy(); })).at(place);
}

void BeKickDialog::onMenuBuy() {
  playClick();
  const QVUSERSHOWINFO mine = app->kickUserModel->getShowInfo(Kicked);
  const ShopModel& shop = *app->shopModel;
  // Level and type must both be at least 1: level 3 with type 0 still counts as no member and gets
  // the month item.
  const bool member = mine.viplevel >= 1 && mine.viptype >= 1;
  offerShopItem(member ? shop.getShopVipYearInfo() : shop.getShopVipMonthInfo(), AtKick);
  // Removal comes last, since it may destroy the dialog.
  removeFromParent();
}

void CrowdOutDialog::initView() {
  initBox({660, 400}, wideScale());
  initTitle("提示", 50);
  initMenu();
  initKey();
  initContent();
}

void CrowdOutDialog::initContent() {
  add(container, label("高级会员玩家进入房间，你被挤出来啦。", 28)).centered(0, 20);
}

void CrowdOutDialog::initMenu() {
  // The centres lie 300 apart and each button is 250 wide, which leaves 50 between them.
  add(container, LabelButton::create(Green, "确定", 250, [this](MenuItem* sender) { onClose(sender); }))
      .at(dialogSize.width / 2 - 150, 70);
  add(container, LabelButton::create(Blue, "购买会员", 250, [this] { onMenuBlue(); }))
      .at(dialogSize.width / 2 + 150, 70);
}

void CrowdOutDialog::onMenuBlue() {
  playClick();
  const ShopModel& shop = *app->shopModel;
  // A player with islimit set is offered the point item in place of the year.
  offerShopItem(app->memberModel->getMemberInfo().islimit ? shop.getShopVipPointInfo() : shop.getShopVipYearInfo(),
                AtKick);
  removeFromParent();
}
