/*
 * Shows the mailbox by tab. mails_ holds the whole list as last taken from the model, shown_ the
 * mails of the current tab, and the table reads shown_ through the data-source methods. So a
 * change runs in one order: updateDisplayed fills shown_, initContent rebuilds everything under
 * content_, updateBadge follows. A touched row or the tab's link only dispatches an event;
 * NTF_MAIL_UPDATE later makes the list reload, and NTF_MAIL_DETAIL makes it leave.
 */
#include "features/mail/MailListLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "features/mail/MailCell.h"
#include "models/social/MailModel.h"
#include "util/CWorkQueue.h"
#include "util/platform/PlatformFunction.h"

namespace {

constexpr Size DialogSize{850, 550};
// The tabs stand in the band above the list, left of the title, their bottom-left corner at `TabCorner`.
constexpr Vec2 TabCorner{20, 465};
constexpr Size TabSize{116, 64};
constexpr const char* Badge = "mail/icon_unread.png";

bool isUnclaimed(const QVMAIL& mail) { return mail.hasattach && !mail.gotattach; }

}  // namespace

// An empty mailbox fails the second test and so opens on the unread tab.
MailListLayer::Tab MailListLayer::firstTab(const std::vector<QVMAIL>& mails) {
  const auto has = [&mails](int status) {
    return std::ranges::any_of(mails, [status](const QVMAIL& mail) { return mail.status == status; });
  };
  return !has(MailModel::Unread) && has(MailModel::Read) ? ReadTab : UnreadTab;
}

void MailListLayer::initView() {
  initBox(DialogSize, wideScale());
  add(container, nineSlice("bg/bg_gray.png", {826, 450})).anchor(anchors::BottomLeft).at(12, 12);
  initTitle("邮  件", 54);
  initMenu();
  initKey();

  mails_ = app->mailModel->getMailList();
  content_ = add(container, group(DialogSize)).anchor(anchors::Center).centered();
  // Creates tabs_ and the badge, which onTouchTab needs.
  setMenuItem();
  // A null sender marks a choice made by code, so no click sounds.
  onTouchTab(nullptr, UnreadTab);
  if (firstTab(mails_) == ReadTab) onTouchTab(nullptr, ReadTab);
}

void MailListLayer::setMenuItem() {
  tabs_ = std::make_unique<TabStrip>(container, TabCorner, TabSize, std::vector<std::string>{"未读", "已读"},
                                     [this](int tab) { onTouchTab(tabs_->item(tab), static_cast<Tab>(tab)); });
  // On the read tab's top-right corner.
  readBadge_ = add(container, sprite(Badge)).at(TabCorner + Vec2{2 * TabSize.width - 8, TabSize.height - 8}).z(1);
}

void MailListLayer::onTouchTab(MenuItem* sender, Tab tab) {
  if (sender) playClick();
  tab_ = tab;
  updateDisplayed();
  initContent();
  tabs_->select(tab);
  updateBadge();
}

void MailListLayer::updateDisplayed() {
  shown_.clear();
  // Relies on the tabs' values matching the mail status: UnreadTab 0 and ReadTab 1 are compared
  // with it directly.
  std::ranges::copy_if(mails_, std::back_inserter(shown_), [this](const QVMAIL& mail) { return mail.status == tab_; });
}

void MailListLayer::updateBadge() {
  if (!readBadge_) return;
  // Looks at mails_ rather than shown_, so the badge stays right while the unread tab is open.
  readBadge_->setVisible(std::ranges::any_of(
      mails_, [](const QVMAIL& mail) { return mail.status == MailModel::Read && isUnclaimed(mail); }));
}

void MailListLayer::initContent() {
  content_->removeAllChildren();
  auto* table = add(content_, make<engine::TableView>(this, Size{814, 430})).at(18, 22).get();
  table->setDelegate(this);
  // shown_ must be filled by now, as the table asks for its count and rows.
  table->reloadData();

  const bool empty = shown_.empty();
  Node* nothing = add(content_, group()).visible(empty);
  add(nothing, sprite("mail/icon_snap.png")).at(250, 256);
  add(nothing, label("哎哟，当前没有新邮件了耶！", 26)).anchor(anchors::Left).at(377, 256).color(palette::Mint);

  // A copy for the lambda, so the link's event belongs to the tab it was built for.
  const Tab tab = tab_;
  const auto act = [tab] {
    playClick();
    dispatchEvent(tab == UnreadTab ? "EVT_MAIL_READ_ALL" : "NTF_MAIL_CLEAR_ALL");
  };
  Menu* menu = add(content_, menuAtOrigin()).visible(!empty);
  add(menu, LabelButton::createLabelButton(tab == UnreadTab ? "全部领取>>" : "清空已读>>", act, palette::Mint, 32, true,
                                           false, 0, true))
      .anchor(anchors::Left)
      .at(DialogSize.width / 2 + 190, DialogSize.height - 54);  // Clear of the close button in the corner.
}

Size MailListLayer::cellSizeForTable(engine::TableView*) { return MailCell::CellSize; }

engine::TableViewCell* MailListLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const QVMAIL& mail = shown_.at(index);
  // A cell taken back from the table holds an earlier row's mail until update replaces it.
  if (auto* cell = table->dequeueCell<MailCell>()) {
    cell->update(mail);
    return cell;
  }
  return MailCell::create(mail);
}

void MailListLayer::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
  playClick();
  // The cast holds because tableCellAtIndex returns nothing but MailCells.
  dispatchEvent("EVT_MAIL_DETAIL", static_cast<MailCell*>(cell)->mail().id);
}

void MailListLayer::onEnter() {
  BaseDialog::onEnter();
  addEventListener("NTF_MAIL_UPDATE", [this] { onMailUpdate(); });
  // The hall opens the detail at the same time; the list goes on a later frame.
  addEventListener("NTF_MAIL_DETAIL", [this] { app->workQueue->PushItem(this, [this] { removeFromParent(); }); });
}

void MailListLayer::onExit() {
  removeAllEventListeners();
  BaseDialog::onExit();
}

void MailListLayer::onMailUpdate() {
  // The tab tells which action finished, as each tab offers just one.
  tip(tab_ == UnreadTab ? "已全部领取，请查看道具" : "邮件已全部清空");
  mails_ = app->mailModel->getMailList();
  updateDisplayed();
  initContent();
  updateBadge();
}

void MailListLayer::onClose(MenuItem* sender) {
  // Leaving for the detail bypasses this method, so it is not reported as a close.
  PlatformFunction::reportClickEvent("大厅-邮件-关闭-点击");
  BaseDialog::onClose(sender);
}
