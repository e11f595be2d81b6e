/*
 * Declares the native methods that the Java classes call, under the names by which the virtual
 * machine looks them up. A name is made of the package, class and method:
 * Java_com_z4z4_jniutil_PhotoPicker_onPicked stands for onPicked in com.z4z4.jniutil.PhotoPicker.
 * Renaming or moving either side alone makes the call fail at run time, not when building.
 */
#pragma once

#include <jni.h>

// The entries through which the Android layer reports to the system. They may be called on any thread; whatever they
// do to the system happens on the main one. The entries that hand out settings are in NativeSettings.cpp.
extern "C" {

// The definitions take their C linkage from these declarations. If a parameter type is changed in
// only one of the two places, the definition becomes a C++ overload under another name, which Java
// cannot find.
JNIEXPORT void Java_com_z4z4_jniutil_PlatformFunction_onShareFinish(JNIEnv*, jclass, jboolean success);
JNIEXPORT void Java_com_z4z4_jniutil_PlatformFunction_onSaveImageFinish(JNIEnv*, jclass, jboolean success);
JNIEXPORT void Java_com_z4z4_jniutil_PlatformFunction_onSaveSchemesData(JNIEnv*, jclass, jstring path, jstring data);
JNIEXPORT void Java_com_z4z4_jniutil_PlatformFunction_onLaunchAppParams(JNIEnv*, jclass, jstring json);
// The jclass in second place means that the Java method is static; an instance method would pass a
// jobject.
JNIEXPORT void Java_com_z4z4_jniutil_PhotoPicker_onPicked(JNIEnv*, jclass, jstring path, jboolean ok);

JNIEXPORT void Java_com_z4z4_permission_AppPermissionUtil_onNativeonRequestRequiredPermissionsResult(JNIEnv*, jclass,
                                                                                                     jboolean granted);

JNIEXPORT void Java_com_z4z4_sdk_wechat_WeChatSdkUtil_onLoginComplete(JNIEnv*, jclass, jstring openid,
                                                                      jstring accesstoken, jstring refreshtoken);
// Nine strings and then three flags: the compiler cannot notice two of the same type swapped, so
// the order has to match the Java declaration exactly.
JNIEXPORT void Java_com_z4z4_sdk_hw_HwSdkUtil_onLoginComplete(JNIEnv*, jclass, jstring appid, jstring cpid,
                                                              jstring playerid, jstring playerlevel,
                                                              jstring playerssign, jstring ts, jstring openid,
                                                              jstring openidsign, jstring accesstoken,
                                                              jboolean realnameverified, jboolean realnameunderage,
                                                              jboolean realnamerequired);

// Carries no result, only the news that the payment screen is done.
JNIEXPORT void Java_com_z4z4_sdk_wechat_WeChatSdkUtil_onPayComplete(JNIEnv*, jclass);
JNIEXPORT void Java_com_z4z4_sdk_qqwallet_QQWalletSdkUtil_onPayComplete(JNIEnv*, jclass);
JNIEXPORT void Java_com_z4z4_sdk_alipay_AlipaySdkUtil_onPayComplete(JNIEnv*, jclass);
JNIEXPORT void Java_com_z4z4_sdk_hw_HwSdkUtil_onPayComplete(JNIEnv*, jclass, jstring data, jstring sign,
                                                            jstring algorithm);

JNIEXPORT void Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateBegan(JNIEnv*, jclass);
JNIEXPORT void Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateResultWithoutUpdate(JNIEnv*, jclass);
// The lookup goes by name, not by parameters, so a mismatch with the Java types would go unnoticed
// until the values are read.
JNIEXPORT void Java_com_z4z4_update_AppUpdateUtil_onNativeCheckUpdateResultWithUpdate(JNIEnv*, jclass,
                                                                                      jstring description,
                                                                                      jstring newestVersion,
                                                                                      jstring downloadLink);
}
