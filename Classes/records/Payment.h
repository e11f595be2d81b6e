#pragma once

#include <string>

// A payment method. The server may name others than these.
enum class PayType { Deveza = 0, Alipay = 11, WeChat = 13, QQWallet = 27, Lepay = 39 };

struct QVPAYMENTORDER {
  static constexpr int kDelivered = 5;

  std::string orderid;
  int status = 0;
};

// The first-charge offer made to a bankrupt player.
struct QVBROKENCHARGE {
  std::string starttime;
  int popup = 0;
  int presentnum = 0;  // Beans given with it.
};
