/*
 * Shows the family's owner above a table of members and lets a player manage those of lower rank.
 * The same row builder serves the owner and the table cells. Choosing a period in the fold menu
 * takes an already ordered list from the model, rewrites the owner's figure and reloads the table.
 * A touch on a row compares the two players' authority and, if any action is allowed, opens a
 * small panel on that row, which sends the chosen action as an event and closes itself.
 */
#include "features/family/FamilyMemberView.h"

#include "app/Application.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "records/FamilyEvent.h"
#include "ui/amounts/MoneyCom.h"
#include "ui/user/Avatar.h"
#include "ui/user/PersonalNameplate.h"
#include "ui/user/VIPNickname.h"
#include "ui/widgets/FoldPanel.h"

namespace {

constexpr float RowHeight = 92;
// 47, one unit above the true middle of the row, which leaves room for the line at its foot.
constexpr float CentreY = RowHeight / 2 + 1;
// These three codes tie actionsFor to the panel's captions, icons and events, so a new action
// needs a branch in each.
constexpr int Remove = 1;
constexpr int Appoint = 2;
constexpr int Dismiss = 3;
constexpr int KickDialog = 11;

float pageWidth() { return win::width() / win::scaleFit; }
// The stretch left after the parent's even scale, used to spread the columns sideways on wide
// windows.
float b() { return win::scaleX / win::scaleFit; }

// An unknown period gives the all-time points, and captionOf falls back in the same way, so figure
// and heading agree.
int pointsOf(const QVFAMILYMEMBER& member, int sort) {
  return sort == FamilyMemberView::LastWeek   ? member.lastpointchg
         : sort == FamilyMemberView::ThisWeek ? member.currpointchg
                                              : member.userpoint;
}

const char* captionOf(int sort) {
  return sort == FamilyMemberView::LastWeek ? "上周贡献" : sort == FamilyMemberView::ThisWeek ? "本周贡献" : "历史贡献";
}

Color loginColor(int loginClass) {
  return loginClass == 1 ? palette::Figure : loginClass == 2 ? palette::Mint : Color{166, 166, 166};
}

void askForCard(uint64_t userId) {
  playClick();
  const FamilyEvent card{.code = FamilyOperation::PlayerCard, .value = static_cast<int>(userId)};
  EventWrapper::dispatchEvent("EVT_FAMILY", &card);
}

// A row's content, for a member or the owner. Gives the contribution label.
Label* layRow(Node* row, const QVFAMILYMEMBER& member, int sort, bool ownerRow) {
  // Columns count from the row's left edge, while the captions in initView count from the centre,
  // 510 less: the score at 605 stands under its caption at 95. Change both together.
  const float k = b();
  add(row, label(util::int2str(member.rank), 26)).at(55 * k, CentreY);
  // The owner's row gets the president's icon whatever its authority says; members with an
  // authority other than 1 or 2 get none.
  const char* icon = ownerRow || member.authority == 1 ? "icon/icon_family_president.png"
                     : member.authority == 2           ? "icon/icon_family_administrator.png"
                                                       : nullptr;
  if (icon) add(row, sprite(icon)).at(225 * k - 120, CentreY);

  Node* head = add(row, group({80, 80})).anchor(anchors::Center).at(225 * k - 62, CentreY);
  // The normal and pressed looks need an avatar each, since a node can have only one parent.
  Avatar* face = Avatar::create(member.avatar, member.avatarurl);
  Avatar* pressed = Avatar::create(member.avatar, member.avatarurl);
  place(pressed).color(palette::Pressed);
  Menu* menu = add(head, menuAtOrigin());
  // The id is captured by value because the member's record may be replaced while the row is still
  // on screen.
  MenuItem* item = add(menu, menuItem(face, pressed, [id = member.vip.userid] { askForCard(id); })).at(40, 40);
  // Brings the head to a width of 80, so one of 160 is halved. The check avoids dividing by zero
  // when the picture has no width.
  if (item && item->width() > 0) item->setScale(80 / item->width());
  if (member.userlimit) add(head, sprite("icon/icon_limit.png")).at(80, 40);
  // Just the first nameplate is shown; a member without one gets the default, empty-handed create.
  const QVPERSONALNAMEPLATE plate = member.nameplates.empty() ? QVPERSONALNAMEPLATE{} : member.nameplates.front();
  PersonalNameplate* nameplate =
      member.nameplates.empty() ? PersonalNameplate::create() : PersonalNameplate::create(plate.id, plate.nameplateurl);
  // Both branches reach the same spot. The head is 80 wide and centred at 225 * k - 62, so its
  // point (80, 65) is 225 * k - 22, CentreY + 25 in the row. The difference is the parent.
  if (ownerRow) {
    add(head, nameplate).scale(0.77F).at(80, 65);
  } else {
    add(row, nameplate).scale(0.77F).at(225 * k - 22, CentreY + 25);
  }

  VIPNickname* nick = add(row, VIPNickname::create(26, false, 0)).anchor(anchors::Left).at(213 * k, CentreY);
  nick->updateData(member.vip, app->memberModel->getMaxShowLevel());
  Label* points = add(row, label(util::int2str(pointsOf(member, sort)), 26)).at(458 * k, CentreY);
  add(row, label(util::int2str(member.score), 26)).at(605 * k, CentreY);
  add(row, label(util::int2str(member.charm), 26)).at(705 * k, CentreY);
  add(row, MoneyCom::create(member.money, 26, colors::White, true)).at(815 * k, CentreY);
  add(row, label(member.logintime, 26)).at(945 * k, CentreY).color(loginColor(member.loginclass));
  // The owner's row keeps this label so that onSelect can rewrite it. A table cell ignores it,
  // since it rebuilds its whole row.
  return points;
}

}  // namespace

bool FamilyMemberView::init() {
  // Both copies are made before initView, which draws the owner's row from one and creates a table
  // that counts its rows from the other.
  members_ = app->familyModel->getMembers();
  owner_ = app->familyModel->getOwnerInfo();
  initView();
  onSelect(History, false);
  return true;
}

Size FamilyMemberView::cellSizeForTable(engine::TableView*) { return {pageWidth(), RowHeight}; }

void FamilyMemberView::initView() {
  const float k = b();
  struct Caption {
    const char* text;
    float x;
  };
  for (const Caption& caption : {Caption{"排名", -455}, Caption{"成员", -277}, Caption{"积分", 95},
                                 Caption{"魅力值", 195}, Caption{"游戏豆", 305}, Caption{"最近登录", 435}}) {
    add(this, label(caption.text, 28)).at(caption.x * k, 240).color(palette::Figure);
  }
  caption_ = add(this, label("历史贡献", 28)).at(-52 * k, 240).color(palette::Figure);

  // Standing outside the table, this row stays in place while the members scroll.
  Node* ownerRow = add(this, group({pageWidth(), RowHeight})).anchor(anchors::Center).at(0, 165);
  add(ownerRow, nineSlice("bg/bg_0a7466.png", {pageWidth(), RowHeight})).anchor(anchors::BottomLeft);
  ownerPoints_ = layRow(ownerRow, owner_, sort_, true);

  table_ = add(this, make<engine::TableView>(this, Size{pageWidth(), 480}))
               .anchor(anchors::BottomLeft)
               .at(-pageWidth() / 2, 15 - win::sizeDesign.height / 2);
  table_->setDelegate(this);
  // Added last so that it draws over the owner's row and the table. Its entries follow the order
  // of Sort, which select uses as an index.
  fold_ = add(this, FoldPanel::create({"历史贡献", "上周贡献", "本周贡献"},
                                      {[this](MenuItem*) { onSelect(History, true); },
                                       [this](MenuItem*) { onSelect(LastWeek, true); },
                                       [this](MenuItem*) { onSelect(ThisWeek, true); }},
                                      0))
              .at(-52 * k - 79, 237);
}

void FamilyMemberView::onSelect(int sort, bool sound) {
  if (sound) playClick();
  FamilyModel* model = app->familyModel;
  // For a value out of range the period, heading, owner's figure and list all stay as they were.
  if (sort >= History && sort <= ThisWeek) {
    sort_ = sort;
    caption_->setText(captionOf(sort));
    ownerPoints_->setText(util::int2str(pointsOf(owner_, sort)));
    // The order comes from the model; nothing is sorted here.
    members_ = sort == LastWeek   ? model->getMembersByLastPoint()
               : sort == ThisWeek ? model->getMembersByCurrPoint()
                                  : model->getMembersByHistoryPoint();
  }
  if (fold_) fold_->select(sort);
  // The reload has to follow the new list and sort_, as the cells read both.
  table_->reloadData();
}

engine::TableViewCell* FamilyMemberView::tableCellAtIndex(engine::TableView* table, int index) {
  const QVFAMILYMEMBER& member = members_.at(index);
  if (auto* cell = table->dequeueCell<FamilyMemberCell>()) {
    cell->update(member, sort_);
    return cell;
  }
  return FamilyMemberCell::create(member, sort_);
}

std::vector<int> FamilyMemberView::actionsFor(int myAuthority, int theirAuthority) {
  // Action goes strictly downwards: 1 may act on 2 and 3, 2 may act on 3. Equals, anyone of
  // authority 1, and unknown values give an empty list.
  if (myAuthority == 1 && theirAuthority == 2) return {Remove, Dismiss};
  if (myAuthority == 1 && theirAuthority == 3) return {Remove, Appoint};
  if (myAuthority == 2 && theirAuthority == 3) return {Remove};
  return {};
}

void FamilyMemberView::tableCellTouched(engine::TableView*, engine::TableViewCell* touched) {
  auto* cell = dynamic_cast<FamilyMemberCell*>(touched);
  // A player cannot manage himself, so a touch on his own row does nothing.
  if (!cell || cell->member().vip.userid == app->userModel->getMyUserId()) return;
  const std::vector<int> actions = actionsFor(app->familyModel->getMyAuthority(), cell->member().authority);
  if (!actions.empty()) cell->manageMember(actions, cell->member().vip.userid);
}

FamilyMemberCell* FamilyMemberCell::create(const QVFAMILYMEMBER& member, int sort) {
  auto* cell = make<FamilyMemberCell>();
  cell->setSize({pageWidth(), RowHeight});
  cell->update(member, sort);
  return cell;
}

void FamilyMemberCell::update(const QVFAMILYMEMBER& member, int sort) {
  // The cell keeps its own copy because tableCellTouched asks for it later, when the view's list
  // may have been replaced.
  member_ = member;
  // Clearing the children also closes an action panel left open on this row, so a reused cell does
  // not carry it to another member.
  removeAllChildren();
  add(this, nineSlice("bg/bg_0a7466.png", {pageWidth() - 60 * b(), 2})).anchor(anchors::Bottom).at(pageWidth() / 2, 0);
  layRow(this, member, sort, false);
  // Added after the row's content, so a panel placed in it draws on top.
  anchor_ = add(this, group()).at(458 * b(), CentreY);
}

void FamilyMemberCell::manageMember(const std::vector<int>& actions, uint64_t userId) {
  // Touching the same row again replaces its panel instead of stacking a second one.
  anchor_->removeAllChildren();
  add(anchor_, FamilyManagerPanel::create(actions, userId));
}

bool FamilyManagerPanel::init() {
  // One action gives a width of 130, two give 250. Items are 110 wide with centres at 65 and 185,
  // which leaves 10 at each side and 10 between them.
  const float width = actions_.size() == 1 ? 130 : 120 * static_cast<float>(actions_.size()) + 10;
  setSize({width, 96});
  setAnchor(anchors::Center);
  background_ = add(this, nineSlice("bg/bg_9_0a7466.png", {width, 96})).anchor(anchors::BottomLeft);
  Menu* menu = add(this, menuAtOrigin());
  for (size_t i = 0; i < actions_.size(); ++i) {
    add(menu, createItem(actions_[i])).at(120 * static_cast<float>(i) + 65, 48);
  }
  // Claiming each touch at its start lets the panel see those that end outside it, and swallowing
  // them keeps the rows below from reacting to the same touch.
  listenToTouches({
      .began = [](const Touch&) { return true; },
      .ended =
          [this](const Touch& touch) {
            if (!background_ || !background_->contains(touch.location)) removeFromParent();
          },
      .swallows = true,
  });
  return true;
}

MenuItem* FamilyManagerPanel::createItem(int code) {
  // Any code besides Remove and Appoint is drawn as the removal of an administrator, the one other
  // code actionsFor gives.
  const char* caption = code == Remove ? "踢出家族" : code == Appoint ? "设置管理员" : "取消管理员";
  const char* icon = code == Remove    ? "icon/family/icon_family_kick.png"
                     : code == Appoint ? "icon/family/icon_family_set.png"
                                       : "icon/family/icon_family_cancel.png";
  // Called twice below, because each of the button's two looks needs its own nodes.
  const auto face = [&] {
    Node* node = group({110, 96});
    add(node, sprite(icon)).at(55, 60);
    add(node, label(caption, 22)).at(55, 15);
    return node;
  };
  return menuItem(face(), face(), [this, code] { onClick(code); });
}

void FamilyManagerPanel::onClick(int code) {
  playClick();
  const int id = static_cast<int>(userId_);
  // Removal is not requested here: it goes out on NTF_FAMILY with a dialog's code. The two role
  // changes are sent straight to EVT_FAMILY.
  if (code == Remove) {
    const FamilyEvent open{.code = static_cast<FamilyOperation>(KickDialog), .value = id};
    dispatchEvent("NTF_FAMILY", &open);
  } else {
    const FamilyEvent change{.code = code == Appoint ? FamilyOperation::GrantManager : FamilyOperation::RevokeManager,
                             .value = id};
    dispatchEvent("EVT_FAMILY", &change);
  }
  // This stays last, since leaving the parent may destroy the panel and userId_ with it.
  removeFromParent();
}
