#pragma once

#include "Engine/core/Value.h"

// What the family views can ask of the family controller.
enum class FamilyOperation {
  Open = 0,
  Refresh = 1,
  Create = 2,
  Invite = 3,
  Join = 4,
  BuyInvitations = 5,
  MemberList = 6,
  Rename = 7,
  MemberCard = 8,
  ScaleUp = 9,
  Quit = 10,
  Kick = 11,
  PlayerCard = 12,
  FamilyList = 13,
  Log = 14,
  Notice = 15,
  Dissolve = 16,
  Undissolve = 17,
  CopperRates = 19,
  Shop = 20,
  ExchangeForCopper = 21,
  BuyProp = 22,
  Transfer = 23,
  Untransfer = 24,
  GrantManager = 25,
  RevokeManager = 26,
  RefreshWelfareSilently = 29,
  OpenWelfare = 30,
  RefreshWelfare = 31,
  TakeWelfare = 32,
  SetWelfareCondition = 33,
};

// The payload of "EVT_FAMILY" and "NTF_FAMILY_FAILED".
struct FamilyEvent {
  FamilyOperation code = FamilyOperation::Open;  // A failed Open or Refresh carries the reply's code instead.
  engine::Value value;                           // The operation's argument, or the failure's message.
};
