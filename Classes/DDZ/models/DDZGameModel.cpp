/*
 * Stores the state of one hand, where reset clears the type on top of what clear does and neither
 * touches gameProcess_.
 */
#include "DDZ/models/DDZGameModel.h"

void DDZGameModel::reset() {
  type_ = 0;
  clear();
}

void DDZGameModel::clear() {
  token_ = {0, 0, 0};
  multiple_ = 0;
  hasPrePlay_ = playAnim_ = lastSet_ = board_ = false;
  takenOver_ = false;
  scores_.clear();
  resultType_ = 1;
  prePlay_.clear();
}

void DDZGameModel::setToken(uint64_t userId, int type, int time) { token_ = {type, time, userId}; }

void DDZGameModel::setMultiple(int multiple) {
  if (multiple != 0) multiple_ = multiple;
}

void DDZGameModel::setResult(const std::vector<DDZSCORE>& scores, int type) {
  scores_ = scores;
  resultType_ = type;
}

// Even an empty list raises hasPrePlay_, so the flag and not the cards tells whether this was
// called.
void DDZGameModel::setPrePlay(const Cards& cards) {
  prePlay_ = cards;
  hasPrePlay_ = true;
}
