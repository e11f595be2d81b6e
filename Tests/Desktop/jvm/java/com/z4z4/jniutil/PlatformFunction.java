package com.z4z4.jniutil;

/** A small Android layer. Its clipboard doubles as the place where tests read what arrived. */
public class PlatformFunction {
  public static String clipboard;

  public static void load(String library) { System.load(library); }

  public static void copyText(String text) { clipboard = text; }
  public static String getCopyText() { return clipboard; }
  public static float getBatteryLevel() { return 0.5f; }
  public static int getConnectedType() { throw new IllegalStateException("no network service"); }
  public static boolean canOpenApp(String name) { return name.equals("够级\uD83C\uDC04"); }

  public static void launchWithPolicyAgreed() {
    clipboard = getFeedbackGameTitle() + "," + getChannelType() + "," + getFeedbackUserId();
    onSaveSchemesData("/innerlink", "data=够级\uD83C\uDC04");
  }

  public static void shareImage(int platform, String path, int kind) throws InterruptedException {
    clipboard = platform + "," + path + "," + kind;
    Thread sdk = new Thread(() -> onShareFinish(true));
    sdk.start();
    sdk.join();
  }

  static native void onShareFinish(boolean success);
  static native void onSaveSchemesData(String path, String data);
  static native String getFeedbackGameTitle();
  static native String getFeedbackUserId();
  static native String getChannelType();
}
