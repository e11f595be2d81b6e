#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "records/Payment.h"

// The packs that are sold for real money, each named for its price in yuan. The index of a pack in config::goods.
enum GoodsName : int {
  GOODS_BEANS_5,
  GOODS_BEANS_10,
  GOODS_BEANS_20,
  GOODS_BEANS_30,
  GOODS_BEANS_50,
  GOODS_BEANS_100,
  GOODS_BEANS_200,
  GOODS_COINS_10,
  GOODS_COINS_30,
  GOODS_COINS_50,
  GOODS_COINS_100,
  GOODS_COINS_200,
  GOODS_BEANS_500,
  GOODS_BEANS_1000,
  GOODS_COINS_500,
  GOODS_COINS_1000,
  GOODS_COUNT,
};

struct GoodsInfo {
  std::string name;
  std::string productId;
  int price = 0;  // In fen.
  bool smallAmount = false;
  bool discountable = false;
};

// A payment method that the chooser may offer.
struct PayTypeInfo {
  PayType method = PayType::Deveza;
  bool allowsLargePacks = false;
  std::string iconUrl;
  std::string name;
  std::string extraText;
};

namespace config {

extern const std::array<GoodsInfo, GOODS_COUNT> goods;
std::vector<PayTypeInfo> payTypes();
// Price factors by method. The chooser replaces them with each answer of the server.
extern std::map<PayType, float> payDiscounts;

// For a number that comes from a script or a server.
constexpr bool isValidGoods(int name) { return name >= 0 && name < GOODS_COUNT; }
// The bean pack to offer to a player who is so many beans short.
GoodsName getGoodsNameByExtraMoney(uint64_t shortfall);

}  // namespace config

bool isLargePayGoods(const GoodsInfo& pack);
std::vector<PayTypeInfo> getSupportPayTypes(const GoodsInfo& pack);
// 1 is the full price.
float getPayDiscount(PayType method);
