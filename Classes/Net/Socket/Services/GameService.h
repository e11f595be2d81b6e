/*
 * Declares the service for a running hand and the delegate that a channel implements to follow it.
 * Incoming messages reach the delegate by type, and the player's answers leave through the Send
 * functions, most of them carrying the sequence of the token they answer. Through
 * RejoinableService the channel also hears about the connection, and the service remembers the
 * last numbered frame. After a reconnection the channel can use SendRejoinGame, which adds that
 * number itself.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Net/Socket/Services/RejoinableService.h"

// What the game service receives. A channel overrides what it handles.
class GameServiceDelegate : public ConnectionDelegate {
 public:
  // Routing goes by parameter type, not by function name, so this receives ACKRejoinGame although
  // the name is ordered differently. Changing a parameter type changes the message that is
  // registered.
  virtual void OnRejoinGameAck(const ACKRejoinGame&) {}
  virtual void OnNTFGameInit(const NTFGameInit&) {}
  virtual void OnNTFDealCards(const NTFDealCards&) {}
  virtual void OnNTFReDealCards(const NTFReDealCards&) {}
  virtual void OnNTFToken(const NTFToken&) {}
  virtual void OnNTFBuy4(const NTFBuy4&) {}
  virtual void OnNTFRevolt(const NTFRevolt&) {}
  virtual void OnNTFDoor(const NTFDoor&) {}
  virtual void OnNTFBuyCards(const NTFBuyCards&) {}
  virtual void OnNTFDeclare(const NTFDeclare&) {}
  virtual void OnNTFBurnCards(const NTFBurnCards&) {}
  // Takes the acknowledgement, whereas OnNTFBurnCards takes the notification; they are separate
  // types and both are registered.
  virtual void OnACKBurnCards(const ACKBurnCards&) {}
  virtual void OnNTFPlayCards(const NTFPlayCards&) {}
  virtual void OnNTFPassCards(const NTFPassCards&) {}
  virtual void OnNTFGiveCards(const NTFGiveCards&) {}
  virtual void OnNTFStatusPoint(const NTFStatusPoint&) {}
  virtual void OnNTFPointDegree(const NTFPointDegree&) {}
  virtual void OnNTFGraduate(const NTFGraduate&) {}
  virtual void OnNTFStatusBurn(const NTFStatusBurn&) {}
  virtual void OnNTFStifle(const NTFStifle&) {}
  virtual void OnNTFRank(const NTFRank&) {}
  virtual void OnNTFRemainCount(const NTFRemainCount&) {}
  virtual void OnNTFResetCards(const NTFResetCards&) {}
  virtual void OnNTFTribute(const NTFTribute&) {}
  // Registered for ACKTributeBack, the acknowledgement, while OnNTFTributeBack takes the
  // notification of the same name.
  virtual void OnTributeBackAck(const ACKTributeBack&) {}
  virtual void OnNTFTributeBack(const NTFTributeBack&) {}
  virtual void OnNTFTributeBackDebt(const NTFTributeBackDebt&) {}
  virtual void OnNTFResult(const NTFResult&) {}
  virtual void OnNTFFinalResult(const NTFFinalResult&) {}
  virtual void OnNTFBoardInfo(const NTFBoardInfo&) {}
  virtual void OnNTFMoneyChg(const NTFMoneyChg&) {}
  virtual void OnNTFCalMoneyRealTime(const NTFCalMoneyRealTime&) {}
  virtual void OnNTFFreeCharge(const NTFFreeCharge&) {}
  virtual void OnNTFTemporaryResult(const NTFTemporaryResult&) {}
  // NTFMoneyChange and NTFMoneyChg are different message types in spite of their names, so
  // handling one does not cover the other.
  virtual void OnNTFMoneyChange(const NTFMoneyChange&) {}
  virtual void OnNTFTributeSchedule(const NTFTributeSchedule&) {}
  virtual void OnNTFMobileFeeSchedule(const NTFMobileFeeSchedule&) {}
  virtual void OnNTFAbortion(const NTFAbortion&) {}
  virtual void OnNTFGiveBurnCards(const NTFGiveBurnCards&) {}
  virtual void OnNTFScheduleBurn(const NTFScheduleBurn&) {}
  virtual void OnNTFGuessCards(const NTFGuessCards&) {}
  virtual void OnNTFCharmChg(const NTFCharmChg&) {}
  virtual void OnNTFFamilyBattle(const NTFFamilyBattle&) {}
  virtual void OnNTFFirstPlay(const NTFFirstPlay&) {}
  virtual void OnNTFFirstPlayRecord(const NTFFirstPlayRecord&) {}
  virtual void OnNTFAllyDeck(const NTFAllyDeck&) {}
  virtual void OnNTFGuideAlly(const NTFGuideAlly&) {}
  virtual void OnNTFCoverCards(const NTFCoverCards&) {}
  virtual void OnNTFTributeRecord(const NTFTributeRecord&) {}
  // A function added to this interface receives nothing until it is also listed in
  // GameService::ConfigureMsgs.
  virtual void OnNTFBuyCardRecord(const NTFBuyCardRecord&) {}
};

// The messages of a Gouji hand.
class GameService : public RejoinableService<GameServiceDelegate> {
 public:
  // The name appears in the log line of GetLastReceivedMsgSeqId. The base keeps just the pointer,
  // so it has to be a string that lives as long as the service, such as this literal.
  GameService() : RejoinableService("GameService") {}

  // Has no sequence parameter because the number comes from the service's own record. Use the
  // instance that followed the lost connection: a new one starts at 0.
  void SendRejoinGame(uint64_t userId, const std::string& session, int tableId, int seatId);
  void SendDealAnimationEnd();
  void SendBuyAnimationEnd();
  // Sent without a body, under an explicit message id.
  void SendMoneyChange();

  // Decisions: `result` is 0 for yes and 1 for no, and `tokenSeq` names the token that is answered.
  void SendBuy4(int result, int tokenSeq);
  void SendRevolt(int result, int tokenSeq);
  void SendBurnCards(int result, int tokenSeq);
  void SendReqDoor(int result, int tokenSeq);
  void SendDeclare(int result, int tokenSeq);

  // The ids are copied into the request, so the caller's vector is free to change after the call.
  void SendPlayCards(const std::vector<int>& cardIds, int tokenSeq);
  void SendPassCards(int tokenSeq);
  void SendCoverCards(int tokenSeq);
  void SendGiveCards(int tokenSeq);
  // `timedOut` is passed on as given; the service keeps no clock of its own.
  void SendTributeBack(const std::vector<int>& cardIds, int tokenSeq, bool timedOut);
  void SendFirstPlay(int cardId, int count);
  void SendGuideAlly(uint64_t userId, const std::vector<int>& cardIds);

 private:
  // Private, yet reached through the virtual call in CommonService::Configure, which sets the
  // proxy first.
  void ConfigureMsgs() override;
};
