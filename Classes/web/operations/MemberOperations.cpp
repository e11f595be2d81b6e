#include "web/operations/Command.h"
#include "web/results/Member.h"

using namespace CommonParser;

// The entry that stands among a level's privileges for its gift bag.
constexpr int kGiftBagPrivilege = 4;

static QVMEMBERGIFTBAG parseGiftBag(JsonView json) {
  QVMEMBERGIFTBAG bag;
  json("money", bag.money);
  for (const JsonView entry : json["props"].elements()) {
    tagQVPROPINFO& prop = bag.props.emplace_back();
    entry("id", prop.id)("num", prop.num);
  }
  return bag;
}

static void read(JsonView json, QVPRIVILEGEINFO& privilege) {
  json("privilegeid", privilege.privilegeid)("money", privilege.money)("times", privilege.times)("per", privilege.per);
  json("discount", privilege.discount);
}

static void readLevel(JsonView json, int level, QVMEMBERCONFIGINFO& config) {
  if (!json.isArray()) return;
  std::vector<QVPRIVILEGEINFO>& privileges = config.privileges[level];
  for (const JsonView entry : json.elements()) {
    if (entry["privilegeid"].asInt() == kGiftBagPrivilege) {
      config.giftbags.emplace(level, parseGiftBag(entry));
    } else {
      read(entry, privileges.emplace_back());
    }
  }
}

static void read(JsonView json, QVMEMBERCONFIGINFO& config) {
  json("datepoint", config.datepoint)("yearpoint", config.yearpoint)("lesspoint", config.lesspoint);
  json("maxvipshowlevel", config.maxvipshowlevel)("vippoint", config.vippoint);
  json("haveaward", config.haveaward, isTrueLiteral)("isindays", config.isindays, isTrueLiteral);
  json("isfirstbuy", config.isfirstbuy, isTrueLiteral)("isweekexper", config.isweekexper, isTrueLiteral);
  json("isdiscday", config.isdiscday, isTrueLiteral);
  int level = 0;
  for (const JsonView entries : json["detail"].elements()) readLevel(entries, ++level, config);
}

static void read(JsonView json, QVTRYOUTVIPINFO& info) {
  const auto rewardNamedBy = [](std::string_view key) {
    return [key](JsonView reward) { return QVTRYOUTREWARD{reward[key].asString(), reward["num"].asInt()}; };
  };
  json("hasreward", info.hasreward, isNonZero)("totalmoney", info.totalmoney)("validenddate", info.validenddate);
  json("moneylist", info.moneylist, rewardNamedBy("desc"))("proplist", info.proplist, rewardNamedBy("name"));
}

static void read(JsonView json, MemberInfoResult& result) { result.member = parseMemberInfo(json); }
static void read(JsonView json, MemberExperienceResult& result) { json("vipinfo", result.member, parseMemberInfo); }
static void read(JsonView json, MemberAwardResult& result) { json("proplist", result.props, parseWidePropChange); }

static void read(JsonView json, MemberTryOutRewardResult& result) {
  json("presentlist", result.presentlist, PropNumKeys{"propid", "propnum"});
}

using MemberInfoCommand = Command<"/vip/info", MemberInfoResult>;
using MemberConfigCommand = Command<"/vip/config", MemberConfigResult>;
using MemberAwardCommand = Command<"/vip/award", MemberAwardResult>;
using MemberExperienceCommand = Command<"/reward/weekvip", MemberExperienceResult>;
using MemberTryOutCommand = Command<"/trivalvip/info", MemberTryOutResult>;
using MemberTryOutRewardCommand = Command<"/trivalvip/reward", MemberTryOutRewardResult>;

bool WebManager::doGetMemberInfo(uint64_t userid, WebCallback<MemberInfoResult> done) {
  return get<MemberInfoCommand>({{"userid", userid}}, done);
}

bool WebManager::doGetMemberConfig(WebCallback<MemberConfigResult> done) { return get<MemberConfigCommand>({}, done); }

bool WebManager::doGetMemberAwardInfo(WebCallback<MemberAwardResult> done) {
  return post<MemberAwardCommand>({}, done);
}

bool WebManager::doGetMemberExperience(WebCallback<MemberExperienceResult> done) {
  return post<MemberExperienceCommand>({}, done);
}

bool WebManager::doGetMemberTryOut(WebCallback<MemberTryOutResult> done, bool immediate) {
  return get<MemberTryOutCommand>({}, done, immediate);
}

bool WebManager::doGetMemberTryOutReward(WebCallback<MemberTryOutRewardResult> done) {
  return post<MemberTryOutRewardCommand>({}, done);
}
