/*
 * Reads an announced red bag by its id, and composes a sender's nick and badge through HornLine.
 */
#include "models/social/RedBagModel.h"

#include "models/Lookup.h"
#include "models/social/HornLine.h"

QVREDBAGINFO RedBagModel::getRedBagInfo(const std::string& id) const { return valueOr(bags_, id); }

std::vector<QVRICHTEXT> RedBagModel::getRichText(const QVCOMMONVIPINFO& sender) {
  return HornLine().nick(sender).memberBadge(sender).take();
}
