/*
 * Changes the session state; the login check and the first-charge status are announced by event,
 * while clearing the match is silent.
 */
#include "models/session/RemoteModel.h"

void RemoteModel::checkOnline() const {
  if (state_.online) dispatchEvent("EVT_CHECK_LOGIN");
}

void RemoteModel::clearMatchInfo() {
  state_.matchInfo = {};
  state_.onlineState = NotAtTable;
  state_.joinState = 0;
}

void RemoteModel::setFirstChargeStatus(int status) {
  state_.firstChargeStatus = status;
  dispatchEvent("NTF_FIRSTCHARGE_STATUS_CHANGE");
}
