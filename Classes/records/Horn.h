#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/User.h"

struct QVHORNFAMILYINFO {
  std::string short_;
  std::string name;
  int familylevel = 0;
  int badgetype = 0;
  int authority = 0;
  int familyid = 0;
};

// A user whom a broadcast names.
struct QVHORNCOMMONINFO : QVCOMMONVIPINFO {
  QVHORNFAMILYINFO family;
  int64_t num = 0;  // People, beans or money, by the kind of horn.
};

// One server-wide broadcast.
struct QVHORNINFO {
  // The values of `type`.
  enum Kind {
    kPlayer = 1,
    kSystem = 2,
    kSystemNotice = 3,
    kCongratulation = 4,
    kThanks = 5,
    kRedBagGrabbed = 6,
    kExchange = 8,
    kFamilyBattle = 9,
    kRedBagResult = 10,
    kMammon = 11,
    kDuelResult = 12,
    kCompete = 13,
    kWelcome = 14,
    kActivity = 15,
    kGuessCards = 16,
    kFamilyRecruit = 17,
    kTemplate = 18,
    kPlainCongratulation = 19,
  };

  int type = 0;
  std::vector<QVHORNCOMMONINFO> users;  // The sender first.
  std::string content;
  int linktype = 0;      // A join kind, a competition id or the kind of an activity link.
  std::string linkdata;  // The serialised link message.
  int picture = 0;       // Of an activity's button, 1 to 3.
  int templatetype = 0;
  std::string templatetext;    // With placeholders of the form {key:kind}.
  std::string templatevalues;  // A JSON object.
};

// A red bag that was announced, and its sender.
struct QVREDBAGINFO {
  std::string id;
  QVCOMMONVIPINFO sender;
  int type = 0;
};
