#include "controllers/PlayerCard.h"

#include "app/Application.h"
#include "models/user/UserValueGroup.h"
#include "records/DisplayedInfo.h"
#include "util/EventWrapper.h"
#include "web/WebManager.h"
#include "web/results/User.h"

void showPlayerCard(WebRequest request, uint64_t userId) {
  const auto show = [userId](const GetPlayerInfoResult& result) {
    const UserValueGroup user{.userId = userId, .userInfo = result.userinfo, .gameInfo = result.gameinfo};
    QVDETAILINFO detail{.displayed = user.toDisplayedInfo()};
    QVUSERSHOWINFO& show = detail.show;
    show.userid = userId;
    show.viplevel = result.vipinfo.viplevel;
    show.viptype = result.vipinfo.viptype;
    show.yearflag = result.vipinfo.yearflag;
    show.familyshort = result.myfamily.short_;
    show.familyname = result.myfamily.name;
    show.familylevel = result.myfamily.familylevel;
    show.badgetype = result.myfamily.badgetype;
    show.authority = result.authority;
    EventWrapper::dispatchEvent("SHOW_PLAYER_INFO", &detail);
    EventWrapper::dispatchEvent("NTF_SHOW_PLAYER_SHIELD");
  };
  app->webManager->doGetPlayerInfo(userId, request.then(show));
}
