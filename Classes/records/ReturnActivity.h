#pragma once

#include <string>
#include <vector>

#include "Engine/core/Value.h"
#include "records/Prop.h"

struct QVRETURNTASKITEM {
  int taskid = 0;
  int rewardstatus = 0;  // 1 ready, 2 taken.
  int progress = 0;
  int target = 0;
  int extratag = 0;
  std::string tasktitle;
  std::string extradesc;
  std::vector<QVPROPNUM> awards;
  // Where the task's button leads.
  int contenttype = 0;
  std::string content;
  int fstlevel = 0;
  int sndlevel = 0;
  engine::ValueMap extra;
};

// One group of tasks.
struct QVRETURNITEM {
  int tasktype = 0;
  std::string iteamtitle;
  std::string desc;
  std::vector<QVRETURNTASKITEM> tasks;
};

// The activity for a player who comes back after a pause.
struct QVRETURNCONFIG {
  int showstatus = 0;
  int popstatus = 0;
  std::string begintime;
  std::string endtime;
  std::vector<QVRETURNITEM> items;
};
