/*
 * Converts between users and screen seats from the watched player's point of view, leaving the
 * seat lookup to UserModel.
 */
#include "models/user/ViewerModel.h"

#include "app/Application.h"
#include "models/user/UserModel.h"

int ViewerModel::getViewerSeatId() const { return app->userModel->getRealSeatId(state_.watchedId); }

int ViewerModel::getLocalViewerMappedSeatId(uint64_t userId) const {
  // A watched player without a seat yields Unset here, not seat 0.
  return app->userModel->getLocalSeatId(userId, state_.watchedId == 0 ? 0 : getViewerSeatId());
}

uint64_t ViewerModel::getLocalViewerMappedUserId(int localSeat) const {
  return app->userModel->getUserIdByViewer(state_.watchedId, localSeat);
}
