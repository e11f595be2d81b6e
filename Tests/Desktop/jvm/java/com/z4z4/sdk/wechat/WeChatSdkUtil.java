package com.z4z4.sdk.wechat;

public class WeChatSdkUtil {
  public static void doSdkLogin() { onLoginComplete("微信\uD83D\uDE00", null, ""); }

  static native void onLoginComplete(String openid, String accesstoken, String refreshtoken);
}
