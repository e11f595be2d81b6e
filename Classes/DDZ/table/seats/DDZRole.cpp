/*
 * Draws one seat at the table: head and frame, name, table score, played cards, card count,
 * warning light and result figure. Seat 0 is the player's own and shows no name, score or card
 * count; the others mirror their layout by direction_. DDZ_NTF_SEAT ties a seat to a user, and
 * news about a user is compared with userId_, where 0 stands for nobody. Listeners, timers and
 * actions end in onExit, which is why the player's own face is checked again on entering.
 */
#include "DDZ/table/seats/DDZRole.h"

#include <cinttypes>
#include <cstdlib>

#include "DDZ/DDZFacade.h"
#include "DDZ/controllers/DDZGameConfig.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/models/DDZGameModel.h"
#include "DDZ/table/hand/DDZDeckLayer.h"
#include "Engine/action/Actions.h"
#include "Engine/animation/Armature.h"
#include "Engine/core/Log.h"
#include "Engine/scene/Clipper.h"
#include "Engine/scene/Placing.h"
#include "Engine/scene/Scene.h"
#include "Engine/scene/Stage.h"
#include "app/Application.h"
#include "models/table/CompeteModel.h"
#include "models/user/UserModel.h"
#include "ui/user/Avatar.h"
#include "ui/user/UserShowPanel.h"
#include "util/PromptText.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr float Head = 95;
constexpr float OwnHead = 105;
constexpr int Shade = 153;
// Counted from the moment the result figure is made, and longer than the 3.7 seconds for which
// that figure lasts.
constexpr float ClearPlaysAfter = 10;
// A side seat's plays stand on this line, beginning this far towards the table.
constexpr float PlaysBottom = -50;
constexpr float PlaysInset = 123;
// A result's figure rises so far after it has grown, and keeps this far from what it stands beside.
constexpr float FigureRise = 20;
constexpr float FigureGap = 6;
// Past the end of a side seat's name plate.
constexpr float FigureInset = 95;
// The count's glyphs leave a margin in their cells: drawn cell by cell, "17" would read "1 7".
constexpr float CountDigitsOverlap = 3;
constexpr const char* RoundHead = "bg/head_default.png";

// Widened first: the lowest int has no negation of its own size.
std::string tableScoreText(int score) {
  const int64_t wide = score;
  // The score's figure is drawn with a semicolon in place of the minus sign: -25 becomes ;25.
  return wide < 0 ? ";" + std::to_string(-wide) : std::to_string(wide);
}

Node* avatarOf(const QVDISPLAYEDINFO& info, float width) {
  Avatar* avatar = Avatar::create(info.avatar, info.avatarurl);
  // A picture without width stays unscaled, as the division needs one.
  if (avatar && avatar->size().width > 0) avatar->setScale(width / avatar->size().width);
  return avatar;
}

}  // namespace

// Seat 1 faces the other way: with -1 its plays, count and warning are set off to the left, with 1
// to the right.
DDZRole::DDZRole(int seat) : seat_(seat), direction_(seat == 1 ? -1 : 1) {
  setCascadesOpacity(true);
  initView();
  // The player's own head needs no seat event, so it is filled at once.
  if (seat_ == 0) updateUserInfo();
}

void DDZRole::initView() {
  const float d = static_cast<float>(direction_);
  const float fit = win::scaleFit;
  // Made first because its height decides the rise below, but added only after the head, so that
  // it lies over the cut edge of the face.
  frame_ = make<Sprite>();
  frame_->setPicture("ddz/bg/head_bg.png");
  // Lifts the player's own head by half the frame, which puts the frame's lower edge at the seat's
  // origin. resultFigureAt relies on this when it takes the frame's height as the top of the head.
  const float rise = seat_ == 0 ? frame_->size().height / 2 : 0;

  option_ = add(this, make<Sprite>());
  if (seat_ == 0) {
    const Vec2 at = DDZGameConfig::posRoles[0];
    const float y = 130 * win::scaleY + 143 * fit * win::scaleExtra - 3 * win::scaleY;
    // Turns a window position into the seat's units, taking the seat to stand at posRoles[0] with
    // the scale fit: a middle of 640, a seat at 100 and a fit of 0.9 give 600.
    place(option_).at((win::width() / 2 - at.x) / fit, (y - at.y) / fit);
  } else {
    place(option_).at(PlaysInset * d, PlaysBottom);
  }

  head_ = add(this, group({Head, Head})).anchor(0.5f, 0.5f).at(0, 2 + rise);
  // The face is cut round, as the frame around it is.
  Sprite* stencil = sprite(RoundHead);
  if (stencil && stencil->size().width > 0) stencil->setScale(Head / stencil->size().width);
  Clipper* round = add(head_, make<Clipper>(stencil)).centered();
  round->setAlphaThreshold(0);
  // The dark ground behind the face is also the area that onTouchBegan tests.
  headPanel_ = add(round, nineSlice("bg/bg_000000.png", {Head, Head})).opacity(Shade);
  if (headPanel_) headPanel_->setCascadesOpacity(true);
  avatar_ = add(round, make<Sprite>());
  // Stands inside the clipper, so that its shade is cut round like the face.
  takeOver_ = add(round, group({Head, Head})).anchor(anchors::Center).hidden();
  add(takeOver_, nineSlice("bg/bg_000000.png", {Head, Head})).centered().opacity(Shade);
  add(takeOver_, sprite("ddz/icon/icon_takeover.png")).anchor(anchors::Bottom).centered();
  add(takeOver_, label("托管中", 22)).anchor(anchors::Top).centered(0, -5);
  add(this, frame_.get()).at(0, rise);
  landlord_ = add(this, make<Sprite>()).at(0, rise);

  // The plate lies under the name, wider than the head: it stands a little towards the table, clear of the window's
  // edge.
  constexpr float PlateInset = 12;
  const float plateX = seat_ == 0 ? 0 : PlateInset * static_cast<float>(direction_);
  if (seat_ != 0) add(this, sprite("ddz/bg/bg_role_nickname.png")).flippedX(direction_ > 0).at(plateX, -84);
  name_ = add(this, UserShowPanel::create("", 0, 24, colors::White, false)).at(plateX, seat_ == 0 ? -84 + rise : -84);
  // Names are limited to the width of five capital Ws, so the limit follows the font and not a
  // number of letters.
  if (Label* probe = label("WWWWW", 24)) name_->setNickCutSize(probe->size().width);
  if (seat_ == 0) place(name_).hidden();

  scoreGroup_ = add(this, group()).anchor(0.5f, 0.5f).hidden();
  scoreIcon_ = add(scoreGroup_, sprite("ddz/icon/icon_score.png")).anchor(0, 0.5f);
  // The scale has to match the factor 0.8 in updateScorePos, which works out the group's width
  // with it.
  score_ = add(scoreGroup_, atlasLabel("0", "ddz/num/num_score.png", {19, 28})).anchor(anchors::Left).scale(0.8f);

  remain_ = add(this, sprite("ddz/bg/bg_remain.png")).at(85 * d, -50).hidden();
  if (remain_)
    remainLabel_ =
        add(remain_, atlasLabel("17", "ddz/num/num_remain.png", {16, 20}))
            .kerning(-CountDigitsOverlap)
            .anchor(anchors::Center)
            .centered();
  result_ = add(this, make<Sprite>());
  warning_ = add(this, make<Sprite>()).at(115 * d, -85).hidden();

  listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }});
}

// A seat made before it came on the scene heard no change of the player's information meanwhile.
void DDZRole::onEnter() {
  Sprite::onEnter();
  listen();
  if (seat_ != 0) return;
  const QVUSERINFO mine = app->userModel->getMyUserInfo();
  // Redrawn only if the picture differs from the one last drawn, so entering again does not build
  // the same head twice.
  if (ownFace_ != std::pair{mine.avatar, mine.avatarurl}) updateUserInfo();
}

void DDZRole::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  stopAllActions();
  Sprite::onExit();
}

void DDZRole::listen() {
  addEventListener<DDZSEAT>("DDZ_NTF_SEAT", [this](const DDZSEAT& seat) { onShowSeat(seat); });
  addEventListener("NTF_MY_INFO_UPDATE", [this] {
    if (seat_ == 0) updateUserInfo();
  });
  addEventListener("NTF_INFO_UPDATE", [this](Event* event) {
    // The event carries the id as a signed number, so it is cast back before it is compared.
    if (userId_ == 0 || static_cast<uint64_t>(event->asInt64()) != userId_) return;
    updateNick();
    rebuildAvatar();
  });
  // Makes the listener for either direction. The player's own seat leaves the shade off, and an
  // empty seat ignores the event.
  const auto takeOver = [this](bool shown) {
    return [this, shown](Event* event) {
      if (seat_ != 0 && userId_ != 0 && static_cast<uint64_t>(event->asInt64()) == userId_)
        takeOver_->setVisible(shown);
    };
  };
  addEventListener("DDZ_NTF_TRUSTEESHIP", takeOver(true));
  addEventListener("DDZ_NTF_UNTRUSTEESHIP", takeOver(false));
  addEventListener("DDZ_NTF_SHOW_IDENTIFY", [this] {
    if (!gddz || userId_ == 0) return;
    const bool lord = gddz->deckModel->getLord().userid == userId_;
    showLandlord(lord);
    // The landlord begins with 20 cards: the 17 dealt to each player and the 3 left over.
    if (lord) updateRemainNum(20);
  });
  addEventListener("DDZ_NTF_DEAL_FINISH", [this] {
    if (seat_ != 0 && userId_ != 0) updateRemainNum(17);
  });
  addEventListener("DDZ_NTF_RESULT", [this] { onGameResult(); });
  addEventListener("DDZ_NTF_GAME_START", [this] { onNewHand(); });
  addEventListener("DDZ_NTF_ABANDON", [this] {
    clearOption();
    setHideRemain();
    unschedule("clear plays");
  });
  addEventListener<DDZTOKENPLAY>("DDZ_NTF_TOKEN_PLAY", [this](const DDZTOKENPLAY& token) {
    // When the turn comes to this seat, its last play makes room for the next one.
    if (token.topoSeat == seat_) clearOption();
  });
  addEventListener("DDZ_NTF_CLEAR_OPTIONS", [this] { clearOption(); });
  addEventListener("NTF_COMPETE_INFO", [this] {
    // The text goes first, because updateScorePos measures the figure's width.
    updateScore();
    updateScorePos();
  });
}

void DDZRole::onShowSeat(const DDZSEAT& seat) {
  engine::log::info("Role::onShowSeat >>> [seat=%d,id=%" PRIu64 "]", seat.topoSeat, seat.userid);
  const auto forget = [this] {
    clearOption();
    setHideRemain();
    result_->removeAllChildren();
    takeOver_->setVisible(false);
  };
  if (seat.topoSeat == seat_) {
    // A repeated message about the same user changes nothing; otherwise it would wipe the plays
    // and marks of a running hand.
    if (seat.userid == userId_) {
      engine::log::info("Role::onShowSeat >>> same user.");
      return;
    }
    engine::log::info("Role::onShowSeat >>> different user.");
    forget();
    userId_ = seat.userid;
    realSeat_ = seat.realSeat;
    updateView();
  } else if (userId_ != 0 && seat.userid == userId_) {
    // The player has moved to another seat.
    userId_ = 0;
    realSeat_ = -1;
    forget();
  }
}

// What a seat shows of a hand, gone.
void DDZRole::clearMarks() {
  // The played cards are not part of this; onNewHand clears them with clearOption.
  landlord_->removeAllChildren();
  warning_->removeAllChildren();
  warning_->setVisible(false);
  head_->setVisible(true);
  result_->removeAllChildren();
  takeOver_->setVisible(false);
  setHideRemain();
}

void DDZRole::updateView() {
  if (userId_ == 0) return;
  clearMarks();
  updateScore();
  updateScorePos();
  updateNick();
  rebuildAvatar();
}

void DDZRole::rebuildAvatar() {
  avatar_->removeAllChildren();
  // The player's own head comes from his full record and has its own width, so the work passes to
  // updateUserInfo.
  if (seat_ == 0) return updateUserInfo();
  add(avatar_, avatarOf(app->userModel->getDisplayedInfo(userId_), Head));
}

void DDZRole::updateScore() {
  if (userId_ == 0 || !score_) return;
  score_->setText(tableScoreText(app->competeModel->getTableScore(userId_)));
}

void DDZRole::updateScorePos() {
  if (!scoreIcon_ || !score_) return;
  const Size icon = scoreIcon_->size();
  const float width = score_->size().width * 0.8f;
  scoreGroup_->setSize({icon.width + width, icon.height});
  place(scoreIcon_).at(0, icon.height / 2);
  place(score_).at(icon.width + 4, icon.height / 2 - 2);
  // Below the name, which stands where the score group would.
  place(scoreGroup_).at(0, -120).visible(seat_ != 0 && userId_ != 0);
}

void DDZRole::updateNick() {
  if (userId_ == 0) return;
  name_->updateNick(app->userModel->getDisplayedInfo(userId_).nick);
  name_->updateFamily("", 1, 0, false);
  name_->updateColor(colors::White);
}

void DDZRole::updateUserInfo() {
  if (seat_ != 0) return;
  const QVUSERINFO mine = app->userModel->getMyUserInfo();
  // In place of the head shown before, as this is told again each time the player's information changes.
  avatar_->removeAllChildren();
  ownFace_ = {mine.avatar, mine.avatarurl};
  Avatar* avatar = Avatar::create(mine.avatar, mine.avatarurl);
  if (avatar && avatar->size().width > 0) avatar->setScale(OwnHead / avatar->size().width);
  add(avatar_, avatar);
}

bool DDZRole::onTouchBegan(const Touch& touch) {
  // A miss or an empty seat returns false, so the touch is not claimed.
  if (userId_ == 0 || !isShown() || !headPanel_ || !headPanel_->contains(touch.location)) return false;
  if (seat_ == 0) {
    PromptText(stage().scene(), 300 * win::scaleY, "比赛中不能查看个人资料", 3);
  } else {
    dispatchEvent("DDZ_NTF_SHOW_INTEXP_PANEL", ValueMap{{"userId", static_cast<int64_t>(userId_)}, {"seatId", seat_}});
  }
  return true;
}

void DDZRole::showOption(Node* node, bool animate) {
  // Cleared before the test for null, so a null node simply empties the place.
  clearOption();
  if (!node) return;
  // The point that stays fixed: the player's own play spreads to both sides, seat 1's to the left
  // and the other seat's to the right.
  const Vec2 anchor = seat_ == 0 ? anchors::Bottom : seat_ == 1 ? anchors::BottomRight : anchors::BottomLeft;
  if (!animate || seat_ == 0) {
    add(option_, node).anchor(anchor);
    return;
  }
  const float d = static_cast<float>(direction_);
  const Size size = node->size();
  // Starts as a point in the middle of the head, converted into option_'s units. Being anchored at
  // its centre, it must end half its size away: a play 200 by 80 on seat 1 ends at (-100, 40) and
  // fills the same space as without animation.
  add(option_, node).anchor(anchors::Center).scale(0).at(option_->toLocal(head_->toWorld(head_->size().center())));
  node->runAction(act::spawn(act::scaleTo(0.1f, 1), act::moveTo(0.1f, {size.width / 2 * d, size.height / 2})));
}

void DDZRole::clearOption() { option_->removeAllChildren(); }

void DDZRole::showLandlord(bool lord) {
  landlord_->removeAllChildren();
  if (!lord) return;
  add(landlord_, sprite("ddz/icon/icon_load.png")).anchor(anchors::Bottom).at(85 * static_cast<float>(direction_), 7);
}

void DDZRole::updateRemainNum(int count) {
  if (count == 0) return setHideRemain();
  // isWarning keeps the light from starting afresh when the count goes from 2 to 1. Once on, it
  // stays until onGameResult or clearMarks hides it.
  if (count <= 2 && seat_ != 0 && !isWarning()) showWarnAnim();
  if (remainLabel_) remainLabel_->setText(std::to_string(count));
  place(remain_).visible(seat_ != 0);
}

void DDZRole::setHideRemain() { place(remain_).hidden(); }

void DDZRole::showWarnAnim() {
  warning_->removeAllChildren();
  if (Armature* light = add(warning_, armature("jingbaodeng")).anchor(anchors::Center)) {
    light->setSpeed(0.25f);
    light->play(0, Armature::Loop::Forever);
  }
  warning_->setVisible(true);
}

bool DDZRole::isWarning() const { return warning_->isVisible(); }

void DDZRole::showResultScore(int score) {
  result_->removeAllChildren();
  const char* strip = score >= 0 ? "ddz/num/num_result_add.png" : "ddz/num/num_result_less.png";
  // The colon stands for the sign in both strips, so the text is built alike and the strip makes
  // the difference: -30 is :30 on the second one.
  AtlasLabel* figure = add(result_, atlasLabel(":" + std::to_string(std::abs(score)), strip, {39, 64})).scale(0);
  if (!figure) return;
  // The figure still has scale 0, so the place is worked out from the size it will have once
  // grown.
  place(figure).anchor(anchors::Center).at(resultFigureAt(figure->size() * win::scaleExtra));
  figure->runAction(act::sequence(act::scaleTo(0.2f, win::scaleExtra), act::moveBy(1, {0, FigureRise}), act::delay(2),
                                  act::fadeOut(0.5f), act::removeSelf()));
  // Takes the last plays off the table. A new or abandoned hand unschedules it by this name.
  scheduleOnce("clear plays", ClearPlaysAfter, [this] {
    clearOption();
    if (seat_ == 0) {
      DDZCARDS none;
      // The empty list is a local passed by address, so listeners must be done with it when the
      // dispatch returns.
      dispatchEvent("DDZ_NTF_SHOW_DECK", &none);
    }
  });
}

// The middle of a result's figure of the given size as it starts, in the seat's units, so that neither it nor its
// rise covers a head or a card: a side seat's hangs under its plays, towards the table from its name; the player's
// stands over his head, pushed towards the window's edge to keep clear of his hand, or over the end of his hand when
// it is too wide to stand beside it.
Vec2 DDZRole::resultFigureAt(Size shown) const {
  if (seat_ != 0) {
    const float d = static_cast<float>(direction_);
    // A figure 200 by 64 on seat 1 starts at x = -(95 + 100) = -195 and y = -50 - 6 - 20 - 32 =
    // -108. After rising by 20 its top is at -56, still 6 below the plays.
    return {d * (FigureInset + shown.width / 2), PlaysBottom - FigureGap - FigureRise - shown.height / 2};
  }
  const float fit = win::scaleFit;
  const Vec2 at = DDZGameConfig::posRoles[0];
  const Rect hand = DDZDeckLayer::handPlacing().fullHand();
  // With a fit of 1, a seat at 100 and the hand beginning at 180, right is 74 and left is -94. A
  // figure 140 wide stands centred at 0, one of 160 is pushed to 74 - 80 = -6, and one of 200 goes
  // over the hand.
  const float right = (hand.left() - at.x) / fit - FigureGap;
  const float left = -at.x / fit + FigureGap;
  const float overHead = frame_->size().height + FigureGap + shown.height / 2;
  const float half = shown.width / 2;
  if (half <= right) return {0, overHead};
  if (right - shown.width >= left) return {right - half, overHead};
  // Here the figure's left edge lines up with the frame's, and its height is counted from the top
  // of the hand.
  return {-frame_->size().width / 2 + half, (hand.top() - at.y) / fit + FigureGap + shown.height / 2};
}

void DDZRole::onGameResult() {
  if (gddz && userId_ != 0) {
    // The plays stay on the table for now; the timer that showResultScore starts clears them.
    for (const DDZSCORE& line : gddz->gameModel->getResult()) {
      if (line.userid == userId_) showResultScore(line.score);
    }
  }
  warning_->setVisible(false);
  takeOver_->setVisible(false);
  setHideRemain();
}

void DDZRole::onNewHand() {
  if (userId_ == 0) return;
  clearOption();
  clearMarks();
  // A hand that begins within ten seconds of the result must not lose its first plays to the old
  // timer.
  unschedule("clear plays");
}

void DDZRole::clearData() {
  userId_ = 0;
  realSeat_ = -1;
  onNewHand();
}
