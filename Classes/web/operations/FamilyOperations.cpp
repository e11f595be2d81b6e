/*
 * Covers a family's whole life: finding, creating, joining, managing, handing over and dissolving
 * it. Lookups go through get and changes through post. Most replies that contain a family end up
 * in parseFamilyInfo, which builds on the shared summary parser and adds the owner and his
 * membership. Several results check for success before they read the family, and this relies on
 * Command having read the envelope first. Actions without data of their own use the plain
 * WebResult.
 */
#include "web/operations/Command.h"
#include "web/results/Family.h"

using namespace CommonParser;

// Unlike everywhere else, the keys of this profile are capitalised.
static QVUSERINFO parseOwner(JsonView json) {
  QVUSERINFO owner;
  json("RefID", owner.refid)("Nick", owner.nick)("Gender", owner.gender)("Coin", owner.coin)("Face", owner.face);
  json("AvatarURL", owner.avatarurl)("Avatar", owner.avatar)("Mobile", owner.mobile)("Email", owner.email);
  return owner;
}

// Fills the membership fields alone and leaves userid and nick as they are, since vipinfo is not
// read for them here. Both callers set those two from the surrounding object.
static void readMembership(JsonView json, QVCOMMONVIPINFO& vip) {
  json("viptype", vip.viptype)("viplevel", vip.viplevel)("yearflag", vip.yearflag);
}

// Starts from the summary that other operations use too and adds the fields of a full profile. A
// change here reaches the family's own page, the invitations, the ranking list and the replies to
// changes.
static QVFAMILYINFO parseFamilyInfo(JsonView json) {
  QVFAMILYINFO family = parseFamilySummary(json);
  json("status", family.status)("maxcnt", family.maxcnt)("vipcnt", family.vipcnt)("familypoint", family.familypoint);
  json("createtime", family.createtime)("notice", family.notice)("timeleft", family.timeleft)("rank", family.rank);
  json("currpointchg", family.currpointchg)("lastpointchg", family.lastpointchg)("namecostcoin", family.namecostcoin);
  json("namenextprice", family.namenextprice)("nextownerid", family.nextownerid)("nextownernick", family.nextownernick);
  json("owner", family.owner)("userinfo", family.ownerinfo, parseOwner);
  // This must come after the owner and ownerinfo have been read, as it copies from them. It must
  // also come before readMembership, because the assignment replaces the whole struct and would
  // reset the type, level and year flag to their defaults.
  family.ownervip = {.userid = family.owner, .nick = family.ownerinfo.nick};
  readMembership(json["vipinfo"], family.ownervip);
  return family;
}

static void read(JsonView json, FamilyInfoResult& result) {
  // These four are read whatever the reply's code is, so a page can still show the total and the
  // links after a failure. The success check further down guards the rest.
  json("total", result.total)("hasfamily", result.hasfamily, isTrueLiteral);
  json("familyexplainurl", result.familyexplainurl)("joinfamilyurl", result.joinfamilyurl);
  if (!result.succeeded()) return;
  // The test depends on hasfamily having been read above. Without a family, myfamily keeps its
  // default value.
  if (result.hasfamily) json("myfamily", result.myfamily, parseFamilyInfo);
  json("inviteinfo", result.inviteinfo, parseFamilyInfo)("memberinfo", result.memberinfo, parseFamilyMemberInfo);
  json["config"]("createcnt", result.createcnt)("createcoins", result.createcoins)("invitecoins", result.invitecoins);
  // The scale is an object keyed by level and not an array, so the level has to be taken from the
  // key. A member "2" with cnt 50 and coins 1000 becomes the entry {2, 50, 1000}. Entries are
  // appended in the order in which members() gives them, with no sorting here.
  for (const auto& [level, step] : json["scale"].members()) {
    result.scale.push_back({leadingNumber(level), step["cnt"].asInt(), step["coins"].asInt()});
  }
}

// The rank lies in the same object as the family's fields. It is stored twice as a result, once in
// the entry and once in the family by parseFamilyInfo. The braces fill the entry by position, so
// the rank must stay first.
static void read(JsonView json, QVFAMILYRANKINFO& entry) { entry = {json["rank"].asInt(), parseFamilyInfo(json)}; }

// FamilyListInfoResult is read through this list, from which it derives. The page and maxpage
// values tell a caller whether doGetFamilyListInfo can be asked for more.
static void read(JsonView json, QVFAMILYLIST& list) {
  json("page", list.page)("maxpage", list.maxpage)("familylist", list.families);
}

static void read(JsonView json, QVFAMILYMEMBER& member) {
  // The user id and nick are kept in the member's vip record and not in the member itself. The
  // membership fields are added to the same record at the end, which leaves these two in place.
  json("userid", member.vip.userid)("nick", member.vip.nick)("face", member.face)("avatarurl", member.avatarurl);
  json("avatar", member.avatar)("score", member.score)("charm", member.charm)("win", member.win)("game", member.game);
  json("money", member.money)("charge", member.charge)("logintime", member.logintime)("userpoint", member.userpoint);
  // The flag goes through isTrueLiteral, as hasfamily does, so it is not converted like the
  // numbers around it.
  json("authority", member.authority)("userlimit", member.userlimit, isTrueLiteral);
  json("currpointchg", member.currpointchg)("lastpointchg", member.lastpointchg);
  json("nameplateinfo", member.nameplates, parseNameplate);
  readMembership(json["vipinfo"], member.vip);
}

static void read(JsonView json, FamilyMemberListResult& result) {
  json("time", result.time)("memberlist", result.members);
}

static void read(JsonView json, QVFAMILYLOG& entry) {
  json("type", entry.type)("createtime", entry.createtime)("content1", entry.content1)("content2", entry.content2);
  json("valuecontent", entry.valuecontent)("userid", entry.userid)("name", entry.name)("managerid", entry.managerid);
  json("manageridname", entry.manageridname);
}

static void read(JsonView json, FamilyLogResult& result) { json("familyrecord", result.records); }

// No command names this type directly. It serves results that derive from it and consist of the
// updated family, which is read after success alone so that a refusal leaves myfamily at its
// default.
static void read(JsonView json, FamilyChangeResult& result) {
  if (result.succeeded()) json("myfamily", result.myfamily, parseFamilyInfo);
}

static void read(JsonView json, FamilyCreateResult& result) {
  // This is read before the success check, so that it is also there when the creation was refused.
  json("sensitive", result.sensitive);
  if (!result.succeeded()) return;
  json("myfamily", result.myfamily, parseFamilyInfo)("coins", result.coins)("total", result.total);
  json("memberinfo", result.memberinfo, parseFamilyMemberInfo);
}

static void read(JsonView json, FamilyBuyInviteResult& result) {
  if (result.succeeded()) json("myfamily", result.myfamily, parseFamilyInfo)("coins", result.coins);
}

static void read(JsonView json, FamilyModifyInfoResult& result) {
  if (result.succeeded()) json("myfamily", result.myfamily, parseFamilyInfo)("balance", result.balance);
}

// Shared by results that derive from it, such as FamilyTransferResult: a status with the time
// left.
static void read(JsonView json, FamilyPendingResult& result) {
  json("status", result.status)("timeleft", result.timeleft);
}

static void read(JsonView json, FamilyTransferResult& result) {
  // The cast selects the overload for the base type. Without it the call would pick this same
  // function again and never end.
  read(json, static_cast<FamilyPendingResult&>(result));
  json("nextownerid", result.nextownerid)("nextownernick", result.nextownernick);
}

static void read(JsonView json, FamilyScaleUpResult& result) {
  // These values are read without a success check, unlike in the replies that carry a whole
  // family, so a caller must look at the code before using them.
  json("maxcnt", result.maxcnt)("coins", result.coins)("invite", result.invite);
}

static void read(JsonView json, FamilyNoticeResult& result) { json("notice", result.notice); }

using FamilyInfoCommand = Command<"/family/info", FamilyInfoResult>;
using FamilyListInfoCommand = Command<"/family/list/info", FamilyListInfoResult>;
using FamilyMemberListCommand = Command<"/family/memberlist", FamilyMemberListResult>;
using FamilyLogCommand = Command<"/family/record", FamilyLogResult>;
using FamilyCreateCommand = Command<"/family/create", FamilyCreateResult>;
using FamilyJoinCommand = Command<"/family/join", FamilyJoinResult>;
using FamilyInviteCommand = Command<"/family/invite", FamilyInviteResult>;
using FamilyBuyInviteCommand = Command<"/family/buy/invite", FamilyBuyInviteResult>;
using FamilyQuitCommand = Command<"/family/quit">;
using FamilyKickCommand = Command<"/family/kick">;
using FamilyManagerGrantCommand = Command<"/family/manager/grant">;
using FamilyManagerRevokeCommand = Command<"/family/manager/revoke">;
using FamilyTransferCommand = Command<"/family/owner/transfer", FamilyTransferResult>;
using FamilyUntransferCommand = Command<"/family/owner/untransfer", FamilyUntransferResult>;
using FamilyDissolveCommand = Command<"/family/dissolve", FamilyDissolveResult>;
using FamilyUndissolveCommand = Command<"/family/undissolve", FamilyUndissolveResult>;
using FamilyScaleUpCommand = Command<"/family/scaleup", FamilyScaleUpResult>;
using FamilyModifyInfoCommand = Command<"/family/modify/name", FamilyModifyInfoResult>;
using FamilyNoticeCommand = Command<"/family/modify/notice", FamilyNoticeResult>;

bool WebManager::doGetFamilyInfo(WebCallback<FamilyInfoResult> done) { return get<FamilyInfoCommand>({}, done); }

bool WebManager::doGetFamilyListInfo(int page, WebCallback<FamilyListInfoResult> done) {
  return get<FamilyListInfoCommand>({{"page", page}}, done);
}

bool WebManager::doGetFamilyMemberList(WebCallback<FamilyMemberListResult> done) {
  return get<FamilyMemberListCommand>({}, done);
}

bool WebManager::doGetFamilyLog(WebCallback<FamilyLogResult> done) { return get<FamilyLogCommand>({}, done); }

bool WebManager::doCreateFamily(std::string_view name, int cnt, std::string_view shortName,
                                WebCallback<FamilyCreateResult> done) {
  // The short name is sent under the key short, which cannot be a parameter name in C++.
  return post<FamilyCreateCommand>({{"name", name}, {"cnt", cnt}, {"short", shortName}}, done);
}

bool WebManager::doJoinFamily(int familyid, WebCallback<FamilyJoinResult> done) {
  return post<FamilyJoinCommand>({{"familyid", familyid}}, done);
}

bool WebManager::doFamilyInvite(uint64_t userid, WebCallback<FamilyInviteResult> done) {
  return post<FamilyInviteCommand>({{"userid", userid}}, done);
}

bool WebManager::doBuyFamilyInvite(int num, WebCallback<FamilyBuyInviteResult> done) {
  return post<FamilyBuyInviteCommand>({{"num", num}}, done);
}

// With no result type given, the command reads the envelope alone, so the callback learns whether
// it worked but gets no updated family. Kicking a member and granting or revoking a manager behave
// the same.
bool WebManager::doQuitFamily(WebCallback<> done) { return post<FamilyQuitCommand>({}, done); }

bool WebManager::doKickFamily(uint64_t memberid, WebCallback<> done) {
  return post<FamilyKickCommand>({{"memberid", memberid}}, done);
}

bool WebManager::doFamilyManagerGrant(uint64_t memberid, WebCallback<> done) {
  return post<FamilyManagerGrantCommand>({{"memberid", memberid}}, done);
}

bool WebManager::doFamilyManagerRevoke(uint64_t memberid, WebCallback<> done) {
  return post<FamilyManagerRevokeCommand>({{"memberid", memberid}}, done);
}

bool WebManager::doFamilyTransfer(uint64_t userid, WebCallback<FamilyTransferResult> done) {
  // The reply names the next owner and the time left. Until the handover is done,
  // doFamilyUntransfer is the request to take it back, and it needs no user id.
  return post<FamilyTransferCommand>({{"userid", userid}}, done);
}

bool WebManager::doFamilyUntransfer(WebCallback<FamilyUntransferResult> done) {
  return post<FamilyUntransferCommand>({}, done);
}

bool WebManager::doDissolveFamily(WebCallback<FamilyDissolveResult> done) {
  return post<FamilyDissolveCommand>({}, done);
}

bool WebManager::doUndissolveFamily(WebCallback<FamilyUndissolveResult> done) {
  return post<FamilyUndissolveCommand>({}, done);
}

bool WebManager::doScaleUpFamily(WebCallback<FamilyScaleUpResult> done) { return post<FamilyScaleUpCommand>({}, done); }

bool WebManager::doModifyFamilyInfo(const QVFAMILYINFO& family, WebCallback<FamilyModifyInfoResult> done) {
  // Of the whole family, the name and the short name are the two fields sent. Changes to other
  // members are ignored here, and the notice has its own request in doModifyFamilyNotice.
  return post<FamilyModifyInfoCommand>({{"name", family.name}, {"short", family.short_}}, done);
}

bool WebManager::doModifyFamilyNotice(std::string_view notice, WebCallback<FamilyNoticeResult> done) {
  return post<FamilyNoticeCommand>({{"notice", notice}}, done);
}
