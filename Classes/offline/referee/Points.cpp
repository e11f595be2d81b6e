// Whether each seat opens its point (开点), and what that does to the declarations.

#include "Engine/core/Log.h"
#include "offline/referee/OfflineLogic.h"

bool OfflineLogic::isPointUndecided(int seat) const {
  return model_.getPoint(seat) == PointState::Undecided || model_.getPoint(seat) == PointState::Natural;
}

void OfflineLogic::updatePoint(int seat, int state) {
  model_.setPoint(seat, state);
  showPoint(seat);
  showFailedDeclarations(seat);
}

void OfflineLogic::showPoint(int seat) const {
  if (model_.getPoint(seat) == PointState::Opened) updateStatusCount(seat, 1, StatusKind::PointOpened);
  if (model_.getPoint(seat) == PointState::Failed) updateStatusCount(seat, 1, StatusKind::PointFailed);
}

void OfflineLogic::showFailedDeclarations(int seat) const {
  const auto showIfDeclared = [this](int declarer) {
    if (model_.getDeclare(declarer) == DeclareState::Declared)
      updateStatusCount(declarer, 1, StatusKind::DeclareFailed);
  };
  const int opposite = oppositeOf(seat);
  if (model_.getPoint(seat) == PointState::Opened) showIfDeclared(opposite);
  if (model_.getPoint(seat) != PointState::Failed) return;
  showIfDeclared(seat);
  if (model_.getPoint(opposite) == PointState::Failed) showIfDeclared(opposite);
}

void OfflineLogic::failUndecidedPoint(int seat) {
  if (isPointUndecided(seat)) updatePoint(seat, PointState::Failed);
}

// A seat's 4s are its one chance. Unless they have just opened its point, they do so only for a natural point.
void OfflineLogic::settlePointByFours(int seat) {
  if (game_.has_open_pattern[seat]) return failUndecidedPoint(seat);
  engine::log::info("玩家%d开自然点", seat);
  if (!isPointUndecided(seat)) return;
  game_.is_natural_point[seat] = true;
  updatePoint(seat, PointState::Opened);
}

void OfflineLogic::restorePoint() {
  for (int seat : AllSeats) {
    showPoint(seat);
    showFailedDeclarations(seat);
  }
}
