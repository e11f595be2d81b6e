/*
 * Fetches the activity centre and share details, and posts promotion data. A WebManager method
 * names its Command and hands the variables and callback to get or post. When the reply comes in,
 * the command picks the read overload for its result type, and that overload copies keys into
 * members, calling the link reader where a record carries a link.
 */
#include "web/operations/Command.h"
#include "web/results/Activity.h"

using namespace CommonParser;

static void read(JsonView json, QVLINKINFO& link) {
  json("contenttype", link.contenttype)("outerlinktype", link.outerlinktype)("content", link.content);
  json("fstlevel", link.fstlevel)("sndlevel", link.sndlevel)("extra", link.extra, parseExtra);
}

static void read(JsonView json, QVACTIVITYINFO& activity) {
  json("id", activity.id)("showtype", activity.showtype)("showlevel", activity.showlevel)("title", activity.title);
  json("url", activity.url)("alias", activity.alias);
  // The link's keys lie beside the activity's own rather than in a nested object, so the same json
  // is passed on.
  read(json, activity.link);
}

static void read(JsonView json, QVHALLACTIVITY& banner) {
  json("title", banner.title)("url", banner.url)("showlevel", banner.showlevel);
  read(json, banner.link);
}

static void read(JsonView json, GetActivityResult& result) {
  json("popupid", result.popupid)("popup", result.popup);
  // The popup fields above are read for a failed reply too, while these two lists are then left as
  // they were.
  if (result.succeeded()) json("activityinfo", result.activities)("hallshowinfo", result.hallshows);
}

// ShareInfoResult has no overload of its own, so it is read here as the record it derives from.
static void read(JsonView json, QVSHAREINFO& share) {
  json("shareid", share.shareid)("type", share.type)("mode", share.mode)("title", share.title);
  json("content", share.content)("redirecturl", share.redirecturl)("thumburl", share.thumburl)("imgurl", share.imgurl);
  json("miniid", share.miniid)("minipage", share.minipage);
}

using GetActivityCommand = Command<"/activity/center/info", GetActivityResult>;
using ShareInfoCommand = Command<"/share/info", ShareInfoResult>;
using PromotionReportCommand = Command<"/promotion/report">;

bool WebManager::doGetActivityCenter(int ispopup, WebCallback<GetActivityResult> done) {
  return get<GetActivityCommand>({{"ispopup", ispopup}}, done);
}

bool WebManager::doGetShareInfo(int shareid, WebCallback<ShareInfoResult> done) {
  return get<ShareInfoCommand>(appendEnviromentVariables({{"shareid", shareid}}), done);
}

bool WebManager::doPromotionReport(std::string_view data, WebCallback<> done) {
  return post<PromotionReportCommand>({{"data", data}}, done);
}
