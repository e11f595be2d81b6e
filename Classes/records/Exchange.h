#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/Member.h"
#include "records/Prop.h"

// One item of an exchange catalogue.
struct EXCHANGECONFIG {
  std::string goodsid;
  std::string goodsname;
  std::string goodsdesc;
  int costtype = 0;
  int costamount = 0;
  int counttotal = 0;
  int countleft = 0;
  int goodstype = 0;
  int icontype = 0;
  int iconid = 0;
  std::string iconurl;
  bool unlimited = false;
};

// The order that an exchange made.
struct EXCHANGETICKETREWARD {
  std::string orderid;
  int status = 0;  // 1 pending, 2 details needed, 3 in progress, 4 completed, 5 failed, 6 cancelled.
  int goodstype = 0;
  std::string goodsname;
  std::string url;  // The order's web page, if any.
  std::vector<QVPROPITEMNUM> proplist;
};

// The payload of "NTF_EXCHANGE_DETAIL".
struct EXCHANGETICKETDETAIL {
  std::string orderid;
  int status = 0;
  int costtype = 0;  // 1 tickets, 2 beans, 3 an exchange code.
  int costamount = 0;
  std::string goodsname;
  std::string createtime;
  std::string url;
};

// One of the player's past exchanges.
struct EXCHANGEREWARDVO {
  std::string orderid;
  int status = 0;
  std::string goodsname;
  int goodstype = 0;
  std::string updatetime;
};

// One line of the scroll that shows who exchanged phone credit.
struct FEEEXCHANGESCROLL {
  uint64_t userid = 0;
  std::string nick;
  QVMEMBERINFO vipinfo;
  std::string familyshort;
  std::string familyname;
  int familylevel = 0;
  int badgetype = 0;
  std::string name;  // Of the goods.
};
