#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "LocalServer/game/GameServer.h"
#include "LocalServer/game/ddz/DDZTables.h"
#include "LocalServer/state/Competitions.h"

namespace server {

// The player's Dou Di Zhu competition, from his application to its end: computers apply one by one until it is full,
// each stage is played at tables of three (his own, and the computers' at the pace of people), those ranked highest
// go on, and the last stage's places win their prizes and go into his records. It answers the competition requests of
// the game connection, and puts a player who comes back into the competition where it stands.
class Competitions : public engine::Ref {
 public:
  // `busy` tells whether the player is in a hand at a Gouji table, where he cannot apply.
  Competitions(World& world, GameServer& game, DDZTables& tables, std::function<bool()> busy);
  ~Competitions() override;

  // Refusals of an application, as ACKJoinCompete numbers them.
  enum JoinRefusal { Busy = 2, FeeShort = 3, NotEligible = 5 };
  // How the player's competition stands.
  bool entered() const { return running_.has_value(); }
  bool started() const { return running_ && running_->stage >= 0; }

  // How long things take at the pace of people.
  static constexpr float ApplySeconds = 2.0f;
  static constexpr float StartSeconds = 1.0f;
  static constexpr float NextHandSeconds = 3.0f;
  static constexpr float NextStageSeconds = 4.0f;

 private:
  struct Entrant {
    uint64_t user = 0;
    bool player = false;
    std::string nick;
    int face = 1;
    int score = 0;
  };
  struct Running {
    const compete::Competition* competition = nullptr;
    uint64_t player = 0;
    std::vector<Entrant> entrants;  // The player first; those still in.
    int stage = -1;                 // -1 while it fills.
    std::vector<DDZTable*> tables;  // Of the stage, while they play; the player's first.
    int playerGames = 0;            // Of the stage, at his table.
  };

  void join(Account& player, const REQJoinCompete& request);
  void leave(Account& player);
  void quit(Account& player);
  void comeBack(Account& player);
  void applyComputer();
  void startStage(int stage);
  void onHandOver(DDZTable& table, const DDZHandOver& over);
  void finishStage();
  void finish(int place, int score);
  void closeTables();
  void sendSchedule(bool playing);
  void sendTableScores(const DDZTable& table);
  void sendMyRank();
  Entrant* entrant(uint64_t user);
  int placeOf(uint64_t user) const;
  const compete::Stage& stage() const { return running_->competition->stages.at(static_cast<size_t>(running_->stage)); }
  template <class Message>
  void tell(const Message& message) {
    if (running_) world_.push(running_->player, message);
  }

  World& world_;
  GameServer& game_;
  DDZTables& tables_;
  std::function<bool()> busy_;
  std::optional<Running> running_;
  int nextTableId_ = 1;
};

}  // namespace server
