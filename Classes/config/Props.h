#pragma once

#include <string>

#include "records/Prop.h"

// The ids of currencies, props and what else can be awarded. The server may send others.
namespace prop {
enum Id : int {
  Beans = 800,
  Coins = 900,
  Unknown = 1000,  // Only a picture.
  Praise = 1001,
  Bomb = 1002,
  Slipper = 1003,
  Rose = 1004,
  Chicken = 1005,
  SignInCard = 1006,
  NegativeScoreEraser = 1007,
  EscapeEraser = 1008,
  DoubleScoreCard = 1009,
  Horn = 1010,
  RecordEraser = 1011,
  KickCard = 1012,
  Amulet = 1013,
  Knife = 1014,
  RoomCard = 1019,
  ExchangeTicket = 2001,
  SilverTicket = 2002,
  GoldTicket = 2003,
  MonthMembership = 3001,
  YearMembership = 3002,
  TrialMembership = 3004,
  MemberGrowth = 4001,
};

// The `type` of a tagQVPROPINFO.
enum Kind : int { Counted = 1, Timed = 2 };

// What the button of a prop's detail view does.
enum Button : int { NoButton = 0, Buy = 1, Obtain = 2, UseOrBuy = 3, PauseOrBuy = 4 };
}  // namespace prop

namespace config {

// The server's texts win over the built-in ones.
std::string getPropName(int id);
std::string getPropDes(int id);

std::string getPropIconFile(int id);
prop::Button getPropConfigType(int id);
// Which of the detail view's use actions the prop has, from 1 to 18; 0 for none.
int getPropTag(int id);
// The record of a prop that the player does not hold.
tagQVPROPINFO getPropDefault(int id);

}  // namespace config
