/*
 * Shows the player's membership state above a paged grid of privilege cards. The page builds its
 * nodes once, then refreshes their texts and positions from the member model whenever an event
 * reports a change. Cards and their data are matched by index, so both lists must keep the same
 * order. Each card handles its own touches and either opens a bubble or asks for the gift bag
 * dialog by an event. Requests for fresh data also go out as events, after the page has entered.
 */
#include "features/member/centre/UserMemberLayer.h"

#include <algorithm>

#include "app/Application.h"
#include "features/member/entry/VipEnterance.h"
#include "hall/HallKit.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/LabelButton.h"

using enum LabelButtonStyle;

namespace {

constexpr float BarWidth = 230;
constexpr float DragLimit = 10;
constexpr Color DaysRed{255, 66, 0};
constexpr Size BubbleSize{300, 125};
constexpr int EntryMode = 3;

// Turns design units into window units. The page has the window's size and is not scaled itself,
// so offsets need this factor while the nodes on it carry their own scale.
float fit(float units) { return units * win::scaleFit; }

}  // namespace

// A card.

MemberPrivilegeItem* MemberPrivilegeItem::create(const std::string& iconPath) {
  auto* item = make<MemberPrivilegeItem>();
  return item->init(iconPath) ? item : nullptr;
}

bool MemberPrivilegeItem::init(const std::string& iconPath) {
  circle_ = sprite("member/privilege_icon_bg.png");
  // The card's width follows the circle's picture, with 130 standing in when there is no sprite.
  const float circleWidth = circle_ ? circle_->width() : 130;
  setSize({circleWidth + 30, 200});
  const Vec2 middle{width() / 2, 118};
  add(this, circle_).at(middle);
  icon_ = add(this, sprite(iconPath)).at(middle);
  // Inside the card, clear of the page marks below the second row.
  title_ = add(this, label("", 26)).anchor(anchors::Bottom).at(middle.x, middle.y - 98);

  // Opacity cascades, so one fade on the group takes the triangle, the panel and the texts with
  // it. The raised z keeps the bubble above the card's other nodes.
  bubble_ = add(this, group()).z(5).hidden().opacity(0).cascading();
  Sprite* triangle = add(bubble_, sprite("bg/bg_privy_triangle_gray.png"))
                         .anchor(anchors::Top)
                         .at(width() / 2, height() - 10)
                         .rotation(180);
  // Turned by 180 degrees about its top anchor, the triangle reaches upwards from height() - 10,
  // which is 190. The panel's bottom therefore goes the triangle's height above that, or right at
  // 190 without a picture.
  const float standing = height() - 10 + (triangle ? triangle->height() : 0);
  panel_ = add(bubble_, nineSlice("bg/bg_black.png", BubbleSize)).anchor(anchors::Bottom).at(width() / 2, standing);
  describe_ = add(panel_, label("", 26)).at(BubbleSize.width / 2, BubbleSize.height / 2 + 20).color(palette::Figure);
  prize_ = add(panel_, label("", 26)).at(BubbleSize.width / 2, BubbleSize.height / 2 - 20).color(palette::Figure);
  return true;
}

void MemberPrivilegeItem::onEnter() {
  PageScrollViewCell::onEnter();
  touches_ = listenToTouches({
      .began =
          [this](const Touch& touch) {
            pressed_ = moved_ = false;
            touchStart_ = touch.location;
            // A touch off the icon closes this card's bubble and is still claimed by returning
            // true.
            if (!icon_ || !icon_->contains(touch.location)) {
              restoreColours();
              hideItemInfo();
              return true;
            }
            pressed_ = true;
            playClick();
            circle_->setColor(palette::Pressed);
            // The gift bag waits for the release, because a drag may still cancel it. The other
            // cards open their bubble at once on the press, and it stays open after the release.
            if (itemType_ == GiftBagItem) {
              icon_->setColor(palette::Pressed);
            } else {
              showUpPanel();
            }
            return true;
          },
      .moved =
          [this](const Touch& touch) {
            const Vec2 shift = touch.location - touchStart_;
            // The limit holds for each axis by itself: a shift of (8, -9) is still a press, one of
            // (11, 0) is a drag.
            if (std::abs(shift.x) <= DragLimit && std::abs(shift.y) <= DragLimit) return;
            moved_ = true;
            // Clearing the press here makes the cancel final: moving the finger back to the icon
            // does not set it again, so the release opens nothing.
            pressed_ = false;
            restoreColours();
            hideItemInfo();
          },
      .ended =
          [this](const Touch&) {
            if (pressed_ && itemType_ == GiftBagItem) {
              restoreColours();
              dispatchEvent("SHOW_GIFT_BAG_DIALOG");
            }
            pressed_ = moved_ = false;
          },
  });
}

void MemberPrivilegeItem::onExit() {
  // The touch handlers capture this card, so they are removed when it leaves; onEnter registers
  // them afresh.
  if (touches_) touches_->remove();
  touches_ = nullptr;
  removeAllEventListeners();
  PageScrollViewCell::onExit();
}

void MemberPrivilegeItem::restoreColours() {
  if (circle_) circle_->setColor(colors::White);
  if (icon_) icon_->setColor(colors::White);
}

void MemberPrivilegeItem::setDescribeContent(const std::string& text, int itemType) {
  describe_->setText(text);
  if (itemType == OtherItem) describe_->setY(60);
}

// Call this once per card: for OtherItem each call would add another pair of labels to the panel.
// That is why a refresh of the texts leaves it out.
void MemberPrivilegeItem::setPrivilegeItem(int itemType) {
  itemType_ = itemType;
  if (itemType == GiftBagItem || itemType == OtherItem) circle_->setVisible(false);
  if (itemType == OtherItem) initMoreInfo();
}

// The card of the other privileges names two of them.
void MemberPrivilegeItem::initMoreInfo() {
  // The panel is anchored at its bottom, so the smaller height takes from the top and it still
  // stands on the triangle.
  panel_->setSize({BubbleSize.width, 87});
  describe_->setVisible(false);
  prize_->setVisible(false);
  add(panel_, label("快速换桌无时间间隔", 26)).at(BubbleSize.width / 2, 87 - 27).color(palette::Figure);
  add(panel_, label("聊天发送无时间间隔", 26)).at(BubbleSize.width / 2, 87 - 62).color(palette::Figure);
}

void MemberPrivilegeItem::setMatchBgPos(int column) {
  // Only the outer columns move, each 60 towards the middle of the page, as the bubble is 300
  // wide. The triangle stays put and goes on pointing at its card.
  const float shift = column == 1 ? 60 : column == 5 ? -60 : 0;
  panel_->setX(width() / 2 + shift);
}

void MemberPrivilegeItem::showUpPanel() {
  // Stops a running animation first, so that a second tap starts again from 10 below and fully
  // transparent instead of mixing two moves.
  bubble_->stopAllActions();
  bubble_->setVisible(true);
  bubble_->setOpacity(0);
  bubble_->setY(-10);
  bubble_->runAction(act::spawn(act::fadeTo(0.3f, 255), act::moveTo(0.3f, {0, 0})));
}

void MemberPrivilegeItem::hideItemInfo() {
  // A fade still under way would otherwise go on raising the opacity after it is set to 0.
  bubble_->stopAllActions();
  bubble_->setVisible(false);
  bubble_->setOpacity(0);
}

bool MemberPrivilegeItem::isBubbleShown() const { return bubble_->isVisible(); }

// The page.

bool UserMemberLayer::init() {
  setSize(win::sizeDevice);
  // The data comes first, since initView makes one card for each entry of cards_.
  initData();
  initView();
  return true;
}

void UserMemberLayer::onEnter() {
  Layer::onEnter();
  addEventListener("EVT_GET_MEMBER_INFO_FINISH", [] {});
  addEventListener("EVT_GET_MEMBER_CONFIG_FINISH", [this] { updatePrivilegeItemInfo(); });
  addEventListener("NTF_MY_INFO_UPDATE", [this] { onUpdateUserInfo(); });
  // The requests wait for the scheduler, by which time the listeners above are in place. The
  // configuration is asked for only while no member info is available, the member info on every
  // entry.
  scheduleOnce("ask", 0, [] {
    if (!app->memberModel->getMemberInfoAvailable()) dispatchEvent("EVT_GET_MEMBER_CONFIG");
    dispatchEvent("EVT_GET_MEMBER_INFO");
  });
}

void UserMemberLayer::onExit() {
  // Closes open bubbles, so that none is still showing when the page enters again.
  hidePrivilegeItemInfo();
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

void UserMemberLayer::initData() {
  cards_ = userCentrePrivilegeCards();
  updateData();
}

void UserMemberLayer::initView() {
  installUserVipInfo();
  int column = 1;
  for (const QVPRIVILEGECARDINFO& card : cards_) {
    MemberPrivilegeItem* item = MemberPrivilegeItem::create(card.icon);
    item->setTitleContent(card.title);
    item->setDescribeContent(card.describe, card.itemType);
    item->setPrizeContent(card.prizeText);
    item->setPrivilegeItem(card.itemType);
    item->setMatchBgPos(column);
    // Counts 1 to 5 and starts over, in step with the five columns set below: the sixth card is in
    // column 1 again.
    column = column % 5 + 1;
    items_.emplace_back(item);
  }
  const float fitScale = win::scaleFit;
  // The view is scaled by fitScale when it is added, so its sizes are divided by it first. At a
  // scale of 0.8 a window 1280 wide gives 1600 units, which cover 1280 again on screen.
  const Size view{win::width() / fitScale, win::height() / fitScale - 130};
  const Size page{win::width() / fitScale, 470 * win::scaleY / fitScale};
  PageScrollView* cards = PageScrollView::create(this, view, page);
  cards->setRowsAndColumns(2, 5);
  cards->setPageMarkPosHeight(20);
  add(this, cards).anchor(anchors::BottomLeft).scale(fitScale).at(0, -8);
  // Comes after the loop because the page view gets its cells from items_ through pageCellAtIndex.
  cards->loadPageNode();
}

void UserMemberLayer::installUserVipInfo() {
  const float top = win::height() - fit(170);
  nick_ = add(this, Nickname::create("", Nickname::Colored, 26, colors::White, false))
              .scale(win::scaleFit)
              .anchor(anchors::Left)
              .at(fit(50), top);
  nameplate_ = add(this, MemberNameplateNode::create()).scale(win::scaleFit);
  showMyNickname(nick_, nameplate_, fit(10));

  const Size track = pictureSize("bg/bg_progress.png");
  progressBackground_ = add(this, stretchedAcross("bg/bg_progress.png", {BarWidth, track.height}))
                            .anchor(anchors::Left)
                            .scale(win::scaleFit);
  progressBar_ = add(this, stretchedAcross("bg/fg_progress.png")).anchor(anchors::Left).scale(win::scaleFit).hidden();
  // The bar's width before any resizing, kept as the least width that updateGrowProgressSize gives
  // it.
  barWidth_ = progressBar_ ? progressBar_->width() : 0;
  progressText_ = add(this, label("", 26)).scale(win::scaleFit).color(palette::OnTrack);
  days_ = add(this, label("", 30)).anchor(anchors::Left).scale(win::scaleFit);
  daysCaption_ = add(this, label("", 30)).anchor(anchors::Left).scale(win::scaleFit).hidden();

  growthButton_ = add(this, LabelButton::create(Blue, "我的成长值", 250, [this] { onMenuCall(GrowthButton); }))
                      .scale(0.8f * win::scaleFit)
                      .tag(GrowthButton)
                      .hidden();
  privilegesButton_ = add(this, LabelButton::create(Green, "会员特权", 250, [this] { onMenuCall(PrivilegesButton); }))
                          .scale(0.8f * win::scaleFit)
                          .tag(PrivilegesButton)
                          .hidden();

  status_ = add(this, label("", 26))
                .anchor(anchors::BottomLeft)
                .scale(win::scaleFit)
                .color(palette::Mint)
                .at(fit(50), top - fit(70));
  firstDate_ = add(this, label("", 24))
                   .anchor(anchors::BottomLeft)
                   .scale(win::scaleFit)
                   .color(palette::Figure)
                   .at(fit(50), top - fit(95));
  secondDate_ = add(this, label("", 24))
                    .anchor(anchors::BottomLeft)
                    .scale(win::scaleFit)
                    .color(palette::Figure)
                    .at(fit(80), top - fit(120));
  entry_ = add(this, VipEnterance::create(EntryMode, EnteranceMemberTab))
               .anchor(anchors::BottomLeft)
               .scale(win::scaleFit)
               .hidden();
  // Has to come last: it fills and places the nodes made above and uses them without a check.
  updateUserVipInfo();
}

void UserMemberLayer::updatePrivilegeItemInfo() {
  updateData();
  // Only the texts change here. The cards themselves, their kinds and their columns stay as
  // initView made them, and the shorter of the two lists ends the loop.
  for (size_t i = 0; i < items_.size() && i < cards_.size(); ++i) {
    MemberPrivilegeItem& item = *items_[i];
    item.setTitleContent(cards_[i].title);
    item.setDescribeContent(cards_[i].describe, cards_[i].itemType);
    item.setPrizeContent(cards_[i].prizeText);
  }
}

void UserMemberLayer::updateUserVipInfo() {
  const MemberModel& member = *app->memberModel;
  const float x = win::width() - fit(130);
  // The growth button is for members only. For others the privileges button moves up into its
  // place, so no gap is left at the top.
  if (member.getIsMyMember()) {
    place(growthButton_).at(x, nick_->y()).visible(true);
    place(privilegesButton_).at(x, nick_->y() - fit(70)).visible(true);
  } else {
    place(growthButton_).hidden();
    place(privilegesButton_).at(x, nick_->y()).visible(true);
  }
  // The texts must be set before the layout below, which reads the bounds of the status line and
  // of the days to place what follows them.
  updateUserInfo();

  showMyNickname(nick_, nameplate_, fit(10));
  const Rect status = status_->bounds();
  entry_->updateVipEnterance(EnteranceMemberTab);
  place(entry_).at(status.right() + fit(30), status.bottom()).visible(true);
  const float middle = nick_->y();
  // From here the row is laid out from left to right, each node starting from the bounds of an
  // earlier one: nameplate, track, days, caption. Changing the order would place a node by old
  // bounds.
  const Rect plate = nameplate_->bounds();
  place(progressBackground_).at(plate.right() + fit(10), middle);
  const Rect track = progressBackground_->bounds();
  place(progressBar_).at(track.left(), middle);
  place(progressText_).at(track.center().x, middle);
  place(days_).at(track.right() + fit(10), middle);
  place(daysCaption_).at(days_->bounds().right() + fit(5), middle);
}

void UserMemberLayer::updateUserInfo() {
  const MemberModel& member = *app->memberModel;
  if (member.getIsMyMember()) {
    // A lapsed member still counts as a member here, so this test has to sit inside the other one.
    // The line about the daily loss shows only while there are points left to lose.
    if (member.getIsMyMemberEnd()) {
      status_->setText("您的会员特权已到期，无法尊享以下特权");
      firstDate_->setVisible(member.getMyMemberGrowingPoint() > 0);
      firstDate_->setText(str_format("（您的会员成长值将每日减少%d点）", member.getLessPoint()));
      secondDate_->setVisible(false);
    } else {
      status_->setText(str_format("您是尊贵的%d级会员，可以尊享以下特权", member.getMyMemberLevel()));
      updateMemberDate(member.getMyMemberType());
    }
    updateGradeGrowth();
  } else {
    status_->setText("好遗憾，您还不是会员，无法尊享以下特权！");
    firstDate_->setVisible(false);
    secondDate_->setVisible(false);
  }
  updateGrowProgressSize();
}

void UserMemberLayer::updateMemberDate(int memberType) {
  const MemberModel& member = *app->memberModel;
  const float x = status_->x();
  // A yearly member gets two lines, 25 and 25 + 40 = 65 units below the status line. A monthly or
  // trial member gets only the second label, at 45.
  if (memberType == MemberModel::YearMember) {
    firstDate_->setText("年会员 到期：" + member.getEndYearDate());
    place(firstDate_).at(x, status_->y() - fit(25)).visible(true);
    secondDate_->setText("　会员 到期：" + member.getEndDate());
    place(secondDate_).at(x, firstDate_->y() - fit(40)).visible(true);
  } else if (memberType == MemberModel::MonthMember || memberType == MemberModel::TrialMember) {
    firstDate_->setVisible(false);
    secondDate_->setText("会员 到期：" + member.getEndDate());
    place(secondDate_).at(x, status_->y() - fit(45)).visible(true);
  }
}

void UserMemberLayer::updateGradeGrowth() {
  const MemberModel& member = *app->memberModel;
  // From the highest level shown onwards there is no next step to count down to, so the days and
  // their caption are hidden.
  if (member.getMyMemberLevel() >= member.getMaxPointShowLevel()) {
    days_->setVisible(false);
    daysCaption_->setVisible(false);
    return;
  }
  const bool lapsed = member.getIsMyMemberEnd();
  const std::string days = lapsed ? member.getDegradeOfDays() : member.getUpgradeOfDays();
  if (days.empty()) return;
  days_->setText(days);
  place(days_).color(DaysRed).visible(true);
  daysCaption_->setText(lapsed ? "天后降级" : "天后升级");
  // Placed after the days' text is set, because its x depends on how wide that text has become.
  place(daysCaption_).at(days_->bounds().right() + fit(5), days_->y()).visible(true);
}

void UserMemberLayer::updateGrowProgressSize() {
  const MemberModel& member = *app->memberModel;
  const int points = member.getMyMemberGrowingPoint();
  const int next = member.getNextLevelGrowing();
  const float full = progressBackground_->width();
  // At the top level the text is the bare number of points and the bar fills the track, with no
  // share to work out.
  if (member.getIsMyMember() && member.getMyMemberLevel() >= member.getMaxPointShowLevel()) {
    progressText_->setText(str_format("%d", points));
    progressBar_->setSize({full, progressBar_->height()});
    progressBar_->setVisible(true);
    return;
  }
  progressText_->setText(str_format("%d/%d", points, next));
  // Leaves before the division, which a next level of 0 would break. The text above is set even
  // then.
  if (points < 1 || next < 1) return;
  // The product is taken in 64 bits so that many points cannot overflow it. 300 of 1000 points
  // give 300 * 230 / 1000 = 69.
  const auto width = static_cast<float>(static_cast<int64_t>(points) * static_cast<int>(BarWidth) / next);
  // A small share is raised to the bar's own width, and points beyond the next level stop at the
  // track's width.
  progressBar_->setSize({std::clamp(width, barWidth_, full), progressBar_->height()});
  progressBar_->setVisible(true);
}

void UserMemberLayer::hidePrivilegeItemInfo() {
  for (const RefPtr<MemberPrivilegeItem>& item : items_) item->hideItemInfo();
}

void UserMemberLayer::onMenuCall(int tag) {
  playClick();
  if (tag == PrivilegesButton) return dispatchEvent("SHOW_MEMBER_PRIVILEGE_DIALOG");
  dispatchEvent("SHOW_VIP_GRADE_DIALOG", 0);
}

void UserMemberLayer::onUpdateUserInfo() {
  showMyNickname(nick_, nameplate_, fit(10));
  updatePrivilegeItemInfo();
  updateUserVipInfo();
}

PageScrollViewCell* UserMemberLayer::pageCellAtIndex(PageScrollView*, int index) {
  // An index outside the list gives null. The pointer is a plain one; items_ holds the references
  // to the cards.
  return index >= 0 && index < std::ssize(items_) ? items_[static_cast<size_t>(index)].get() : nullptr;
}

int UserMemberLayer::numberOfCellsInPageScrollView(PageScrollView*) { return static_cast<int>(items_.size()); }
