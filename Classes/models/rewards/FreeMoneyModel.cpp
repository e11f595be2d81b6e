#include "models/rewards/FreeMoneyModel.h"

#include "models/Lookup.h"

// Offers like the last, read again at each hand, change nothing that the package's views show.
void FreeMoneyModel::setFreeMoneyInfo(const std::vector<QVGETMONETITENINFO>& offers) {
  if (offers == offers_) return;
  offers_ = offers;
  dispatchEvent("UPDATE_INT_EXP_PACKAGE");
}

QVGETMONETITENINFO FreeMoneyModel::getFreeMoneyDataById(int id) const {
  return copyOf(findBy(offers_, &QVGETMONETITENINFO::id, id));
}

bool FreeMoneyModel::hasFreeMoneyItem(int id) const { return findBy(offers_, &QVGETMONETITENINFO::id, id); }

void FreeMoneyModel::setItemStatusById(int id) {
  if (auto* offer = findBy(offers_, &QVGETMONETITENINFO::id, id)) offer->status = Taken;
}
