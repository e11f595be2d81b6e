/*
 * Collects the device, the user and the last touch in one shared object, and posts them with an
 * event's name as a URL-encoded form. The setters and doInit only fill fields, which doReportEvent
 * reads when it is called, so a device or user that is not set by then goes out as an empty text
 * or 0.
 */
#include "util/AppStatistics.h"

#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/Ref.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "util/Format.h"
#include "util/TimeUtil.h"
#include "util/WebVariables.h"
#include "util/platform/PlatformFunction.h"

namespace {

void onHttpResponse(const engine::HttpResponse& response) {
  if (response.succeeded()) engine::log::info("AppStatistics::onHttpResponse >>> %s", response.body.c_str());
}

}  // namespace

AppStatistics* AppStatistics::getInstance() { return &engine::immortal<AppStatistics>(); }

// Asks the platform for the model once and keeps it, so that a report need not.
void AppStatistics::doInit() { deviceModel_ = AppStatisticsPlatformFunction::getDeviceInfo(); }

void AppStatistics::doReportEvent(const std::string& name) {
  engine::log::info("AppStatistics::doReportEvent >>> %s", name.c_str());
  // The casts cut the touch to whole pixels: a tap at (12.7, 8.2) is sent as "X=12, Y=8".
  const WebVariables form{
      {"sdkver", 1},
      {"game", LUMEO_GAME_TITLE_ALIAS},
      {"device", deviceId_},
      {"model", deviceModel_},
      {"channel", settings::CHANNEL_TYPE()},
      {"channelgroup", settings::CHANNEL_GROUP_TYPE()},
      {"version", CLIENT_VERSION},
      {"evtname", name},
      {"userid", userId_},
      {"reporttime", util::TimeUtil::MillisecondToNow()},
      {"evtpos", util::str_format("X=%d, Y=%d", static_cast<int>(lastTouch_.x), static_cast<int>(lastTouch_.y))},
  };
  // Without a host the event is still logged above, but no request is made.
  const std::string host = settings::EVENT_HOST();
  if (!host.empty()) doSendStatisticsRequest(host + "/event/click", form.toURLEncodedString());
}

void AppStatistics::doSendStatisticsRequest(const std::string& url, const std::string& body) {
  engine::http().sendImmediately({.url = url,
                                  .method = engine::HttpRequest::Method::Post,
                                  .body = body,
                                  .headers = {"Content-type: application/x-www-form-urlencoded;charset=UTF-8"}},
                                 onHttpResponse);
}
