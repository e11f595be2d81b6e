/*
 * Gives the offline referee its six-deck rules, under which a seat carries a degree that grows
 * with each failed point and returns to 0 when the point opens. A change of a point comes through
 * updatePoint, which sets the degree before the base class stores and shows the point. The degree
 * then decides what showPoint displays and how the point scores and tributes are worked out.
 */
#include "offline/referee/OfflineSixCard.h"

#include "game/rules/hand/RuleTribute.h"

namespace {

// After failing this many hands in a row, a seat gets its point for nothing.
constexpr int HighestDegree = 3;

}  // namespace

OfflineSixCard::OfflineSixCard(OfflineSetup setup)
    : OfflineLogic({.playType = OfflinePlayType::SixDecks, .name = "6副牌够级", .cardRules = PlayType::SixDecks},
                   std::move(setup)) {}

void OfflineSixCard::markDealtHands() {
  OfflineLogic::markDealtHands();
  for (int seat : AllSeats) showPoint(seat);
}

void OfflineSixCard::play() {
  // Must come before the base class starts play, so that a seat at the highest degree already has
  // its point when the first move is made.
  updateDegree();
  OfflineLogic::play();
}

void OfflineSixCard::updateDegree() {
  for (int seat : AllSeats) {
    if (model_.getPointDegree(seat) == HighestDegree && isPointUndecided(seat)) updatePoint(seat, PointState::Opened);
  }
}

void OfflineSixCard::updatePoint(int seat, int state) {
  // The degree is written first because the base call runs showPoint, which reads it. A failure at
  // degree 2 gives 3.
  model_.setPointDegree(seat, state == PointState::Opened ? 0 : model_.getPointDegree(seat) + 1);
  OfflineLogic::updatePoint(seat, state);
}

void OfflineSixCard::showPoint(int seat) const {
  const int degree = model_.getPointDegree(seat);
  if (model_.getPoint(seat) == PointState::Opened) {
    updateStatusCount(seat, 1, StatusKind::PointOpened);
  } else if (degree > 0) {
    updateStatusCount(seat, degree, isPointUndecided(seat) ? StatusKind::PointDegree : StatusKind::PointFailed);
  }
}

OfflineLogic::Scores OfflineSixCard::getScores() const {
  constexpr int ScorePerDegree = 2;
  Scores scores = OfflineLogic::getScores();
  for (int seat : AllSeats) {
    const int own = model_.getPointDegree(seat);
    const int opposite = model_.getPointDegree(oppositeOf(seat));
    int& score = scores.point[seat];
    // With an opposite degree of 3, a score of 2 becomes 6. A score of 0 with own degree 1 and
    // opposite degree 3 becomes 2 * (3 - 1) = 4.
    if (score > 0 && opposite > 0) score *= opposite;
    if (score < 0) score *= own;
    if (score == 0) score = ScorePerDegree * (opposite - own);
  }
  return scores;
}

OfflineModel::Tributes OfflineSixCard::getPointTributes() const {
  return RuleTribute::getTributeSixPoint(model_.getPoint(), model_.getPointDegree());
}

// The degrees show from the deal on; once play has begun, they are redrawn with it.
void OfflineSixCard::restoreSteps() {
  if (game_.process < Phase::Play) restorePoint();
  OfflineLogic::restoreSteps();
}
