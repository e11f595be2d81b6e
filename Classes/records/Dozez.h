#pragma once

#include <string>
#include <vector>

#include "records/Prop.h"

struct QVBENKOBOXITEM {
  int boxid = 0;
  int status = 0;  // 0 locked, 1 claimable, 2 claimed.
};

// A multiple with which a box can be opened, and the energy that it takes.
struct QVBENKOBOXENERGY {
  int multiple = 0;
  int energy = 0;
  std::string desc;
};

// One prize cell of a board.
struct QVBENKOITEM {
  int benkoid = 0;
  int id = 0;  // The prop.
  int num = 0;
  int linenum = 0;   // Its row, from 1.
  bool lit = false;  // The model fills it.
};

// The state of one board.
struct QVBENKOINFO {
  int energy = 0;
  int timeleft = 0;
  int costid = 0;
  int costnum = 0;
  std::string costdesc;
  std::vector<int> multiplelist;
  std::vector<QVBENKOBOXITEM> boxinfolist;
  std::vector<int> lightlist;  // The `benkoid` of each lit cell.
};

struct QVBENKOCONFIG {
  int type = 0;
  QVBENKOINFO info;
  std::vector<QVBENKOITEM> propinfolist;
};

// One past result.
struct QVBENKORECORD {
  std::string createtime;
  std::string cost;
  std::string award;
};

struct QVBENKOBOXCONFIG {
  std::string title;
  int type = 0;
  int boxid = 0;  // The reply does not repeat it; the controller fills it.
  int status = 0;
  int multiple = 0;  // With which it was claimed.
  std::vector<QVPROPNUM> rewardlist;
  std::vector<QVBENKOBOXENERGY> multiplelist;
};

// What one light won: the payload of "NTF_DOZEZ_LIGHT_FINISH" and "NTF_DOZEZ_REWARD_ADD".
struct QVBENKOREWARD {
  int awardtype = 0;  // The board.
  int benkoid = 0;
  int firstlightlinenum = 0;  // The line that it completed; 0 or less for none.
  int lightlines = 0;         // Complete lines of the board now.
  std::vector<QVPROPITEMNUM> awardinfolist;
};

// What one light won and cost, and the state of its board afterwards.
struct DozezLight : QVBENKOREWARD {
  int type = 0;
  int energy = 0;
  int timeleft = 0;
  std::vector<QVPROPITEMNUM> costinfolist;
  std::vector<QVBENKOBOXITEM> boxinfolist;
  std::vector<int> lightlist;
};

// A box's claim at a multiple, from the box dialog to its confirmation.
struct QVBENKOBOXREWARD {
  int type = 0;
  int boxid = 0;
  int multiple = 0;
  int energy = 0;
};
