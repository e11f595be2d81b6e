#pragma once

#include <vector>

#include "controllers/BaseController.h"

struct QVGOTPROPITEMINFO;
struct PurchaseResult;
struct VipBuyResult;

// The shop's side of the servers: its configuration, and buying its props and memberships with beans, coins or props.
// A purchase writes what it brought and cost into the models, and offers to use a clearing prop that was just bought.
class ShopController : public BaseController {
 public:
  ShopController();

 private:
  // Stores a newer configuration only.
  void doGetShopInfo();
  // Stores whatever the server sends.
  void doUpdateShopInfo();
  void doShopBuyItem(const engine::Value& purchase);
  void doShopBuyVipItem(const engine::Value& purchase);
  void onVipBought(const VipBuyResult& result);

  // Takes the price off the balance of the currency paid in.
  static void pay(const PurchaseResult& result);
  static void storeConfig(const PurchaseResult& result);
  static void offerToUse(const std::vector<QVGOTPROPITEMINFO>& props);
};
