/*
 * Holds the replies for the Dozez config, rewards, boxes and records; some list fields of their
 * own, others take them all from a record type they inherit.
 */
#pragma once

#include <string>
#include <vector>

#include "records/Dozez.h"
#include "web/WebResult.h"

struct DozezCfgResult : WebResult {
  int ver = 0;
  std::string title;
  std::string explainurl;
  std::string url;
  std::vector<QVBENKOCONFIG> items;
};

struct DozezRewardResult : WebResult, DozezLight {};
struct DozezBoxCfgResult : WebResult, QVBENKOBOXCONFIG {};

struct DozezBoxRewardResult : WebResult {
  int type = 0;
  int energy = 0;
  int costenergy = 0;
  std::vector<QVPROPITEMNUM> rewardlist;
  std::vector<QVBENKOBOXITEM> boxinfolist;
};

struct DozezRecordResult : WebResult {
  std::vector<QVBENKORECORD> records;
};
