#include "web/operations/Command.h"
#include "web/results/Gift.h"

using namespace CommonParser;

static void read(JsonView json, ExclusiveGiftCheckResult& result) {
  json("isdisplay", result.isdisplay, isTrueLiteral);
}

static void read(JsonView json, QVPEXCLUSIVEGIFTCONFIG& pack) {
  json("rewardvalid", pack.rewardvalid, isTrueLiteral)("desc", pack.desc);
  json("props", pack.props, PropNumKeys{"propid", "num"});
}

static void read(JsonView json, QVPEXCLUSIVEGIFTREWARD& reward) {
  json("rewardvalid", reward.rewardvalid, isTrueLiteral)("props", reward.props, parseWidePropChange);
}

static void read(JsonView json, QVGAMESURPISECONF& gift) {
  json("desc", gift.desc)("id", gift.id)("used", gift.used)("total", gift.total);
  json("proplist", gift.proplist, PropNumKeys{"propid", "propnum"});
}

static void read(JsonView json, GameSurpriseRewardResult& result) {
  json("proplist", result.proplist, parseWidePropChange);
}

static void read(JsonView json, MagicBeanResult& result) {
  if (!result.succeeded()) return;
  json("status", result.status, isNonZero)("validtime", result.validtime)("description", result.description);
}

using ExclusiveGiftCheckCommand = Command<"/giftpack/check", ExclusiveGiftCheckResult>;
using ExclusiveGiftConfigCommand = Command<"/giftpack/config", ExclusiveGiftConfigResult>;
using ExclusiveGiftRewardCommand = Command<"/giftpack/reward", ExclusiveGiftRewardResult>;
using GameSurpriseConfigCommand = Command<"/share/gamesurprise/cfg", GameSurpriseConfigResult>;
using GameSurpriseRewardCommand = Command<"/share/gamesurprise/reward", GameSurpriseRewardResult>;
using MagicBeanCommand = Command<"/magicbin/apply", MagicBeanResult>;
using UpdateMagicBeanCommand = Command<"/magicbin/info", UpdateMagicBeanCommandResult>;

bool WebManager::doGetExclusiveGiftCheck(WebCallback<ExclusiveGiftCheckResult> done, bool immediate) {
  return get<ExclusiveGiftCheckCommand>({}, done, immediate);
}

bool WebManager::doGetExclusiveGiftConfig(WebCallback<ExclusiveGiftConfigResult> done) {
  return get<ExclusiveGiftConfigCommand>({}, done);
}

bool WebManager::doGetExclusiveGiftReward(WebCallback<ExclusiveGiftRewardResult> done) {
  return post<ExclusiveGiftRewardCommand>({}, done);
}

bool WebManager::doGameSurpriseConfig(WebCallback<GameSurpriseConfigResult> done) {
  return get<GameSurpriseConfigCommand>({}, done);
}

bool WebManager::doGameSurpriseReward(std::string_view id, WebCallback<GameSurpriseRewardResult> done) {
  return post<GameSurpriseRewardCommand>({{"id", id}}, done);
}

bool WebManager::doGetApplyMagicBeanInfo(WebCallback<MagicBeanResult> done) { return post<MagicBeanCommand>({}, done); }

bool WebManager::doGetUpdateMagicBeanInfo(WebCallback<UpdateMagicBeanCommandResult> done) {
  return get<UpdateMagicBeanCommand>({}, done);
}
