#pragma once

#include <cstdint>
#include <string>

#include "DDZ/DDZRecords.h"
#include "DDZ/controllers/DDZController.h"
#include "DDZ/rules/RuleEngine.h"
#include "util/EventWrapper.h"

// The Dou Di Zhu table's logic: turns the proxy's events and the player's choices into model updates and the
// DDZ_NTF_ events of the views, checks a play with the rule engine before it is sent, and rejoins a running hand after
// the connection broke.
class DDZGameController : public DDZController, public EventWrapper {
 public:
  static DDZGameController* create() { return engine::make<DDZGameController>(); }
  DDZGameController() : DDZController("DDZGameController"), rules_(RuleEngine::create()) {}

  void execute(const std::string& event, engine::Event* payload) override;

 private:
  void onStart();
  void startAnim();
  void onDeck(const DDZCARDS& deck);
  void onJDZ(const DDZBID& bid);
  void onMultiple(int multiple);
  void onLast3(const Cards& cards);
  void onLord(const DDZSEAT& seat);
  void onAbandon();
  void onToken(const DDZTOKEN& token);
  void onMyFirstPlay();
  void onOptionPlay(const Cards& selected);
  void onPlay(const Cards& cards);
  void onOptionPass();
  void onPrePlay(const Cards& cards);
  void onCardsPlayed(const DDZCARDS& play);
  void onCardsPassed(const DDZSEAT& seat);
  void onResult(const DDZRESULT& result);
  void onConnectBroken();
  void onConnectBad();
  void onCheckInGame();
  void rejoinGame();
  void onRejoinGame(int result);

  DDZCARDS myDeck() const;
  void tokenPlay(int topoSeat, int time, int kind) const;

  engine::RefPtr<RuleEngine> rules_;
  bool rejoining_ = false;
  bool broken_ = true;
  int rejoinAttempts_ = 0;
  int firstLeadTime_ = 0;
};
