#pragma once

#include <array>

#include "Engine/core/Value.h"
#include "records/Unset.h"

// The phases of a hand. The offline referees give 12, 13 and 14 meanings of their own.
namespace Phase {
inline constexpr int Deal = 0;
inline constexpr int AutoRevolt = 1;
inline constexpr int Buy = 2;
inline constexpr int PointTribute = 3;
inline constexpr int BurnTribute = 4;
inline constexpr int StifleTribute = 5;
inline constexpr int LastTribute = 6;
inline constexpr int Top3Tribute = 7;
inline constexpr int TributeBack = 8;
inline constexpr int Revolt = 9;
inline constexpr int Declare = 10;
inline constexpr int Play = 11;
inline constexpr int PlayOrPass = 12;
inline constexpr int PlayPassOrGive = 13;
inline constexpr int Burn = 14;
inline constexpr int BuyValue3 = 15;
inline constexpr int BuyValue4 = 16;
inline constexpr int WantDoor = 17;
}  // namespace Phase

// Empty for a number that is no phase.
constexpr const char* phaseName(int phase) {
  constexpr std::array Names{
      "发牌中",   "自动革命", "买3买4",   "进点贡", "进烧贡",   "进闷贡",         "进落贡",
      "进圈贡",   "还贡",     "选择革命", "宣点",   "玩家出牌", "玩家出牌、过牌", "玩家出牌、过牌、让牌",
      "玩家抢烧", "买3",      "买4",      "要头"};
  return phase >= 0 && phase < std::ssize(Names) ? Names[phase] : "";
}

// The payload of "SHOW_PROCESS", "SHOW_MY_PROCESS" and "SHOW_VIDEO_PROCESS".
struct QVPROCESS {
  int process = Unset;
  int time = 0;            // Seconds that the phase lasts.
  int seat = Unset;        // The screen seat that acts.
  bool countdown = false;  // The views count the seconds down.
  engine::ValueMap data;   // "count" and "nick" for a tribute back; "give", "showtip" and "seats" for a burn.
};
