/*
 * Lets the player accept one of the family invitations read from the model when the dialog opens.
 * A single invitation fills the page, while two or more are listed in a table whose touched cell
 * fills the details beside it. chosen_ ties the steps together: showing a family sets it, the
 * cells are lit by it, and the confirm page and the join request read it. The confirm page
 * replaces everything in the container, and the dialog then waits for NTF_FAMILY_FINISH.
 */
#include "features/family/FamilyJoinDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "features/family/FamilyRequests.h"
#include "models/social/FamilyModel.h"
#include "models/user/MemberModel.h"
#include "records/FamilyEvent.h"
#include "ui/user/FamilyIcon.h"
#include "ui/user/VIPNickname.h"

using enum LabelButtonStyle;

namespace {

constexpr Size Box{702, 475};
// Half the cell height of 75: the middle line on which a cell's parts are placed.
constexpr float RowHeight = 37.5F;
constexpr float InfoTop = 364;  // Of the chosen family's rows, beside the list.
constexpr float InfoGap = 11;

Label* leftLabel(const std::string& text, float fontSize) { return place(label(text, fontSize)).anchor(anchors::Left); }

VIPNickname* ownerName(const QVFAMILYINFO& info, int fontSize) {
  VIPNickname* nick = VIPNickname::create(fontSize, true, 0);
  nick->updateData(info.ownervip, app->memberModel->getMaxShowLevel());
  return nick;
}

}  // namespace

void FamilyJoinDialog::initView() {
  // A copy, so the rows and their count stay the same while the dialog is open, even if the model
  // changes. It comes first because title, layout and table all go by its size.
  invitations_ = app->familyModel->getInvites();
  initBox(Box, wideScale());
  if (invitations_.size() >= 2) {
    initTitle(str_format("您收到%d个家族邀请，请选择", static_cast<int>(invitations_.size())), 45);
  } else {
    initTitle("加入家族");
  }
  initContent();
  initMenu();
  initKey();
}

void FamilyJoinDialog::initContent() {
  const bool several = invitations_.size() >= 2;
  // Beside a list the details start at 222, right of the dividing line at 192; alone they start
  // near the left edge.
  info_ = add(container, group()).at(several ? 222 : 57, 0);
  if (several) {
    add(container, nineSlice("bg/bg_000000.png", {678, 300})).anchor(anchors::Bottom).at(Box.width / 2, 96).opacity(76);
    add(container, nineSlice("bg/bg_0a7466.png", {182, 300})).at(101, 246).opacity(76);
    add(container, nineSlice("bg/bg_invite_vertical.png", {2, 300}, {0, 60, 4, 3})).at(192, 246);
    list_ = add(container, make<engine::TableView>(this, Size{184, 280})).anchor(anchors::BottomLeft).at(17, 108);
    list_->setDelegate(this);
    list_->reloadData();
    // Chooses the first family as if it had been tapped, which fills the details and lights its
    // row. The cells must have been loaded by then; without a cell, the handler would return and
    // choose nothing.
    tableCellTouched(list_.get(), list_->cellAt(0));
  } else if (invitations_.size() == 1) {
    updateSingle(invitations_.front());
  }
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Green, "加入家族", 250, [this] { onMenuConfirm(); }))
      .at(Box.width / 2, several ? 50 : 80);
}

// Rows stand at fixed heights here, as a single family has the whole width; updateMultiple
// measures its rows instead.
void FamilyJoinDialog::updateSingle(const QVFAMILYINFO& info) {
  chosen_ = info;
  info_->removeAllChildren();
  add(info_, FamilyIcon::create(info.short_, info.familylevel, info.badgetype, FamilyIcon::Normal, false))
      .anchor(anchors::Center)
      .at(40, 317);
  add(info_, leftLabel(str_format("%s   (%d)", info.name.c_str(), info.id), 30)).at(108, 317);
  add(info_, leftLabel("创建人：", 30)).at(0, 256);
  add(info_, ownerName(info, 30)).anchor(anchors::Left).at(122, 256);
  add(info_, leftLabel(str_format("家族成员：%d／%d", info.membercnt, info.maxcnt), 30)).at(0, 197);
}

void FamilyJoinDialog::updateMultiple(const QVFAMILYINFO& info) {
  chosen_ = info;
  info_->removeAllChildren();
  // Rows from the top down, each as high as what it holds: the badge is taller than a line of text.
  float top = InfoTop;
  // Centres caption and value on the middle of the row, then moves top down by the row and the
  // gap. A first row 30 high has its middle at 349, and the next starts at 364 - 41 = 323. The
  // value's height is multiplied by its scale, so a badge 100 high at 0.6 counts as 60.
  const auto addRow = [&](Node* caption, Node* value = nullptr, float valueX = 0) {
    const float height = std::max(caption->height(), value ? value->height() * value->scaleY() : 0);
    const float middle = top - height / 2;
    add(info_, caption).anchor(anchors::Left).at(0, middle);
    if (value) add(info_, value).anchor(anchors::Left).at(valueX, middle);
    top -= height + InfoGap;
  };
  addRow(label(str_format("家族名称：%s", info.name.c_str()), 26));
  addRow(label(str_format("家族编号：%d", info.id), 26));
  addRow(label("创建人：", 26), ownerName(info, 26), 105);
  addRow(
      label("家族勋章：", 26),
      place(FamilyIcon::create(info.short_, info.familylevel, info.badgetype, FamilyIcon::Normal, false)).scale(0.6F),
      128);
  addRow(label(str_format("家族成员：%d／%d", info.membercnt, info.maxcnt), 26));
}

engine::TableViewCell* FamilyJoinDialog::tableCellAtIndex(engine::TableView* table, int index) {
  // An index outside the list throws here instead of reading past the end.
  const QVFAMILYINFO& family = invitations_.at(index);
  // Without a cell to reuse, a new one is made; either way the cell holds this row's family before
  // it is lit.
  FamilyJoinCell* cell = table->dequeueCell<FamilyJoinCell>();
  if (cell) {
    cell->update(family);
  } else {
    cell = FamilyJoinCell::create(family);
  }
  // A reused cell is lit only when it shows the chosen family.
  cell->enableHightlight(family.id == chosen_.id);
  return cell;
}

void FamilyJoinDialog::tableCellTouched(engine::TableView* table, engine::TableViewCell* touched) {
  playClick();
  auto* cell = dynamic_cast<FamilyJoinCell*>(touched);
  // Also covers a null cell, such as when the table has none for the first row.
  if (!cell) return;
  // Keeps the dialog alive until the loop is done, whatever the calls below let go of.
  const RefPtr<FamilyJoinDialog> keep(this);
  updateMultiple(cell->getFamilyInfo());
  // Rows for which the table has no cell are skipped; tableCellAtIndex sets their light from
  // chosen_ when they are built.
  for (int index = 0; index < numberOfCellsInTableView(table); ++index) {
    if (auto* shown = dynamic_cast<FamilyJoinCell*>(table->cellAt(index))) shown->enableHightlight(shown == cell);
  }
}

// Turns the same dialog into the confirm page. Only chosen_ is carried over, so it must be set
// before this.
void FamilyJoinDialog::onMenuConfirm() {
  playClick();
  list_ = nullptr;
  container->removeAllChildren();
  // Emptying the container took the background, title and close button with it, so they are built
  // again.
  initBg("bg/dg_bg.png");
  initTitle("加入家族");
  initMenu();
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Green, "确认加入", 250, [this] { onMenuJoin(); })).at(Box.width / 2 + 152, 80);
  add(menu, LabelButton::create(Blue, "再考虑下", 250, [this](MenuItem* sender) { onClose(sender); }))
      .at(Box.width / 2 - 152, 80);

  Node* icon = add(container, FamilyIcon::create(chosen_.short_, chosen_.familylevel, chosen_.badgetype,
                                                 FamilyIcon::Normal, false))
                   .anchor(anchors::Left);
  Label* name =
      add(container, label(str_format("%s   (%d)", chosen_.name.c_str(), chosen_.id), 30)).anchor(anchors::Right);
  // Badge and name are centred as one block with 38 between them. At widths of 100 and 300 the
  // block is 438 wide: the badge starts at 351 - 219 = 132 and the name ends at 570.
  const float width = icon->width() + 38 + name->width();
  place(icon).at(Box.width / 2 - width / 2, 292);
  place(name).at(Box.width / 2 + width / 2, 292);
  add(container, label("加入家族后不能加入其他家族，请再次确认。", 26)).at(Box.width / 2, 175).color(palette::Figure);
  enterSceneAnimation();
}

void FamilyJoinDialog::onMenuJoin() {
  playClick();
  familyrequests::send(FamilyOperation::Join, chosen_.id);
}

void FamilyJoinDialog::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_FAMILY_FINISH", [this](Event* event) {
    // A notice without a payload has no code to read and is ignored.
    if (event->hasPayload()) onFamilyFinish(event->asInt());
  });
}

// Only a successful join shows a tip; a refresh closes silently, and other codes leave the dialog
// open.
void FamilyJoinDialog::onFamilyFinish(int code) {
  if (code == static_cast<int>(FamilyOperation::Join)) {
    tip("加入家族成功！");
    removeFromParent();
  } else if (code == static_cast<int>(FamilyOperation::Refresh)) {
    removeFromParent();
  }
}

FamilyJoinCell* FamilyJoinCell::create(const QVFAMILYINFO& info) {
  auto* cell = make<FamilyJoinCell>();
  cell->setSize({184, 75});
  cell->background_ = add(cell, nineSlice("bg/bg_0a7466_round.png", {164, 62})).anchor(anchors::Left).at(2, RowHeight);
  cell->highlight_ = add(cell, sprite("bg/bg_cloud.png")).anchor(anchors::Left).at(0, RowHeight).hidden();
  cell->name_ = add(cell, label("", 26)).at(80, RowHeight).color(palette::Mint);
  // Comes last, since update writes into the name label made just above.
  cell->update(info);
  return cell;
}

void FamilyJoinCell::update(const QVFAMILYINFO& info) {
  // The whole record is kept, not only the name, because a touch hands it to the dialog as the new
  // choice.
  info_ = info;
  name_->setText(info.name);
}

// Highlight and background take turns, so one shows while the other is hidden, and the name
// changes colour with them.
void FamilyJoinCell::enableHightlight(bool on) {
  if (highlight_) highlight_->setVisible(on);
  if (background_) background_->setVisible(!on);
  name_->setColor(on ? palette::Figure : palette::Mint);
}
