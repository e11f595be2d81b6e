/*
 * Receives the calls of the Android layer and passes them on to the C++ classes that handle
 * sharing, photos, permissions, logins, payments and updates. Java strings are converted within
 * the call itself, because the references and the JNIEnv are good only there and on that thread.
 * What then has to reach the main thread travels as a callable that owns its copies, run at once
 * or posted to the scheduler.
 */
#include "app/NativeEntries.h"

#include "Engine/core/Scheduler.h"
#include "app/AppDelegate.h"
#include "util/payment/PaymentPlatformAndroid.h"
#include "util/platform/AppPermission.h"
#include "util/platform/AppUpdate.h"
#include "util/platform/Jni.h"
#include "util/platform/PhotoPicker.h"
#include "util/platform/PlatformFunction.h"
#include "util/platform/TPLogin.h"

using jni::toText;

namespace {

// At once when called on the main thread, otherwise with its next frame.
void onMainThread(std::function<void()> call) {
  if (engine::scheduler().isItsThread()) {
    call();
  } else {
    // The call outlives the entry that made it, so it must hold its data by value: no JNIEnv,
    // jstring or reference to a local.
    engine::scheduler().post(std::move(call));
  }
}

// Shared by the three payment entries that bring no data of their own.
void endPayment() { PaymentPlatformAndroid::getInstance()->deliver(); }

}  // namespace

// Runs when the Java side loads the library. The virtual machine is stored first, so that it is
// there for whatever the delegate's construction needs. Constructing the delegate also constructs
// its parts, which sets `app`, though its members stay null until launch.
JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
  jni::setVirtualMachine(machine);
  AppDelegate::instance();
  return JNI_VERSION_1_4;
}

void Java_com_z4z4_jniutil_PlatformFunction_onShareFinish(JNIEnv*, jclass, jboolean success) {
  // Posted even from the main thread, unlike the calls through onMainThread, so the handler does
  // not run inside the Java call.
  engine::scheduler().post([success] { PlatformFunction::onShareFinish(success); });
}

void Java_com_z4z4_jniutil_PlatformFunction_onSaveImageFinish(JNIEnv*, jclass, jboolean success) {
  engine::scheduler().post([success] { PlatformFunction::onSaveImageFinish(success); });
}

void Java_com_z4z4_jniutil_PlatformFunction_onSaveSchemesData(JNIEnv* env, jclass, jstring path, jstring data) {
  // std::bind evaluates its arguments now and stores the resulting strings; only the handler
  // itself waits.
  onMainThread(std::bind(PlatformFunction::onSaveSchemesData, toText(env, path), toText(env, data)));
}

void Java_com_z4z4_jniutil_PlatformFunction_onLaunchAppParams(JNIEnv* env, jclass, jstring json) {
  onMainThread(std::bind(PlatformFunction::onLaunchAppParams, toText(env, json)));
}

void Java_com_z4z4_jniutil_PhotoPicker_onPicked(JNIEnv* env, jclass, jstring path, jboolean ok) {
  // The comparison makes a real bool of the jboolean, which is an unsigned 8-bit number.
  onMainThread(std::bind(PhotoPicker::onPicked, toText(env, path), ok != JNI_FALSE));
}

void Java_com_z4z4_permission_AppPermissionUtil_onNativeonRequestRequiredPermissionsResult(JNIEnv*, jclass,
                                                                                           jboolean granted) {
  AppPermission::getInstance()->onRequestRequiredPermissionsResult(granted);
}

void Java_com_z4z4_sdk_wechat_WeChatSdkUtil_onLoginComplete(JNIEnv* env, jclass, jstring openid, jstring accesstoken,
                                                            jstring refreshtoken) {
  // getInstance() is evaluated here, on the calling thread; only verifyWeChatLogin waits for the
  // main one.
  onMainThread(std::bind(&TPLogin::verifyWeChatLogin, TPLogin::getInstance(), toText(env, openid),
                         toText(env, accesstoken), toText(env, refreshtoken)));
}

void Java_com_z4z4_sdk_hw_HwSdkUtil_onLoginComplete(JNIEnv* env, jclass, jstring appid, jstring cpid, jstring playerid,
                                                    jstring playerlevel, jstring playerssign, jstring ts,
                                                    jstring openid, jstring openidsign, jstring accesstoken,
                                                    jboolean realnameverified, jboolean realnameunderage,
                                                    jboolean realnamerequired) {
  // Gathers the twelve values under their parameter names, so the handler takes a single map. The
  // last three are stored as bool, not as the number that a jboolean is.
  const engine::ValueMap answer{
      {"appid", toText(env, appid)},
      {"cpid", toText(env, cpid)},
      {"playerid", toText(env, playerid)},
      {"playerlevel", toText(env, playerlevel)},
      {"playerssign", toText(env, playerssign)},
      {"ts", toText(env, ts)},
      {"openid", toText(env, openid)},
      {"openidsign", toText(env, openidsign)},
      {"accesstoken", toText(env, accesstoken)},
      {"realnameverified", realnameverified != JNI_FALSE},
      {"realnameunderage", realnameunderage != JNI_FALSE},
      {"realnamerequired", realnamerequired != JNI_FALSE},
  };
  // Captured by copy, because the local map is gone once this entry returns.
  onMainThread([answer] { TPLogin::getInstance()->verifyCustomizedLogin(answer); });
}

void Java_com_z4z4_sdk_wechat_WeChatSdkUtil_onPayComplete(JNIEnv*, jclass) { onMainThread(endPayment); }

void Java_com_z4z4_sdk_qqwallet_QQWalletSdkUtil_onPayComplete(JNIEnv*, jclass) { onMainThread(endPayment); }

void Java_com_z4z4_sdk_alipay_AlipaySdkUtil_onPayComplete(JNIEnv*, jclass) { onMainThread(endPayment); }

void Java_com_z4z4_sdk_hw_HwSdkUtil_onPayComplete(JNIEnv* env, jclass, jstring data, jstring sign, jstring algorithm) {
  // Unlike the other payment entries, this one brings data with a signature and the algorithm's
  // name, and so goes to verify() instead of deliver().
  onMainThread([data = toText(env, data), sign = toText(env, sign), algorithm = toText(env, algorithm)] {
    PaymentPlatformAndroid::getInstance()->verify(data, sign, algorithm);
  });
}

void Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateBegan(JNIEnv*, jclass) {
  onMainThread([] { AppUpdate::getInstance()->onCheckUpdateBegan(); });
}

void Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateResultWithoutUpdate(JNIEnv*, jclass) {
  onMainThread([] { AppUpdate::getInstance()->onCheckUpdateResultWithoutUpdate(); });
}

void Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateResultWithUpdate(JNIEnv* env, jclass, jstring description,
                                                                            jstring newestVersion,
                                                                            jstring downloadLink) {
  // The three texts are copied into the bound call before the Java references end.
  onMainThread(std::bind(&AppUpdate::onCheckUpdateResultWithUpdate, AppUpdate::getInstance(), toText(env, description),
                         toText(env, newestVersion), toText(env, downloadLink)));
}
