#include "web/operations/Command.h"
#include "web/results/Invite.h"

using namespace CommonParser;

static void read(JsonView json, QVINVITEITEM& player) {
  json("userid", player.userid)("games", player.games)("totalgames", player.totalgames)("nick", player.nick);
}

static void read(JsonView json, InviteInfoResult& result) {
  json("num", result.num)("status", result.status)("invitelist", result.items);
}

static void read(JsonView json, InviteRewardResult& result) { json("money", result.money); }
static void read(JsonView json, InviteStatusResult& result) { json("status", result.status); }

static void read(JsonView json, QVINVITECUMULATEINFO& info) {
  json("num", info.num)("rewardedmoney", info.rewardedmoney);
}

static void read(JsonView json, QVRETURNTASKITEM& task) {
  json("taskid", task.taskid)("rewardstatus", task.rewardstatus)("progress", task.progress)("target", task.target);
  json("extratag", task.extratag)("tasktitle", task.tasktitle)("extradesc", task.extradesc);
  json("awardlist", task.awards, PropNumKeys{"awardid", "awardnum"});
  json("contenttype", task.contenttype)("content", task.content)("fstlevel", task.fstlevel)("sndlevel", task.sndlevel);
  json("extra", task.extra, parseExtra);
}

static void read(JsonView json, QVRETURNITEM& group) {
  json("tasktype", group.tasktype)("iteamtitle", group.iteamtitle)("desc", group.desc)("tasklist", group.tasks);
}

static void read(JsonView json, QVRETURNCONFIG& activity) {
  json("showstatus", activity.showstatus)("popstatus", activity.popstatus)("begintime", activity.begintime);
  json("endtime", activity.endtime)("alltasklist", activity.items);
}

static void read(JsonView json, ReturnActivityRewardResult& result) {
  json("proplist", result.items, parsePropChangeObjects);
}

using InviteInfoCommand = Command<"/inviteinfo/v2", InviteInfoResult>;
using InviteRewardCommand = Command<"/invitereward", InviteRewardResult>;
using InviteCumulateCommand = Command<"/inviteshareinfo", InviteCumulateResult>;
using InviteStatusCommand = Command<"/invitestatus", InviteStatusResult>;
using BeInvitedRewardCommand = Command<"/verifyinvitecode", BeInvitedRewardResult>;
using ReturnActivityCfgCommand = Command<"/task/backuser/info", ReturnActivityCfgResult>;
using ReturnActivityRewardCommand = Command<"/task/backuser/reward", ReturnActivityRewardResult>;

bool WebManager::doGetInviteInfo(WebCallback<InviteInfoResult> done) { return post<InviteInfoCommand>({}, done); }

bool WebManager::doGetInviteReward(WebCallback<InviteRewardResult> done) { return post<InviteRewardCommand>({}, done); }

bool WebManager::doGetInviteShareInfo(WebCallback<InviteCumulateResult> done) {
  return post<InviteCumulateCommand>({}, done);
}

bool WebManager::doGetInviteStatus(WebCallback<InviteStatusResult> done) {
  return post<InviteStatusCommand>({{"deviceid", deviceId_}}, done);
}

bool WebManager::doGetBeInviteReward(uint64_t invitecode, WebCallback<BeInvitedRewardResult> done) {
  return post<BeInvitedRewardCommand>({{"invitecode", invitecode}, {"deviceid", deviceId_}}, done);
}

bool WebManager::doGetReturnActivityCfg(int islogin, WebCallback<ReturnActivityCfgResult> done) {
  return get<ReturnActivityCfgCommand>({{"islogin", islogin}}, done);
}

bool WebManager::doGetReturnActivityReward(int taskid, int tasktype, WebCallback<ReturnActivityRewardResult> done) {
  return post<ReturnActivityRewardCommand>({{"taskid", taskid}, {"tasktype", tasktype}}, done);
}
