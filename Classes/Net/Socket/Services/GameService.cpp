/*
 * Builds the requests that a player's moves in a hand call for, and registers the hand's incoming
 * messages for the delegate. Each request with a body goes through send(), which takes the message
 * id from the request's type, and on to the message service. Nothing is returned, so results show
 * up as later delegate calls. The service also follows frame sequence numbers, and SendRejoinGame
 * reports the last one. Configure has to run first, since requests are dropped without a message
 * service.
 */
#include "Net/Socket/Services/GameService.h"

#include "zudedIvizodez.pb.h"

void GameService::ConfigureMsgs() {
  // Each entry is registered under the id of its parameter type, so the order of the list does not
  // matter. The registered callbacks hold a plain pointer to this service, which must therefore
  // outlive them.
  forward(&Delegate::OnRejoinGameAck, &Delegate::OnNTFGameInit, &Delegate::OnNTFDealCards, &Delegate::OnNTFReDealCards,
          &Delegate::OnNTFToken, &Delegate::OnNTFBuy4, &Delegate::OnNTFRevolt, &Delegate::OnNTFDoor,
          &Delegate::OnNTFBuyCards, &Delegate::OnNTFDeclare, &Delegate::OnNTFBurnCards, &Delegate::OnACKBurnCards,
          &Delegate::OnNTFPlayCards, &Delegate::OnNTFPassCards, &Delegate::OnNTFGiveCards, &Delegate::OnNTFStatusPoint,
          &Delegate::OnNTFPointDegree, &Delegate::OnNTFGraduate, &Delegate::OnNTFStatusBurn, &Delegate::OnNTFStifle,
          &Delegate::OnNTFRank, &Delegate::OnNTFRemainCount, &Delegate::OnNTFResetCards, &Delegate::OnNTFTribute,
          &Delegate::OnTributeBackAck, &Delegate::OnNTFTributeBack, &Delegate::OnNTFTributeBackDebt,
          &Delegate::OnNTFResult, &Delegate::OnNTFFinalResult, &Delegate::OnNTFBoardInfo, &Delegate::OnNTFMoneyChg,
          &Delegate::OnNTFCalMoneyRealTime, &Delegate::OnNTFFreeCharge, &Delegate::OnNTFTemporaryResult,
          &Delegate::OnNTFMoneyChange, &Delegate::OnNTFTributeSchedule, &Delegate::OnNTFMobileFeeSchedule,
          &Delegate::OnNTFAbortion, &Delegate::OnNTFGiveBurnCards, &Delegate::OnNTFScheduleBurn,
          &Delegate::OnNTFGuessCards, &Delegate::OnNTFCharmChg, &Delegate::OnNTFFamilyBattle, &Delegate::OnNTFFirstPlay,
          &Delegate::OnNTFFirstPlayRecord, &Delegate::OnNTFAllyDeck, &Delegate::OnNTFGuideAlly,
          &Delegate::OnNTFCoverCards, &Delegate::OnNTFTributeRecord, &Delegate::OnNTFBuyCardRecord);
  // Without this the stored number would stay 0 and a rejoin could not say where to resume. Zero
  // is ignored as an update: after frames numbered 7, 0 and 8 the stored values are 7, 7 and 8.
  followSequence();
}

void GameService::SendRejoinGame(uint64_t userId, const std::string& session, int tableId, int seatId) {
  REQRejoinGame request;
  request.set_user_id(userId);
  request.set_session_key(session);
  request.set_client_version(0);
  request.set_table_id(tableId);
  request.set_seat_id(seatId);
  // This is 0 if no numbered frame has come yet or ClearSeq was called since the last one, so the
  // sequence must not be cleared before a rejoin that should resume.
  request.set_seq_id(GetLastReceivedMsgSeqId());
  send(request);
}

void GameService::SendDealAnimationEnd() { send(REQDealEnd()); }

void GameService::SendBuyAnimationEnd() { send(REQBuyEnd()); }

// Has no body, so there is no type from which send() could take the id; the id is given explicitly
// with a null message instead.
void GameService::SendMoneyChange() { SendMsg(nullptr, MoneyChangeRequestId, 0); }

void GameService::SendBuy4(int result, int tokenSeq) {
  REQBuy4 request;
  request.set_result_id(result);
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendRevolt(int result, int tokenSeq) {
  REQRevolt request;
  request.set_result_id(result);
  request.set_token_seq(tokenSeq);
  send(request);
}

// Unlike the other yes-or-no decisions here, this one has a registered acknowledgement,
// OnACKBurnCards, besides the notification OnNTFBurnCards.
void GameService::SendBurnCards(int result, int tokenSeq) {
  REQBurnCards request;
  request.set_result_id(result);
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendReqDoor(int result, int tokenSeq) {
  REQDoor request;
  request.set_result_id(result);
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendDeclare(int result, int tokenSeq) {
  REQDeclare request;
  request.set_result_id(result);
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendPlayCards(const std::vector<int>& cardIds, int tokenSeq) {
  REQPlayCards request;
  // Appends the ids in the caller's order. An empty vector leaves the field empty and the request
  // is still sent; passing has a request of its own.
  request.mutable_card_id()->Add(cardIds.begin(), cardIds.end());
  request.set_token_seq(tokenSeq);
  send(request);
}

// Carries no result field: sending the request is itself the answer to the token. SendCoverCards
// and SendGiveCards work the same way.
void GameService::SendPassCards(int tokenSeq) {
  REQPassCards request;
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendCoverCards(int tokenSeq) {
  REQCoverCards request;
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendGiveCards(int tokenSeq) {
  REQGiveCards request;
  request.set_token_seq(tokenSeq);
  send(request);
}

void GameService::SendTributeBack(const std::vector<int>& cardIds, int tokenSeq, bool timedOut) {
  REQTributeBack request;
  request.mutable_card_id()->Add(cardIds.begin(), cardIds.end());
  request.set_token_seq(tokenSeq);
  // Travels with the cards, so one request serves both a choice made in time and one made when
  // time ran out.
  request.set_time_out(timedOut);
  send(request);
}

// Takes no token sequence, so nothing in this request ties it to a particular token; the same
// holds for SendGuideAlly.
void GameService::SendFirstPlay(int cardId, int count) {
  REQFirstPlay request;
  request.set_cardid(cardId);
  request.set_cnt(count);
  send(request);
}

void GameService::SendGuideAlly(uint64_t userId, const std::vector<int>& cardIds) {
  REQGuideAlly request;
  request.set_userid(userId);
  request.mutable_cardid()->Add(cardIds.begin(), cardIds.end());
  send(request);
}
