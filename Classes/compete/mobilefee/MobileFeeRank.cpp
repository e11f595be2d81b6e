/*
 * Draws a ranking list one page at a time, with the player's own row above it. onEnter registers
 * the listeners and schedules the request event. The finish event then leads to onPageArrived,
 * which reads the page numbers, has setRankData copy the models into rows_ and mine_, and has
 * setViewInfo rebuild list_ from them. The page buttons send the same request event with a
 * neighbouring page number, so page_ changes when an answer arrives and not on the click.
 * Scrolling to an end of the table brings up the button for that side.
 */
#include "compete/mobilefee/MobileFeeRank.h"

#include <utility>

#include "app/Application.h"
#include "models/social/RankInfoModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "ui/overlays/WaitingLayer.h"
#include "ui/user/MemberNameplateNode.h"
#include "ui/user/UserShowPanel.h"
#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

namespace {

constexpr Color Brown{136, 67, 1};
constexpr Color Red{188, 0, 0};
constexpr Size ListSize{804, 390};
// Below the own row the table's y is 390 - 54 - 363 = -27, so it reaches past the lower edge of
// the list area.
constexpr Size TableSize{804, 363};
constexpr Size MyRowSize{803, 54};
constexpr float FadeSeconds = 0.1F;
constexpr float RankX = 84;
constexpr float NickX = 248;
constexpr float ScoreX = 567;
constexpr float UnrankedScoreX = 365;

// Fills the RankInfo part alone; fee, games, totalgames and gap stay 0, and drawRow reads none of
// them.
RankProfile profileOf(const RANKUSERINFO& user) { return {RankInfo::from(user)}; }

std::string rankText(int rank) { return rank > 0 ? str_format("%d", rank) : "未入榜"; }

void fadeIn(Node* button) {
  // scrollViewDidScroll can call this repeatedly at the same edge; a button already fully shown
  // must not start again from opacity 0.
  if (button->isVisible() && button->opacity() == 255) return;
  // A fade-out still running ends in a hide, which would take the button away again after this
  // fade-in.
  button->stopAllActions();
  place(button).opacity(0).visible(true).run(act::fadeIn(FadeSeconds));
}

}  // namespace

RankSprite* RankSprite::create(Size size, const RankProfile& row) {
  RankSprite* sprite = make<RankSprite>(size, row);
  sprite->setSize(size);
  sprite->drawRow();
  return sprite;
}

void RankSprite::setData(const RankProfile& row) {
  row_ = row;
  // The old stripe goes with the other children; drawRow makes a new one and points stripe_ at it.
  removeAllChildren();
  drawRow();
}

void RankSprite::drawRow() {
  const float y = size_.height / 2;
  stripe_ = add(this, nineSlice("bg/bg_ffffff.png", size_)).anchor(anchors::BottomLeft).opacity(76);
  // Follows the rank and not the cell index, so a row keeps its look when its cell is reused.
  // Ranks 1 and 3 are striped, 2 is not, and neither is -1, whose remainder is -1.
  stripe_->setVisible(row_.rank % 2 == 1);
  add(this, label(rankText(row_.rank), 26)).at(RankX, y).color(Brown);
  const bool member = row_.viptype >= 1 && row_.viptype <= 3;
  const Color nickColor = member ? MemberModel::getMemberNickColor(row_.viptype, row_.viplevel) : Brown;
  UserShowPanel* nick = add(this, UserShowPanel::create(row_.nick, 1, 26, nickColor, true)).anchor(anchors::Left);
  nick->updateFamily(row_.familyShort, row_.familylevel, row_.badgetype, row_.authority == 1);
  nick->setPosition(NickX, y);
  // Starts 5 to the right of the nickname panel, so the panel's content and position have to be
  // set before its x and width are read here.
  MemberNameplateNode* plate =
      add(this, MemberNameplateNode::create()).anchor(anchors::Left).at(nick->x() + nick->width() + 5, y);
  plate->updateNameplateFrame(row_.viptype, row_.viplevel, row_.yearflag, app->memberModel->getMaxShowLevel());
  add(this, label(str_format("比赛分：%lld", static_cast<long long>(row_.score)), 26))
      .anchor(anchors::Left)
      .at(ScoreX, y)
      .color(Brown);
}

RankViewCell* RankViewCell::create(int index, Size size, const RankProfile& row) {
  auto* cell = make<RankViewCell>();
  cell->setSize(size);
  cell->sprite_ = add(cell, RankSprite::create(size, row)).anchor(anchors::BottomLeft).at(0, 0);
  (void)index;
  return cell;
}

// The index is not checked: it must lie below the count that numberOfCellsInTableView gives. A
// reused cell still shows its former row until setData redraws it.
engine::TableViewCell* RanksViewDataSource::tableCellAtIndex(engine::TableView* table, int index) {
  const RankProfile& row = rows_[index];
  if (auto* cell = table->dequeueCell<RankViewCell>()) {
    cell->setData(row);
    return cell;
  }
  return RankViewCell::create(index, CellSize, row);
}

bool MobileFeeRank::init() {
  setSize({880, 560});
  initView();
  return true;
}

void MobileFeeRank::initView() {
  add(this, nineSlice("bg/bg_9_edc897.png", {804, 417})).anchor(anchors::TopLeft).at(38, 470);
  // Its top, 80 + 390 = 470, meets the top of the panel behind it, and the table's foot, 80 - 27 =
  // 53, meets the panel's, 470 - 417. setViewInfo empties this group on each rebuild, so whatever
  // must survive, like the page buttons and the shield, belongs to the layer itself.
  list_ = add(this, group(ListSize)).at(38, 80);
  Menu* menu = add(this, menuAtOrigin());
  pageUp_ = add(menu, LabelButton::createClickedGrayButton("button/btn_paging.png", [this] { onPageUp(); }))
                .at(824, 365)
                .hidden();
  pageDown_ = add(menu, LabelButton::createClickedGrayButton("button/btn_paging.png", [this] { onPageDown(); }))
                  .at(824, 112)
                  .rotation(180)
                  .hidden();
  shield_ = add(this, colorBlock({0, 0, 0, 127}, size())).at(0, 0).hidden().z(100);
}

void MobileFeeRank::onEnter() {
  Layer::onEnter();
  // Redraws from what the models hold now, without requesting the page again.
  addEventListener("NTF_APPLY_MOBILEFEE_FINISH", [this] {
    setRankData();
    setViewInfo();
  });
  addEventListener("NTF_GET_RANK_INFO_BEGIN", [this] {
    waiting_ = true;
    WaitingLayer::sharedInstance()->show();
  });
  // A failed request touches neither page_ nor rows_, so the page shown before stays and the
  // buttons still count from it.
  addEventListener("NTF_GET_RANK_INFO_FAILED", [this] {
    waiting_ = false;
    WaitingLayer::sharedInstance()->hide();
  });
  addEventListener("NTF_GET_MOBILEFEE_RANK_INFO_FINISH", [this] { onPageArrived(); });
  addEventListener("NTF_SHOW_PLAYER_SHIELD",
                   [this] { EffectUtil::doFadeInAndMoveAction(shield_, 0.3F, 127, 0, nullptr); });
  addEventListener("NTF_HIDE_PLAYER_SHIELD", [this] { shield_->setVisible(false); });
  delayToShowTableLayer();
}

void MobileFeeRank::onExit() {
  // Also drops the first request if the layer is left before the scheduler has sent it.
  unscheduleAll();
  removeAllEventListeners();
  // Left before its answer came, which no longer reaches it.
  if (std::exchange(waiting_, false)) WaitingLayer::sharedInstance()->hide();
  Layer::onExit();
}

void MobileFeeRank::delayToShowTableLayer() {
  // Names no page, unlike the requests of the page buttons; the page that came is read back from
  // the model in onPageArrived.
  scheduleOnce("showTable", 0, [] { dispatchEvent("EVT_GET_MOBILEFEE_RANK_INFO"); });
}

void MobileFeeRank::onPageArrived() {
  waiting_ = false;
  WaitingLayer::sharedInstance()->hide();
  // Has to be set before setRankData, which asks the model for the rows of page_.
  page_ = app->rankInfoModel->getCurMobileFeePage();
  total_ = app->rankInfoModel->getTotalMobileFeePage();
  if (page_ > 1) fadeIn(pageUp_);
  setRankData();
  setViewInfo();
}

void MobileFeeRank::clearData() {
  rows_.clear();
  mine_ = {};
}

void MobileFeeRank::setRankData() {
  clearData();
  for (const RANKUSERINFO& user : app->rankInfoModel->getMobileFeeUserInfo(page_)) rows_.push_back(profileOf(user));
  const RANKINFORESULT header = app->rankInfoModel->getMobileFeeRankInfo();
  const QVDISPLAYEDINFO me = app->userModel->getMyDisplayedInfo();
  const QVMOBILEFEEINFO match = app->mobileFeeModel->getMobileFeeInfo();
  // The own row is put together from three models: rank and score from the rank list, name and
  // picture from the user, games from the match.
  mine_.rank = app->rankInfoModel->getInMobileFeeRank();
  mine_.face = me.face;
  mine_.avatarurl = me.avatarurl;
  mine_.avatar = me.avatar;
  mine_.nick = me.nick;
  mine_.score = header.score;
  mine_.fee = header.fee;
  mine_.games = match.games;
  mine_.totalgames = match.totalgames;
  // Only rank -1 fetches the gap. Otherwise it is 0, which createLocalItem takes as nothing to
  // show.
  mine_.gap = mine_.rank == -1 ? app->rankInfoModel->getLastFractionInMobileFee() : 0;
}

// Rebuilds everything in list_. The own row is drawn first and appears even when there are no
// standings; in that case table_ stays null.
void MobileFeeRank::setViewInfo() {
  if (table_) table_->removeFromParent();
  table_ = nullptr;
  list_->removeAllChildren();
  createLocalItem();
  if (total_ == 0) {
    add(list_, label("当前没有排名记录！", 30)).centered().color(Red);
    return;
  }
  // The source keeps its own copy of the rows, so it must be refreshed before reloadData asks it
  // for cells.
  source_.setRows(rows_);
  // Under the own row, which stands at the top of the list area.
  table_ = add(list_, make<engine::TableView>(&source_, TableSize))
               .at(0, ListSize.height - MyRowSize.height - TableSize.height);
  // Set once table_ points to the new table, since scrollViewDidScroll ignores any view other than
  // table_.
  table_->setDelegate(this);
  table_->reloadData();
}

void MobileFeeRank::createLocalItem() {
  NineSlice* row = add(list_, nineSlice("bg/bg_9_d39c0f.png", MyRowSize))
                       .anchor(anchors::TopLeft)
                       .at(0, ListSize.height)
                       .opacity(mine_.rank > 0 ? 255 : 127);
  const float y = MyRowSize.height / 2;
  const auto text = [&](const std::string& words) -> Label* { return add(row, label(words, 26)).color(Brown); };
  place(text(rankText(mine_.rank))).at(RankX, y);
  place(text("我")).anchor(anchors::Left).at(NickX, y);
  const bool unranked = mine_.rank <= 0;
  // Without a rank the score moves left, from 567 to 365, which leaves room for the gap caption on
  // its right.
  Label* score = place(text(str_format("比赛分：%lld", static_cast<long long>(mine_.score))))
                     .anchor(anchors::Left)
                     .at(unranked ? UnrankedScoreX : ScoreX, y);
  if (unranked && mine_.gap > 0) {
    const float right = score->x() + score->width();
    // Halfway between the score's right edge and the row's end: an edge at 565 gives (565 + 803) /
    // 2 = 684. The edge depends on the digits, so it is measured from the finished label.
    place(text(str_format("（入榜差 %d 分）", mine_.gap))).at((right + MyRowSize.width) / 2, y);
  }
}

void MobileFeeRank::scrollViewDidScroll(engine::ScrollView* view) {
  if (view != table_.get()) return;
  const float offset = view->offset().y;
  // The maximum offset is the end of the page and the minimum its top. On page 1 of 3 the end
  // shows pageDown_, while the top falls through and hides both buttons, as does every position in
  // between.
  if (offset == view->maxOffset().y && page_ < total_) return fadeIn(pageDown_);
  if (offset == view->minOffset().y && page_ >= 2) return fadeIn(pageUp_);
  pageUp_->setVisible(false);
  pageDown_->setVisible(false);
}

void MobileFeeRank::onPageUp() {
  playClick();
  // From page 2 the request leads to page 1, which has no page before it. From later pages the
  // button stays.
  if (page_ == 2) pageUp_->runAction(act::sequence(act::fadeOut(FadeSeconds), act::hide()));
  dispatchEvent("EVT_GET_MOBILEFEE_RANK_INFO", page_ - 1);
}

void MobileFeeRank::onPageDown() {
  playClick();
  // There is no page after the last one, so a click that still gets here asks for nothing.
  if (page_ == total_) return;
  dispatchEvent("EVT_GET_MOBILEFEE_RANK_INFO", page_ + 1);
  pageDown_->runAction(act::sequence(act::fadeOut(FadeSeconds), act::hide()));
}
