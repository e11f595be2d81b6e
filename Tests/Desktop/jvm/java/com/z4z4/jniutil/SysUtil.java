package com.z4z4.jniutil;

public class SysUtil {
  public static Object rtnObject() { return new SysUtil(); }
  public String getMobileID() { return "device-1"; }
}
