#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/turn/RoundState.h"
#include "records/Process.h"
#include "records/Tribute.h"

// The steps of an offline hand that have no Phase of their own, and borrow the number of one that it never uses.
namespace OfflinePhase {
inline constexpr int BurnChoice = Phase::PlayOrPass;
inline constexpr int Result = Phase::PlayPassOrGive;
inline constexpr int Abandoned = Phase::Burn;
}  // namespace OfflinePhase

// What the table shows in front of a seat: a play, a pass or a give. A play without cards is nothing.
struct QVOFFLINEOPTION {
  int option_type = PlayOption::Play;
  Cards card_id;

  bool operator==(const QVOFFLINEOPTION&) const = default;
};

// What the offline referee knows of a game beyond the cards and statuses in the OfflineModel: its half of a save.
// As initialised, it is a hand before the deal.
struct OfflineGameState : RoundState {
  using Record = std::vector<QVTRIBUTELIST>;

  // What outlasts a hand.
  struct Series {
    PerSeat<uint64_t> user_id{};
    PerSeat<std::string> nick_name;
    int cnt_game = 0;     // Hands finished.
    int last_id = Unset;  // Who came last in the previous hand.

    bool operator==(const Series&) const = default;
  } series;

  int process = Unset;  // A Phase or an OfflinePhase.
  bool is_end = false;

  // The turn.
  int first_id = Unset;  // Leads next, because no seat that is still in the hand has a play standing.
  std::vector<int> option_enable;
  PerSeat<QVOFFLINEOPTION> record_option;

  // The finishing order; see RuleRank.
  PerSeat<int> rank_out = everySeat(Unset);
  PerSeat<int> rank_last = everySeat(Unset);
  int cnt_out = 0;
  int cnt_last = 0;

  // The choice of a burner.
  int first_burned_in_round = Unset;  // Whose goki play was the round's first chance to burn.
  std::vector<int> burn_selected_id;  // The seats that are asked.
  std::vector<int> burn_selected;     // Those that want to burn, in the order of their answers.
  PerSeat<bool> is_burn_wanted{};
  int cnt_burn_opted = 0;

  // The burn that is running.
  int burn_id = Unset;
  int be_burned_id = Unset;
  int burn_flag = Unset;  // Rises from 0 each time that the burned seat burns back.
  PerSeat<bool> is_burn_failed{};

  // Natural points.
  PerSeat<bool> has_open_pattern = everySeat(true);
  PerSeat<bool> is_natural_point{};  // Has opened its point that way.

  // The lines of the table's game record, without their headings.
  Record record_buy;
  Record record_buy_3;
  Record record_buy_4;
  std::array<Record, TributeKind::Back + 1> record_tribute;  // By kind.

  // The double-kill variant.
  PerSeat<bool> is_buy_value4 = everySeat(true);  // Has not refused to buy a 4.
  int revolt_id = Unset;
  int want_door_id = Unset;
  int count_want_door_set = 0;      // Rounds that this seat has taken with a goki play.
  int want_door_goki_in_round = 0;  // Its goki plays in this round.
  bool has_double_kill = false;
  int double_kill_id = Unset;

  // The record of an OfflinePlayType, with the given step in place of `process`.
  std::string serialize(int playType, int step) const;
  // Nothing when the bytes are no such record, or no hand could be resumed from it.
  static std::optional<OfflineGameState> parse(const std::string& bytes, int playType);

  bool operator==(const OfflineGameState&) const = default;
};
