/*
 * Decides which features are offered, with nearly every switch passing through isFunctionEnabled.
 * The level comes from the settings, and the review state and game counts matter only for
 * OutsideReview. Some switches add a condition of their own on top. Answers are worked out at each
 * call, so a feature can appear during a run, once review ends or enough games are played.
 */
#include "config/Profile.h"

#include "app/Application.h"
#include "config/OnlineParams.h"
#include "config/Settings.h"
#include "models/games/AttachedGameModel.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/UserModel.h"

namespace profile {
namespace {

constexpr int AfterFirstGames = 3;

bool isOn(const settings::Number& level, int minGames = 0) {
  return isFunctionEnabled(ProfileLevel{level()}, minGames);
}

}  // namespace

bool isFunctionEnabled(ProfileLevel level, int minGames) {
  // On and Off are final here: On ignores both review and minGames. A number outside the enum
  // counts as off.
  if (level != ProfileLevel::OutsideReview) return level == ProfileLevel::On;
  if (app->onlineParams->inReview()) return false;
  // Either count is enough. With minGames 3, three games recorded on the device open the feature
  // even if the user's game info still says 0.
  return app->localStorageModel->getRecordOnlineGameCount() >= minGames ||
         app->userModel->getMyGameInfo().game >= minGames;
}

bool isRealNameVersion() { return settings::REAL_NAME_VERSION(); }

bool isCustomizedVersion() { return settings::CUSTOMIZED_VERSION(); }

bool isWeakNetworkEnabled() { return isOn(settings::WEAK_NETWORK_LEVEL); }

bool isAccountEnabled() { return isOn(settings::ACCOUNT_LEVEL); }

bool isActivityEnabled() { return isOn(settings::ACTIVITY_LEVEL); }

// The remote flag must agree even when the level is On.
bool isBetEnabled() { return isOn(settings::BET_LEVEL, AfterFirstGames) && app->onlineParams->displayBet(); }

bool isPrivyEnabled() { return isOn(settings::PRIVY_LEVEL) && app->onlineParams->displayPrivy(); }

bool isMatchEnabled() { return isOn(settings::MATCH_LEVEL); }

bool isAttachedGameEnabled() {
  return isOn(settings::ATTACHED_GAME_LEVEL, AfterFirstGames) && app->attachedGameModel->hasAttachedInfo();
}

bool isInviteEnbaled() { return isOn(settings::INVITE_LEVEL); }

bool isShareEnabled() { return isOn(settings::SHARE_LEVEL); }

bool isMoreGameEnabled() { return isOn(settings::MORE_GAME_LEVEL, AfterFirstGames); }

bool isMoreContactWayEnabled() { return isOn(settings::MORE_CONTACT_WAY_LEVEL); }

bool isMorePayTypeEnabled() { return isOn(settings::MORE_PAY_TYPE_LEVEL); }

bool isMobileFeeEnabled() { return isOn(settings::MOBILE_FEE_LEVEL, AfterFirstGames); }

bool isCommentEnabled() { return isOn(settings::COMMENT_LEVEL); }

bool isAutoUpdateEnabled() { return isOn(settings::AUTO_UPDATE_LEVEL); }

bool isCustomChatEnabled() { return isOn(settings::CUSTOM_CHAT_LEVEL); }

}  // namespace profile
