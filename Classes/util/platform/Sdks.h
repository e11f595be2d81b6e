#pragma once

#include <string>

// The outside services that the Android layer holds. Their answers come back through the native entry points.

class WeChatSdkUtil {
 public:
  static WeChatSdkUtil* getInstance();

  void doSdkLogin();
  void doSdkPay(const std::string& partnerid, const std::string& noncestr, const std::string& package,
                const std::string& prepayid, const std::string& timestamp, const std::string& sign);
};

// Deveza accounts and payments.
class HwSdkUtil {
 public:
  static HwSdkUtil* getInstance();

  void doSdkLogin();
  void doSdkPay(const std::string& productId, int priceType, const std::string& payload);
  // Confirms a delivered purchase.
  void doSdkDeliver(const std::string& purchaseToken);
  // Asks for unfinished purchases to be reported again.
  void doSdkRestore();
  std::string doSdkGetAppId();
  std::string doSdkGetPayId();
};

class QQWalletSdkUtil {
 public:
  static QQWalletSdkUtil* getInstance();

  void doSdkPay(const std::string& appid, const std::string& bargainorid, const std::string& tokenid,
                const std::string& sig, const std::string& sigtype, const std::string& nonce);
};

class AlipaySdkUtil {
 public:
  static AlipaySdkUtil* getInstance();

  void doSdkPay(const std::string& orderInfo);
};

class CrashReport {
 public:
  static void setAppVersion(const std::string& version);
  static void setAppChannel(const std::string& channel);
  static void initCrashReport(const std::string& appId);
};

class AnalyticsSdk {
 public:
  // Only once the player has accepted the privacy policy.
  static void start(const std::string& appKey, const std::string& channelId);
};
