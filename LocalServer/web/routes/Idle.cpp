// The paths of features that this server does not have. The client asks many of them after every login and complains
// about any failure, so they succeed with nothing in the answer.

#include "LocalServer/web/Call.h"

namespace server {
namespace {

// clang-format off
constexpr const char* OpenPaths[] = {
    "/emailbox/findpwd/forgetpwd/v2", "/emailbox/findpwd/resetpwd/v2", "/emailbox/findpwd/verifycode/v2",
    "/mobile/findpwd/forgetpwd", "/mobile/findpwd/resetpwd", "/mobile/findpwd/verifycode",
    "/mobile/register/commit", "/mobile/register/verify", "/mobile/register/verifycode",
};

constexpr const char* PlayerPaths[] = {
    "/account/email/bind", "/account/email/bind/verifycode", "/account/email/unbind", "/account/mobile/bind",
    "/account/mobile/bind/verifycode", "/account/password/modify", "/account/refid/setup",
    "/account/safety/precheck", "/account/safety/verify", "/account/safety/verifycode", "/activity/center/info",
    "/address/cfg", "/alipay/app/getorder", "/alipay/getorder", "/alipay/wap/getorder", "/appstore/deliver",
    "/compete/cfg", "/compete/record", "/credit/config", "/credit/record", "/deveza/getorder/v4",
    "/deveza/pay/callback/v2", "/dozez/box/cfg", "/dozez/box/reward", "/dozez/cfg", "/dozez/record",
    "/dozez/reward", "/exchangecenter/detail", "/exchangecenter/excode/commit", "/exchangecenter/excode/precheck",
    "/exchangecenter/money/cfg", "/exchangecenter/money/commit", "/exchangecenter/order/recommit",
    "/exchangecenter/record", "/exchangecenter/ticket/cfg", "/exchangecenter/ticket/commit", "/experience/info",
    "/experience/report", "/family/buy/invite", "/family/create", "/family/dissolve", "/family/horn/cfg",
    "/family/horn/info", "/family/horn/save", "/family/horn/send", "/family/info", "/family/invite", "/family/join",
    "/family/kick", "/family/list/info", "/family/manager/grant", "/family/manager/revoke", "/family/memberlist",
    "/family/modify/name", "/family/modify/notice", "/family/owner/transfer", "/family/owner/untransfer",
    "/family/quit", "/family/record", "/family/scaleup", "/family/shop/familycopper/config",
    "/family/shop/familycopper/exchange", "/family/shop/product/config", "/family/shop/product/exchange",
    "/family/undissolve", "/family/welfare/condition", "/family/welfare/info", "/family/welfare/reward",
    "/firstcharge/bankrupt/check", "/firstcharge/check", "/freemoney/comment/purchase", "/freemoney/info",
    "/freemoney/purchase", "/freemoney/share", "/get/playinfo/abstract", "/get/playinfo/list", "/get/playinfo/v2",
    "/giftpack/check", "/giftpack/config", "/giftpack/reward", "/gm/user/avatar", "/gm/user/banned",
    "/gm/user/freeze", "/gm/user/nick", "/guesscard/guess", "/guesscard/info", "/guestupgrade/commit",
    "/guestupgrade/verify", "/guestupgrade/verifycode", "/inviteinfo/v2", "/invitereward", "/inviteshareinfo",
    "/invitestatus", "/lepay/getorder", "/magicbin/apply", "/magicbin/info", "/mail/abstract/v2", "/mail/attach",
    "/mail/attach/all", "/mail/delete/allread", "/mail/detail", "/mail/list/v2", "/mammon/cfg", "/mammon/deposit",
    "/mammon/draw", "/mammon/record", "/mobilefee/apply", "/mobilefee/changetable", "/mobilefee/deliver",
    "/mobilefee/join/v2", "/mobilefee/lobbyinfo", "/mobilefee/rankinfo", "/mobilefee/rewardrecord",
    "/mobilefee/rewardrecord2", "/modify/avatar/internal", "/modify/gender", "/modify/nick", "/more/gameinfo",
    "/nameplate/info", "/pp/getorder", "/privy/card/cfg", "/privy/card/createtable", "/privy/cfg",
    "/privy/createtable", "/privy/duel/cfg", "/privy/duel/createtable", "/privy/jointable", "/privy/roominfo",
    "/privy/rule/cfg", "/privy/watchtable", "/promotion/report", "/prop/config", "/purchase/deliver",
    "/purchase/discount", "/purchase/winless/check", "/qqwallet/getorder", "/questions/weekly/answer",
    "/questions/weekly/info", "/rankinfo", "/realname/auth", "/realname/info", "/reset/escape", "/reset/record",
    "/reset/score", "/resign", "/retroactive/v2", "/reward/weekvip", "/rozaze/cfg", "/rozaze/pa", "/rozaze/record",
    "/secret/task", "/share/bankrupt/cfg", "/share/bankrupt/reward", "/share/gamesurprise/cfg",
    "/share/gamesurprise/reward", "/shop/buy", "/sign/v2", "/signinfo/v2", "/smallgame/accesstoken",
    "/smallgame/check", "/smallgame/info", "/smallgame/open", "/task/backuser/info", "/task/backuser/reward",
    "/task/info/v2", "/task/reward/v2", "/task/vip/info", "/task/vip/reward", "/ticket/fee/record",
    "/timeprop/pause", "/trivalvip/info", "/trivalvip/reward", "/universal/getorder", "/verifyinvitecode",
    "/version/config", "/vip/award", "/vip/buy", "/vip/config", "/vip/info", "/wechat/getorder",
};
// clang-format on

ValueMap nothing(Call&) { return {}; }

}  // namespace

void addIdleRoutes(Routes& routes) {
  for (const char* path : OpenPaths) routes.open.emplace(path, nothing);
  for (const char* path : PlayerPaths) routes.forPlayer.emplace(path, nothing);
}

}  // namespace server
