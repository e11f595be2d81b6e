/*
 * Passes requests to two Java classes and turns their later answers into engine events. Sharing
 * and saving are asynchronous: the request stores an event name in a variable of this file, and
 * onShareFinish or onSaveImageFinish takes it out again. The launch link is kept here too, written
 * by onSaveSchemesData or onLaunchAppParams and read by the two getters. The other methods hold no
 * state and mostly forward their arguments unchanged.
 */
#include "util/platform/PlatformFunction.h"

#include <utility>

#include "Engine/core/Events.h"
#include "Engine/core/Http.h"
#include "Engine/core/Log.h"
#include "Engine/core/ValueFormats.h"
#include "util/AppStatistics.h"
#include "util/platform/Jni.h"

namespace {

constexpr jni::JavaClass Platform("com/z4z4/jniutil/PlatformFunction");
constexpr jni::JavaClass Statistics("com/z4z4/statistics/AppStatisticsPlatformFunction");

// By SOCIALPLATFORM.
constexpr const char* ShareFailures[] = {"微信分享失败", "微信朋友圈分享失败", "QQ分享失败", "QQ空间分享失败",
                                         "微博分享失败"};

struct PendingShare {
  std::string finishEvent;
  // The value when no share is waiting; it fails the range check in onShareFinish, so a stray
  // failure sends nothing.
  int target = -1;
};

// The one slot that the four share methods write; a new share overwrites the one before it.
PendingShare pendingShare;
std::string saveFinishEvent;
std::string schemePath;
std::string schemeData;

// A member of another type gives the fallback instead of a conversion, so {"action": 5} reads as
// the fallback and not as "5".
std::string readJsonValueString(const engine::Value& document, const char* name, const std::string& fallback) {
  return document[name].type() == engine::Value::Type::Text ? document[name].asString() : fallback;
}

}  // namespace

void PlatformFunction::launchWithPolicyAgreed() { Platform.call("launchWithPolicyAgreed"); }

void PlatformFunction::openURL(const std::string& url) {
  // Other schemes stop here with a warning and do not reach Java.
  if (!engine::isHttpUrl(url)) return engine::log::warning("PlatformFunction::openURL >>> not an http or https link");
  Platform.call("openURL", url);
}

void PlatformFunction::openApp(const std::string& package, const std::string& parameter) {
  Platform.call("openApp", package, parameter);
}

bool PlatformFunction::canOpenApp(const std::string& package) { return Platform.call<bool>("canOpenApp", package); }

void PlatformFunction::openAppInAppMarket(const std::string& package, const std::string& market) {
  Platform.call("openAppInAppMarket", package, market);
}

void PlatformFunction::openCurrentAppInAppMarket(const std::string& market) {
  Platform.call("openCurrentAppInAppMarket", market);
}

bool PlatformFunction::canOpenAppMarket(const std::string& market) {
  return Platform.call<bool>("canOpenAppMarket", market);
}

void PlatformFunction::openSystemSettings() { Platform.call("openSystemSettings"); }
void PlatformFunction::showFeedback() { Platform.call("showFeedback"); }

void PlatformFunction::reportClickEvent(const std::string& name) { AppStatistics::getInstance()->doReportEvent(name); }

float PlatformFunction::getBatteryLevel() { return Platform.call<float>("getBatteryLevel"); }
int PlatformFunction::getConnectedType() { return Platform.call<int>("getConnectedType"); }
void PlatformFunction::setScreenSecureEnabled(bool on) { Platform.call("setScreenSecureEnabled", on); }

void PlatformFunction::copyText(const std::string& text) { Platform.call("copyText", text); }
std::string PlatformFunction::getCopyText() { return Platform.call<std::string>("getCopyText"); }

void PlatformFunction::sharePage(SOCIALPLATFORM platform, const std::string& content, const std::string& thumbUrl,
                                 const std::string& pageUrl, const std::string& title, const std::string& finishEvent) {
  // Stored before the Java call, so the answer finds its event and target however soon it comes.
  pendingShare = {finishEvent, static_cast<int>(platform)};
  Platform.call("sharePage", pendingShare.target, content, thumbUrl, pageUrl, title);
}

void PlatformFunction::shareText(SOCIALPLATFORM platform, const std::string& text, const std::string& finishEvent) {
  pendingShare = {finishEvent, static_cast<int>(platform)};
  Platform.call("shareText", pendingShare.target, text);
}

void PlatformFunction::shareImage(SOCIALPLATFORM platform, const std::string& imagePath, int kind,
                                  const std::string& finishEvent) {
  pendingShare = {finishEvent, static_cast<int>(platform)};
  Platform.call("shareImage", pendingShare.target, imagePath, kind);
}

void PlatformFunction::shareMini(const std::string& miniId, const std::string& path, const std::string& title,
                                 const std::string& thumbUrl, const std::string& pageUrl, const std::string& content,
                                 const std::string& finishEvent) {
  // This method has no platform parameter, but a failure still needs a target to pick its text by,
  // so WeChat is set here.
  pendingShare = {finishEvent, static_cast<int>(SOCIALPLATFORM::WeChat)};
  Platform.call("shareMini", miniId, path, title, thumbUrl, pageUrl, content);
}

void PlatformFunction::onShareFinish(bool success) {
  // Emptied before anything is sent: a listener that starts another share fills the slot anew
  // without losing it, and a repeated answer finds no event and target -1.
  const PendingShare share = std::exchange(pendingShare, {});
  if (success) {
    if (!share.finishEvent.empty()) engine::events().dispatch(share.finishEvent, true);
  } else if (share.target >= 0 && share.target < std::ssize(ShareFailures)) {
    // Failures go out under this shared name and not under `finishEvent`. Target 2 sends the third
    // text of ShareFailures; a target of 5 is past its five texts and sends nothing.
    engine::events().dispatch("NTF_SHARE_FAILED", ShareFailures[share.target]);
  }
}

void PlatformFunction::onSaveImage(const std::string& path, const std::string& finishEvent) {
  // An empty name is allowed and means that nobody is told of the result.
  saveFinishEvent = finishEvent;
  Platform.call("onSaveImage", path);
}

void PlatformFunction::onSaveImageFinish(bool success) {
  // The exchange clears the name before listeners run, so one that saves another picture keeps the
  // event it has just set. Unlike a share, a failed save uses the same event, with false.
  if (!saveFinishEvent.empty()) engine::events().dispatch(std::exchange(saveFinishEvent, ""), success);
}

// Replaces both parts together, so a path is not paired with the data of an earlier link.
void PlatformFunction::onSaveSchemesData(const std::string& path, const std::string& data) {
  schemePath = path;
  schemeData = data;
}

void PlatformFunction::onLaunchAppParams(const std::string& json) {
  const engine::Value document = engine::parseJson(json);
  // Text that does not parse leaves the stored link as it was.
  if (document.isNull()) return engine::log::warning("PlatformFunction::onLaunchAppParams >>> JSON解析错误");
  // A document that does parse replaces the link even when a member is no string; that part then
  // becomes "".
  onSaveSchemesData(readJsonValueString(document, "action", ""), readJsonValueString(document, "data", ""));
}

std::string PlatformFunction::getSchemePath() { return schemePath; }
std::string PlatformFunction::getSchemeData() { return schemeData; }

std::string AppStatisticsPlatformFunction::getDeviceInfo() { return Statistics.call<std::string>("getDeviceInfo"); }
