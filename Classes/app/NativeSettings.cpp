// The entries through which the Android layer asks for what its SDKs need. None of the values is ever logged.

#include "app/Application.h"
#include "config/BuildConstants.h"
#include "config/Settings.h"
#include "models/session/RemoteModel.h"
#include "models/user/UserModel.h"
#include "util/ShareLinks.h"
#include "util/platform/Jni.h"

namespace {

// Gives the player's id as decimal text while the session is online, else an empty string. The
// checks run left to right and stop at the first null, so a call that comes before the app or its
// remote model exists also gets the empty string.
std::string feedbackUserId() {
  const bool online = app && app->remoteModel && app->remoteModel->isOnline();
  return online ? std::to_string(app->userModel->getMyUserId()) : "";
}

}  // namespace

// Pastes `name` onto the class prefix, so getWXAppId becomes
// Java_com_z4z4_jniutil_PlatformFunction_getWXAppId, the symbol by which JNI finds a static native
// method. Renaming an entry means renaming the Java method too.
#define TEXT_ENTRY(name, text)                                                                      \
  extern "C" JNIEXPORT jstring Java_com_z4z4_jniutil_PlatformFunction_##name(JNIEnv* env, jclass) { \
    return jni::toJava(env, text);                                                                  \
  }

// `text` is evaluated on every call, so this answer follows the session as it goes online or
// offline.
TEXT_ENTRY(getFeedbackUserId, feedbackUserId())
TEXT_ENTRY(getFeedbackGameTitle, LUMEO_GAME_TITLE_CHS)
TEXT_ENTRY(getChannelType, settings::CHANNEL_TYPE())
TEXT_ENTRY(getChannelGroupType, settings::CHANNEL_GROUP_TYPE())
TEXT_ENTRY(getUdeskDomain, settings::UDESK_DOMAIN())
TEXT_ENTRY(getUdeskAppId, settings::UDESK_APP_ID())
TEXT_ENTRY(getUdeskAppKey, settings::UDESK_APP_KEY())
TEXT_ENTRY(getUmengAppKey, settings::UMENG_APP_KEY())
TEXT_ENTRY(getUmengChannelId, settings::CHANNEL_TYPE())
TEXT_ENTRY(getWXAppId, settings::WX_APP_ID())
TEXT_ENTRY(getWXAppSecret, settings::WX_APP_SECRET())
TEXT_ENTRY(getQQZoneAppId, settings::QQZONE_APP_ID())
TEXT_ENTRY(getQQZoneAppKey, settings::QQZONE_APP_KEY())
TEXT_ENTRY(getSinaAppKey, settings::SINA_APP_KEY())
TEXT_ENTRY(getSinaAppSecret, settings::SINA_APP_SECRET())
TEXT_ENTRY(getDefaultRedirectLink, version::getDefaultRedirectLink())
