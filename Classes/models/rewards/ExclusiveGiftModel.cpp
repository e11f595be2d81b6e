/*
 * Keeps the gift's configuration and its reward consistent: each setter stores one record whole
 * and rebuilds the other from the fields they share, so what the other held before is gone.
 */
#include "models/rewards/ExclusiveGiftModel.h"

#include "records/Prop.h"

void ExclusiveGiftModel::setExclusiveGiftConfig(const QVPEXCLUSIVEGIFTCONFIG& config) {
  state_.config = config;
  state_.reward = {.rewardvalid = config.rewardvalid};
}

void ExclusiveGiftModel::setExclusiveGiftReward(const QVPEXCLUSIVEGIFTREWARD& reward) {
  state_.reward = reward;
  state_.config = {.rewardvalid = reward.rewardvalid};
  for (const QVPROPCOSTINFO& prop : reward.props)
    state_.config.props.push_back({static_cast<int>(prop.propid), prop.changenum});
}
