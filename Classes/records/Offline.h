#pragma once

#include <cstdint>
#include <map>
#include <string>

// The props of the offline game. They are bought with coins and exist only on the device.
namespace offlineprop {
enum Id : int {
  DoubleExperience = 401,  // 双倍经验卡
  ExperienceGuard = 402,   // 经验保护符
  GoodCards = 403,         // 好牌卡
  DeckSwitch = 404,        // 换好牌
  ContinueTribute = 405,   // 进贡卡
  CardCounter = 406,       // 单机记牌器
};

// When a prop is used. All but the first kind are chosen before a hand.
enum UseKind : int { DuringHand = 0, ForTheDeal = 1, ForTheWholeHand = 2 };
}  // namespace offlineprop

// An offline prop, and the player's stock of it.
struct QVOFFLINEPROP {
  int prop_id = 0;
  int count = 0;
  int64_t last_free_time = 0;  // Unix time; decides the daily refill.
  std::string name;
  std::string description;
  int use_kind = 0;
  std::string product_id;
};

// The pack in which an offline prop is sold.
struct QVOFFLINEBUY {
  std::string product_name;
  int cost_id = 0;  // A currency.
  int cost_count = 0;
  int buy_count = 0;
  std::string product_id;
  std::map<int, int> props;  // How many of each prop it holds.
};

// The player's offline statistics.
struct QVOFFLINESCORE {
  int win = 0;
  int lose = 0;  // Games given up included.
  int draw = 0;
  int rank_first = 0;
  int rank_last = 0;
  int point_open = 0;
  int point_beat = 0;  // Hands in which the opposite seat failed its point.
  int declare_succ = 0;
  int game_total = 0;
  int declare_total = 0;
  int score = 0;  // Experience.
  int drop_count = 0;

  bool operator==(const QVOFFLINESCORE&) const = default;
};
