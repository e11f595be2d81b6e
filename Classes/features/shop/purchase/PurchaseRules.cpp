/*
 * Picks the currency and unit price of a purchase and turns typed text into a quantity. Prices
 * come from the cost entries that ShopModel reports as valid, matched by currency id.
 */
#include "features/shop/purchase/PurchaseRules.h"

#include <algorithm>
#include <charconv>

#include "config/Props.h"
#include "models/shop/ShopModel.h"
#include "util/Format.h"

namespace purchase {
namespace {

// Everything except coins counts as beans, so choosePrice deals with cash before it gets here.
int currencyOf(int costType) { return costType == InCoins ? prop::Coins : prop::Beans; }

// The result points into the vector passed in, so callers keep that vector in a local variable
// while they use it.
const QVCOSTINFO* findIn(const std::vector<QVCOSTINFO>& ways, int currency) {
  const auto way = std::ranges::find(ways, currency, &QVCOSTINFO::id);
  return way == ways.end() ? nullptr : &*way;
}

}  // namespace

Price choosePrice(const QVSHOPITEMINFO& item, int costType) {
  if (costType == InCash) return {InCash, item.cost};
  const std::vector<QVCOSTINFO> ways = ShopModel::getValidCostInfo(item);
  if (const QVCOSTINFO* way = findIn(ways, currencyOf(costType))) return {costType, way->cost};
  const QVCOSTINFO& first = ways.front();
  if (first.id == prop::Coins) return {InCoins, first.cost};
  if (first.id == prop::Beans) return {InBeans, first.cost};
  return {costType, 0};  // Nothing to pay with: the server decides.
}

bool switchCurrency(const QVSHOPITEMINFO& item, Price& price) {
  const int other = price.costType == InCoins ? InBeans : InCoins;
  const std::vector<QVCOSTINFO> ways = ShopModel::getValidCostInfo(item);
  const QVCOSTINFO* way = findIn(ways, currencyOf(other));
  if (!way) return false;
  price = {other, way->cost};
  return true;
}

int leadingNumber(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const char* start = text.data();
  // from_chars accepts a minus but no plus, so a plus is skipped by hand and "+7" reads as 7.
  if (start != end && *start == '+') ++start;
  const auto [stop, error] = std::from_chars(start, end, value);
  // On overflow from_chars leaves value at 0, so the sign decides: checkQuantity then sees a
  // number that is too large or one below 1.
  if (error == std::errc::result_out_of_range) return start != end && *start == '-' ? -1 : INT32_MAX;
  return stop == start ? 0 : value;
}

std::string tooManyText(int batchnum) { return util::str_format("该商品单次最多只能购买%d个", batchnum); }

Quantity checkQuantity(std::string_view text, int batchnum) {
  if (text.empty()) return {1, ""};
  const int value = leadingNumber(text);
  if (value <= 0) return {1, util::str_format("请输入1~%d范围内的数字", batchnum)};
  // With a batchnum of 20, "30" gives 20; a batchnum of 0 still gives 1.
  if (value > batchnum) return {std::max(batchnum, 1), tooManyText(batchnum)};
  return {value, ""};
}

}  // namespace purchase
