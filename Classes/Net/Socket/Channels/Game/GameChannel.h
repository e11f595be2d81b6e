/*
 * Declares one object that both listens to the table and game services and answers for the local
 * player. In the hand's handlers, the public one unpacks the protobuf message and deals with what
 * is pending for the local player, then a private counterpart with plain arguments updates the
 * game model and dispatches the view event. The two fields carry state from one message to the
 * next: the actor that shows the hand, and the user whose play opens a round. The rest of the
 * state lives in the app's models, which the choice handlers and the confirmations share.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/core/Value.h"
#include "Net/Socket/Channels/TableEventHandler.h"
#include "Net/Socket/Services/GameService.h"
#include "records/Card.h"
#include "records/Tribute.h"
#include "util/EventWrapper.h"

// A forward declaration is enough while this type is only named here. Code that creates or
// releases the actor needs the full class, which is why create, the constructor and the destructor
// are defined in GameChannel.cpp, where NetGamer.h is included.
class NetGamer;
class TableEventItem;
class OptionVO;
struct QVTRIBUTELIST;

// The online Gouji table: turns the server's table and game messages into model updates and the table events that
// the views draw, and the local player's choices back into requests. Every seat in an event is a screen seat: 0 is
// the local (or watched) player, the others counter-clockwise.
//
// Its handlers are spread over files by subject: the connection and the table's answers (GameChannel.cpp), the seat
// events, the tokens and choices, the hand, the tributes, the results and board, and the social traffic.
class GameChannel : public TableEventHandler, public GameServiceDelegate, public EventWrapper {
 public:
  static GameChannel* create();
  // Binds the event listeners, so the channel reacts to the player's choices from its creation on.
  GameChannel();
  ~GameChannel() override;

  // Requests for the online table's controllers, with the match info of the remote model.
  void DoJoinGame();
  void DoRejoinGame();
  // Sends the table but no seat, as DoPrivyJoinGame does.
  void DoViewerJoinTable();
  void DoPrivyJoinGame();

  // The connection.
  void OnConnectBad() override;
  void OnConnectBroken() override;
  void OnConnectFailed() override;
  // Only announces that the connection is back; nothing is resent until a rejoin has been
  // accepted.
  void OnReconnected() override;

  // The table's answers.
  void OnRejoinGameAck(const ACKRejoinGame& message) override;
  void OnReadyAck(const ACKReady& message) override;
  void OnEscapeAck(const ACKEscape& message) override;
  // Only logged; no model or view changes.
  void OnNTFEscape(const NTFEscape& message) override;
  void OnACKEscapeCostConfig(const ACKEscapeCostConfig& message) override;
  // Two codes count as joined, 0 and 7, and they set different parts of the remote model.
  void OnPrivyJoinGameAck(const ACKPrivyJoinGame& message) override;
  void OnViewerJoinTableAck(const ACKViewerJoinTable& message) override;
  void OnViewerLeaveTableAck(const ACKViewerLeaveTable& message) override;
  void OnPrivySitDownAck(const ACKPrivySitDown& message) override;
  void OnPrivyStandUpAck(const ACKPrivyStandUp& message) override;
  void OnPrivyExchangeSeatAck(const ACKPrivyExchangeSeat& message) override;
  void OnACKAheadLeave(const ACKAheadLeave& message) override;
  void OnNTFAheadLeave(const NTFAheadLeave& message) override;
  void OnNTFAheadLeaveCfg(const NTFAheadLeaveCfg& message) override;

  // Seats.
  void OnNTFTableEvent(const NTFTableEvent& message) override;

  // Tokens.
  void OnNTFToken(const NTFToken& message) override;
  void OnNTFGiveBurnCards(const NTFGiveBurnCards& message) override;
  void OnNTFTrusteeship(const NTFTrusteeship& message) override;

  // The hand.
  void OnNTFGameInit(const NTFGameInit& message) override;
  void OnNTFDealCards(const NTFDealCards& message) override;
  // Takes the same path as a first deal, so the animation, the hand and the actor are all renewed.
  void OnNTFReDealCards(const NTFReDealCards& message) override;
  // Replaces the hand in place: no deal animation, and the present actor is kept.
  void OnNTFResetCards(const NTFResetCards& message) override;
  void OnNTFAbortion(const NTFAbortion& message) override;
  void OnNTFPlayCards(const NTFPlayCards& message) override;
  void OnNTFPassCards(const NTFPassCards& message) override;
  void OnNTFCoverCards(const NTFCoverCards& message) override;
  void OnNTFGiveCards(const NTFGiveCards& message) override;
  void OnNTFBurnCards(const NTFBurnCards& message) override;
  // Ends only my clock and token; the burn itself is shown by OnNTFBurnCards.
  void OnACKBurnCards(const ACKBurnCards& message) override;
  // Marks the beginning and end of a burn, while OnNTFStatusBurn brings its outcome.
  void OnNTFScheduleBurn(const NTFScheduleBurn& message) override;
  void OnNTFStatusBurn(const NTFStatusBurn& message) override;
  void OnNTFStifle(const NTFStifle& message) override;
  void OnNTFRevolt(const NTFRevolt& message) override;
  void OnNTFBuy4(const NTFBuy4& message) override;
  void OnNTFDoor(const NTFDoor& message) override;
  void OnNTFDeclare(const NTFDeclare& message) override;
  // One message can carry two steps, a natural point followed by its opening or failure.
  void OnNTFStatusPoint(const NTFStatusPoint& message) override;
  void OnNTFPointDegree(const NTFPointDegree& message) override;
  void OnNTFRemainCount(const NTFRemainCount& message) override;
  // The rank counts from 1 in the message and from 0 in the model.
  void OnNTFRank(const NTFRank& message) override;
  void OnNTFGraduate(const NTFGraduate& message) override;
  void OnNTFAllyDeck(const NTFAllyDeck& message) override;
  void OnNTFGuideAlly(const NTFGuideAlly& message) override;
  void OnNTFFamilyBattle(const NTFFamilyBattle& message) override;

  // Tributes, buying and the first play.
  void OnNTFTribute(const NTFTribute& message) override;
  void OnNTFTributeBack(const NTFTributeBack& message) override;
  void OnNTFTributeBackDebt(const NTFTributeBackDebt& message) override;
  void OnTributeBackAck(const ACKTributeBack& message) override;
  void OnNTFBuyCards(const NTFBuyCards& message) override;
  void OnNTFFirstPlay(const NTFFirstPlay& message) override;
  void OnNTFFirstPlayRecord(const NTFFirstPlayRecord& message) override;
  void OnNTFTributeRecord(const NTFTributeRecord& message) override;
  void OnNTFBuyCardRecord(const NTFBuyCardRecord& message) override;
  void OnNTFTributeSchedule(const NTFTributeSchedule& message) override;

  // Results, money and the board.
  void OnNTFTemporaryResult(const NTFTemporaryResult& message) override;
  void OnNTFResult(const NTFResult& message) override;
  void OnNTFFinalResult(const NTFFinalResult& message) override;
  void OnNTFMoneyChange(const NTFMoneyChange& message) override;
  void OnNTFCalMoneyRealTime(const NTFCalMoneyRealTime& message) override;
  void OnNTFFreeCharge(const NTFFreeCharge& message) override;
  void OnNTFMobileFeeSchedule(const NTFMobileFeeSchedule& message) override;
  void OnNTFBoardInfo(const NTFBoardInfo& message) override;

  // Chat, props, charm, kicks and the guess-cards bet.
  void OnNTFChat(const NTFChat& message) override;
  void OnNTFVipChat(const NTFVipChat& message) override;
  void OnNTFCustomChat(const NTFCustomChat& message) override;
  void OnACKCustomChat(const ACKCustomChat& message) override;
  void OnACKChatProp(const ACKCustomChat& message) override;
  void OnNTFBanChat(const NTFBanChat& message) override;
  void OnACKReportChat(const ACKReportChat& message) override;
  void OnNTFReportChat(const NTFReportChat& message) override;
  void OnNTFProp(const NTFUseProp& message) override;
  void OnNTFCharmChg(const NTFCharmChg& message) override;
  void OnACKKickOff(const ACKKickOff& message) override;
  void OnNTFKickOff(const NTFKickOff& message) override;
  void OnNTFOwnerKickOffCfg(const NTFOwnerKickOffCfg& message) override;
  void OnACKOwnerKickOff(const ACKOwnerKickOff& message) override;
  void OnNTFGuessCards(const NTFGuessCards& message) override;

 private:
  void addListeners();
  // Called once a rejoin is accepted. It needs a recorded option with its value and automatic flag
  // set, and otherwise does nothing.
  void resendMyOption();

  // Seats.
  void onTableEvent(const TableEventItem& item);
  void OnEventSitDown(const TableEventItem& item);
  void OnEventCancleReady(uint64_t userId);
  void OnEventStandUp(uint64_t userId);
  void OnEventLeaveTable(uint64_t userId);
  void OnEventViewJoinTable(uint64_t userId);
  void OnEventViewLeaveTable(uint64_t userId);
  void OnEventKickOff(const TableEventItem& item);
  void OnEventOffline(uint64_t userId);
  void OnEventReconnect(uint64_t userId, int seat);
  void OnEventTableInfoChange(const TableEventItem& item);
  void OnEventTableInfoShow(const TableEventItem& item);
  void OnEventPerpapeStart(const TableEventItem& item);
  void OnEventPerpapeInterrupt();
  void onUserSit(uint64_t userId, int realSeat);
  void onUserStandUp(uint64_t userId, int identity);
  void onUserReady(uint64_t userId);

  // Tokens and the local player's choices.
  void onToken(const std::vector<uint64_t>& users, int type, int seconds, const std::string& extra);
  // The users may be empty and the token Unset, as when a hand is abandoned and only the phase and
  // its time matter.
  void onProcess(int token, int phase, const std::vector<uint64_t>& users, int seconds,
                 engine::ValueMap extra = {}) const;
  void showMyProcess(int phase, float seconds) const;
  void onMyTokenRevolt(float seconds);
  void onMyTokenDeclare(float seconds);
  void onMyTokenBuy4(float seconds);
  void onMyTokenWantDoor(float seconds);
  void onMyTokenPlay(float seconds, const std::vector<int>& options);
  void onMyTokenBurn(float seconds, bool offered, bool unburnable, const std::string& extra);
  void onMyTokenClear();
  // Called as soon as a player's answer arrives, before its result is looked at, so a refusal
  // counts as a response too.
  void onTokenResponse(int seat) const;
  // Also runs when the buying animation ends, through the EVT_BUY_ANIM_END listener.
  void onShowDeck();
  // Concerns a single seat, whereas the SHOW_CLOCK_STOP event names none.
  void stopClock(int seat) const;
  bool canAsk() const;

  void onOptionRevolt(const OptionVO& option);
  void onOptionDeclare(const OptionVO& option);
  void onOptionBuy4(const OptionVO& option);
  void onOptionWantDoor(const OptionVO& option);
  void onOptionBurn(const OptionVO& option);
  void onOptionBurnNot();
  void onOptionPlay(const OptionVO& option);
  // Bound to an event without a payload, like giving, covering and automatic play.
  void onOptionPass();
  void onOptionGive();
  void onOptionCover();
  void onOptionAutoPlay();
  void onMyPlayOption(int type, const Cards& cards);
  // Records the answer and sends it: the part that every choice shares.
  void answerPlay(int option, int automatic, const Cards& cards = {});

  // The hand.
  void newGamer();
  // Does nothing while there is no actor.
  void refreshGamer();
  void onDealCards(const std::vector<int>& cards);
  // A doorCount of 0 keeps the number set earlier. With fromMyHand false, a play of mine is shown
  // without taking its cards out of the model's hand.
  void onPlayCards(uint64_t userId, const Cards& cards, int doorCount, bool doubleKill, bool fromMyHand);
  // The clock that stops depends on where the seat sits relative to the highest play.
  void stopClockAfterPass(int seat) const;
  void onPassCards(uint64_t userId);
  void onCoverCards(uint64_t userId);
  void onGiveCards(uint64_t userId);
  void onBurnCards(uint64_t from, uint64_t to, int count);
  // Schedule 1 starts the burn and 2 ends it; other values change nothing.
  void onScheduleBurn(uint64_t from, uint64_t to, int schedule);
  // Takes the whole message because it also needs both players' tribute totals.
  void onStatusBurn(const NTFStatusBurn& message);
  void onStifle(uint64_t from, uint64_t to);
  // In this and the next three, result 0 means that the player does it.
  void onRevolt(uint64_t userId, int result);
  void onBuy4(uint64_t userId, int result);
  void onWantDoor(uint64_t userId, int result);
  void onDeclare(uint64_t userId, int result);
  void onStatusPoint(uint64_t userId, int status);
  void onPointDegree(uint64_t userId, int degree);
  // Counts above 10 are dropped, and what is shown depends on the play type.
  void onRemainCount(uint64_t userId, int count) const;
  void onRank(uint64_t userId, int rank);
  // Filters by seat and play type itself, so callers needn't ask whether the room shows the mark.
  void onStatusCount(int seat, int count, int kind) const;
  // Whether the confirmed move of mine is the one that the table already shows; forgets the shown one either way.
  bool isShownAlready(int type, const Cards& cards) const;

  // Tributes and the record lines.
  void onTribute(uint64_t giver, uint64_t receiver, int type, const Cards& cards, int needed, int degree) const;
  void onBuyCard(uint64_t seller, uint64_t buyer, int bought, int cost) const;
  void onFirstPlay(uint64_t userId, int cardId, int count) const;
  void onMyTokenFirstPlay() const;
  void onMyTokenTriBack(QVTRIBUTE task, float seconds, const std::string& receiverName);
  void onOptionTributeBack(const QVCARDMOVE& choice);
  void onOptionAutoTributeBack();
  void record(const QVTRIBUTELIST& line) const;

  // Social traffic.
  void onPresetChat(uint64_t sender, int phrase);

  // Null until the first deal, or until the start of a watched hand, so users of it test it first.
  // Each new hand gets a fresh one.
  engine::RefPtr<NetGamer> gamer_;
  // A user id, with 0 for none. The next play compares itself with it and then clears it, and a
  // new deal clears it too, so that one round's leader is never matched in the following hand.
  uint64_t roundLeader_ = 0;
};
