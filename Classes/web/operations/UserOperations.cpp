/*
 * Looks up user, game, player, credit and nameplate data, changes the player's avatar, nick and
 * gender, and sends the moderation requests under /gm/user. Lookups go out with get, changes and
 * penalties with post. Player info and the address are read on success alone; the other readers
 * copy their fields whatever the code.
 */
#include "web/operations/Command.h"
#include "web/results/User.h"

using namespace CommonParser;

static void read(JsonView json, GetUserInfoResult& result) { json("users", result.users, parseUserInfo); }
static void read(JsonView json, GetGameInfoResult& result) { json("users", result.users, parseGameInfo); }

// Gathers one player's profile from several parts of the reply: user, game, VIP, family, and the
// player's standing in that family. After a refusal all of it keeps its initial state.
static void read(JsonView json, GetPlayerInfoResult& result) {
  if (!result.succeeded()) return;
  json("userinfo", result.userinfo, parseUserInfo)("gameinfo", result.gameinfo, parseGameInfo);
  json("vipinfo", result.vipinfo, parseMemberInfo)("myfamily", result.myfamily, parseFamilySummary);
  json["myfamily"]("maxcnt", result.myfamily.maxcnt)("createtime", result.myfamily.createtime);
  // The standing is a base of the result, not a member, so the cast hands that part to the parser;
  // memberinfo is just the JSON key.
  json("memberinfo", static_cast<FamilyStanding&>(result), parseFamilyMemberInfo);
}

static void read(JsonView json, GetCreditConfigResult& result) {
  json("creditlevel", result.creditlevel)("creditscore", result.creditscore)("changescore", result.changescore);
  json("creditcolor", result.creditcolor)("lastupdatetime", result.lastupdatetime)("creditdesc", result.creditdesc);
  json("creditrange", result.creditrange)("crediturl", result.crediturl);
}

static void read(JsonView json, QVCREDITRECORDITEM& item) {
  json("creditscore", item.creditscore)("changescore", item.changescore)("createtime", item.createtime);
  json("remark", item.remark)("url", item.url);
}

static void read(JsonView json, QVCREDITRECORD& record) {
  json("creditdesc", record.creditdesc)("creditrecord", record.items);
}

static void read(JsonView json, GetNameplateInfoResult& result) { json("nameplateinfo", result.items, parseNameplate); }

static void read(JsonView json, ModifyFaceResult& result) {
  json("avatarurl", result.avatarurl)("avatar", result.avatar);
}

// There is no success check, so sensitive, cost and balance are taken from a refusal too if the
// reply holds them.
static void read(JsonView json, ModifyNickResult& result) {
  json("nick", result.nick)("sensitive", result.sensitive)("cost", result.cost)("balance", result.balance);
  json("time", result.time);
}

static void read(JsonView json, ModifyGenderResult& result) { json("gender", result.gender); }

static void read(JsonView json, GetAddressResult& result) {
  if (result.succeeded()) json("url", result.url);
}

static void read(JsonView json, ViolationsResult& result) { json("userid", result.userid)("message", result.message); }

// Adds the variable u once for each id, in the order given: ids 7 and 9 become u=7 and u=9. An
// empty vector gives no u at all, and the callers still pass that on to get.
static WebVariables listOfUsers(const std::vector<uint64_t>& userids) {
  WebVariables variables;
  for (const uint64_t userid : userids) variables.input("u", userid);
  return variables;
}

using GetUserInfoCommand = Command<"/userinfo", GetUserInfoResult>;
using GetGameInfoCommand = Command<"/gameinfo", GetGameInfoResult>;
using GetPlayerInfoCommand = Command<"/player/info", GetPlayerInfoResult>;
using GetCreditConfigCommand = Command<"/credit/config", GetCreditConfigResult>;
using GetCreditRecordCommand = Command<"/credit/record", GetCreditRecordResult>;
using GetNameplateInfoCommand = Command<"/nameplate/info", GetNameplateInfoResult>;
using ModifyFaceCommand = Command<"/modify/avatar/internal", ModifyFaceResult>;
using ModifyNickCommand = Command<"/modify/nick", ModifyNickResult>;
using ModifyGenderCommand = Command<"/modify/gender", ModifyGenderResult>;
using GetAddressCommand = Command<"/address/cfg", GetAddressResult>;
using PenalizaNickCommand = Command<"/gm/user/nick", ViolationsResult>;
using PenalizaHeadCommand = Command<"/gm/user/avatar", ViolationsResult>;
using FreezeUserCommand = Command<"/gm/user/freeze", ViolationsResult>;
using BannedUserCommand = Command<"/gm/user/banned", ViolationsResult>;

bool WebManager::doGetUserInfo(const std::vector<uint64_t>& userids, WebCallback<GetUserInfoResult> done) {
  return get<GetUserInfoCommand>(listOfUsers(userids), done);
}

bool WebManager::doGetUserInfo(uint64_t userid, WebCallback<GetUserInfoResult> done) {
  // The braces build a vector that holds the single id, and its type selects the overload above,
  // so one user and many share the same request and reply.
  return doGetUserInfo(std::vector{userid}, done);
}

bool WebManager::doGetGameInfo(const std::vector<uint64_t>& userids, WebCallback<GetGameInfoResult> done) {
  return get<GetGameInfoCommand>(listOfUsers(userids), done);
}

bool WebManager::doGetGameInfo(uint64_t userid, WebCallback<GetGameInfoResult> done) {
  return doGetGameInfo(std::vector{userid}, done);
}

// Unlike the two lookups above, this takes one id and sends it as userid, not as u.
bool WebManager::doGetPlayerInfo(uint64_t userid, WebCallback<GetPlayerInfoResult> done) {
  return get<GetPlayerInfoCommand>({{"userid", userid}}, done);
}

bool WebManager::doGetCreditConfig(WebCallback<GetCreditConfigResult> done) {
  return get<GetCreditConfigCommand>({}, done);
}

bool WebManager::doGetCreditRecord(WebCallback<GetCreditRecordResult> done) {
  return get<GetCreditRecordCommand>({}, done);
}

// The one lookup here that passes immediate on to get; the others leave it at the default.
bool WebManager::doGetNameplateInfo(WebCallback<GetNameplateInfoResult> done, bool immediate) {
  return get<GetNameplateInfoCommand>({}, done, immediate);
}

bool WebManager::doModifyFace(std::string_view avatar, WebCallback<ModifyFaceResult> done) {
  return post<ModifyFaceCommand>({{"avatar", avatar}}, done);
}

bool WebManager::doModifyNick(std::string_view nick, int cost, WebCallback<ModifyNickResult> done) {
  return post<ModifyNickCommand>({{"nick", nick}, {"cost", cost}}, done);
}

// Sends a cost of 0 every time, whereas doModifyNick sends the cost its caller passes.
bool WebManager::doModifyGender(int gender, WebCallback<ModifyGenderResult> done) {
  return post<ModifyGenderCommand>({{"gender", gender}, {"cost", 0}}, done);
}

bool WebManager::doGetAddressCfg(WebCallback<GetAddressResult> done) { return get<GetAddressCommand>({}, done); }

// The four moderation requests differ in path alone: each posts the target's userid and gets a
// ViolationsResult with a userid and a message.
bool WebManager::doPenalizeNick(uint64_t userid, WebCallback<ViolationsResult> done) {
  return post<PenalizaNickCommand>({{"userid", userid}}, done);
}

bool WebManager::doPenalizeHead(uint64_t userid, WebCallback<ViolationsResult> done) {
  return post<PenalizaHeadCommand>({{"userid", userid}}, done);
}

bool WebManager::doFreezeUser(uint64_t userid, WebCallback<ViolationsResult> done) {
  return post<FreezeUserCommand>({{"userid", userid}}, done);
}

bool WebManager::doBannedUser(uint64_t userid, WebCallback<ViolationsResult> done) {
  return post<BannedUserCommand>({{"userid", userid}}, done);
}
