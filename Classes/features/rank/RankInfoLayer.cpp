/*
 * Shows one page of a ranking at a time under the player's own row. Entering the layer schedules
 * the first request, and onGetRankInfoFinish() takes the answer: it copies the page and the
 * player's standing into entries_ and mine_, reloads the table and refreshes the own row. The
 * paging buttons and a press on the own row send further requests, whose answers come back the
 * same way. waiting_ records that this layer has put up the shared waiting overlay, and locate_
 * that the next answer should scroll to the player.
 */
#include "features/rank/RankInfoLayer.h"

#include <utility>

#include "app/Application.h"
#include "config/Degrees.h"
#include "config/DisplayText.h"
#include "models/session/RemoteModel.h"
#include "models/social/FamilyModel.h"
#include "models/social/RankInfoModel.h"
#include "models/user/MemberModel.h"
#include "models/user/NameplateModel.h"
#include "models/user/UserModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/scroll/SlideModule.h"
#include "ui/user/Avatar.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/PersonalNameplate.h"
#include "ui/user/UserShowPanel.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

namespace {

using enum LabelButtonStyle;

constexpr Color MyRankColor{20, 188, 155};
constexpr float FadeSeconds = 0.1F;
constexpr int ScrollSteps = 60;
enum Tag { MemberOffer = 0, StartGame = 1, MyRow = 2 };
constexpr int LocateMe = 0;

}  // namespace

bool RankInfoLayer::init() {
  initView();
  return true;
}

void RankInfoLayer::initView() {
  const float W = win::width();
  const float H = win::height();
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float sf = win::scaleFit;
  root_ = add(this, make<Sprite>()).size(W, 660 * sy).anchor(anchors::Bottom).at(W / 2, 0);
  // This sets infoText_ and infoOffset_, which the info line and the button beside the own row use
  // for their contents and place, so it runs before both.
  setActivityLabelInfo();
  createLocalItem();

  // The table leaves room above it for 117 at the top, a strip of 40 for the info line and 132 for
  // the own row. createLocalItem() centres that row 66 below the strip, so its lower edge meets
  // the table's upper edge.
  const float tableHeight = H - 117 * sf - 172 * sy;
  table_ = add(root_, make<engine::TableView>(this, Size{W, tableHeight})).at(0, 0);
  table_->setDelegate(this);
  table_->reloadData();
  slide_ = add(root_, SlideModule::create("", "icon/icon_slide.png", tableHeight, table_))
               .at(W - 30 * sf, tableHeight / 2)
               .z(6);
  slide_->setSlideView(-table_->minOffset().y, ScrollSteps, tableHeight / 2, 150);
  add(root_, label(infoText_, 24))
      .anchor(anchors::Left)
      .at(50 * sx, H - 117 * sf - 20 * sy)
      .scale(sf)
      .color(palette::Figure);

  Menu* paging = add(this, menuAtOrigin());
  const auto pagingButton = [&](const char* picture, auto call) {
    return add(paging, menuItem(sprite(picture), sprite(picture), [this, call] { (this->*call)(); }))
        .scale(sf)
        .hidden()
        .get();
  };
  pageUp_ = pagingButton("button/btn_paging.png", &RankInfoLayer::onPageUp);
  pageDown_ = pagingButton("button/btn_paging.png", &RankInfoLayer::onPageDown);
  pageHome_ = pagingButton("button/btn_page_home.png", &RankInfoLayer::onPageHome);
  const float x = W - pageUp_->width() * sf / 2 - 40 * sx;
  pageUp_->setPosition(x, H - 340 * sy);
  pageDown_->setRotation(180);
  // The down and home buttons share one place: scrollViewDidScroll() shows the first on pages
  // before the last, and the second on the last.
  pageDown_->setPosition(x, 100 * sy);
  pageHome_->setPosition(x, 100 * sy);

  shield_ = add(this, colorBlock({0, 0, 0, 127}, {W, H})).at(0, 0).hidden().z(100);
}

void RankInfoLayer::setActivityLabelInfo() {
  if (rankType_ == rank::Wealth) infoText_ = "财富榜展示够级所有玩家游戏豆数量，每日零点刷新。";
  if (rankType_ == rank::Score) infoText_ = "积分榜展示够级所有玩家积分等级，每日零点刷新。";
  if (!infoText_.empty()) infoOffset_ = 40 * win::scaleY;
}

std::string RankInfoLayer::getCurTitleScore() const {
  if (rankType_ == rank::Wealth) return "游戏豆：";
  if (rankType_ == rank::Score) return "积分：";
  return "";
}

void RankInfoLayer::createLocalItem() {
  const float W = win::width();
  const float H = win::height();
  const float sx = win::scaleX;
  const float sy = win::scaleY;
  const float sf = win::scaleFit;
  const Size rowSize{W, 132 * sy};
  const float h = rowSize.height;
  myRow_ = group(rowSize);
  add(myRow_, nineSlice("bg/bg_085e52.png", rowSize)).centered();
  highlight_ = add(myRow_, nineSlice("bg/bg_0a7466.png", rowSize)).centered().hidden();
  rankLabel_ = add(myRow_, label("未入榜", 30)).at(85 * sx, h / 2).scale(sf).color(MyRankColor).outline(MyRankColor, 1);

  const QVUSERINFO me = app->userModel->getMyUserInfo();
  Sprite* holder = add(myRow_, make<Sprite>()).at(225 * sx, h / 2).scale(sf);
  add(holder, sprite("bg/bg_user.png"));
  Avatar* avatar = add(holder, Avatar::create(me.avatar, me.avatarurl)).get();
  // The picture is scaled to a width of 79.5, so one of 159 gets 0.5. One without a width is left
  // as it is, which avoids a division by zero.
  if (avatar && avatar->width() > 0) avatar->setScale(79.5F / avatar->width());
  const QVPERSONALNAMEPLATE plate = app->nameplateModel->getShowNamaplateInfo();
  nameplate_ = add(holder, PersonalNameplate::create(plate.id, plate.nameplateurl))
                   .scale(0.77F)
                   .anchor(anchors::Center)
                   .at(40, 25);

  const Color nickColor = app->memberModel->getMemberNickColor();
  UserShowPanel* nick = add(myRow_, UserShowPanel::create("我", 1, 26, nickColor, true))
                            .anchor(anchors::Left)
                            .at(310 * sx, h - 45 * sf)
                            .scale(sf);
  const QVFAMILYINFO family = app->familyModel->getMyFamily();
  nick->updateFamily(family.short_, family.familylevel, family.badgetype, app->familyModel->getMyAuthority() == 1, 0);
  MemberNameplateNode* frame = add(myRow_, MemberNameplateNode::create())
                                   .scale(sf)
                                   .anchor(anchors::Left)
                                   .at(nick->x() + nick->width() * sf + 10 * sx, nick->y());
  frame->updateNameplateFrame(app->memberModel->getMyMemberType(), app->memberModel->getMyMemberLevel(),
                              app->memberModel->getYearMemberStatus(), app->memberModel->getMaxShowLevel());
  frame_ = frame;
  userNumber_ = add(myRow_, label("", 26)).anchor(anchors::Left).scale(sf).color(nickColor);
  title_ = add(myRow_, label(getCurTitleScore(), 26)).anchor(anchors::Left).at(310 * sx, h - 90 * sf).scale(sf);
  value_ =
      add(myRow_, label("", 26)).anchor(anchors::Left).at(title_->x() + title_->width() * sf, h - 90 * sf).scale(sf);
  degree_ = add(myRow_, label("", 26)).anchor(anchors::Left).at(value_->x() + 100 * sf, h - 90 * sf).scale(sf);
  change_ =
      add(myRow_, label("", 26)).anchor(anchors::Right).at(985 * sx, h - 45 * sf).scale(sf).color(palette::Figure);
  yesterday_ =
      add(myRow_, label("", 26)).anchor(anchors::Right).at(595 * sx, h - 45 * sf).scale(sf).color(palette::Figure);
  memberHint_ = add(myRow_, label("", 26))
                    .anchor(anchors::BottomRight)
                    .at(960 * sx, h - 55 * sf)
                    .scale(sf)
                    .color(palette::Figure);

  Menu* rowMenu = add(root_, menuAtOrigin());
  myItem_ = add(rowMenu, menuItem(myRow_, nullptr, [this] { onMenuCall(MyRow); }))
                .at(W / 2, H - 117 * sf - 40 * sy - 66 * sy);
  myItem_->setEnabled(false);
  cellSize_ = {W, 132 * sy};
  if (rankType_ == rank::Wealth || rankType_ == rank::Score) disIntegralRankItem();
}

// A valid member gets a button to start a game. Others get the membership offer, as a text link on
// the score list and as a button with a hint on the wealth list. The button is built without a
// parent because all three share the placing at the end.
void RankInfoLayer::disIntegralRankItem() {
  const float sf = win::scaleFit;
  MenuItem* button = nullptr;
  if (app->memberModel->getMyMemberValid()) {
    button =
        add(nullptr, LabelButton::create(Green, "开始游戏", 250, [this] { onMenuCall(StartGame); })).scale(0.8F * sf);
  } else if (rankType_ == rank::Score) {
    button = add(nullptr, LabelButton::createLabelButton(
                              "成为会员得双倍积分卡", [this] { onMenuCall(MemberOffer); }, {0, 255, 0}, 26, true, false,
                              0, true))
                 .scale(sf);
  } else {
    memberHint_->setText("成为会员充值最高多领30%");
    button =
        add(nullptr, LabelButton::create(Green, "成为会员", 250, [this] { onMenuCall(MemberOffer); })).scale(0.8F * sf);
  }
  if (!button) return;
  Menu* menu = add(root_, menuAtOrigin()).z(5);
  // infoOffset_ lowers the button by the height of the info strip: at a scale of 1 it stands at
  // 562 - 40 = 522.
  add(menu, button).anchor(anchors::Right).at(985 * win::scaleX, 562 * win::scaleY - infoOffset_);
}

void RankInfoLayer::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_GET_RANK_INFO_BEGIN", [this] {
    waiting_ = true;
    WaitingLayer::sharedInstance()->show();
  });
  addEventListener("NTF_GET_RANK_INFO_FAILED", [this] {
    waiting_ = false;
    WaitingLayer::sharedInstance()->hide();
    // Left set, the flag would make a later page scroll to the player though he had only turned
    // the page.
    locate_ = false;
  });
  addEventListener("NTF_GET_RANK_FINISH", [this] { onGetRankInfoFinish(); });
  addEventListener("NTF_SHOW_PLAYER_SHIELD",
                   [this] { EffectUtil::doFadeInAndMoveAction(shield_, 0.3F, 127, 0, nullptr); });
  addEventListener("NTF_HIDE_PLAYER_SHIELD", [this] { shield_->setVisible(false); });
  addEventListener("NTF_MY_INFO_UPDATE", [this] {
    const QVPERSONALNAMEPLATE plate = app->nameplateModel->getShowNamaplateInfo();
    if (auto* nameplate = dynamic_cast<PersonalNameplate*>(nameplate_.get()))
      nameplate->updateView(plate.id, plate.nameplateurl);
  });
  // The request is left to the scheduler, so the listeners above are in place when the begin event
  // comes.
  scheduleOnce("doDelayShowRankInfo", 0, [this] {
    if (rankType_ == rank::Wealth || rankType_ == rank::Score) dispatchEvent("EVT_GET_RANK_INFO", rankType_);
  });
}

void RankInfoLayer::onExit() {
  unscheduleAll();
  removeAllEventListeners();
  // Left before its answer came, which no longer reaches it.
  if (std::exchange(waiting_, false)) WaitingLayer::sharedInstance()->hide();
  Layer::onExit();
}

// A visible button is left alone, so repeated calls during scrolling do not restart its fade.
void RankInfoLayer::showButton(Node* button) {
  if (button->isVisible()) return;
  button->setOpacity(0);
  button->setVisible(true);
  button->runAction(act::fadeIn(FadeSeconds));
}

// The button still counts as visible during the fade of 0.1 seconds and is hidden only at its end.
void RankInfoLayer::hideButton(Node* button) {
  if (!button->isVisible()) return;
  button->runAction(act::sequence(act::fadeOut(FadeSeconds), act::hide()));
}

void RankInfoLayer::onGetRankInfoFinish() {
  // The overlay goes before the rank types are compared, so an answer for another list does not
  // leave it up.
  waiting_ = false;
  WaitingLayer::sharedInstance()->hide();
  RankInfoModel* model = app->rankInfoModel;
  if (model->getCurRankType() != rankType_) return;
  curPage_ = model->getCurRankPage();
  totalPages_ = model->getCurTotalRankPage();
  if (curPage_ > 1) {
    showButton(pageUp_);
  } else {
    pageUp_->setVisible(false);
    pageDown_->setVisible(false);
  }
  // The entries must be in place before the table reloads. The scroll to the player comes last,
  // because it needs the new number of entries and the reloaded table.
  setRankInfoData();
  table_->reloadData();
  updateLocalItem();
  slide_->setSlideView(-table_->minOffset().y, ScrollSteps, table_->height() / 2, 150);
  if (locate_) {
    hideButton(pageUp_);
    myPosition_ = model->getSelfPosInPage(curPage_, RankInfoModel::HallList);
    setTablePosition();
    locate_ = false;
  }
}

void RankInfoLayer::setRankInfoData() {
  entries_.clear();
  for (const RANKUSERINFO& entry : app->rankInfoModel->getRankUserInfo(curPage_))
    entries_.push_back(RankInfo::from(entry));
  entriesInPage_ = static_cast<int>(entries_.size());
  const RANKINFORESULT standing = app->rankInfoModel->getPlayerRankInfo();
  mine_ = {.userid = app->userModel->getMyUserId(),
           .score = standing.score,
           .rank = app->rankInfoModel->getInUserRank(),
           .scorech = standing.scorech,
           .rankch = standing.rankch,
           .display = standing.display,
           .privacy = standing.privacy};
}

void RankInfoLayer::updateLocalItem() {
  const float sf = win::scaleFit;
  if (medal_) medal_->removeFromParent();
  medal_ = nullptr;
  myItem_->setEnabled(false);
  if (mine_.rank <= 0) {
    rankLabel_->setText("未入榜");
  } else {
    rankLabel_->setText(str_format("%d", mine_.rank));
    // A press asks for the player's place in the list; rank 20 still allows it, rank 21 does not.
    // Ranks 1 to 3 also get a medal over the number, from indexes 0 to 2.
    myItem_->setEnabled(mine_.rank <= 20);
    if (mine_.rank <= 3)
      medal_ = add(myRow_, sprite(rank::Medals[mine_.rank - 1])).scale(sf).at(rankLabel_->position());
  }
  userNumber_->setText(str_format("（%llu）", static_cast<unsigned long long>(mine_.userid)));
  userNumber_->setPosition(frame_->x() + frame_->width() * sf - 5 * sf, frame_->y());
  title_->setText(getCurTitleScore());
  // A negative score becomes 0 before the conversion, since -1 as an unsigned 64-bit number would
  // read 18446744073709551615.
  value_->setText(rankType_ == rank::Wealth
                      ? config::getCalculateMoney(static_cast<uint64_t>(std::max<int64_t>(mine_.score, 0)))
                      : str_format("%lld", static_cast<long long>(mine_.score)));
  if (rankType_ != rank::Score) return;
  degree_->setText(config::getDegreeName(config::getDegreeLevelbBylld(mine_.score)));
  degree_->setPosition(value_->x() + value_->width() * sf + 10 * sf, degree_->y());
  updateIntegralChangeInfo();
}

// A display text that is not empty takes the place of both figures and the arrow. Otherwise they
// are laid out from the right: at scales of 1, a change text 60 wide at 985 puts the arrow's right
// edge at 920, and an arrow 20 wide puts the right edge of yesterday's figure at 885.
void RankInfoLayer::updateIntegralChangeInfo() {
  const float sx = win::scaleX;
  const float sf = win::scaleFit;
  if (arrow_) arrow_->removeFromParent();
  arrow_ = nullptr;
  if (!mine_.display.empty()) {
    yesterday_->setPosition(985 * sx, yesterday_->y());
    yesterday_->setText(mine_.display);
    change_->setText("");
    return;
  }
  yesterday_->setText(rank::yesterdayOf(mine_.scorech));
  const auto [text, picture] = rank::changeOf(mine_.rankch);
  change_->setText(text);
  arrow_ = add(myRow_, sprite(picture))
               .scale(sf)
               .anchor(anchors::Right)
               .at(change_->x() - (5 * sx + change_->width() * sf), change_->y());
  if (arrow_) yesterday_->setPosition(arrow_->x() - arrow_->width() * sf - 15 * sx, yesterday_->y());
}

// One place is a row of 132. With 20 entries, position 5, a scale of 1 and an info strip of 40,
// the offset is (5 - 20 + 4) * 132 - 40 = -1492.
void RankInfoLayer::setTablePosition() {
  table_->setOffset({0, (myPosition_ - entriesInPage_ + 4) * 132 * win::scaleY - infoOffset_});
  // The highlight is switched on after the move, because scrollViewDidScroll() switches it off.
  highlight_->setVisible(true);
}

// A recycled cell is refilled with the entry, and a new one is made only when none is free. An
// index past the end of entries_ throws, so the table's count has to match it.
engine::TableViewCell* RankInfoLayer::tableCellAtIndex(engine::TableView* table, int index) {
  const RankInfo& entry = entries_.at(index);
  if (auto* cell = table->dequeueCell<RankInfoViewCell>()) {
    cell->updateCellView(entry);
    return cell;
  }
  return RankInfoViewCell::create(index, cellSize_, entry);
}

// The largest offset is the bottom of the list and the smallest its top. A paging button appears
// here only when the offset equals one of them exactly; anywhere else, even past an end, all three
// vanish without a fade.
void RankInfoLayer::scrollViewDidScroll(engine::ScrollView* view) {
  if (highlight_ && highlight_->isVisible()) highlight_->setVisible(false);
  // initView() fills the table before the paging buttons exist, so a scroll call from that time
  // has to stop here.
  if (!pageUp_) return;
  const float offset = view->offset().y;
  if (offset == view->maxOffset().y) {
    if (curPage_ < totalPages_) showButton(pageDown_);
    if (curPage_ == totalPages_ && totalPages_ > 0) showButton(pageHome_);
  } else if (offset == view->minOffset().y) {
    if (curPage_ > 1) showButton(pageUp_);
  } else {
    for (Node* button : {pageUp_.get(), pageDown_.get(), pageHome_.get()}) button->setVisible(false);
  }
}

void RankInfoLayer::onPageUp() {
  // From page 2 the request is for page 1, which has nothing above it.
  if (curPage_ == 2) hideButton(pageUp_);
  sendPagingRequest(curPage_ - 1);
}

void RankInfoLayer::onPageDown() {
  if (curPage_ >= totalPages_) return;
  sendPagingRequest(curPage_ + 1);
  hideButton(pageDown_);
}

void RankInfoLayer::onPageHome() {
  if (curPage_ != totalPages_) return;
  // Set at once, so with more than one page a second press fails the test above while the first is
  // still unanswered.
  curPage_ = 1;
  sendPagingRequest(1);
  hideButton(pageHome_);
}

void RankInfoLayer::sendPagingRequest(int page) { dispatchEvent("EVT_GET_RANK_PAGE_INFO", page); }

void RankInfoLayer::onMenuCall(int tag) {
  playClick();
  switch (tag) {
    case MemberOffer: return dispatchEvent("NTF_SHOW_SHOP", 2);
    case StartGame:
      if (app->remoteModel->isOnline()) return dispatchEvent("EVT_QUICK_ENTER");
      return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
    // The flag is set before the request, so onGetRankInfoFinish() finds it however soon the
    // answer comes.
    case MyRow: locate_ = true; return sendPagingRequest(LocateMe);
    default: return;
  }
}
