// The paths that no screen of the client asks for, or that belong to what this server does not have: the payment
// channels of other platforms, the maintenance tools, the older way of using a prop ("/resign", which no screen sends),
// the report of a promotion, the mobile-fee prizes' records and their delivery (the client can ask for them, yet no
// screen does), and the good comment (its app market is never there on a desktop). The client may still send some of
// them and complains about any failure, so they succeed with nothing in the answer. One a line: a feature that gets
// its routes takes its lines out.

#include "LocalServer/web/Call.h"

namespace server {
namespace {

// clang-format off
constexpr const char* PlayerPaths[] = {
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
    "/pp/getorder",
    "/promotion/report",
    "/resign",
    "/universal/getorder",
};
// clang-format on

ValueMap nothing(Call&) { return {}; }

}  // namespace

void addIdleRoutes(Routes& routes) {
  for (const char* path : PlayerPaths) routes.forPlayer.emplace(path, nothing);
}

}  // namespace server
