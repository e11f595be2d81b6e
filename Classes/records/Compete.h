#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct QVPERIOD {
  std::string begin;
  std::string end;
};

// One paragraph of a competition's description.
struct QVCMPEPRRA {
  std::string headline;
  std::string followtxt;
};

// A prop in a cost or a reward.
struct QVCMPEPROP {
  int id = 0;
  int64_t num = 0;
  int type = 0;
  std::string name;
};

// The props for a range of ranks, or of entries made.
struct QVSECTPROP {
  int min = 0;
  int max = 0;
  std::vector<QVCMPEPROP> props;
};

// One way to pay for an entry.
struct QVCMPERECHARGE {
  int type = 0;
  int64_t num = 0;
  int id = 0;
  std::string name;
};

// One stage.
struct QVCMPEPROC {
  int processid = 0;
  std::string processname;
  std::string processdesc;
  int type = 0;
  int enternum = 0;
  int risenum = 0;
  int games = 0;
  float scorerate = 0;
  int base = 0;
  int out = 0;
  int waitnum = 0;
};

// Who may enter, and when.
struct QVCMPECOND {
  int minmoney = 0;
  int maxmoney = 0;
  std::vector<int> week;
  std::vector<QVPERIOD> days;
  std::vector<QVPERIOD> times;
  std::string desc;
};

// One competition.
struct QVCMPEINFO {
  int competeid = 0;
  std::string title;
  std::string iconurl;
  std::string desc;
  int num = 0;
  int applytimes = 0;
  int type = 0;
  QVCMPECOND condition;
  std::vector<QVSECTPROP> cost;
  std::vector<QVCMPEPROC> processcfg;
  std::vector<QVSECTPROP> reward;
  std::vector<QVCMPEPRRA> content;
  std::vector<int> applytypelist;
  std::vector<QVCMPERECHARGE> costinfo;
  int freeremaintimes = 0;
};

// One past result.
struct QVCMPERECORD {
  uint64_t userid = 0;
  int rank = 0;
  std::string title;
  std::string time;
  std::vector<QVCMPEPROP> rewardlist;
};
