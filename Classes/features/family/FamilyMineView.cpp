/*
 * Draws the page of the player's own family and handles the actions his role allows. The layout is
 * built once from family_, a copy of the model's record; leaders get two drop-down menus, other
 * members two plain buttons, so the menu pointers can be null. A pick from a drop-down returns as
 * NTF_FAMILY_MANAGE and is carried out by onManage, while finished operations return as
 * NTF_FAMILY_FINISH, after which onFinish adjusts the page in place. initPending must come last in
 * the layout, because it adds the drop-downs made earlier.
 */
#include "features/family/FamilyMineView.h"

#include "Engine/widget/EditorDialog.h"
#include "app/Application.h"
#include "config/Profile.h"
#include "features/family/FamilyRequests.h"
#include "features/family/TopNotice.h"
#include "features/horn/Horn.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "models/user/PropsDataModel.h"
#include "records/FamilyEvent.h"
#include "records/SelectMenu.h"
#include "ui/user/FamilyIcon.h"
#include "ui/user/VIPNickname.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/ListMenu.h"
#include "ui/widgets/SelectMenuPanel.h"
#include "util/CharsetUtil.h"
#include "util/EffectUtil.h"
#include "util/InputChecks.h"

using enum LabelButtonStyle;

namespace {

// addItem subtracts 180 from this, so the captions start at -415, in line with the badge.
constexpr float CardX = -235;
// Its top stays clear of the shop, welfare and log buttons above it, captions included.
constexpr Size NoticeSize{458, 280};
// Measured by GetStringLength. By the message in isValidNotice, 30 Chinese characters already fill
// it.
constexpr int MostNoticeWidth = 60;
// For these two states initPending shows a countdown. Any status other than 0 also locks the
// owner's menu and hides the edit button.
constexpr int DissolvingStatus = 1;
constexpr int ChangingOwnerStatus = 3;

void request(FamilyOperation code, Value value = {}) { familyrequests::send(code, std::move(value)); }

// Goes out on NTF_FAMILY with nothing but a code, to open a dialog; request is for operations that
// are sent at once.
void openHallDialog(int code) {
  const FamilyEvent event{.code = static_cast<FamilyOperation>(code)};
  EventWrapper::dispatchEvent("NTF_FAMILY", &event);
}

void tip(const std::string& text) { toast(text); }

QVSELECTMENUOBJ menuOf(std::vector<int> ids, std::vector<std::string> texts) {
  // Each entry takes 81, its height of 66 and a gap of 15, so two entries give 207 and five give
  // 450. The size is read here because ids is moved from just below.
  const float box = 81 * static_cast<float>(ids.size()) + 45;
  QVSELECTMENUOBJ menu{.ids = std::move(ids),
                       .texts = std::move(texts),
                       .panelSize = {220, box},
                       .clipSize = {220, box + 30},
                       .picture = "bg/bg_9_009aff.png",
                       .colour = colors::White,
                       .itemSize = {190, 66},
                       .fontSize = 32,
                       .gap = 15,
                       .baseY = 40};
  // One flag for each entry, all off. The count comes from menu.ids, as the parameter has been
  // emptied by the move.
  menu.badges.assign(menu.ids.size(), false);
  return menu;
}

Sprite* arrow(bool up) { return sprite(up ? "button/btn_tri_white_up.png" : "button/btn_tri_white_down.png"); }

}  // namespace

bool FamilyMineView::init() {
  // Must be read before initView, since the whole layout draws on this copy.
  family_ = app->familyModel->getMyFamily();
  initView();
  // Asks for fresh welfare data on opening; the mark on the welfare button stays hidden until a
  // status notification arrives.
  request(FamilyOperation::RefreshWelfareSilently, 2);
  return true;
}

void FamilyMineView::onEnter() {
  Node::onEnter();
  // Both drop-down panels are given this event name in initLeaderMenus, so their picks arrive here
  // alike.
  addEventListener("NTF_FAMILY_MANAGE", [this](Event* event) { onManage(event->asInt()); });
  addEventListener("NTF_FAMILY_FINISH", [this](Event* event) {
    if (event->hasPayload()) onFinish(event->asInt());
  });
  // This is the name the panels are given for their folding up, and it does not tell which of the
  // two it was.
  addEventListener("SELECTMENUPANEL_SHRINKED", [this] { onListMenuReset(); });
  addEventListener("HORN_CLICKED", [] { EventWrapper::dispatchEvent("EVT_FAMILYHORN_CFG"); });
  addEventListener("NTF_UPDATE_FAMILYWELFARE_STAUSE", [this] { onUpdateWelfareStatus(); });
}

void FamilyMineView::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

void FamilyMineView::initView() {
  initCard();
  initButtons();
  // The holder comes first because createNotice empties and refills it, both here and after an
  // edit.
  noticeHolder_ = add(this, group()).at(-21, -167);
  createNotice(family_.notice);
  const int authority = app->familyModel->getMyAuthority();
  // The split is by role: the owner and administrators share the drop-downs, anyone else gets the
  // plain buttons.
  if (authority == FamilyModel::Owner || authority == FamilyModel::Administrator) {
    initLeaderMenus();
  } else {
    initMemberActions();
  }
  initPending();
}

void FamilyMineView::initCard() {
  FamilyIcon* badge =
      add(this, FamilyIcon::create(family_.short_, family_.familylevel, family_.badgetype, FamilyIcon::Normal, false))
          .anchor(anchors::Left)
          .at(-415, 180);
  // The name follows the badge, whatever its width: a badge 60 wide puts it at -345.
  add(this, label(family_.name, 42)).anchor(anchors::Left).at(-415 + badge->width() + 10, 180).color(palette::Figure);
  addItem("编号：", util::int2str(family_.id), 107, CardX, colors::White);
  addItem("人气：", util::int2str(family_.familypoint), 45, CardX, colors::White);
  addItem("排名：", str_format("第%d名", family_.rank), -17, CardX, colors::White);
  // The value is left empty because the owner's name is a VIPNickname, placed below at the same
  // height of -79. The lines of the card are 62 apart.
  addItem("族长：", "", -79, CardX, colors::White);
  addItem("人数：", str_format("%d／%d", family_.membercnt, family_.maxcnt), -141, CardX, colors::White);
  VIPNickname* owner = add(this, VIPNickname::create(30, false, 0)).anchor(anchors::Left).at(-311, -79);
  owner->updateData(family_.ownervip, app->memberModel->getMaxShowLevel());
}

void FamilyMineView::addItem(const std::string& caption, const std::string& value, float y, float x, Color color) {
  Label* name = add(this, label(caption, 30)).anchor(anchors::Left).at(x - 180, y).color(color);
  // The value starts 10 after the caption's measured width: at CardX, a caption 90 wide begins at
  // -415 and its value at -315.
  add(this, label(value, 30)).anchor(anchors::Left).at(x - 180 + name->width() + 10, y).color(color);
}

void FamilyMineView::initButtons() {
  Menu* menu = add(this, menuAtOrigin());
  // The action is copied into the button's callback, as it runs long after this method and its
  // locals are gone.
  const auto button = [&](const char* picture, float x, std::function<void()> action) {
    return add(menu, LabelButton::createClickedGrayButton(picture,
                                                          [action] {
                                                            playClick();
                                                            action();
                                                          }))
        .anchor(anchors::Left)
        .at(x, 180)
        .get();
  };
  button("button/btn_family_shop.png", 33, [] { request(FamilyOperation::Shop); });
  MenuItem* welfare = button("button/btn_family_welfare.png", 159, [] {
    // Read at the moment of the click, so the request follows the present status and not the one
    // at layout time.
    const bool claimable = app->familyModel->getFamilyWelfareInfo(FamilyModel::LastWeek).rewardstatus == 1;
    request(FamilyOperation::OpenWelfare, claimable ? 2 : 1);
  });
  button("button/btn_family_log.png", 285, [] { request(FamilyOperation::Log); });
  // A child of the button, so it keeps its place on it. onUpdateWelfareStatus decides when it
  // shows.
  if (welfare) welfareMark_ = add(welfare, sprite("bg/bg_tip_update.png")).scale(0.6F).at(87, 92).hidden();
}

void FamilyMineView::createNotice(const std::string& text) {
  noticeHolder_->removeAllChildren();
  add(noticeHolder_, nineSlice("bg/bg_set_game.png", NoticeSize)).anchor(anchors::BottomLeft).opacity(127);
  // Heights are measured down from the top, so a change of NoticeSize keeps the heading in place:
  // the line is at 280 - 87 = 193. The x of 229 is half the width.
  const float top = NoticeSize.height;
  NineSlice* line = add(noticeHolder_, nineSlice("bg/bg_share_line.png")).anchor(anchors::Bottom).at(229, top - 87);
  // Only the width is stretched; the line keeps the height of its picture.
  if (line) line->setSize({378, line->height()});
  add(noticeHolder_, label("家族公告", 36)).anchor(anchors::Top).at(229, top - 34).color(palette::Mint);
  add(noticeHolder_, label(text, 30)).anchor(anchors::Top).at(229, top - 120).wrap(360);
}

void FamilyMineView::initMemberActions() {
  Menu* menu = add(this, menuAtOrigin());
  add(menu, LabelButton::create(Blue, "查看成员", 280,
                                [] {
                                  playClick();
                                  request(FamilyOperation::MemberList);
                                }))
      .at(0, -235);
  add(menu, LabelButton::createLabelButton(
                "退出家族",
                [] {
                  playClick();
                  // Leaving opens a dialog instead of sending the request, unlike the member list
                  // above.
                  openHallDialog(Quit);
                },
                palette::Mint, 30, false, false, 0, false))
      .at(270, -235);
}

void FamilyMineView::initLeaderMenus() {
  const bool owner = app->familyModel->getMyAuthority() == FamilyModel::Owner;
  const bool customChat = profile::isCustomChatEnabled();
  // The panels and menus made here are not yet children of the view. The RefPtr members hold them
  // until initPending adds them.
  recruitPanel_ = SelectMenuPanel::create();
  // Without custom chat the recruiting entry is left out, and the panel shrinks from 207 to 126.
  recruitPanel_->updateSelectInfo(
      customChat ? menuOf({Invite, Recruit}, {"邀请成员", "家族招募"}) : menuOf({Invite}, {"邀请成员"}),
      "NTF_FAMILY_MANAGE", "SELECTMENUPANEL_SHRINKED");
  recruitPanel_->setBgOpacity(2.0F / 3);
  place(recruitPanel_).anchor(anchors::Bottom).at(-220, -215);
  recruitMenu_ = ListMenu::create("成员招募", "button/btn_round_border_2.png", 36, {280, 75}, 13, arrow(true),
                                  [this](ListMenu*) { onRecruitMenu(); });
  place(recruitMenu_).anchor(anchors::Center).at(-220, -230);

  if (customChat) {
    const auto horns = app->propsDataModel->getPropItemNumByPropId(Horn::PropId);
    // A throwaway label measures the count's width, so that a long number pushes the horn left. Up
    // to a width of 55 it stays at -400; a width of 80 moves it to -425.
    const float countWidth = label(str_format("%lld", static_cast<long long>(horns)), 26)->width();
    add(this, Horn::create(false)).at(-220 - 140 - std::max(40.0F, countWidth - 15), -220);
  }

  managePanel_ = SelectMenuPanel::create();
  // The owner gets five entries, an administrator two. Each id must stand at the same position as
  // its text.
  managePanel_->updateSelectInfo(owner ? menuOf({Dissolve, MemberList, ScaleUp, Transfer, Rename},
                                                {"解散家族", "成员管理", "成员扩容", "族长转让", "家族改名"})
                                       : menuOf({Quit, MemberList}, {"退出家族", "查看成员"}),
                                 "NTF_FAMILY_MANAGE", "SELECTMENUPANEL_SHRINKED");
  managePanel_->setBgOpacity(2.0F / 3);
  place(managePanel_).anchor(anchors::Bottom).at(220, -215);
  manageMenu_ = ListMenu::create(owner ? "家族管理" : "成员管理", "button/btn_round_border_1.png", 36, {280, 75}, 13,
                                 arrow(true), [this](ListMenu*) { onManageMenu(); });
  place(manageMenu_).anchor(anchors::Center).at(220, -230);
  // While a change is pending the owner's menu is grey and dead; onFinish wakes it once the change
  // is undone. An administrator's menu is not affected.
  if (owner && family_.status != 0) {
    manageMenu_->setEnabled(false);
    ColorUtil::gray(manageMenu_.get());
  }

  Menu* menu = add(this, menuAtOrigin());
  // Created even when it must stay hidden, so that onFinish can show it after a pending change is
  // undone.
  noticeButton_ = add(menu, LabelButton::createClickedGrayButton("icon/icon_modify.png",
                                                                 [this] {
                                                                   playClick();
                                                                   editNotice();
                                                                 }))
                      .at(310, 57)
                      .visible(family_.status == 0 && customChat);
}

void FamilyMineView::initPending() {
  // Made even when nothing is pending, since onFinish clears it without a check.
  pendingHolder_ = add(this, group());
  // Both conditions are needed: a pending state whose time left is 0 shows no countdown.
  if ((family_.status == DissolvingStatus || family_.status == ChangingOwnerStatus) && family_.timeleft != 0) {
    const bool dissolving = family_.status == DissolvingStatus;
    // The %s stays in the text that goes to TopNotice together with the time left; only the next
    // owner's id is formatted here.
    const std::string text = dissolving
                                 ? std::string("本家族将于 %s 后解散")
                                 : "族长将于 %s 后转让给" + family_.nextownernick + "（" +
                                       str_format("%llu", static_cast<unsigned long long>(family_.nextownerid)) + "）";
    // The notice carries the operation that undoes the pending change, so it has to match the
    // state tested above.
    const int code = static_cast<int>(dissolving ? FamilyOperation::Undissolve : FamilyOperation::Untransfer);
    add(pendingHolder_, TopNotice::create(family_.timeleft, app->familyModel->isOwner(), text, code))
        .at(0, 215 * win::scaleY / win::scaleFit + 25);
  }
  // The drop-downs draw above the rest.
  for (Node* node : {static_cast<Node*>(managePanel_.get()), static_cast<Node*>(manageMenu_.get()),
                     static_cast<Node*>(recruitPanel_.get()), static_cast<Node*>(recruitMenu_.get())}) {
    // Each panel goes in before its own button, so the button draws over it. For a plain member
    // all four are null.
    if (node) addChild(node);
  }
}

void FamilyMineView::onRecruitMenu() {
  playClick();
  // The arrow points down from here until onListMenuReset turns it up again.
  recruitMenu_->update(arrow(false));
  recruitPanel_->doAnimation();
}

void FamilyMineView::onManageMenu() {
  playClick();
  // Read before the animation. A hidden panel is about to open, so the recruiting menu is
  // disabled; a visible one is about to close, so it is enabled again.
  if (recruitMenu_) recruitMenu_->setEnabled(managePanel_->isPanelVisible());
  manageMenu_->update(arrow(false));
  managePanel_->doAnimation();
}

void FamilyMineView::onListMenuReset() {
  // Either panel may have folded, so both menus are reset. This also frees the recruiting menu
  // that onManageMenu had disabled.
  if (manageMenu_) manageMenu_->update(arrow(true));
  if (recruitMenu_) {
    recruitMenu_->update(arrow(true));
    recruitMenu_->setEnabled(true);
  }
}

void FamilyMineView::onManage(int tag) {
  switch (tag) {
    case MemberList: return request(FamilyOperation::MemberList);
    case Rename:
    case Quit:
    case Dissolve:
    case Transfer: return openHallDialog(tag);
    case ScaleUp:
      // A family already at its largest size gets a tip, and the dialog is not opened.
      if (app->familyModel->isMaxMemember()) return tip("目前家族人数已达上限");
      return openHallDialog(tag);
    case EditNotice: return editNotice();
    case Recruit: return dispatchEvent("EVT_FAMILYHORN_CFG");
    case Invite:
      // 49 of 50 members opens the dialog, 50 of 50 gives the tip. The dialog goes by the code in
      // FamilyOperation, not by the menu's tag.
      if (family_.membercnt < family_.maxcnt) return openHallDialog(static_cast<int>(FamilyOperation::Invite));
      return tip("家族人数已满，无法再邀请成员");
    default: return;
  }
}

void FamilyMineView::onFinish(int code) {
  // FamilyLayer does not rebuild the page for these three operations, so the page has to bring
  // itself up to date.
  switch (static_cast<FamilyOperation>(code)) {
    case FamilyOperation::Notice:
      tip("家族公告修改成功！");
      // The copy is renewed so that the next edit starts from the notice just saved.
      family_ = app->familyModel->getMyFamily();
      return createNotice(family_.notice);
    case FamilyOperation::Undissolve: tip("撤销解散成功！"); break;
    case FamilyOperation::Untransfer: tip("撤销转让成功！"); break;
    default: return;
  }
  // Reached after either undo. The pending change is gone, so the lock that initLeaderMenus put on
  // the menu is lifted.
  if (manageMenu_) {
    manageMenu_->setEnabled(true);
    ColorUtil::clear(manageMenu_.get());
  }
  // Custom chat is the one condition left for editing; the pending state no longer counts here.
  if (noticeButton_) noticeButton_->setVisible(profile::isCustomChatEnabled());
  pendingHolder_->removeAllChildren();
}

void FamilyMineView::onUpdateWelfareStatus() {
  if (welfareMark_) {
    // The same test as in the welfare button's click, so the mark shows exactly when the click
    // would send 2.
    welfareMark_->setVisible(app->familyModel->getFamilyWelfareInfo(FamilyModel::LastWeek).rewardstatus == 1);
  }
}

void FamilyMineView::editNotice() {
  // An earlier dialog is closed first, so the page holds one at a time.
  if (editArea_) editArea_->close();
  editArea_ = engine::EditorDialog::open(this,
                                         {.title = "家族公告",
                                          .text = family_.notice,
                                          .maxLength = MostNoticeWidth,
                                          .topMargin = 80 * win::scaleY,
                                          .fontSize = 32 * win::scaleFit},
                                         [this](const std::string& text) { editAreaEditFinish(text); });
}

bool FamilyMineView::isValidNotice(const std::string& text, const std::string& current) {
  // The checks stop at the first failure, so the player sees one tip. The comma shows the tip and
  // then yields false.
  if (text.empty()) return tip("家族公告怎么能空着呢，快补充些内容吧"), false;
  if (HasSpecialChars(text)) return tip("公告不能包含空格或特殊字符"), false;
  // An unchanged notice is refused here, which saves a pointless request.
  if (text == current) return tip("公告没有任何修改无需保存"), false;
  if (GetStringLength(text) > MostNoticeWidth) return tip("公告不能超过30个汉字或60个字符"), false;
  return true;
}

void FamilyMineView::editAreaEditFinish(const std::string& text) {
  // The comparison uses the model's present notice, not family_. When the text is refused,
  // editArea_ is kept, so editNotice can still close that dialog.
  if (!isValidNotice(text, app->familyModel->getMyFamily().notice)) return;
  editArea_ = nullptr;
  // The notice on the page does not change yet; onFinish redraws it when the operation is reported
  // as done.
  request(FamilyOperation::Notice, text);
}
