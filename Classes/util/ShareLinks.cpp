/*
 * Prepares what a share sends out: content with its placeholders filled in, and links carrying
 * query parameters. The getFormatShareInfo() overloads build on each other, the longer one filling
 * the content and then leaving the link to the shorter. Every link with an action or data passes
 * through linkWithAction(), and the user and room values are read from the global app's models at
 * the moment of the call.
 */
#include "util/ShareLinks.h"

#include "app/Application.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "models/session/RemoteModel.h"
#include "models/table/PrivyModel.h"
#include "models/user/UserModel.h"
#include "util/TimeUtil.h"
#include "util/WebVariables.h"

namespace {

WebVariables channelForm() {
  return {{"channel", settings::CHANNEL_TYPE()}, {"channelgroup", settings::CHANNEL_GROUP_TYPE()}};
}

std::string linkWithAction(const std::string& link, WebVariables form, const std::string& action,
                           const std::string& data) {
  // Empty values are left out altogether rather than sent as blank parameters.
  if (!action.empty()) form.input("action", action);
  if (!data.empty()) form.input("data", data);
  // The "?" is added unconditionally, so `link` must come without a query of its own.
  return link + "?" + form.toURLEncodedString();
}

}  // namespace

namespace share {

std::vector<SOCIALPLATFORM> getSuportSocialPlatforms() {
  return {SOCIALPLATFORM::WeChat, SOCIALPLATFORM::QQ, SOCIALPLATFORM::Weibo};
}

std::string formatContent(std::string text, const std::string& placeholder, const std::string& value) {
  if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
  return text;
}

std::string formatContent(std::string text, const std::vector<std::string>& placeholders,
                          const std::vector<std::string>& values) {
  // When the lists differ in length, the surplus entries of the longer one are ignored.
  for (size_t i = 0; i < std::min(placeholders.size(), values.size()); ++i) {
    // Each pass works on the previous result, so a value that contains a later placeholder has it
    // filled in as well.
    text = formatContent(text, placeholders[i], values[i]);
  }
  return text;
}

std::string formatContent(std::string text) {
  constexpr int LifeAndDeath = 3;

  text = formatContent(text, "{userid}", std::to_string(app->userModel->getMyUserId()));
  text = formatContent(text, "{privyid}", std::to_string(app->privyModel->getPrivyId()));
  return formatContent(text, "{privytype}",
                       app->privyModel->getPlayConfig().playtype == LifeAndDeath ? "生死局" : "私人场");
}

std::string getDynamicRedirectLink(const std::string& link, const std::string& action, const std::string& data) {
  WebVariables form = channelForm();
  // This is the time shifted to Beijing's reading, which differs from plain Unix time on a device
  // in another zone.
  form.input("timestamp", util::TimeUtil::GetBeiJingTimeFromLocal());
  // The user id is added only while online; otherwise the link goes out without one.
  if (app->remoteModel->isOnline()) form.input("userid", app->userModel->getMyUserId());
  return linkWithAction(link, form, action, data);
}

QVSHAREINFO getFormatShareInfo(QVSHAREINFO info, const std::string& action, const std::string& data) {
  info.redirecturl = getDynamicRedirectLink(info.redirecturl, action, data);
  return info;
}

QVSHAREINFO getFormatShareInfo(QVSHAREINFO info, const std::string& action, const std::string& data,
                               const std::vector<std::string>& placeholders, const std::vector<std::string>& values) {
  // The built-in pass runs first, so a "{userid}" inside one of the caller's values stays as it
  // is.
  info.content = formatContent(formatContent(info.content), placeholders, values);
  return getFormatShareInfo(info, action, data);
}

std::string getShareMiniPath(const std::string& action, const std::string& data, const std::string& path) {
  return linkWithAction(path.empty() ? "/pages/share/share" : path, {{"game", LUMEO_GAME_TITLE_ALIAS}}, action, data);
}

}  // namespace share

std::string version::getDefaultRedirectLink() {
  return settings::SHORT_LINK_HOST() + "/game/gouji?" + channelForm().toURLEncodedString();
}
