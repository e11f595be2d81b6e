/*
 * Turns what a reward reply reports into the balances and prop counts that the app holds. addBeans
 * works from a change, so calling it twice counts twice; the other functions write totals over
 * what is held, so repeating one does no harm. The overload for change lists only picks out each
 * total and hands over to the overload for plain totals.
 */
#include "controllers/rewards/RewardTotals.h"

#include <algorithm>
#include <vector>

#include "app/Application.h"
#include "config/Props.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"
#include "util/Format.h"
#include "util/Sums.h"

void rewards::addBeans(int64_t beans) {
  const int64_t balance = util::addSaturated(static_cast<int64_t>(app->userModel->getMyGameInfo().money), beans);
  // The clamp comes before the cast, because a negative number cast to uint64_t would become a
  // vast balance. With 500 held, -800 gives -300, which is written as 0.
  app->userModel->updateMyQdou(static_cast<uint64_t>(std::max<int64_t>(balance, 0)));
}

void rewards::applyTotals(std::span<const QVPROPNUM> totals) {
  std::vector<QVPROPNUM> props;
  for (const QVPROPNUM& total : totals) {
    if (total.propid == prop::Beans) {
      app->userModel->updateMyQdou(static_cast<uint64_t>(total.num));
    } else if (total.propid == prop::Coins) {
      app->userModel->updateMyCoin(static_cast<uint64_t>(total.num));
    } else {
      props.push_back(total);
    }
  }
  app->propsDataModel->updatePropNum(props, 0);  // None has the package read again.
}

void rewards::applyTotals(std::span<const QVPROPITEMNUM> changes) {
  std::vector<QVPROPNUM> totals;
  // propnum is the total after the change; the change itself, propchg, plays no part here.
  for (const QVPROPITEMNUM& change : changes) totals.push_back({change.propid, change.propnum});
  applyTotals(totals);
}

void rewards::applyPropTotals(std::span<const QVPROPCOSTINFO> props) {
  for (const QVPROPCOSTINFO& prop : props) {
    if (prop.propid == prop::Beans) {
      app->userModel->updateMyQdou(static_cast<uint64_t>(std::max<int64_t>(prop.propnum, 0)));
    } else {
      // A timed card's total is its time.
      app->propsDataModel->updatePropInfo(static_cast<int>(prop.propid), prop.propnum, static_cast<int>(prop.propnum));
    }
  }
}

std::string rewards::wonText(int propId, int64_t amount) {
  std::string text = config::getPropName(propId);
  if (amount > 0) text += "×" + util::formatNumber(amount);
  return text;
}
