#include "controllers/links/InnerLinkController.h"

#include <optional>

#include "Engine/core/Log.h"
#include "app/Screens.h"
#include "config/OnlineParams.h"
#include "config/Settings.h"
#include "controllers/links/WebPage.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "records/FamilyEvent.h"
#include "records/HallStart.h"
#include "records/InnerLink.h"
#include "util/platform/AppUpdate.h"
#include "util/platform/PlatformFunction.h"

namespace {

// The link types that this client knows.
enum LinkType {
  Shop = 0,
  FreeMoney = 1,
  Game = 2,
  Rank = 3,
  Rozaze = 4,
  SignIn = 5,
  Member = 6,
  LeaveReview = 7,
  Family = 8,
  Help = 9,
  Agreement = 10,
  UserCenter = 11,
  RealName = 12,
  Feedback = 13,
  Replays = 14,
  Activities = 15,
  ExchangeCode = 16,
  AttachedGames = 17,
  MemberTryOut = 20,
  Mails = 21,
  Horn = 23,
  CheckUpdate = 24,
  Address = 26,
  WebPage = 27,
};

// The links that only send an event, with an int payload or none.
struct EventLink {
  int type;
  const char* event;
  std::optional<int> payload;
};

constexpr EventLink EventLinks[] = {
    {FreeMoney, "NTF_GET_FREE_MONEY", std::nullopt},
    {Rozaze, "EVT_ROZAZE_CONFIG", std::nullopt},
    {SignIn, "EVT_GET_SIGNINFO", 0},
    {Help, "SHOW_FAQ_DIALOG", std::nullopt},
    {UserCenter, "NTF_SHOW_USERCENTER", 0},
    {RealName, "EVT_REALNAME", 2},
    {Feedback, "NTF_SHOW_MORE_MENU_RESULT", 7},
    {ExchangeCode, "NTF_SHOW_EXCHANGE_CODE_DIALOG", std::nullopt},
    {AttachedGames, "EVT_ATTACHED_GAME_CONFIG", 1},
    {MemberTryOut, "EVT_GET_MEMBER_TRYOUT", 1},
    {Mails, "EVT_MAIL_UPDATE_LIST", std::nullopt},
    {Horn, "NTF_OPEN_HORN", std::nullopt},
    {Address, "EVT_ADDRESS_CFG", 1},
};

constexpr int QuickEnterCompete = 98;
constexpr int QuickEnterAny = -2;
constexpr int LastPlayType = 6;
constexpr int AllPlayTypes = 99;

void send(const char* event, std::optional<int> payload) {
  if (payload) return EventWrapper::dispatchEvent(event, *payload);
  EventWrapper::dispatchEvent(event);
}

void openGame(const QVINNERLINK& link) {
  if ((link.fstlevel >= 1 && link.fstlevel <= LastPlayType) || link.fstlevel == AllPlayTypes) {
    if (link.sndlevel != 0) return send("EVT_QUICK_ENTER", link.sndlevel);
    return screens::openHall(link.fstlevel, HallTip::None, true);
  }
  if (link.fstlevel == QuickEnterCompete) return send("NTF_COMPETE_ENTER", std::nullopt);
  if (link.fstlevel == QuickEnterAny) return send("EVT_QUICK_ENTER", std::nullopt);
  engine::log::info("InnerLinkController::onLinkGame >>> [%d] fisrt level undefined.", link.fstlevel);
}

}  // namespace

InnerLinkController::InnerLinkController() : BaseController("InnerLinkController") {
  handle({{"EVT_INNER_LINK", &InnerLinkController::onInnerLink}});
}

void InnerLinkController::onInnerLink(const QVINNERLINK& link) {
  engine::log::info("InnerLinkController::onInnerLink >>> type %d, levels %d %d", link.type, link.fstlevel,
                    link.sndlevel);
  if (link.type == LeaveReview) {
    if (link.fstlevel == 0 && app->onlineParams->inReview()) {
      app->onlineParams->setReview(false);
      screens::openHall(-1, HallTip::None, true);
    }
    return;
  }
  if (link.type < 0) return;
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  if (app->gameModel->isInGame()) return;
  for (const EventLink& row : EventLinks) {
    if (row.type == link.type) return send(row.event, row.payload);
  }
  switch (link.type) {
    case Shop:
      if (link.fstlevel >= 0 && link.fstlevel <= 3) return dispatchEvent("NTF_SHOW_SHOP", link.fstlevel);
      return engine::log::info("InnerLinkController::onLinkShop >>> [%d] fisrt level undefined.", link.fstlevel);
    case Game: return openGame(link);
    case Rank:
      if (link.fstlevel == 1 || link.fstlevel == 2) dispatchEvent("NTF_SHOW_RANK", link.fstlevel);
      return;
    case Member:
      if (link.fstlevel == 0) return dispatchEvent("SHOW_GIFT_BAG_DIALOG");
      if (link.fstlevel == 1) dispatchEvent("NTF_SHOW_USERCENTER", 2);
      return;
    case Family: {
      FamilyEvent open;
      return dispatchEvent("EVT_FAMILY", &open);
    }
    case Agreement: return links::showWebPage(settings::CONTRACT_LINK());
    case Replays:
      if (!link.other.empty()) return dispatchEvent("NTF_GET_VIDEO_ABSTRACT", link.other);
      return dispatchEvent("EVT_GET_GAME_VIDEO_LIST");
    case Activities: return dispatchEvent("NTF_GET_ACTIVITY_INFO");
    case CheckUpdate:
      engine::log::info("InnerLinkController::onLinkCheckUpdate");
      return AppUpdate::getInstance()->doManualCheckUpdate();
    case WebPage:
      if (link.fstlevel == 0) return links::showWebPage(link.other);
      if (link.fstlevel == 1) PlatformFunction::openURL(link.other);
      return;
    default: return;
  }
}
