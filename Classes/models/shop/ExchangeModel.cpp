/*
 * Stores what the exchange centre receives, filtering the ticket goods on the way in and patching
 * single orders by id.
 */
#include "models/shop/ExchangeModel.h"

#include <algorithm>

#include "config/Profile.h"
#include "models/Lookup.h"

namespace {

// The `goodstype` of what is delivered inside the game.
constexpr int GameGoods = 1;

}  // namespace

void ExchangeModel::setExchangeFeeConfig(const std::vector<EXCHANGECONFIG>& goods) {
  state_.ticketGoods = filtered(
      goods, [](const EXCHANGECONFIG& item) { return item.goodstype == GameGoods || profile::isMobileFeeEnabled(); });
}

void ExchangeModel::setExchangeRewardInfo(const std::vector<EXCHANGEREWARDVO>& orders, int page, int totalPages) {
  state_.orders = orders;
  page_ = page;
  totalPages_ = totalPages;
}

void ExchangeModel::updateExchangeRewardInfo(const std::string& orderId, int status) {
  // An order that already has the status is passed over, so if an id occurs twice, the first one
  // that differs changes. An unknown id changes nothing.
  const auto order = std::ranges::find_if(
      state_.orders, [&](const EXCHANGEREWARDVO& other) { return other.orderid == orderId && other.status != status; });
  if (order != state_.orders.end()) order->status = status;
}
