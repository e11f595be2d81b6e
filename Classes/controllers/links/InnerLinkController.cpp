/*
 * Follows a link to a place in the game, a web page or another application. Links come from three
 * sources: an event with a ready link, a link record from horns and the like, and the data that
 * opened the application. Each inner link ends in onInnerLink, which checks login and game state,
 * then looks in a table of plain events and last in a switch. Only links that opened the
 * application are marked as such, which matters for private tables.
 */
#include "controllers/links/InnerLinkController.h"

#include <optional>

#include "Engine/core/Log.h"
#include "app/Screens.h"
#include "config/HallEntries.h"
#include "config/OnlineParams.h"
#include "config/Profile.h"
#include "config/Settings.h"
#include "controllers/links/WebPage.h"
#include "models/rewards/ActivityModel.h"
#include "models/rewards/ExclusiveGiftModel.h"
#include "models/session/RemoteModel.h"
#include "models/table/GameModel.h"
#include "records/Activity.h"
#include "records/FamilyEvent.h"
#include "records/HallStart.h"
#include "records/InnerLink.h"
#include "records/Privy.h"
#include "records/Share.h"
#include "util/CBase64.h"
#include "util/CWorkQueue.h"
#include "util/ShareLinks.h"
#include "util/WindowUtil.h"
#include "util/platform/AppUpdate.h"
#include "util/platform/PlatformFunction.h"
#include "web/JsonView.h"
#include "zudedIvizodez.pb.h"

namespace {

// The link types that this client knows.
enum LinkType {
  // These numbers arrive inside links and are compared as they are, so an existing value must keep
  // its meaning when a type is added.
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
  Share = 18,
  PrivyTable = 19,
  MemberTryOut = 20,
  Mails = 21,
  OtherApp = 22,
  Horn = 23,
  CheckUpdate = 24,
  ExclusiveGift = 25,
  Address = 26,
  WebPage = 27,
};

// The links that only send an event, with an int payload or none.
struct EventLink {
  int type;
  const char* event;
  std::optional<int> payload;
};

// A payload of 0 is not the same as none: nullopt sends the event without an argument. Each
// payload must fit what the event's handler takes; the 2 for RealName, for instance, is
// RealNameController's Refresh, which can open the identity dialog.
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

enum LinkContent { OuterContent = 2, InnerContent = 3 };
constexpr int InBrowser = 1;
// A link that opened the application is outside input: longer than any share makes, it is not read at all.
constexpr size_t LongestLink = 64 * 1024;

constexpr int QuickEnterCompete = 98;
constexpr int QuickEnterAny = -2;
constexpr int LastPlayType = 6;
constexpr int AllPlayTypes = 99;

void send(const char* event, std::optional<int> payload) {
  // "EVT_QUICK_ENTER" shows why the two calls differ: its handler takes an optional play type, and
  // no payload means that the recorded one is used.
  if (payload) return EventWrapper::dispatchEvent(event, *payload);
  EventWrapper::dispatchEvent(event);
}

void openGame(const QVINNERLINK& link) {
  // The first level chooses the hall page and the second, unless 0, a play type to enter at once.
  // Levels 3 and 0 open page 3, levels 3 and 5 start a quick entry of type 5, and a first level of
  // 7 is only logged.
  if ((link.fstlevel >= 1 && link.fstlevel <= LastPlayType) || link.fstlevel == AllPlayTypes) {
    if (link.sndlevel != 0) return send("EVT_QUICK_ENTER", link.sndlevel);
    return screens::openHall(link.fstlevel, HallTip::None, true);
  }
  if (link.fstlevel == QuickEnterCompete) return send("NTF_COMPETE_ENTER", std::nullopt);
  if (link.fstlevel == QuickEnterAny) return send("EVT_QUICK_ENTER", std::nullopt);
  engine::log::info("InnerLinkController::onLinkGame >>> roomtype undefined. fst=%d", link.fstlevel);
}

// What a share link holds: a picture to show and share, or an activity's page for the panel of platforms.
void openShare(const QVINNERLINK& link) {
  enum ShareKind { Picture = 0, ActivityPage = 1 };
  const JsonDocument document(link.other);
  const JsonView json = document.root();
  // Text that is no JSON ends here, before an empty share could be shown.
  if (json.isNull()) return engine::log::info("InnerLinkController::onLinkShare >>> extra字段解析失败");
  QVSHAREITEM item;
  json("type", item.type)("imageType", item.imageType)("displayType", item.displayType)("mode", item.mode);
  json("title", item.title)("content", item.content)("image", item.image)("link", item.link)("thumb", item.thumb);
  // Set here and not read from the link, so the event sent on closing is fixed by the client.
  item.closeevent = "NTF_CLOSE_LINK_SHAREIMAGE";
  if (item.type == Picture) return screens::showLinkShare(item);
  if (item.type != ActivityPage) return;
  screens::showToast("即将分享活动内容，请选择分享方式", 350);
  std::vector<int> platforms;
  for (SOCIALPLATFORM platform : share::getSuportSocialPlatforms()) platforms.push_back(static_cast<int>(platform));
  const QVSHAREINFO page{
      .title = item.title, .content = item.content, .redirecturl = item.link, .thumburl = item.thumb};
  screens::showContentShare(platforms, page, static_cast<int>(SHARETYPE::WebPage), "");
}

// Asks for the table, so that the private-table controller can seat the player.
void joinPrivyTable(engine::Ref* controller, const QVINNERLINK& link, bool fromAppLink) {
  // Handled here because onInnerLink passes private tables on before its own check for a running
  // game, which would ignore the link without telling the player why.
  if (app->gameModel->isInGame()) {
    app->workQueue->PushItem(controller, [] { BaseController::toastNotice("请退回到大厅后再加入吧"); });
    return;
  }
  PrivyShareConfig table;
  table.ParseFromString(link.other);  // What does not parse stays at its defaults.
  QVPRIVYROOMQUERY query;
  query.privyid = table.roomid();
  query.jointype = fromAppLink ? QVPRIVYROOMQUERY::kShare : QVPRIVYROOMQUERY::kInnerLink;
  // The sender's id is passed on only for a link that opened the application; a link followed
  // inside the game sends 0.
  query.fromuserid = fromAppLink ? static_cast<uint64_t>(table.from_user_id()) : 0;
  EventWrapper::dispatchEvent("EVT_GET_PRIVY_ROOMINFO", &query);
}

void openOtherApp(const QVINNERLINK& link) {
  const auto package = link.extra.find("package");
  // The package name comes from the extra map alone; a link without it does nothing.
  if (package == link.extra.end()) return;
  const std::string name = package->second.asString();
  if (PlatformFunction::canOpenApp(name)) return PlatformFunction::openApp(name, "");
  // Reached only when the application cannot be opened, so the player is taken to its market page
  // instead.
  PlatformFunction::openAppInAppMarket(name, settings::MARKET_ADDRESS());
}

// The value of the parameter named exactly "data" in a query ("a=1&data=…&b=2"), or an empty text.
std::string dataParameter(std::string_view query) {
  // With "?a=1&data=xyz&b=2#top", the question mark and "#top" are cut off, "a=1" is skipped and
  // "xyz" is returned. A name such as "mydata" does not match, since the pair must begin with
  // "data=". The value is returned as written, without percent decoding.
  if (query.starts_with('?')) query.remove_prefix(1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const size_t end = query.find('&');
    const std::string_view pair = query.substr(0, end);
    if (pair.starts_with("data=")) return std::string(pair.substr(5));
    // The last pair has no '&' after it. Without this break, npos + 1 would wrap round to 0,
    // nothing would be removed, and the loop would not end.
    if (end == std::string_view::npos) break;
    query.remove_prefix(end + 1);
  }
  return "";
}

}  // namespace

InnerLinkController::InnerLinkController() : BaseController("InnerLinkController") {
  handle({
      {"EVT_INNER_LINK", [this](const QVINNERLINK& link) { onInnerLink(link, false); }},
      {"EVT_CHECK_SCHEMES", &InnerLinkController::onCheckSchemes},
      {"EVT_LINK_INFO", &InnerLinkController::onLinkInfo},
  });
}

void InnerLinkController::onInnerLink(const QVINNERLINK& link, bool fromAppLink) {
  engine::log::info("InnerLinkController::onInnerLink >>> type %d, levels %d %d", link.type, link.fstlevel,
                    link.sndlevel);
  // This type and OtherApp come before the login check, so they work for a player who is offline.
  if (link.type == LeaveReview) {
    if (link.fstlevel == 0 && app->onlineParams->inReview()) {
      app->onlineParams->setReview(false);
      screens::openHall(-1, HallTip::None, true);
    }
    return;
  }
  if (link.type == OtherApp) return openOtherApp(link);
  if (link.type < 0) return;
  if (!app->remoteModel->isOnline()) return dispatchEvent("NTF_SHOW_FEEDBACK_DIALOG", 0);
  // Must stay above the check for a running game, because joinPrivyTable answers that case with a
  // notice of its own.
  if (link.type == PrivyTable) return joinPrivyTable(this, link, fromAppLink);
  if (app->gameModel->isInGame()) return;
  // A type with a row in the table does not reach the switch, so a case for it there would have no
  // effect.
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
      // The payload points to a local with default values, valid only until this case returns.
      return dispatchEvent("EVT_FAMILY", &open);
    }
    case Agreement: return links::showWebPage(settings::CONTRACT_LINK());
    case Replays:
      // A link with text asks for that one replay; an empty one opens the list.
      if (!link.other.empty()) return dispatchEvent("NTF_GET_VIDEO_ABSTRACT", link.other);
      return dispatchEvent("EVT_GET_GAME_VIDEO_LIST");
    case Activities:
      // The event carries no id, so the wanted activity has to be in the model beforehand. Level 0
      // names none and leaves the model as it is.
      if (link.fstlevel != 0) app->activityModel->setInnerLinkId(link.fstlevel);
      return dispatchEvent("NTF_GET_ACTIVITY_INFO");
    case Share: return openShare(link);
    case ExclusiveGift:
      if (app->exclusiveGiftModel->getDisplay()) dispatchEvent("EVT_EXCLUSIVEGIFT_CONFIG", 1);
      return;
    case CheckUpdate:
      engine::log::info("InnerLinkController::onLinkCheckUpdate");
      return AppUpdate::getInstance()->doManualCheckUpdate();
    case WebPage:
      if (link.fstlevel == 0) return links::showWebPage(link.other);
      if (link.fstlevel == 1) links::openInBrowser(link.other);
      return;
    default: return;
  }
}

void InnerLinkController::onLinkInfo(const QVLINKINFO& target) {
  if (target.contenttype == InnerContent) {
    // For inner content the link type is written as text: "21" becomes 21, the mails.
    const int type = engine::Value(target.content).asInt();
    if (!config::isInnerTypeEnabled(type)) return toastRefusal("您的游戏版本过低，请更新后再来吧");
    // The link's text stays empty on this path, so a replay link from here opens the list. The
    // extra map is passed on, which is where OtherApp finds its package.
    return onInnerLink({type, target.fstlevel, target.sndlevel, "", target.extra}, false);
  }
  if (target.contenttype != OuterContent) return;
  if (target.outerlinktype == InBrowser) return links::openInBrowser(target.content);
  links::showWebPage(target.content);
}

// A link that opened the application is followed once, after the login.
void InnerLinkController::onCheckSchemes() {
  const std::string path = PlatformFunction::getSchemePath();
  const std::string data = PlatformFunction::getSchemeData();
  // Cleared before the checks, so a link that is refused below is not tried again the next time.
  PlatformFunction::onSaveSchemesData("", "");
  if (path.empty() || data.empty()) return;
  std::string value;
  // The two paths pack their data differently: this one names the parameter, while "privyshare"
  // takes what follows the first '='. There "data=abc=" gives "abc=", and a text without '=' is
  // taken whole.
  if (path == "/innerlink") value = dataParameter(data);
  if (path == "privyshare") value = data.substr(data.find('=') == std::string::npos ? 0 : data.find('=') + 1);
  // The limit applies to the text as received, so an oversized link is dropped before any decoding
  // work.
  if (value.empty() || value.size() > LongestLink) return;
  // Data that decodes to no record, or to one that names no place, would open the shop as type 0: it opens nothing.
  InnerLinkData record;
  const std::string bytes = CBase64::UrlDecode(value);
  if (bytes.empty() || !record.ParseFromString(bytes) || !record.has_type()) {
    return engine::log::warning("InnerLinkController::onCheckSchemes >>> the link's data holds no inner link");
  }
  // A private table is not opened where the profile has the feature switched off; the link is
  // dropped without a notice.
  if (record.type() == PrivyTable && !profile::isPrivyEnabled()) return;
  // The record's extra text becomes the link's text, from which joinPrivyTable, openShare and the
  // web page read. The extra map stays empty, so an OtherApp link from here finds no package and
  // opens nothing.
  onInnerLink({record.type(), record.fstlevel(), record.sndlevel(), record.extra(), {}}, true);
}
