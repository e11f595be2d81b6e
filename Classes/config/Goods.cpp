/*
 * Holds the packs sold for real money and works out which one to offer, how it can be paid for and
 * at what price factor. A pack is known by its position in goods, so the table and GoodsName must
 * agree. Payment methods are built anew for each call, which lets their icons follow the current
 * settings. The price factors are shared state, replaced from outside and therefore checked on
 * every read.
 */
#include "config/Goods.h"

#include <algorithm>
#include <limits>

#include "app/Application.h"
#include "config/Settings.h"
#include "models/shop/ShopModel.h"

namespace config {
namespace {

struct QVGOODSCONFIG {
  uint64_t upToShortfall;
  GoodsName pack;
};

// The limits must rise, because the search is binary. The last is the largest uint64_t, so every
// shortfall finds a row.
constexpr QVGOODSCONFIG oData[] = {
    {60'000, GOODS_BEANS_5},
    {120'000, GOODS_BEANS_10},
    {180'000, GOODS_BEANS_20},
    {300'000, GOODS_BEANS_30},
    {520'000, GOODS_BEANS_50},
    {1'050'000, GOODS_BEANS_100},
    {2'150'000, GOODS_BEANS_200},
    {5'500'000, GOODS_BEANS_500},
    {std::numeric_limits<uint64_t>::max(), GOODS_BEANS_1000},
};

// IMAGE_HOST gets its scheme here, while SERVER_HOST is used just as it is set.
std::string payIconUrl(const settings::Text& picture) {
  const std::string host = settings::isSet("image_host") ? "http://" + settings::IMAGE_HOST() : settings::SERVER_HOST();
  return host + "/" + settings::PAY_ICON_FOLDER() + "/" + picture() + ".png";
}

}  // namespace

// Each row must stand at the index of its GoodsName. The coin packs interrupt the bean packs, so
// sorting the rows would sell the wrong product.
const std::array<GoodsInfo, GOODS_COUNT> goods{{
    {"5万豆", "pelvora_dou5", 500, true, true},
    {"10万豆", "pelvora_dou10", 1000, true, true},
    {"20万豆", "pelvora_dou20", 2000, true, true},
    {"30万豆", "pelvora_dou30", 3000, true, true},
    {"52万豆", "pelvora_dou50", 5000, false, true},
    {"105万豆", "pelvora_dou100", 10000, false, true},
    {"215万豆", "pelvora_dou200", 20000, false, true},
    {"1000沐禾币", "pelvora_coin10", 1000, true, false},
    {"3000沐禾币", "pelvora_coin30", 3000, true, false},
    {"5000沐禾币", "pelvora_coin50", 5000, false, false},
    {"10000沐禾币", "pelvora_coin100", 10000, false, false},
    {"20000沐禾币", "pelvora_coin200", 20000, false, false},
    {"550万豆", "pelvora_dou500", 50000, false, true},
    {"1150万豆", "pelvora_dou1000", 100000, false, true},
    {"50000沐禾币", "pelvora_coin500", 50000, false, false},
    {"100000沐禾币", "pelvora_coin1000", 100000, false, false},
}};

std::map<PayType, float> payDiscounts;

std::vector<PayTypeInfo> payTypes() {
  return {{PayType::Alipay, true, payIconUrl(settings::PAY_ICON_ALIPAY), "支付宝", ""},
          {PayType::WeChat, true, payIconUrl(settings::PAY_ICON_WECHAT), "微信", ""},
          {PayType::QQWallet, true, payIconUrl(settings::PAY_ICON_QQWALLET), "QQ钱包", ""}};
}

// A limit belongs to its own row: 60'000 gives GOODS_BEANS_5 and 60'001 gives GOODS_BEANS_10. The
// fallback pack is returned without asking the shop about it.
GoodsName getGoodsNameByExtraMoney(uint64_t shortfall) {
  const GoodsName pack = std::ranges::lower_bound(oData, shortfall, {}, &QVGOODSCONFIG::upToShortfall)->pack;
  return app->shopModel->isShopItemAvailable(goods[pack].productId) ? pack : GOODS_BEANS_5;
}

}  // namespace config

// Prices are in fen, so large begins at 500 yuan.
bool isLargePayGoods(const GoodsInfo& pack) { return pack.price >= 50'000; }

std::vector<PayTypeInfo> getSupportPayTypes(const GoodsInfo& pack) {
  constexpr PayType SmallAmountsOnly{3};

  std::vector<PayTypeInfo> methods = config::payTypes();
  std::erase_if(methods, [&](const PayTypeInfo& info) {
    return (isLargePayGoods(pack) && !info.allowsLargePacks) || (!pack.smallAmount && info.method == SmallAmountsOnly);
  });
  return methods;
}

float getPayDiscount(PayType method) {
  // The negated test also turns NaN into 1. A factor of 0.8 is kept, while 0 and 1.2 both become
  // 1.
  const auto found = config::payDiscounts.find(method);
  // Only a fraction of the price is a discount: nothing, a negative price or more than the price is none.
  return found == config::payDiscounts.end() || !(found->second > 0 && found->second <= 1) ? 1.f : found->second;
}
