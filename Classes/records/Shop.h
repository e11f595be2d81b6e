#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"

// One way to pay for a shop item.
struct QVCOSTINFO {
  int cost = 0;  // -1 when this way is not offered.
  int id = 0;    // The currency.
  int originalcost = 0;
};

struct QVSHOPITEMINFO {
  int type = 0;    // 1 beans, 2 a prop, 3 a membership, 4 member points.
  std::string id;  // The product id.
  std::string name;
  std::string desc;
  std::string cuxiao;     // The promotion text.
  std::string firstdesc;  // The first-charge text.
  int icon = 0;
  int style = 0;
  int cost = 0;      // In yuan.
  float zhekou = 0;  // The discount.
  int buypropid = 0;
  int originalcost = 0;
  bool hasfirstcharge = false;
  int batchnum = 0;
  std::vector<QVPROPNUM> firstreward;
  int limited = 0;  // The model sets it to 1 on member points that it lists among the memberships.
  std::vector<QVCOSTINFO> costinfo;
  std::vector<QVPROPNUM> proplist;
};

struct QVSHOPCONFIG {
  int ver = 0;
  std::string firstvipurl;
  std::vector<QVSHOPITEMINFO> items;
};

// A prop delivered by a purchase.
struct QVGOTPROPITEMINFO {
  int propid = 0;
  int propnum = 0;
};

// The payload of "EVT_SHOW_BUY_DIALOG".
struct BuyRequest {
  QVSHOPITEMINFO item;
  int position = 0;  // Where the purchase started: 1 at an offer of membership, 4 at a lack of props …
  int costType = 0;  // The way to pay that is offered first: 0 coins, 1 beans, 2 cash.
};

// The payload of "NTF_TIP_TO_USE_SHOPITEM".
struct TIPDIALOGCONTENT {
  std::string title;
  std::string line1;
  std::string line2;
  int propid = 0;
};
