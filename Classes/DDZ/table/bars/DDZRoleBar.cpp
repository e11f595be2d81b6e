/*
 * Draws the two bars of the table: the strip at the foot with the player's score and rank, and the
 * row at the top with the last three cards, the multiple, the base score and the stage. Their
 * views are built once in init and then only rewritten. Events serve mostly as signals: the
 * figures are read afresh from the competition's model or the game's own models when one arrives.
 * In the top bar the stage line and the base score line are written by more than one method, so
 * the order of those calls decides what stays visible.
 */
#include "DDZ/table/bars/DDZRoleBar.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/models/DDZSeatModel.h"
#include "DDZ/table/cards/DDZCards.h"
#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"
#include "app/Application.h"
#include "models/table/CompeteModel.h"
#include "ui/widgets/Battery.h"
#include "ui/widgets/CurrentTime.h"
#include "util/Format.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;
using util::str_format;

namespace {

constexpr int RankedStage = 1;
constexpr int ScoredStage = 2;
// Used at both ends of a plate, in the plate's own units, which its scale then fits to the window.
constexpr float PlateInset = 16;

// Widened first: the lowest int has no negation of its own size.
std::string signedText(int value) {
  const int64_t wide = value;
  // The minus is written as ';' for the number picture: -5 gives ";5" and 5 gives "5".
  return wide < 0 ? ";" + std::to_string(-wide) : std::to_string(wide);
}

void music(const char* path) { util::MusicUtil::PlayEffectMusic(path); }

}  // namespace

void DDZRoleBar::init() {
  const float fit = win::scaleFit;
  NineSlice* strip = add(this, nineSlice("ddz/bg/bg_deck_bottom.png")).anchor(0, 0).at(0, 0);
  // The strip itself is not scaled, so the fit goes into its height, while its width is the
  // window's.
  if (strip) strip->setSize({win::width(), strip->pictureSize().height * fit});
  const Vec2 seat = DDZGameConfig::posRoles[0];
  const float y = strip ? strip->size().height / 2 : 20 * fit;
  scorePlate_ = add(this, sprite("ddz/bg/bg_role_bar_score.png"))
                    .scale(fit)
                    .anchor(anchors::Left)
                    .at(seat.x + 60 * fit + 10 * win::scaleX, y);
  // The rank plate is placed by the score plate's right edge and so is made only along with it;
  // without them score_ and rank_ stay null, which is why they are tested before use.
  if (scorePlate_) {
    const Size plate = scorePlate_->size();
    add(scorePlate_, sprite("ddz/txt/txt_integral.png")).anchor(anchors::Left).at(PlateInset, plate.height / 2);
    score_ = add(scorePlate_, atlasLabel("0", "ddz/num/num_score.png", {19, 28}))
                 .anchor(anchors::Right)
                 .at(plate.width - PlateInset, plate.height / 2);
    // The plate is anchored at its left, so its right edge is its x plus its scaled width: x 100,
    // width 200 and a fit of 0.8 give 260.
    const float right = scorePlate_->position().x + plate.width * fit;
    rankPlate_ = add(this, sprite("ddz/bg/bg_role_bar_score.png"))
                     .scale(fit)
                     .anchor(anchors::Left)
                     .at(right + 10 * win::scaleX, y);
    add(rankPlate_, sprite("ddz/txt/txt_rank.png")).anchor(anchors::Left).at(PlateInset, plate.height / 2);
    rank_ = add(rankPlate_, atlasLabel("0", "ddz/num/num_score.png", {19, 28}))
                .anchor(anchors::Right)
                .at(plate.width - PlateInset, plate.height / 2);
  }
}

void DDZRoleBar::onEnter() {
  Layer::onEnter();
  addEventListener("DDZ_NTF_SEAT", [this](Event* event) {
    // Only the player's own seat, 0 as seen from this table, leaves its ids here; a notice for
    // another seat still refreshes the figures and shows the bar.
    if (const DDZSEAT* seat = event->payload<DDZSEAT>(); seat && seat->topoSeat == 0) {
      userId_ = seat->userid;
      realSeat_ = seat->realSeat;
    }
    updateView();
    setVisible(true);
  });
  addEventListener("NTF_COMPETE_INFO", [this] {
    updateScore();
    alignScore();
    if (score_) {
      // A pulse may still be under way. It is stopped and the scale put back to 1 before
      // pulseScale measures the figure, or the swollen size would be taken for the natural one.
      score_->stopAllActions();
      score_->setScale(1);
      score_->runAction(act::sequence(act::expoIn(act::scaleTo(0.3f, pulseScale())), act::scaleTo(0.3f, 1)));
    }
  });
  for (const char* name :
       {"NTF_COMPETE_MYRANK", "NTF_COMPETE_PLAYER", "NTF_COMPETE_REFRESHCONF", "NTF_COMPETE_FINISH"}) {
    addEventListener(name, [this] { updateView(); });
  }
  addEventListener("DDZ_NTF_RESULT", [this] { playResultSound(); });
}

void DDZRoleBar::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

void DDZRoleBar::updateScore() {
  if (score_) score_->setText(signedText(app->competeModel->getMyScore()));
}

void DDZRoleBar::alignScore() {
  if (score_ && scorePlate_)
    place(score_).anchor(anchors::Right).at(scorePlate_->size().width - PlateInset, scorePlate_->size().height / 2);
}

// The pulse swells the score to twice its size, or as far as the window's foot leaves room for: the strip is lower
// than the doubled figure.
float DDZRoleBar::pulseScale() const {
  const Rect box = score_->worldBounds();
  // A figure without height has no room to measure, and the division below would fail.
  if (box.size.height <= 0) return 2;
  // The figure swells about its own middle, so the limit is where half its height reaches the
  // foot. With the middle at 20 and a height of 28 that is 1.43; with the middle at 40 it would be
  // 2.86 and is held to 2. It never goes below 1, so the pulse can't shrink the figure.
  return std::clamp(2 * box.center().y / box.size.height, 1.0f, 2.0f);
}

void DDZRoleBar::updateView() {
  updateScore();
  if (score_) score_->setScale(1);
  alignScore();
  const CompeteModel& compete = *app->competeModel;
  // Rank and number of players share one text: third of 12 is "3:12".
  if (rank_) rank_->setText(str_format("%d:%d", compete.getMyRank(), compete.getCountPlayer()));
  place(rankPlate_).visible(compete.getCountPlayer() > 0);
  // A score of -1 hides the plate; until there are players to be ranked among, the rank plate is
  // hidden too.
  place(scorePlate_).visible(compete.getMyScore() != -1);
}

void DDZRoleBar::playResultSound() {
  if (!gddz) return;
  const uint64_t me = gddz->seatModel->getMyUserId();
  bool listed = false;
  for (const DDZSCORE& line : gddz->gameModel->getResult()) listed = listed || line.userid == me;
  // The sound is for those who played: nothing is heard unless the player's id is among the
  // result's lines.
  if (!listed) return;
  const bool lord = gddz->deckModel->getLord().userid == me;
  // Type 2 is a win for the landlord and type 3 a win for the other side, so the same two tunes
  // change places; type 2 adds a voice. Other types have one tune for both sides.
  switch (gddz->gameModel->getResultType()) {
    case 2:
      music(lord ? "ddz/music/sfx_spring_win.mp3" : "ddz/music/sfx_spring_fail.mp3");
      music(lord ? "ddz/music/female/sfx_spring.mp3" : "ddz/music/female/sfx_dissspring.mp3");
      break;
    case 3: music(lord ? "ddz/music/sfx_spring_fail.mp3" : "ddz/music/sfx_spring_win.mp3"); break;
    default: music("ddz/music/sfx_result.mp3"); break;
  }
}

void DDZRoleUp::init() {
  setAnchor({0, 0});
  initViews();
}

std::string DDZRoleUp::baseScoreLine() {
  const CompeteModel& compete = *app->competeModel;
  // The title is held in a local so that the pointer c_str gives stays valid while the line is
  // formatted.
  const std::string title = compete.getCurrentCompete().title;
  return title.empty() ? str_format("底分%d", compete.getBaseScore())
                       : str_format("%s  底分%d", title.c_str(), compete.getBaseScore());
}

void DDZRoleUp::initViews() {
  const float fit = win::scaleFit;
  const float s = fit * win::scaleExtra;
  if (Sprite* back = sheetSprite("ddz_last_card_bg.png")) backSize_ = back->size();
  // Room for three backs and the two gaps of 10 between them, matching the step in layCards: backs
  // 40 wide make 140, with cards at 0, 50 and 100.
  threeCards_ = add(this, group({3 * backSize_.width + 20, backSize_.height}))
                    .scale(s)
                    .anchor(anchors::Center)
                    .at(win::width() / 2, win::height() - (backSize_.height * s / 2 + 10));
  const float right = win::width() / 2 + threeCards_->size().width * s / 2;
  multiple_ = add(this, atlasLabel("1", "ddz/num/num_times.png", {24, 33}))
                  .scale(s)
                  .anchor(anchors::Left)
                  .at(right + 10 * fit, threeCards_->position().y)
                  .hidden();
  if (multiple_)
    timesWord_ = add(multiple_, sprite("ddz/txt/txt_times.png"))
                     .anchor(anchors::Left)
                     .at(multiple_->size().width, multiple_->size().height / 2);
  NineSlice* plate = add(this, nineSlice("ddz/bg/bg_role_battery.png"))
                         .scale(s)
                         .anchor(anchors::TopLeft)
                         .at(win::adaptX + 20 * fit, win::height() - 10 * win::scaleY);
  if (plate) {
    plate->setSize({145, plate->pictureSize().height});
    add(plate, Battery::create()).at(plate->size().width * 0.72f, plate->size().height / 2).opacity(191);
    add(plate, CurrentTime::create(20)).at(plate->size().width * 0.275f, plate->size().height / 2).opacity(191);
  }
  stage_ = add(this, label("", 26))
               .scale(fit)
               .anchor(anchors::Top)
               .at(win::width() / 2, threeCards_->position().y - threeCards_->size().height * s / 2 - 20)
               .hidden();
  baseScore_ = add(this, label("", 26)).scale(fit).opacity(63).at(win::width() / 2, 473 * win::scaleY).hidden();
  // Comes after backSize_ and threeCards_ are set, as the backs are laid out by both.
  resetLastCard();
}

void DDZRoleUp::onEnter() {
  Layer::onEnter();
  // Behind the hall from the application on, before the base score is told: the line that will show it holds the
  // title of the competition applied for already, hidden, so that its glyphs can be made ready before it shows. The
  // table may have been made before that competition was chosen.
  baseScore_->setText(baseScoreLine());
  // The table enters a few frames after the answer that brings it: a rejoin's fresh configuration may have come first.
  onUpdatePromotionMsg();
  addEventListener("DDZ_NTF_GAME_START", [this] {
    resetLastCard();
    place(multiple_).hidden();
    onUpdatePromotionMsg();
    // The line returns only if the waiting screen had hidden it; the exchange clears the mark, so
    // a later hand doesn't show it again on the strength of an old one.
    if (std::exchange(baseScoreWaits_, false)) baseScore_->setVisible(true);
  });
  // The screen that waits for the other tables stands its hourglass where the line stands; it comes back with the
  // next hand.
  addEventListener("NTF_COMPETE_SCHEDULE", [this] {
    // The mark is kept once set: a second notice finds the line already hidden and would otherwise
    // forget that it has to come back.
    baseScoreWaits_ = baseScoreWaits_ || baseScore_->isVisible();
    baseScore_->setVisible(false);
  });
  addEventListener("DDZ_NTF_MULTIPLE", [this] {
    const int multiple = gddz ? gddz->gameModel->getMultiple() : 0;
    if (multiple <= 0 || !multiple_) return;
    multiple_->setText(std::to_string(multiple));
    multiple_->setVisible(true);
    // The word stands at the right end of the number and must move whenever the text changes
    // width, as from 9 to 12.
    place(timesWord_).at(multiple_->size().width, multiple_->size().height / 2);
  });
  addEventListener("DDZ_NTF_LANDLORD_THREE_END", [this] {
    // The backs go first, so the row stays empty if there is no game or no last cards to show.
    threeCards_->removeAllChildren();
    if (!gddz) return;
    std::vector<Node*> cards;
    for (const int id : gddz->deckModel->getLast3()) cards.push_back(DDZSmallCard::create(id));
    if (!cards.empty()) layCards(cards);
  });
  addEventListener("NTF_COMPETE_BASEOUT", [this] { showBaseScore(); });
  for (const char* name : {"NTF_COMPETE_REFRESHCONF", "NTF_COMPETE_FINISH"}) {
    addEventListener(name, [this] {
      // The stage line is written before the base score, because showBaseScore hides that line and
      // decides anew whether it shows.
      onUpdatePromotionMsg();
      if (app->competeModel->getBaseScore() >= 1) showBaseScore();
    });
  }
}

void DDZRoleUp::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void DDZRoleUp::layCards(const std::vector<Node*>& cards) {
  for (size_t i = 0; i < cards.size(); ++i) {
    add(threeCards_, cards[i])
        .anchor(anchors::Left)
        .at(static_cast<float>(i) * (backSize_.width + 10), backSize_.height / 2);
  }
}

void DDZRoleUp::resetLastCard() {
  threeCards_->removeAllChildren();
  layCards(
      {sheetSprite("ddz_last_card_bg.png"), sheetSprite("ddz_last_card_bg.png"), sheetSprite("ddz_last_card_bg.png")});
}

void DDZRoleUp::onUpdatePromotionMsg() {
  const CompeteModel& compete = *app->competeModel;
  const QVCMPEPROC stage = compete.getProcessInfo(compete.getCompeteId(), compete.getSchedule().processid);
  if (stage.type == RankedStage) {
    const int game = compete.getSchedule().games;
    // A single place is worded as winning, more as advancing: with 3 places in game 2 of 4 the
    // line reads "前3名晋级(第2/4局)". Zero places hide it, and a stage of another type leaves the line
    // as it was.
    stage_->setText(stage.risenum == 1 ? str_format("第%d名获胜(第%d/%d局)", stage.risenum, game, stage.games)
                                       : str_format("前%d名晋级(第%d/%d局)", stage.risenum, game, stage.games));
    stage_->setVisible(stage.risenum != 0);
  } else if (stage.type == ScoredStage) {
    stage_->setText(str_format("淘汰分%d", compete.getOutScore()));
    stage_->setVisible(compete.getOutScore() >= 0);
  }
}

void DDZRoleUp::showBaseScore() {
  const CompeteModel& compete = *app->competeModel;
  baseScore_->setVisible(false);
  // Only a scored stage shows its line again below. A ranked stage's line stays hidden from here
  // until onUpdatePromotionMsg writes it again, as at the start of the next hand.
  stage_->setVisible(false);
  if (compete.getBaseScore() > 0) {
    baseScore_->setText(baseScoreLine());
    baseScore_->setVisible(true);
  }
  const QVCMPEPROC stage = compete.getProcessInfo(compete.getCompeteId(), compete.getSchedule().processid);
  if (stage.type == ScoredStage) {
    stage_->setText(str_format("淘汰分%d", compete.getOutScore()));
    stage_->setVisible(compete.getOutScore() > 0);
  }
}
