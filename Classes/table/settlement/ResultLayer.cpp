/*
 * Builds the whole settlement panel while it is invisible and shows it after a delay. init first
 * turns the models' state into flags and extra sizes, because they decide which parts exist and
 * where they stand. initView then works from the outside in: panel, score table, buttons, and for
 * online tables the bar, my own gains and the base score. Both kinds of score table end in
 * updateView, which fits title and colours to the outcome. While the layer waits, prepareAhead
 * uses idle frames to get texts and pictures ready; later changes arrive through events and
 * timers, which onExit ends.
 */
#include "table/settlement/ResultLayer.h"

#include <algorithm>

#include "Engine/core/Scheduler.h"
#include "app/Application.h"
#include "app/Screens.h"
#include "config/Degrees.h"
#include "config/Profile.h"
#include "config/Props.h"
#include "config/TableTexts.h"
#include "models/games/MammonModel.h"
#include "models/table/GameModel.h"
#include "models/table/MobileFeeModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "models/user/ViewerModel.h"
#include "records/RoomType.h"
#include "records/TableStatus.h"
#include "table/seats/RoleBar.h"
#include "table/settlement/LimitPrompt.h"
#include "table/settlement/ResultCells.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "ui/widgets/MammonResultEntry.h"
#include "util/ModalLayer.h"

namespace {

constexpr Color Faded = palette::Pressed;
constexpr Size PanelSize{930, 620};
constexpr Size ContentSize{900, 412};
constexpr float RowHeight = 55;
constexpr float FirstRowFromTop = 105;
constexpr float ShowSeconds = 2;
// Rasterising a character of the panel's texts takes 40-300 microseconds, one in an outline the longest; the panel
// brings 20-65 new ones, which the frames that draw nothing take a few at a time. While the hand's last effect plays,
// the two seconds are mostly drawn: then fewer than 30 frames draw nothing, and one character in each left up to 25 to
// the frame that shows the panel.
constexpr int CharactersAheadAFrame = 4;
// Working out where a part of a picture is opaque and where clear takes a microsecond or two; the panel's pictures
// bring a few dozen parts, which take a few of those frames.
constexpr int PicturePartsAheadAFrame = 16;
constexpr float MostExtraWidth = 96;
constexpr float OnlineExtraHeight = 60;
// Offline, nothing stands between the score table and the buttons: the panel is lower by the band that the online
// table fills with the hand's beans.
constexpr float OfflineExtraHeight = -34;
// The close button stands inside the panel's corner, clear of the table's buttons in the window's corner.
constexpr float CloseInset = 40;
// A room of this play type counts no point, burn or stifle.
constexpr int GroupOnlyPlayType = 3;
// Private tables whose hands change no beans.
constexpr int ScoreOnlyPrivyTypes[] = {2, 3};
constexpr int DuelPrivyType = 3;
constexpr int TeamScoreMode = 1;
constexpr int Spectating = 1;

// The columns of the score table: rank, name, point, burn, stifle, group, and the total.
constexpr float ColumnX[] = {80, 190, 320, 440, 560, 680, 815};
constexpr float TeamColumnX[] = {92, 238, 385, 498, 600, 706, 843};
constexpr float PropX = 900;
constexpr float BrokeX = 860;

bool isOddSeat(int seat) { return seat % 2 != 0; }

}  // namespace

// Null for a null result or a failed init, so the caller has to check before adding it.
ResultLayer* ResultLayer::create(ResultVO* result) {
  auto* layer = make<ResultLayer>();
  return result && layer->init(result) ? layer : nullptr;
}

bool ResultLayer::init(ResultVO* result) {
  setFill(util::ModalLayer::Shade);
  setSize(win::sizeDevice);
  setTouchEnabled(true);

  result_ = result;
  online_ = app->gameModel->isOnlineGame();
  spectating_ = app->viewerModel->getMyViewStatus() == Spectating;
  for (const auto& rank : result->getResultRanks()) {
    const uint64_t user = app->userModel->getRealUserId(rank->getSeatID());
    // One entry for each rank, in the order of the ranks. The seat is turned into a real user id
    // first, since the user models are asked by user.
    details_.push_back(
        {app->userModel->getDisplayedInfo(user), app->userShowInfoModel->findUserShowInfo(user), rank->getSeatID()});
  }
  if (online_ && app->roomModel->getCurrentRoomInfo().roomtype == kPrivyRoomType) {
    const int privyType = app->privyModel->getPlayConfig().privytype;
    // Both flags keep their default of false outside online private rooms, so other tables get the
    // bean columns and the table with single scores.
    scoreOnly_ = std::ranges::find(ScoreOnlyPrivyTypes, privyType) != std::end(ScoreOnlyPrivyTypes);
    teamScoring_ = app->privyModel->getScoreMode() == TeamScoreMode;
  }
  countDown_ = result->getCountDown();
  // A count-down above zero means that another hand follows; isTributing reports this flag, not
  // the ticking value.
  seriesRunning_ = countDown_ > 0;
  // Spare window width in panel units beyond 1030, held between 0 and 96: a width of 1100 gives
  // 70, one of 1200 gives 96. Columns and bars below spread by this amount.
  if (win::scaleX > 1) extraWidth_ = std::clamp(win::width() / win::scaleFit - 1030, 0.f, MostExtraWidth);
  extraHeight_ = online_ ? OnlineExtraHeight : OfflineExtraHeight;

  initView();
  // Has to happen before the layer enters the stage: onEnter starts the preparation just for a
  // layer that is still hidden.
  setVisible(false);
  scheduleOnce(&ResultLayer::delayShow, ShowSeconds);
  countDown();
  showTip();
  return true;
}

void ResultLayer::onEnter() {
  ColorLayer::onEnter();
  // Hides the panel without removing it; isShownOrComing then turns false if the panel had already
  // been shown.
  addEventListener("NTF_HIDE_WATCH_TIP", [this] { setVisible(false); });
  addEventListener("NTF_MAMMON_DEPOSIT_UPDATE", &ResultLayer::onMammonDeposit);
  addEventListener("NTF_MAMMON_BUTTON_UPDATE", &ResultLayer::updateMammon);
  if (!isVisible()) schedule(&ResultLayer::prepareAhead);
}

void ResultLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ColorLayer::onExit();
}

void ResultLayer::delayShow() {
  // The preparation stops here even if unfinished; what is left falls to the frame that draws the
  // panel.
  unschedule(&ResultLayer::prepareAhead);
  // Tells a panel that is still to come from one that was shown and hidden again, which look alike
  // by visibility alone.
  shownOnce_ = true;
  setVisible(true);
}

// A share in each frame, each in a wake of its own: a wake that stepped several would do all their shares at once.
void ResultLayer::prepareAhead() {
  // Asked for before the early return, so that a frame skipped because it draws is still followed
  // by another try.
  engine::scheduler().askForNextFrame();
  if (engine::stage().drawsThisFrame()) return;
  // A full count means there may be more, a smaller one that the texts are done: ten characters go
  // as 4, 4 and 2. Once false, the flag also spares later frames the search.
  glyphsLeft_ = glyphsLeft_ && Label::preloadGlyphsOf(*this, CharactersAheadAFrame) == CharactersAheadAFrame;
  picturesLeft_ = picturesLeft_ && Node::learnPicturesOf(*this, PicturePartsAheadAFrame).left;
  if (!glyphsLeft_ && !picturesLeft_) unschedule(&ResultLayer::prepareAhead);
}

void ResultLayer::initView() {
  const Size panelSize{PanelSize.width + extraWidth_, PanelSize.height + extraHeight_};
  panel_ = add(this, group(panelSize)).anchor(anchors::Center).at(win::center()).scale(win::scaleFit);
  if (online_) place(panel_).anchor(anchors::Bottom).at(win::width() / 2, 20 * win::scaleY);
  // Offline the panel stands on the seat's strip along the window's foot, over the hand that is left, whose cards
  // would otherwise show between the two.
  if (!online_) place(panel_).anchor(anchors::Bottom).at(win::width() / 2, RoleBar::stripTop());
  add(this, sprite("bg/bg_rlt_bamboo.png")).anchor(anchors::TopLeft).at(0, win::height()).scale(win::scaleFit);
  // Made before the score table, because updateView, which runs at the table's end, tints this
  // background after a loss.
  panelBackground_ = add(panel_, nineSlice("bg/bg_rlt_dg.png", panelSize)).centered();

  auto* close = menuItem(group({100, 100}), nullptr, [this] { onMenuHandler(Confirm); });
  close->setName(closing::CrossName);
  add(close, sprite("button/btn_x.png")).centered();
  closing::stack(close);
  add(panel_, menuAtOrigin({close})).z(2);
  place(close).at(panelSize.width - CloseInset, panelSize.height - CloseInset);

  initResultContent();
  initMammon();
  // An interim result gets neither the menu nor the Mammon entry. initMammon has run by now, so
  // its node can be shown here.
  if (result_->getResultType() != ResultVO::Type::Interim) {
    initMenu();
    if (isMammonShown()) {
      mammonNode_->setVisible(true);
      const std::vector<QVMAMMONCONFIG> tiers = app->mammonModel->getConfigs();
      mammon_->updateView(0, tiers.front().cost);
    }
  }

  const float middle = panelSize.width / 2;
  // In a compact panel, which has no score bar, the count-down moves 40 up into the room that this
  // leaves.
  countDownLabel_ = add(panel_, label("", 30)).at(middle - 30, isCompact() ? 90 : 50).hidden();
  countDownDigits_ = add(panel_, atlasLabel("0", "txt/txt_num_0_9.png", {43, 56}))
                         .anchor(anchors::Top)
                         .at(690 + extraWidth_ / 2, isCompact() ? 120 : 80)
                         .hidden();
  // Made for every room but shown in a mobile fee room alone, where it replaces the base score.
  const int matchScore = app->mobileFeeModel->getScoreChange();
  matchScoreLabel_ = add(panel_, label(str_format(matchScore >= 0 ? "比赛分: +%d" : "比赛分: %d", matchScore), 36))
                         .anchor(anchors::BottomLeft)
                         .align(Align::Left)
                         .at(690, extraHeight_ + 550)
                         .textColor(palette::Figure)
                         .outline(palette::Figure)
                         .hidden();

  const PKROOM room = app->roomModel->getCurrentRoomInfo();
  if (online_) {
    // Stays null offline, so later code must test it before use. Tables that count just scores
    // make it but keep it hidden.
    baseScoreLabel_ = add(panel_, label(str_format("底分：%d", room.base_point), 36))
                          .anchor(anchors::Left)
                          .at(panelSize.width - 270, panelSize.height - 60)
                          .textColor(palette::Figure)
                          .outline(palette::Figure)
                          .visible(!scoreOnly_);
    if (!isCompact()) initScoreBar();
    initUserView();
    initResultAllMenu();
  }

  std::string roomPicture;
  if (room.roomtype == kMobileFeeRoomType) {
    roomPicture = "txt/txt_rlt_mobilefee.png";
    matchScoreLabel_->setVisible(true);
    if (baseScoreLabel_) baseScoreLabel_->setVisible(false);
  } else if (room.roomtype == kPrivyRoomType) {
    roomPicture =
        app->privyModel->getPlayConfig().privytype == DuelPrivyType ? "txt/txt_rlt_duel.png" : "txt/txt_rlt_privy.png";
  }
  if (!roomPicture.empty()) add(panel_, sprite(roomPicture)).at(135, extraHeight_ + 570);
  if (result_->getHasDoubleKill()) {
    // Only added height counts here: online the panel is 680 high and the mark sits at 680, on its
    // upper edge; offline the height is 586 and the mark sits at 526, since the -34 is not taken
    // off twice.
    add(panel_, sprite("bg/bg_double.png"))
        .at(panelSize.width - 172, panelSize.height - 60 + std::max(extraHeight_, 0.f));
  }
}

void ResultLayer::initResultContent() {
  // Moving with the extra height keeps the content's centre 284 below the panel's top: 680 - 396
  // online, 586 - 302 offline.
  content_ = add(panel_, group({ContentSize.width + extraWidth_, ContentSize.height}))
                 .anchor(anchors::Center)
                 .at(465 + extraWidth_ / 2, extraHeight_ + 336);
  contentForeground_ = add(content_, nineSlice("bg/bg_rlt_fg.png", content_->size())).centered();
  title_ = add(panel_, sprite("txt/txt_rlt_win.png")).at(465 + extraWidth_ / 2, panel_->size().height - 10).z(1);
  // The point 190 from the picture's left edge, not its middle, is set on the panel's centre line;
  // dividing by the width turns it into an anchor. A missing picture has no width to divide by,
  // hence the test.
  if (title_) place(title_).anchor(190 / title_->size().width, 0.5f);
  if (teamScoring_) {
    initScoreTeamView();
  } else {
    initScoreView();
  }
}

void ResultLayer::updateView() {
  const int kind = result_->getRltTypeA();
  const char* picture = nullptr;
  // A kind without a case keeps the winning title that initResultContent has set.
  switch (kind) {
    case TeamResult::Lost: picture = "txt/txt_rlt_lose.png"; break;
    case TeamResult::LostToTop3: picture = "txt/txt_rlt_top3_gray.png"; break;
    case TeamResult::WonTop3: picture = "txt/txt_rlt_top3.png"; break;
    case TeamResult::Draw: picture = "txt/txt_rlt_deuce.png"; break;
    default: break;
  }
  if (picture && title_) title_->setPicture(picture);
  // Both kinds of loss dim the panel, its content and the rails; a draw changes the title alone.
  if (kind == TeamResult::Lost || kind == TeamResult::LostToTop3) {
    for (Node* node : {static_cast<Node*>(panelBackground_.get()), static_cast<Node*>(contentForeground_.get())}) {
      if (node) node->setColor(Faded);
    }
    updateViewRailBg();
  }
}

void ResultLayer::updateViewRailBg() {
  for (const auto& rail : rails_) {
    if (rail) rail->setColor(Faded);
  }
}

// The centre of the row, counted from 0: with the content 412 high, row 0 lies at 307, row 1 at
// 252 and row 5 at 32.
float ResultLayer::rowY(int row) const { return content_->size().height - FirstRowFromTop - RowHeight * row; }

Label* ResultLayer::figureLabel(const std::string& text) const {
  return place(label(text, 28)).anchor(anchors::Left).textColor(palette::Figure).outline(palette::Figure);
}

void ResultLayer::initScoreView() {
  const float ew = extraWidth_;
  const float top = content_->size().height;
  // A rail lies behind every second row, at 307, 197 and 87, the same heights that rowY gives for
  // rows 0, 2 and 4.
  for (int k = 0; k < 3; ++k) {
    rails_.emplace_back(add(content_, nineSlice("bg/bg_rlt_rail.png", {890 + ew, RowHeight}))
                            .at(content_->size().width / 2, top - FirstRowFromTop - 2 * RowHeight * k));
  }
  // The rank column stays, the name moves by half the extra width and the rest by all of it, so
  // the new room is shared between both sides of the names. With 96 the first three stand at 80,
  // 238 and 416.
  const float columnX[] = {ColumnX[0],      ColumnX[1] + ew / 2, ColumnX[2] + ew, ColumnX[3] + ew,
                           ColumnX[4] + ew, ColumnX[5] + ew,     ColumnX[6] + ew};
  for (int column = 0; column < 6; ++column) {
    add(content_, sprite(config::getResultTitle(column))).at(columnX[column], top - 50);
  }
  // The last column is headed by what the table plays for: the configured title offline, score or
  // beans online.
  std::string lastTitle = config::getResultTitle(6);
  if (online_) lastTitle = scoreOnly_ ? "txt/txt_mark_score.png" : "txt/txt_game_money.png";
  add(content_, sprite(lastTitle)).at(columnX[6], top - 50);

  const bool slashed = app->roomModel->getCurrentRoomInfo().playtype == GroupOnlyPlayType;
  // The marks of capped wins can be tapped, so they need a menu of their own above the plain
  // cells.
  Menu* cappedMarks = add(content_, menuAtOrigin()).z(1);
  const auto& ranks = result_->getResultRanks();
  for (int i = 0; i < static_cast<int>(ranks.size()) && i < SeatCount; ++i) {
    const ResultRankVO& rank = *ranks[i];
    const float y = rowY(i);
    // The side is taken from the order of the list, whose first three entries count as the first
    // team, and not from the seat.
    const bool highlighted = i < 3;
    add(content_, sprite(resultcell::teamMark(isOddSeat(rank.getSeatID())))).at(20, y);
    Sprite* rankPicture = add(content_, sprite(config::getResultRank(rank.getRank()))).at(columnX[0], y);
    resultcell::keepNameClearOfRank(add(content_, getNickName(rank, {columnX[1], y}, anchors::Center)), rankPicture);
    const int scores[] = {rank.getScorePoint(), rank.getScoreBurn(), rank.getScoreStifled(), rank.getScoreGroup(),
                          rank.getScoreTotal()};
    // The slash can replace point, burn and stifle; group and total show their numbers in every
    // room.
    for (int column = 0; column < 5; ++column) {
      add(content_, resultcell::score(scores[column], slashed && column < 3, highlighted)).at(columnX[column + 2], y);
    }
    for (int prop : rank.getProps()) {
      const std::string icon = online_ ? config::getPropIconFile(prop) : str_format("icon/offline/%d.png", prop);
      add(content_, sprite(icon)).at(PropX + ew, y).scale(0.5f);
    }
    if (rank.getEnough() != 0) {
      auto* mark = menuItem(sprite("txt/txt_limit.png"), place(sprite("txt/txt_limit.png")).color(Faded),
                            [this](MenuItem* sender) { onMenuCall(sender); });
      // The tag carries the row to onMenuCall. The mark's centre is 15 above the row's: 322 for
      // row 0, whose cells lie at 307.
      add(cappedMarks, mark).tag(i).at(PropX + ew, top - 90 - RowHeight * i).visible(!scoreOnly_);
    }
    if (rank.getBust()) add(content_, sprite("txt/txt_go_broke.png")).at(BrokeX + ew, y).visible(!scoreOnly_);
  }
  // Comes last because the rails it may fade have to exist.
  updateView();
  // Going broke matters where beans change hands, so score-only and offline tables skip this.
  if (online_ && !scoreOnly_) popRechargeWindow(ranks);
}

void ResultLayer::initScoreTeamView() {
  const float half = extraWidth_ / 2;
  const float top = content_->size().height;
  float columnX[7];
  // The rank column stays and all others move by half the extra width, because the bands grow to
  // neither side.
  for (int column = 0; column < 7; ++column) columnX[column] = TeamColumnX[column] + (column == 0 ? 0 : half);
  for (int column = 0; column < 6; ++column) {
    add(content_, sprite(config::getResultTitle(column))).at(columnX[column], top - 50);
  }
  add(content_, sprite("txt/txt_mark_score.png")).at(columnX[6], top - 50);

  const auto& ranks = result_->getResultRanks();
  // The first rank's seat gives the colour of the upper band and the lower band takes the other
  // one. An empty list counts as even, which makes the upper band blue.
  const bool mineOdd = !ranks.empty() && isOddSeat(ranks.front()->getSeatID());
  // Each band lies behind three rows: those at 307, 252 and 197 around 256, those at 142, 87 and
  // 32 around 88.
  const float bandY[] = {256, 88};
  for (int band = 0; band < 2; ++band) {
    const bool odd = band == 0 ? mineOdd : !mineOdd;
    NineSlice* bar = add(content_, nineSlice(odd ? "result/bg_score_mode_red.png" : "result/bg_score_mode_blue.png"))
                         .at(content_->size().width / 2, bandY[band]);
    const float barHeight = bar ? bar->size().height : 0;
    // Hangs from the band's upper edge, so it needs the band's height; without a band picture it
    // hangs from the centre line.
    add(content_, sprite(resultcell::teamMark(odd))).anchor(anchors::Top).at(20, bandY[band] + barHeight / 2).z(1);
  }
  for (int i = 0; i < static_cast<int>(ranks.size()) && i < SeatCount; ++i) {
    const float y = top - FirstRowFromTop - RowHeight * i;
    Sprite* rankPicture = add(content_, sprite(config::getResultRank(ranks[i]->getRank()))).at(columnX[0], y).z(1);
    resultcell::keepNameClearOfRank(add(content_, getNickName(*ranks[i], {columnX[1], y}, anchors::Center)).z(1),
                                    rankPicture);
  }
  const bool slashed = app->roomModel->getCurrentRoomInfo().playtype == GroupOnlyPlayType;
  for (int band = 0; band < 2; ++band) {
    // One set of totals stands for three players. The argument picks the side: true for the upper
    // band, false for the lower.
    const ResultVO::TeamTotals totals = result_->getOneTotalResultInfo(band == 0);
    const int values[] = {totals.point, totals.burn, totals.stifled, totals.group, totals.total};
    for (int column = 0; column < 5; ++column) {
      add(content_, resultcell::score(values[column], slashed && column < 3, band == 0))
          .at(columnX[column + 2], bandY[band])
          .z(1);
    }
  }
  // There are no rails in this table, so a loss fades the panel and the content's background.
  updateView();
}

Nickname* ResultLayer::getNickName(const ResultRankVO& rank, Vec2 position, Vec2 anchor) const {
  Nickname* cell = place(Nickname::create("", Nickname::Plain, 28, colors::White, false)).anchor(anchor).at(position);
  const uint64_t user = app->userModel->getRealUserId(rank.getSeatID());
  const Color nickColor = app->userShowInfoModel->getUserNickColor(user);
  // Where names may be shown, the rank's own nickname is used; otherwise a name is made from the
  // place at the table.
  if (app->gameModel->isNickShowable()) {
    cell->updateAll(rank.getNickname(), Nickname::Colored, nickColor);
    return cell;
  }
  // Counted from the watched player while I watch, so that a spectator's names agree with the seats.
  const int seat = app->userModel->getSeatIdByUserId(user);
  if (seat == LocalSeat && user == app->userModel->getMyUserId()) {
    cell->updateAll(relativeSeatName(seat), Nickname::Colored, nickColor);
  } else {
    cell->updateNick(relativeSeatName(seat));
  }
  return cell;
}

void ResultLayer::onMenuCall(MenuItem* sender) {
  playClick();
  // A null sender opens the prompt for row 0. The prompt is laid over the whole layer, above the
  // panel.
  add(this, LimitPrompt::create(sender ? sender->tag() : 0)).anchor(0, 0).at(0, 0).z(10);
}

void ResultLayer::initUserView() {
  // The first rank is read as mine below, so the list must not be empty; a spectator has no gains
  // of his own to show.
  if (scoreOnly_ || spectating_ || result_->getResultRanks().empty()) return;
  const ResultRankVO& mine = *result_->getResultRanks().front();
  const float y = 160;
  const float half = extraWidth_ / 2;
  add(panel_, label("本局结算", 28)).anchor(anchors::Left).at(40, y);
  add(panel_, sprite("icon/icon_bean_small.png")).at(230, y).scale(0.65f);
  add(panel_, figureLabel(resultcell::signedText(mine.getScoreTotal()))).at(270, y);
  add(panel_, sprite("icon/icon_score.png")).at(465 + half, 162).scale(0.65f);
  add(panel_, figureLabel(resultcell::signedText(mine.getChangeScore()))).at(505 + half, y);
  // The cost is shown as a loss, so 300 reads as -300. The label is kept because the offer's place
  // depends on its width.
  Label* fee = add(panel_, figureLabel(str_format("房间费 %d", -result_->getRoomCost()))).at(660 + extraWidth_, y);

  MenuItem* offer = nullptr;
  float offerY = y;
  const MemberModel& members = *app->memberModel;
  // A member day goes before a discount day, so one offer at most is made.
  if (members.getInMemberDay()) {
    const bool member = members.getMyMemberValid();
    offer = LabelButton::createClickedGrayButton(
        member ? "button/btn_result_vipcost.png" : "button/btn_result_openvip.png", [this] { onMenuMember(); });
    if (member) offerY = 165;
  } else if (members.getDiscountDay()) {
    const int discount = result_->getCostDiscount();
    offer = LabelButton::createClickedGrayButton(
        discount < 1 ? "button/btn_week_cheap.png" : "button/btn_week_discount.png", [this] { onMenuMember(); });
    // Below 1 the picture says it all and no figure is written on it.
    if (offer && discount >= 1) {
      // Whole tens drop their zero: 80 is written as 8, while 85 and 9 stay as they are.
      const int shown = discount > 9 && discount % 10 == 0 ? discount / 10 : discount;
      add(offer, label(str_format("%d", shown), 36))
          .at(17 + offer->size().width / 2, offer->size().height / 2 - 10)
          .textColor(palette::Figure)
          .outline(palette::Figure)
          .rotation(-10);
    }
  }
  if (offer && fee) {
    add(panel_, menuAtOrigin({offer}));
    // Follows the fee's text with a gap of 10, so a longer amount pushes the offer to the right.
    place(offer).anchor(anchors::Left).at(fee->position().x + fee->size().width + 10, offerY);
  }
}

void ResultLayer::initScoreBar() {
  const QVDISPLAYEDINFO info = spectating_ ? app->userModel->getDisplayedInfo(app->viewerModel->getViewerId())
                                           : app->userModel->getMyDisplayedInfo();
  const int score = info.score;
  const int toNext = info.degreeleft;
  const float width = 656 + extraWidth_;
  Node* bar = add(panel_, group()).anchor(anchors::Center);
  scoreBarBack_ = add(bar, nineSlice("bg/bg_progress.png", {}, {17, 0, 3, 35})).anchor(anchors::Left);
  // Without the background picture there is no height to build on, so the bar and the degree's
  // text are both left out.
  if (!scoreBarBack_) return;
  const float height = scoreBarBack_->size().height;
  // The bar is first made in the picture's own size to learn its height, and then stretched to the
  // panel's width.
  place(scoreBarBack_).size(width, height).at(0, height / 2);
  scoreBarFront_ = add(bar, nineSlice("bg/fg_progress.png")).anchor(anchors::Left).at(0, height / 2);
  // Centred on the line of its text.
  place(bar).size(width, height).at(465 + extraWidth_ / 2, 113);
  // A score below zero, as a new player's first lost hands leave, reads as no progress.
  degreeLabel_ = add(panel_, label(str_format("%s（%d级）%d / %d", info.degreename.c_str(),
                                              config::getDegreeLevel(score), std::max(score, 0),
                                              std::max(score + toNext, 0)),
                                   24))
                     .at(475 + extraWidth_ / 2, 114)
                     .textColor({231, 0, 48})
                     .z(1);
  updataScoreBar(score, toNext);
}

void ResultLayer::updataScoreBar(int score, int toNext) {
  // Stored before the checks, so the last score is known even when nothing can be drawn.
  lastDegreeScore_ = score;
  lastPointsToNext_ = toNext;
  // A sum of zero would divide by zero and a negative one would turn the share's sign round.
  if (!scoreBarFront_ || !scoreBarBack_ || score + toNext <= 0) return;
  const float full = scoreBarBack_->size().width;
  // 300 points with 700 to go give 0.3, or 196.8 of a bar 656 wide. The limit of 1 keeps the bar
  // inside its background when the points to go are negative.
  const float share = std::min(1.f, static_cast<float>(score) / static_cast<float>(score + toNext));
  // The bar grows but does not shrink: a small or negative share leaves the front at the width it
  // has, at first that of its picture, below which its ends would be squeezed.
  if (share * full > scoreBarFront_->size().width) {
    scoreBarFront_->setSize({share * full, scoreBarFront_->size().height});
  }
}
