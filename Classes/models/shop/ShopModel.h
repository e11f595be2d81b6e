#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Shop.h"

// A built-in package as the shop of an attached game shows it.
struct QVATTACHEDGAMESHOPINFO {
  std::string goodsname;
  int payname = 0;  // Its index in the goods table.
  int price = 0;    // In hundredths of a yuan.
  int goodsnum = 0;
  int extraNum = 0;
  int style = 0;
  float discount = 0;
  std::string goodsDesc;
  std::string promotion;
};

// The beans or coins that a built-in package brings.
struct ShopItemExtraInfo {
  int goods = 0;
  int amount = 0;
  int bonus = 0;
};

// What the shop sells: the server's props and memberships, and the built-in packages of beans and coins. A lookup that
// finds nothing gives an empty item.
class ShopModel : public Model {
 public:
  ShopModel() : Model("ShopModel") {}

  using Items = std::vector<QVSHOPITEMINFO>;

  // The values of an item's type.
  enum ItemType { CoinItem, BeanItem, PropItem, MemberItem, MemberPointItem };

  void reset() override { state_ = {}; }

  void setShopConfig(const QVSHOPCONFIG& config);
  // A configuration is good for the day on which it was last confirmed.
  void refreshShopConfig();
  bool isShopConfigAvailable() const;
  int getShopConfigVersion() const { return state_.config.ver; }
  std::string getImageUrl() const { return state_.config.firstvipurl; }

  Items getShopPropsConfig() const { return itemsOfType(PropItem); }
  Items getShopVipConfig() const;
  Items getShopMoneyConfig() const;
  Items getShopCoinConfig() const;
  bool isHaveVipFirstCharge() const;

  QVSHOPITEMINFO getShopItemInfoByItemId(const std::string& productId) const;
  bool isShopItemAvailable(const std::string& productId) const;
  QVSHOPITEMINFO getShopItemInfoByBuyPropId(int id) const;
  QVSHOPITEMINFO getShopVipMonthInfo() const;
  QVSHOPITEMINFO getShopVipYearInfo() const;
  QVSHOPITEMINFO getShopVipPointInfo() const;

  // The first way to pay that the item offers, and whether that is in beans.
  static QVCOSTINFO getDefaultCostInfo(const QVSHOPITEMINFO& item);
  static bool getDefaultBuyType(const QVSHOPITEMINFO& item);
  // The ways to pay that are open now; never empty.
  static std::vector<QVCOSTINFO> getValidCostInfo(const QVSHOPITEMINFO& item);

  // The icon itself when there is a picture of it, else the generic one.
  static int getSupportedIcon(int icon);
  static ShopItemExtraInfo getShopItemExtraInfo(int goods);
  // The shop's picture of the pack that sells these goods, or 0 for goods that no pack sells.
  static int getPackIcon(int goods);
  static std::vector<QVATTACHEDGAMESHOPINFO> getAttachedGameShopInfo(const Items& items);

  // The screen from which the last purchase started.
  int getBuyPosition() const { return state_.buyPosition; }
  void setBuyPosition(int buyPosition) { state_.buyPosition = buyPosition; }

 private:
  Items itemsOfType(ItemType type) const;
  Items itemsOnSale(std::initializer_list<ItemType> searchOrder) const;

  struct State {
    QVSHOPCONFIG config;
    int64_t configDay = 0;
    int buyPosition = 0;
  } state_;
};
