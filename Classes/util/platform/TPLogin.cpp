/*
 * Remembers which event a login should end with, starts the SDK, and sends that event when one of
 * the verify methods is called with the answer. There is a single event name, so a second login
 * replaces the name set by the first.
 */
#include "util/platform/TPLogin.h"

#include "util/platform/Sdks.h"

namespace {

const char* defaultEventOf(int type) {
  switch (type) {
    case TPLogin::WeChat: return "EVT_WECHAT_LOGIN";
    case TPLogin::Apple: return "EVT_APPLE_LOGIN";
    case TPLogin::Customized: return "EVT_CUSTOMIZED_LOGIN";
    // No event of its own: with an empty `event` too, the answer is dropped in
    // dispatchEventOnComplete.
    default: return "";
  }
}

}  // namespace

TPLogin* TPLogin::getInstance() { return &engine::immortal<TPLogin>(); }

void TPLogin::login(int type, const std::string& event) {
  // Must come before the SDK starts, or a quick answer would go out under the previous login's
  // event. Type 2 with an empty `event` stores "EVT_WECHAT_LOGIN".
  setEventOnComplete(type, event);
  TPLoginPlatformAndroid::getInstance()->login(type);
}

void TPLogin::verifyWeChatLogin(const std::string& openid, const std::string& accesstoken,
                                const std::string& refreshtoken) {
  dispatchEventOnComplete({{"openid", openid}, {"accesstoken", accesstoken}, {"refreshtoken", refreshtoken}});
}

void TPLogin::verifyAppleLogin(const std::string& user, const std::string& authorizationcode,
                               const std::string& identitytoken) {
  dispatchEventOnComplete({{"user", user}, {"authorizationcode", authorizationcode}, {"identitytoken", identitytoken}});
}

void TPLogin::verifyCustomizedLogin(const engine::ValueMap& answer) { dispatchEventOnComplete(answer); }

void TPLogin::setEventOnComplete(int type, const std::string& event) {
  eventOnComplete_ = event.empty() ? defaultEventOf(type) : event;
}

void TPLogin::dispatchEventOnComplete(const engine::ValueMap& answer) {
  // The name is copied, so a listener that starts another login, and so changes the field, does
  // not change the name being sent.
  if (!eventOnComplete_.empty()) dispatchEvent(std::string(eventOnComplete_), answer);
}

TPLoginPlatformAndroid* TPLoginPlatformAndroid::getInstance() { return &engine::immortal<TPLoginPlatformAndroid>(); }

void TPLoginPlatformAndroid::login(int type) {
  if (type == TPLogin::WeChat) {
    doLoginWithWeChat();
  } else {
    doLoginWithCustomized();
  }
}

void TPLoginPlatformAndroid::doLoginWithWeChat() { WeChatSdkUtil::getInstance()->doSdkLogin(); }
void TPLoginPlatformAndroid::doLoginWithCustomized() { HwSdkUtil::getInstance()->doSdkLogin(); }
