/*
 * Shows the totals of a run of games, either per player or per team, on a panel that is built once
 * and then shown and hidden. init reads the round result and draws the fixed part, leaving the
 * layer invisible and letting touches through. updateView shows it and rebuilds the overlay with
 * the countdown and the share button. onClose hides it again and tells the rest of the table by
 * events, so the same layer can be shown again.
 */
#include "table/settlement/ResultAllLayer.h"
#include "table/settlement/ResultCells.h"

#include "app/Application.h"
#include "app/Screens.h"
#include "config/Profile.h"
#include "config/TableTexts.h"
#include "models/table/GameModel.h"
#include "models/table/PrivyModel.h"
#include "models/table/RoomModel.h"
#include "models/user/UserModel.h"
#include "models/user/UserShowInfoModel.h"
#include "ui/user/Nickname.h"
#include "ui/widgets/CloseButton.h"
#include "ui/widgets/LabelButton.h"
#include "util/ModalLayer.h"

namespace {

constexpr Size PanelSize{934, 600};
constexpr Size AreaSize{909, 430};
constexpr int Players = 6;
constexpr int TeamScoreMode = 1;
constexpr int DuelPrivyType = 3;
constexpr int ScoreOnlyPrivyType = 2;
constexpr int GroupOnlyPlayType = 3;

// The columns: nickname, point, burn, stifle, group and their sum.
constexpr float PlayerColumns[] = {185, 315, 435, 555, 675, 810};
constexpr float TeamColumns[] = {200, 380, 493, 595, 701, 823};

// Counts members over all teams; init refuses any total other than 6, as both tables are laid out
// for six rows.
int playerCount(const std::vector<RESULTTEAM>& teams) {
  size_t count = 0;
  for (const RESULTTEAM& team : teams) count += team.members.size();
  return static_cast<int>(count);
}

}  // namespace

ResultAllLayer* ResultAllLayer::create() {
  auto* layer = make<ResultAllLayer>();
  return layer->init() ? layer : nullptr;
}

bool ResultAllLayer::init() {
  setFill(util::ModalLayer::Shade);
  setSize(win::sizeDevice);
  setTouchEnabled(true);
  // The layer is built hidden, so it must not hold back touches meant for the table; updateView
  // turns swallowing on and onClose turns it off.
  setSwallowsTouches(false);
  const RoundResult round = app->gameModel->getCurRoundResult();
  teams = round.teams;
  games = round.round;
  teamView = app->privyModel->getScoreMode() == TeamScoreMode;
  if (playerCount(teams) != Players) return false;

  panel_ = add(this, nineSlice("bg/bg_rlt_all_dg.png", PanelSize))
               .at(win::width() / 2, win::height() / 2 - 25 * win::scaleY)
               .scale(win::scaleFit);
  if (!panel_) return false;
  add(panel_, sprite("icon/icon_bamboo_top.png")).anchor(anchors::TopLeft).at(0, PanelSize.height);
  add(panel_, sprite("icon/icon_bamboo_bottom.png")).anchor(anchors::BottomRight).at(PanelSize.width, 0);
  // Added after the bamboo corners so that this frame is drawn over them.
  add(panel_, nineSlice("bg/bg_rlt_all_fg.png", PanelSize)).centered();
  const bool duel = app->privyModel->getPlayConfig().privytype == DuelPrivyType;
  add(panel_, sprite(duel ? "txt/txt_rlt_duel.png" : "txt/txt_rlt_privy.png")).at(134, PanelSize.height - 47);
  add(panel_, nineSlice("bg/bg_rlt_fg.png", AreaSize)).anchor(anchors::Bottom).at(PanelSize.width / 2, 101);

  Node* area = add(panel_, group(AreaSize)).get();
  if (teamView) {
    place(area).anchor(anchors::Center).at(465, 336);
    initScoreTeamView(area);
  } else {
    place(area).anchor(anchors::Bottom).at(PanelSize.width / 2, 101);
    initResultContent(area);
  }
  add(panel_, sprite("icon/icon_result_all_title.png")).at(578, PanelSize.height + 5);
  add(panel_, label(str_format("%d局合计", games), 36))
      .at(799, PanelSize.height - 47)
      .textColor(palette::Figure)
      .skew(8)
      .visible(games > 0);
  // Holds only what updateView rebuilds, so emptying it leaves the tables alone. It lies above
  // them, and the close button lies one level higher still.
  overlay_ = add(panel_, group(PanelSize)).z(2);
  auto* close = LabelButton::createClickedGrayButton("button/btn_x.png", [this] { onClose(); });
  closing::stack(close);
  add(panel_, menuAtOrigin({close})).z(3);
  place(close).at(PanelSize.width - 10, PanelSize.height - 10);
  setVisible(false);
  return true;
}

void ResultAllLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ColorLayer::onExit();
}

Nickname* ResultAllLayer::getNickName(const RESULTALLITEM& member) const {
  Nickname* nick = Nickname::create("", Nickname::Colored, 28, colors::White, false);
  // A nick gets its own colour only where nicks may be shown or for the local player; otherwise it
  // stays white.
  if (app->gameModel->isNickShowable() || member.userId == app->userModel->getMyUserId()) {
    nick->updateColor(app->userShowInfoModel->getUserNickColor(member.userId));
  }
  nick->updateNick(member.nick);
  return nick;
}

void ResultAllLayer::initResultContent(Node* area) {
  const float top = AreaSize.height;
  // The rails lie behind the first, third and fifth player: rows are 56 apart, so every second one
  // is 112 lower.
  for (float y : {top - 118, top - 230, top - 342}) {
    add(area, nineSlice("bg/bg_rlt_rail.png", {899, 58})).at(AreaSize.width / 2, y);
  }
  add(area, sprite(config::getResultTitle(1))).at(PlayerColumns[0], top - 67);
  for (int column = 2; column <= 5; ++column) {
    add(area, sprite(config::getResultTitle(column))).at(PlayerColumns[column - 1], top - 67);
  }
  add(area, sprite("txt/txt_mark_score.png")).at(PlayerColumns[5], top - 67);
  const bool slashed = app->roomModel->getCurrentRoomInfo().playtype == GroupOnlyPlayType;
  // Counts rows across the teams, so the second team goes on below the first. Rows 0 to 2 are
  // highlighted, which is the first team when each has three members.
  int k = 0;
  for (const RESULTTEAM& team : teams) {
    for (const RESULTALLITEM& member : team.members) {
      const float y = top - 118 - 56 * k;
      const bool highlighted = k < 3;
      add(area, sprite(resultcell::teamMark(member.seat % 2 != 0))).at(65, y);
      add(area, getNickName(member)).at(190, y);
      // The last column is summed here from the other four, unlike the team view, which takes the
      // team's stored score.
      const int values[] = {member.points, member.burns, member.stifled, member.group,
                            member.points + member.burns + member.stifled + member.group};
      for (int column = 0; column < 5; ++column) {
        // Where only the group score counts by play type, the columns for points, burns and
        // stifles are marked as slashed; group and sum are not.
        add(area, resultcell::score(values[column], slashed && column < 3, highlighted))
            .at(PlayerColumns[column + 1], y);
      }
      ++k;
    }
  }
}

void ResultAllLayer::initScoreTeamView(Node* area) {
  const float top = AreaSize.height;
  add(area, sprite(config::getResultTitle(1))).at(TeamColumns[0], top - 80);
  for (int column = 2; column <= 5; ++column) {
    add(area, sprite(config::getResultTitle(column))).at(TeamColumns[column - 1], top - 80);
  }
  add(area, sprite("txt/txt_mark_score.png")).at(TeamColumns[5], top - 80);
  // The upper bar takes the colour of the first team's side, red for any side but 0, and the lower
  // bar gets the other colour. Without teams the upper one is red.
  const bool firstRed = teams.empty() || teams.front().side != 0;
  const float barY[] = {240, 71};
  for (int bar = 0; bar < 2; ++bar) {
    const bool red = bar == 0 ? firstRed : !firstRed;
    NineSlice* band = add(area, nineSlice(red ? "result/bg_score_mode_red.png" : "result/bg_score_mode_blue.png"))
                          .at(AreaSize.width / 2, barY[bar]);
    const float half = band ? band->size().height / 2 : 0;
    add(area, sprite(resultcell::teamMark(red))).anchor(anchors::Top).at(50, barY[bar] + half);
  }
  int k = 0;
  for (const RESULTTEAM& team : teams) {
    for (const RESULTALLITEM& member : team.members) {
      // Names run on through both teams in steps of 55: the first is at y 296, the sixth at 21.
      add(area, getNickName(member)).at(200, top - 134 - 55 * k).z(1);
      ++k;
    }
  }
  const bool slashed = app->roomModel->getCurrentRoomInfo().playtype == GroupOnlyPlayType;
  // There are two bars, so at most two teams are drawn: the first at y 240, the second at 72, each
  // level with its bar.
  for (size_t index = 0; index < teams.size() && index < 2; ++index) {
    const RESULTTEAM& team = teams[index];
    const int values[] = {team.points, team.burns, team.stifled, team.group, team.score};
    for (int column = 0; column < 5; ++column) {
      add(area, resultcell::score(values[column], slashed && column < 3, index == 0))
          .at(TeamColumns[column + 1], 240 - 168 * static_cast<float>(index))
          .z(1);
    }
  }
}

// Needs a successful init, which makes the overlay. It may be called again: the old overlay
// content and the old timer go first, so a second countdown doesn't run beside the first.
void ResultAllLayer::updateView(int seconds, bool last) {
  lastGame = last;
  setVisible(true);
  overlay_->removeAllChildren();
  unschedule(&ResultAllLayer::delayCountDown);
  setSwallowsTouches(true);
  secondsLeft = seconds;
  // Digits and caption start hidden and are shown by countDown only when there is time left.
  digits_ = add(overlay_, atlasLabel("0", "txt/txt_num_0_9.png", {43, 56})).anchor(anchors::Top).at(690, 80).hidden();
  caption_ = add(overlay_, label("", 30)).at(424, 50).hidden();
  countDown();
  if (!profile::isShareEnabled()) return;
  auto* share = LabelButton::create(LabelButtonStyle::Blue, "分享一下", 285, [] {
    playClick();
    screens::showScreenshotShare({0, 2, 4}, "", "", false);
  });
  add(overlay_, menuAtOrigin({share}));
  // The button is made each time sharing is enabled, but is visible only after the last game.
  place(share).at(PanelSize.width / 2, 45).visible(lastGame);
}

// Starts the countdown. With zero or negative seconds it returns early, leaving the digits and
// caption hidden and no timer running.
void ResultAllLayer::countDown() {
  secondsLeft = std::max(secondsLeft, 0);
  caption_->setVisible(false);
  if (secondsLeft < 1) return;
  digits_->setVisible(true);
  digits_->setText(str_format("%d", secondsLeft));
  caption_->setText("连打还未结束，请不要离开\n离开会遭联邦画圈圈哦");
  caption_->setVisible(true);
  schedule(&ResultAllLayer::delayCountDown, 1);
}

// Runs once a second. From 3 the digits show 3, 2 and 1; on reaching 0 the timer stops and digits
// and caption disappear together. The panel itself stays open until it is closed.
void ResultAllLayer::delayCountDown() {
  --secondsLeft;
  digits_->setText(str_format("%d", secondsLeft));
  if (secondsLeft < 1) {
    unschedule(&ResultAllLayer::delayCountDown);
    digits_->setVisible(false);
    caption_->setVisible(false);
  }
}

// Hides the layer without removing it, so that updateView can bring it back. Swallowing is
// switched off too, since the layer remains in the tree.
void ResultAllLayer::onClose() {
  playClick();
  dispatchEvent("SHOW_RESULT_MENU");
  setSwallowsTouches(false);
  setVisible(false);
  // The second event follows only after the last game and only for this one privytype; otherwise
  // closing just brings up the result menu event.
  if (lastGame && app->privyModel->getPlayConfig().privytype == ScoreOnlyPrivyType) {
    dispatchEvent("NTF_PRIVYCARD_RESULT_CLOSE");
  }
}
