/*
 * Holds the replies for exchanges, from the config through rewards and their details to records
 * and codes.
 */
#pragma once

#include <string>
#include <vector>

#include "records/Exchange.h"
#include "web/WebResult.h"

struct ExchangeConfigResult : WebResult {
  int ver = 0;
  std::vector<EXCHANGECONFIG> items;
};

struct ExchangeResult : WebResult, EXCHANGETICKETREWARD {};
struct ExchangeDetailResult : WebResult, EXCHANGETICKETDETAIL {};

struct ExchangeRewardInfoResult : WebResult {
  int page = 0;
  int totalpage = 0;
  std::vector<EXCHANGEREWARDVO> records;
};

struct ExchangeFeeRecordResult : WebResult {
  std::vector<FEEEXCHANGESCROLL> scroll;
};

// The first of two steps for a code; ExchangeCodeConfirmResult carries the props of the second.
struct ExchangeCodeVerifyResult : WebResult {
  std::string authcode;  // Goes back with the exchange code to redeem it.
  std::vector<QVPROPNUM> props;
};

struct ExchangeCodeConfirmResult : WebResult {
  std::vector<QVPROPITEMNUM> proplist;
};
