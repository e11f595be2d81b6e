#pragma once

#include <string>

#include "config/Goods.h"

// Where every purchase for real money begins.
class Payment {
 public:
  static Payment* getInstance();

  void pay(GoodsName goods);
  // `scene` tells the server where the purchase began. A player whose real name is not verified is asked for it first.
  void pay(GoodsName goods, const std::string& scene);
  // Without that question.
  void payImmediate(GoodsName goods, const std::string& scene);

  // Asks the server to deliver whatever has been paid for.
  void check();
};
