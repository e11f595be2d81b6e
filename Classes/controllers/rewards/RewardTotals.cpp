#include "controllers/rewards/RewardTotals.h"

#include <vector>

#include "app/Application.h"
#include "config/Props.h"
#include "models/user/PropsDataModel.h"
#include "models/user/UserModel.h"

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
