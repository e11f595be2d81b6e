/*
 * Builds the whole panel at creation: init stores the result and room and settles the flags, then
 * initView makes the frame, the buttons and the viewed player's own line, while initContent fills
 * the table by player or by team. teamView_ and noScore_ must be set before any of this building,
 * which reads them. updateView comes after the table, since it recolours pieces gathered along the
 * way. The three ways on report by events, and the replay carries them out elsewhere.
 */
#include "replay/VideoResult.h"

#include "app/Application.h"
#include "config/Props.h"
#include "config/TableTexts.h"
#include "models/table/GameModel.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserShowInfoModel.h"
#include "records/TableStatus.h"
#include "table/settlement/LimitPrompt.h"
#include "table/settlement/ResultCells.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/ModalLayer.h"

using enum LabelButtonStyle;

namespace {

constexpr Color Faded{166, 166, 166};
constexpr Size ContentSize{900, 412};
constexpr float PanelWidth = 930;
constexpr float PanelHeight = 620;
constexpr float RowHeight = 55;
constexpr float FirstRowFromTop = 105;
constexpr float ColumnX[] = {80, 190, 320, 440, 560, 680, 815};
constexpr float TeamColumnX[] = {92, 238, 385, 498, 600, 706, 838};
// The middles of the two teams' bands. Rows 0 to 2 stand at 307, 252 and 197 and rows 3 to 5 at
// 142, 87 and 32, so each band lies about on the middle one of its three rows.
constexpr float BandY[] = {256, 88};
constexpr float PropX = 900;
constexpr float BrokeX = 860;
constexpr int GroupOnlyPlayType = 3;
constexpr int MobileFeeRoomType = 98;
constexpr int PrivyRoomType = 99;
constexpr int DuelPrivyType = 3;
constexpr int TeamScoring = 1;

// Rows count downwards while y grows upwards: row 0 is at 412 - 105 = 307 and row 5 at 307 - 275 =
// 32.
float rowY(int row) { return ContentSize.height - FirstRowFromTop - RowHeight * row; }
// The parity of a seat is its team, and picks the team's mark and the colour of its band.
bool isOdd(int seat) { return seat % 2 != 0; }

Label* figure(const std::string& text) {
  return place(label(text, 28)).anchor(anchors::Left).textColor(palette::Figure).outline(palette::Figure);
}

// As the viewed player calls the others.
std::string relationOf(int seat) { return seat == LocalSeat ? "本家" : relativeSeatName(seat); }

}  // namespace

// A null result gives null before init is called. Since init itself always succeeds, that is the
// one case it refuses.
VideoResult* VideoResult::create(ResultVO* result, const QVVIDEOROOMINFO& room) {
  auto* view = make<VideoResult>();
  return result && view->init(result, room) ? view : nullptr;
}

bool VideoResult::init(ResultVO* result, const QVVIDEOROOMINFO& room) {
  setFill(util::ModalLayer::Shade);
  setSize(win::sizeDevice);
  setTouchEnabled(true);
  result_ = result;
  teamView_ = app->gameVideoModel->getCurPlayBack().scoringmodel == TeamScoring;
  room_ = room;
  // These private types hide the base points, the player's own line, the limit tags and the broke
  // marks, and change the last column's heading. The scores in the table are still drawn.
  noScore_ = room.privytype == 2 || room.privytype == DuelPrivyType;
  initView();
  return true;
}

void VideoResult::initView() {
  // 620 + 60 = 680. The title, the close button and the base points follow this height, but the
  // table at 396 and the badges at 630 are fixed numbers, so a change of extraHeight_ means moving
  // those too.
  const float height = PanelHeight + extraHeight_;
  container_ = add(this, group({PanelWidth, height}))
                   .anchor(anchors::Bottom)
                   .at(win::width() / 2, 20 * win::scaleY)
                   .scale(win::scaleFit);
  add(this, sprite("bg/bg_rlt_bamboo.png")).anchor(anchors::TopLeft).at(0, win::height()).scale(win::scaleFit);
  frameBg_ = add(container_, nineSlice("bg/bg_rlt_dg.png", {PanelWidth, height})).centered();

  // The event goes out before the panel is removed, because removal can destroy the view; nothing
  // may use this after removeFromParent.
  MenuItem* close = touchArea({100, 100}, [this] {
    playClick();
    dispatchEvent("NTF_VIDEO_OPTION_PLAY");
    removeFromParent();
  });
  add(close, sprite("button/btn_x.png")).centered();
  closing::stack(close);
  add(container_, menuAtOrigin({close})).z(2);
  place(close).at(PanelWidth - 10, height - 10);

  initContent();
  Menu* buttons = add(container_, menuAtOrigin()).z(1);
  // Unlike closing or going back to the hall, watching again does not remove the panel here; it
  // sends play first and then the replay event.
  add(buttons, LabelButton::create(Blue, "再看一遍", 285,
                                   [] {
                                     playClick();
                                     dispatchEvent("NTF_VIDEO_OPTION_PLAY");
                                     dispatchEvent("EVT_REPLAY_VIDEO");
                                   }))
      .at(285, 65);
  add(buttons, LabelButton::create(Green, "返回大厅", 285,
                                   [this] {
                                     playClick();
                                     dispatchEvent("EVT_PROCESS_END");
                                     removeFromParent();
                                   }))
      .at(665, 65);

  basePointLabel_ = add(container_, label(str_format("底分：%d", room_.basepoint), 36))
                        .anchor(anchors::Left)
                        .at(PanelWidth - 255, height - 60)
                        .textColor(palette::Figure)
                        .outline(palette::Figure)
                        .visible(!noScore_);
  initUserLine();
  // The mobile fee room hides the base points even where noScore_ left them visible, so this has
  // to follow the making of the label.
  if (result_->getRoomType() == MobileFeeRoomType) {
    basePointLabel_->setVisible(false);
    add(container_, sprite("txt/txt_rlt_mobilefee.png")).at(135, 630);
  } else if (result_->getRoomType() == PrivyRoomType) {
    const bool duel = app->gameVideoModel->getCurPlayBack().roominfo.privytype == DuelPrivyType;
    add(container_, sprite(duel ? "txt/txt_rlt_duel.png" : "txt/txt_rlt_privy.png")).at(135, 630);
  }
  if (result_->getHasDoubleKill()) add(container_, sprite("bg/bg_double.png")).at(PanelWidth - 172, height);
}

// Takes the first entry of the ranks as the viewed player's, whatever its seat. The check for an
// empty list must stay ahead of front().
void VideoResult::initUserLine() {
  if (noScore_ || result_->getResultRanks().empty()) return;
  const ResultRankVO& mine = *result_->getResultRanks().front();
  constexpr float y = 160;
  add(container_, label("本局结算", 28)).anchor(anchors::Left).at(40, y);
  add(container_, sprite("icon/icon_bean_small.png")).at(230, y).scale(0.65F);
  add(container_, figure(resultcell::signedText(mine.getScoreTotal()))).at(270, y);
  add(container_, sprite("icon/icon_score.png")).at(450, 162).scale(0.65F);
  add(container_, figure(resultcell::signedText(mine.getChangeScore()))).at(490, y);
  // The cost is shown as a loss: a room cost of 300 reads -300.
  add(container_, figure(str_format("房间费 %d", -result_->getRoomCost()))).at(660, y);
}

void VideoResult::initContent() {
  content_ = add(container_, group(ContentSize)).anchor(anchors::Center).at(465, 396);
  // The table's back goes into rails_ as well, so that a loss fades it together with the stripes.
  rails_.push_back(add(content_, nineSlice("bg/bg_rlt_fg.png", ContentSize)).centered());
  title_ = add(container_, sprite("txt/txt_rlt_win.png")).z(1);
  // Pins the point 190 from the picture's left edge, not its middle, to the panel's centre line.
  // The anchor is a share of the width: a picture 760 wide would get 190 / 760 = 0.25.
  if (title_) place(title_).anchor(190 / title_->width(), 0.5F).at(465, container_->height() - 10);
  teamView_ ? initScoreTeamView() : initScoreView();
  // Last, because the stripes that initScoreView adds to rails_ must exist before they can be
  // faded.
  updateView();
}

// A null picture keeps the winning title that initContent put up, so any kind not listed here
// looks like a win. Only the two losing kinds go on to fade the frame and the rails; a draw keeps
// full colour.
void VideoResult::updateView() {
  const int kind = result_->getRltTypeA();
  const char* picture = kind == TeamResult::Lost         ? "txt/txt_rlt_lose.png"
                        : kind == TeamResult::LostToTop3 ? "txt/txt_rlt_top3_gray.png"
                        : kind == TeamResult::WonTop3    ? "txt/txt_rlt_top3.png"
                        : kind == TeamResult::Draw       ? "txt/txt_rlt_deuce.png"
                                                         : nullptr;
  if (picture && title_) title_->setPicture(picture);
  if (kind != TeamResult::Lost && kind != TeamResult::LostToTop3) return;
  frameBg_->setColor(Faded);
  for (NineSlice* rail : rails_) rail->setColor(Faded);
}

void VideoResult::initScoreView() {
  // Stripes lie under rows 0, 2 and 4 only, at 307, 197 and 87.
  for (int k = 0; k < 3; ++k) {
    rails_.push_back(add(content_, nineSlice("bg/bg_rlt_rail.png", {890, RowHeight})).at(450, rowY(2 * k)));
  }
  for (int column = 0; column < 6; ++column) {
    add(content_, sprite(config::getResultTitle(column))).at(ColumnX[column], ContentSize.height - 50);
  }
  add(content_, sprite(noScore_ ? config::getResultTitle(6) : "txt/txt_game_money.png"))
      .at(ColumnX[6], ContentSize.height - 50);

  const bool slashed = room_.playtype == GroupOnlyPlayType;
  Menu* limits = add(content_, menuAtOrigin()).z(1);
  const ResultVO::Ranks& ranks = result_->getResultRanks();
  for (int i = 0; i < std::ssize(ranks) && i < SeatCount; ++i) {
    const ResultRankVO& rank = *ranks[i];
    const float y = rowY(i);
    add(content_, sprite(resultcell::teamMark(isOdd(rank.getSeatID())))).at(20, y);
    Sprite* rankPicture = add(content_, sprite(config::getResultRank(rank.getRank()))).at(ColumnX[0], y);
    resultcell::keepNameClearOfRank(add(content_, getNickName(rank, {ColumnX[1], y})), rankPicture);
    const int scores[] = {rank.getScorePoint(), rank.getScoreBurn(), rank.getScoreStifled(), rank.getScoreGroup(),
                          rank.getScoreTotal()};
    // The first two places in ColumnX hold rank and name, so score 0 goes to ColumnX[2] and score
    // 4, the total, to ColumnX[6]. Slashing covers points, burns and stifles, and leaves the group
    // score and the total.
    for (int column = 0; column < 5; ++column) {
      add(content_, resultcell::score(scores[column], slashed && column < 3, i < 3)).at(ColumnX[column + 2], y);
    }
    for (const int prop : rank.getProps())
      add(content_, sprite(config::getPropIconFile(prop))).at(PropX, y).scale(0.5F);
    if (rank.getEnough() != 0) {
      MenuItem* tag = menuItem(sprite("txt/txt_limit.png"), place(sprite("txt/txt_limit.png")).color(Faded), [this, i] {
        playClick();
        add(this, LimitPrompt::create(i)).anchor(0, 0).at(0, 0).z(10);
      });
      // Stands 15 above its row's middle: 412 - 90 = 322 for the first row, against 307. The
      // menu's z keeps it over the row's other pictures.
      add(limits, tag).tag(i).at(PropX, ContentSize.height - 90 - RowHeight * i).visible(!noScore_);
    }
    if (rank.getBust()) add(content_, sprite("txt/txt_go_broke.png")).at(BrokeX, y).visible(!noScore_);
  }
}

// The "/" columns follow the replay's own play type.
void VideoResult::initScoreTeamView() {
  for (int column = 0; column < 6; ++column) {
    add(content_, sprite(config::getResultTitle(column))).at(TeamColumnX[column], ContentSize.height - 50);
  }
  add(content_, sprite(config::getResultTitle(6))).at(TeamColumnX[6], ContentSize.height - 50);
  const ResultVO::Ranks& ranks = result_->getResultRanks();
  // The team of the first entry gets the upper band; an empty list counts as odd. Names are placed
  // in list order without a look at their seats, so the bands fit only while that team fills the
  // first three places.
  const bool upperOdd = ranks.empty() || isOdd(ranks.front()->getSeatID());
  for (int band = 0; band < 2; ++band) {
    const bool odd = band == 0 ? upperOdd : !upperOdd;
    NineSlice* bar = add(content_, nineSlice(odd ? "result/bg_score_mode_red.png" : "result/bg_score_mode_blue.png"))
                         .at(450, BandY[band]);
    // The mark hangs from the band's upper edge: a bar 160 high in the upper band puts it at 256 +
    // 80 = 336. Without a bar it hangs from the band's middle.
    const float top = BandY[band] + (bar ? bar->height() / 2 : 0);
    add(content_, sprite(resultcell::teamMark(odd))).anchor(anchors::Top).at(20, top).z(1);
  }
  for (int i = 0; i < std::ssize(ranks) && i < SeatCount; ++i) {
    Sprite* rankPicture =
        add(content_, sprite(config::getResultRank(ranks[i]->getRank()))).at(TeamColumnX[0], rowY(i)).z(1);
    resultcell::keepNameClearOfRank(add(content_, getNickName(*ranks[i], {TeamColumnX[1], rowY(i)})).z(1), rankPicture);
  }
  const bool slashed = room_.playtype == GroupOnlyPlayType;
  for (int band = 0; band < 2; ++band) {
    // One set of totals stands for three rows, so it is placed at the band's middle rather than at
    // a row.
    const ResultVO::TeamTotals totals = result_->getOneTotalResultInfo(band == 0);
    const int values[] = {totals.point, totals.burn, totals.stifled, totals.group, totals.total};
    for (int column = 0; column < 5; ++column) {
      add(content_, resultcell::score(values[column], slashed && column < 3, band == 0))
          .at(TeamColumnX[column + 2], BandY[band])
          .z(1);
    }
  }
}

// The cell starts empty and is filled in one of two ways. With details off it names the seat by
// its relation to the viewed player and looks up no user; otherwise the seat is mapped to a user
// id, which decides the nickname's colour.
Nickname* VideoResult::getNickName(const ResultRankVO& rank, Vec2 position) const {
  Nickname* cell = place(Nickname::create("", Nickname::Colored, 28, colors::White, true)).at(position);
  if (!app->gameModel->isDetailEnabled()) {
    cell->updateNick(relationOf(rank.getSeatID()));
    return cell;
  }
  const uint64_t user = app->gameVideoModel->getLocalMappedUserId(rank.getSeatID());
  cell->updateAll(rank.getNickname(), Nickname::Colored, app->userShowInfoModel->getUserNickColor(user));
  return cell;
}
