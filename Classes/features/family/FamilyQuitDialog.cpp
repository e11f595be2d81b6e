/*
 * Builds two boxes about a family: one that asks for confirmation and sends a Quit request, and
 * one that only shows another family's figures. The quit box reads the player's own family from
 * the family model, the info box the family held by the recruit model. Both take a copy while they
 * are built, so later changes in the models do not reach an open box.
 */
#include "features/family/FamilyQuitDialog.h"

#include "app/Application.h"
#include "features/family/FamilyRequests.h"
#include "models/social/FamilyModel.h"
#include "models/social/FamilyRecruitModel.h"
#include "ui/user/FamilyIcon.h"

using enum LabelButtonStyle;

namespace {

constexpr Size QuitBox{702, 475};
constexpr Size InfoBox{660, 440};

}  // namespace

void FamilyQuitDialog::initView() {
  initBox(QuitBox, wideScale());
  initTitle("退出家族");
  initContent();
  initMenu();
  initKey();
}

void FamilyQuitDialog::initContent() {
  const QVFAMILYINFO mine = app->familyModel->getMyFamily();
  const float W = QuitBox.width;
  const float H = QuitBox.height;
  Node* icon =
      add(container, FamilyIcon::create(mine.short_, mine.familylevel, mine.badgetype, FamilyIcon::Normal, false))
          .anchor(anchors::Left);
  Label* name = add(container, label(str_format("%s   (%d)", mine.name.c_str(), mine.id), 30)).anchor(anchors::Right);
  // Icon and name are centred as one pair with 38 between them. An icon 60 wide and a name 200
  // wide make 298, so around the middle, 351, the icon's left edge falls at 202 and the name's
  // right edge at 500.
  const float pair = icon->width() + 38 + name->width();
  place(icon).at(W / 2 - pair / 2, 292);
  place(name).at(W / 2 + pair / 2, 292);
  add(container, label("退出本家族后你在家族中的", 28)).at(W / 2, H / 2 - 10);
  add(container, label("贡献、铜板等将被全部扣除", 28)).at(W / 2, H / 2 - 60);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Green, "确认退出", 250,
                                [] {
                                  playClick();
                                  familyrequests::send(FamilyOperation::Quit);
                                }))
      .at(W / 2, H / 2 - 152);
}

void FamilyQuitDialog::onEnter() {
  BaseDialog::onEnter();
  // The button does not close the dialog itself; it goes when Quit is reported finished, so a
  // request that brings no such report leaves it open.
  familyrequests::closeOnFinish(*this, this, FamilyOperation::Quit, "退出成功！");
}

void FamilyInfoDialog::initView() {
  initBox(InfoBox, wideScale());
  initTitle("家族信息");
  initContent();
  initMenu();
  initKey();
}

void FamilyInfoDialog::initContent() {
  const FAMILYHORN_INFO family = app->familyRecruitModel->getFamilyHornInfo();
  Label* caption = add(container, label("家族名称：", 26)).anchor(anchors::Left).at(185, 275);
  Node* badge =
      add(container, FamilyIcon::create(family.short_, family.familylevel, family.badgetype, FamilyIcon::Small, false))
          .anchor(anchors::Left)
          .at(185 + caption->width() - 15, 275);
  add(container, label(family.name, 26))
      .anchor(anchors::Left)
      .color(palette::Figure)
      .at(badge->x() + badge->width(), 275);
  // The badge above is anchored at its left, so its x plus its width is where the family name
  // starts, however wide the badge turns out.
  add(container, label(str_format("家族等级：%d级", family.familylevel), 26)).anchor(anchors::Left).at(185, 225);
  add(container, label(str_format("家族人数：%d／%d", family.membercnt, family.maxcnt), 26))
      .anchor(anchors::Left)
      .at(185, 175);
}

void FamilyInfoDialog::initMenu() {
  // The base menu is kept, and the confirm button goes into a second menu; it only closes the box
  // and sends nothing.
  BaseDialog::initMenu();
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Green, "确 定", 210,
                                [this] {
                                  playClick();
                                  removeFromParent();
                                }))
      .anchor(anchors::Bottom)
      .at(InfoBox.width / 2, 30);
}
