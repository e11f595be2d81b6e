/*
 * Turns the reply of the player-info operation into a pop-up card, by one shared conversion for
 * the figures and by plain copying for the badges, and hands the card to listeners as an event
 * once the reply has come.
 */
#include "controllers/PlayerCard.h"

#include "app/Application.h"
#include "models/user/UserValueGroup.h"
#include "util/EventWrapper.h"
#include "web/WebManager.h"
#include "web/results/User.h"

QVDETAILINFO makePlayerCard(uint64_t userId, const GetPlayerInfoResult& result) {
  const UserValueGroup user{.userId = userId, .userInfo = result.userinfo, .gameInfo = result.gameinfo};
  QVDETAILINFO card{.displayed = user.toDisplayedInfo()};
  QVUSERSHOWINFO& show = card.show;
  show.userid = userId;
  show.viplevel = result.vipinfo.viplevel;
  show.viptype = result.vipinfo.viptype;
  show.yearflag = result.vipinfo.yearflag;
  show.familyshort = result.myfamily.short_;
  show.familyname = result.myfamily.name;
  show.familylevel = result.myfamily.familylevel;
  show.badgetype = result.myfamily.badgetype;
  show.authority = result.authority;
  return card;
}

void showPlayerCard(WebRequest request, uint64_t userId) {
  const auto show = [userId](const GetPlayerInfoResult& result) {
    const QVDETAILINFO card = makePlayerCard(userId, result);
    // The card is a local passed by address, so a listener must copy what it keeps beyond the
    // event.
    EventWrapper::dispatchEvent("SHOW_PLAYER_INFO", &card);
    EventWrapper::dispatchEvent("NTF_SHOW_PLAYER_SHIELD");
  };
  app->webManager->doGetPlayerInfo(userId, request.then(show));
}
