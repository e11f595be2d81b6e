#pragma once

// The feature switches. Each combines a level from the settings with the remote parameters and the games played.
namespace profile {

enum class ProfileLevel { On = 0, Off = 1, OutsideReview = 2 };

// A feature of the last level also waits until the player has played so many games.
bool isFunctionEnabled(ProfileLevel level, int minGames);

bool isRealNameVersion();
bool isCustomizedVersion();

bool isWeakNetworkEnabled();
bool isAccountEnabled();
bool isActivityEnabled();
bool isBetEnabled();
bool isPrivyEnabled();
bool isMatchEnabled();
bool isAttachedGameEnabled();
bool isInviteEnbaled();
bool isShareEnabled();
bool isMoreGameEnabled();
bool isMoreContactWayEnabled();
bool isMorePayTypeEnabled();
bool isMobileFeeEnabled();
bool isCommentEnabled();
bool isAutoUpdateEnabled();
bool isCustomChatEnabled();

}  // namespace profile
