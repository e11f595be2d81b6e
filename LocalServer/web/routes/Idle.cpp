// The paths of features that this server does not have. The client asks many of them after every login and complains
// about any failure, so they succeed with nothing in the answer. One a line: a feature that gets its routes takes its
// lines out.

#include "LocalServer/web/Call.h"

namespace server {
namespace {

// clang-format off
constexpr const char* PlayerPaths[] = {
    "/address/cfg",
    "/alipay/getorder",
    "/alipay/wap/getorder",
    "/appstore/deliver",
    "/freemoney/comment/purchase",
    "/gm/user/avatar",
    "/gm/user/banned",
    "/gm/user/freeze",
    "/gm/user/nick",
    "/lepay/getorder",
    "/mobilefee/deliver",
    "/mobilefee/rewardrecord",
    "/mobilefee/rewardrecord2",
    "/nameplate/info",
    "/pp/getorder",
    "/promotion/report",
    "/resign",
    "/secret/task",
    "/share/bankrupt/cfg",
    "/share/bankrupt/reward",
    "/universal/getorder",
};
// clang-format on

ValueMap nothing(Call&) { return {}; }

}  // namespace

void addIdleRoutes(Routes& routes) {
  for (const char* path : PlayerPaths) routes.forPlayer.emplace(path, nothing);
}

}  // namespace server
