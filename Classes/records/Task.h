#pragma once

#include <string>
#include <vector>

#include "Engine/core/Value.h"

struct TASKREWARD {
  int propid = 0;
  int num = 0;
};

struct TASKITEM {
  int id = 0;
  int type = 0;
  std::string desc;
  int status = 0;
  int total = 0;  // The count to reach.
  int num = 0;    // The count reached.
  std::vector<TASKREWARD> rewards;
  int vippoint = 0;
  int charmpoint = 0;
  std::string buttonname;
  std::string iconurl;
  // The app that the task promotes.
  std::string packageandr;
  std::string packageios;
  std::string downloadandr;
  std::string downloadios;
  std::string additionalinfo;
};

// One offer of free beans.
struct QVGETMONETITENINFO {
  int id = 0;
  int status = 0;
  int money = 0;

  bool operator==(const QVGETMONETITENINFO&) const = default;
};

// The payload of "EVT_TASK", "NTF_SHOW_TASK", "NTF_TASK_FAILED" and "NTF_GET_FREE_MONEY".
struct QVTASKDATA {
  enum Kind {
    kGameTasks = 0,
    kTableTasks = 1,
    kMemberTasks = 2,
    kClaimGameTask = 3,
    kClaimMemberTask = 4,
    kFreeMoney = 6,
  };

  int kind = kGameTasks;
  engine::Value value;  // The task's id, for a claim.
};
