/*
 * Forwards logins, payments, crash reports and analytics to one Java class for each service. The
 * methods keep nothing and return nothing, except for the two that ask the Deveza class for its
 * ids and wait for the text. Class and method names are plain strings, so the C++ compiler does
 * not notice when the Java side is renamed.
 */
#include "util/platform/Sdks.h"

#include "Engine/core/Ref.h"
#include "util/platform/Jni.h"

namespace {

// These constants only name the Java classes; a class that moves to another package needs its path
// changed here.
constexpr jni::JavaClass WeChat("com/z4z4/sdk/wechat/WeChatSdkUtil");
constexpr jni::JavaClass Deveza("com/z4z4/sdk/hw/HwSdkUtil");
constexpr jni::JavaClass QQWallet("com/z4z4/sdk/qqwallet/QQWalletSdkUtil");
constexpr jni::JavaClass Alipay("com/z4z4/sdk/alipay/AlipaySdkUtil");
constexpr jni::JavaClass CrashReporter("com/z4z4/sdk/crash/CrashReportUtil");
constexpr jni::JavaClass Analytics("com/z4z4/sdk/analytics/AnalyticsUtil");

}  // namespace

// The object has no fields, so callers share nothing through it but the way to Java.
WeChatSdkUtil* WeChatSdkUtil::getInstance() { return &engine::immortal<WeChatSdkUtil>(); }

void WeChatSdkUtil::doSdkLogin() { WeChat.call("doSdkLogin"); }

// All six parameters are strings, so two in the wrong order still compile. The order here, in the
// header and in Java must stay the same.
void WeChatSdkUtil::doSdkPay(const std::string& partnerid, const std::string& noncestr, const std::string& package,
                             const std::string& prepayid, const std::string& timestamp, const std::string& sign) {
  WeChat.call("doSdkPay", partnerid, noncestr, package, prepayid, timestamp, sign);
}

HwSdkUtil* HwSdkUtil::getInstance() { return &engine::immortal<HwSdkUtil>(); }

void HwSdkUtil::doSdkLogin() { Deveza.call("doSdkLogin"); }

// `priceType` crosses as an int between two strings, and the Java method must take it so.
void HwSdkUtil::doSdkPay(const std::string& productId, int priceType, const std::string& payload) {
  Deveza.call("doSdkPay", productId, priceType, payload);
}

void HwSdkUtil::doSdkDeliver(const std::string& purchaseToken) { Deveza.call("doSdkDeliver", purchaseToken); }
void HwSdkUtil::doSdkRestore() { Deveza.call("doSdkRestore"); }
std::string HwSdkUtil::doSdkGetAppId() { return Deveza.call<std::string>("doSdkGetAppId"); }
std::string HwSdkUtil::doSdkGetPayId() { return Deveza.call<std::string>("doSdkGetPayId"); }

QQWalletSdkUtil* QQWalletSdkUtil::getInstance() { return &engine::immortal<QQWalletSdkUtil>(); }

// Here too, six strings in a row are told apart by their position alone.
void QQWalletSdkUtil::doSdkPay(const std::string& appid, const std::string& bargainorid, const std::string& tokenid,
                               const std::string& sig, const std::string& sigtype, const std::string& nonce) {
  QQWallet.call("doSdkPay", appid, bargainorid, tokenid, sig, sigtype, nonce);
}

AlipaySdkUtil* AlipaySdkUtil::getInstance() { return &engine::immortal<AlipaySdkUtil>(); }

void AlipaySdkUtil::doSdkPay(const std::string& orderInfo) { Alipay.call("doSdkPay", orderInfo); }

void CrashReport::setAppVersion(const std::string& version) { CrashReporter.call("setAppVersion", version); }
void CrashReport::setAppChannel(const std::string& channel) { CrashReporter.call("setAppChannel", channel); }
void CrashReport::initCrashReport(const std::string& appId) { CrashReporter.call("initCrashReport", appId); }

void AnalyticsSdk::start(const std::string& appKey, const std::string& channelId) {
  Analytics.call("start", appKey, channelId);
}
