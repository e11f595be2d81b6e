#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/core/Ref.h"
#include "Engine/core/Value.h"
#include "records/Card.h"
#include "records/Tribute.h"
#include "util/EventWrapper.h"

namespace google::protobuf {
class Message;
}

class NetGamer;
class ResultVO;

// The message classes of the online schema that the replay handles, forward-declared: their headers are costly.
class NTFGameInit;
class NTFDealCards;
class NTFReDealCards;
class NTFToken;
class NTFRevolt;
class NTFBuyCards;
class NTFDeclare;
class NTFBurnCards;
class ACKBurnCards;
class NTFPlayCards;
class NTFPassCards;
class NTFGiveCards;
class NTFStatusPoint;
class NTFPointDegree;
class NTFGraduate;
class NTFStatusBurn;
class NTFStifle;
class NTFRank;
class NTFRemainCount;
class NTFTribute;
class ACKTributeBack;
class NTFTributeBack;
class NTFTributeBackDebt;
class NTFChat;
class NTFVipChat;
class NTFTableEvent;
class NTFResult;
class NTFFinalResult;
class NTFTemporaryResult;
class NTFTrusteeship;
class NTFEscape;
class NTFMoneyChg;
class NTFUseProp;
class NTFCalMoneyRealTime;
class NTFAbortion;
class NTFGiveBurnCards;
class NTFScheduleBurn;
class NTFBanChat;
class ACKCustomChat;
class NTFCustomChat;
class ACKReportChat;
class NTFReportChat;
class NTFBuy4;
class NTFDoor;
class NTFFirstPlay;
class NTFGuideAlly;
class NTFCoverCards;

// The registered messages of a replay: which class a recorded id parses into, and whose handler runs it.
class GameVideoProxy : public engine::Ref {
 public:
  using Handler = std::function<void(const google::protobuf::Message&)>;

  // Ignored for id 0 or without a prototype or handler.
  void RegisterMsg(uint32_t id, std::unique_ptr<google::protobuf::Message> prototype, Handler handler);
  // Runs every handler of the id, in the order of registration, on the body as far as it parses.
  void OnProcessMsg(uint32_t id, const std::string& body) const;
  // The parsed message, or null when no handler has the id.
  std::unique_ptr<google::protobuf::Message> OnProcessMessage(uint32_t id, const std::string& body) const;

 private:
  struct MsgBuffer {
    uint32_t id = 0;
    std::unique_ptr<google::protobuf::Message> prototype;
    Handler handler;

    std::unique_ptr<google::protobuf::Message> ParseMessage(const std::string& body) const;
  };

  std::vector<MsgBuffer> buffers_;
};

// Plays a replay's recorded server messages on the table views: each handler updates the game model and the replay
// model and sends the table events that the online table sends for the same message. While the replay model's
// rollback flag is set, the same handlers undo what they did. Seats in events are shown seats, 0 the viewed player.
class GameVideoLogic : public engine::Ref, public EventWrapper {
 public:
  static GameVideoLogic* create() { return engine::make<GameVideoLogic>(); }
  GameVideoLogic();
  ~GameVideoLogic() override;

  void OnProcessMsg(uint32_t id, const std::string& body) const { proxy_->OnProcessMsg(id, body); }
  // Keeps the replay's last result message in the replay model, to be shown on demand.
  void OnSaveMsgResult();
  // The players' names, faces and figures that the recording opens with, read before its seats are drawn and its
  // settlement made; playing the frames reads them again.
  void OnSaveMsgSeats();
  void OnShowMsgResult(int type, const google::protobuf::Message* message);

  // The rank as the table counts it, 0-5, from the wire's 1-6; Unset otherwise.
  static int getLocalRank(int rank);
  static int getRankScore(int rank);

 private:
  template <class Message>
  void on(void (GameVideoLogic::*handler)(const Message&));
  void ConfigureMsgs();

  // What the handlers share (GameVideoLogic.cpp).
  void onToken(const std::vector<uint64_t>& users, int type, int seconds);
  void onProcess(int token, int phase, const std::vector<uint64_t>& users, int seconds,
                 engine::ValueMap extra = {}) const;
  void onTokenResponse(int seat) const;
  void onMyTokenClear();
  void onShowDeck();
  void refreshGamer();
  void addMyGameCards(const Cards& cards) const;
  void removeMyGameCards(const Cards& cards) const;
  void addGameCards(uint64_t user, const Cards& cards) const;
  void removeGameCards(uint64_t user, const Cards& cards) const;
  // Moves cards from one hand to another, the viewed player's or another's.
  void moveCards(uint64_t from, uint64_t to, const Cards& lost, const Cards& gained) const;
  void onStatusCount(int seat, int count, int type) const;
  // What a pass, cover and give share after their own part.
  void passEpilogue(uint64_t user, int option, const char* event) const;
  void onMyTokenTriBack(QVTRIBUTE tribute, float seconds, const std::string& name) const;
  ResultVO* createResultVO(const google::protobuf::Message& message, int type) const;

  // The hand: the deal, plays and passes (GameVideoHand.cpp).
  void OnNTFGameInit(const NTFGameInit& message);
  void OnNTFDealCards(const NTFDealCards& message);
  void OnNTFReDealCards(const NTFReDealCards& message);
  void onDealCards(uint64_t user, const Cards& cards);
  void OnNTFToken(const NTFToken& message);
  void OnNTFFirstPlay(const NTFFirstPlay& message);
  void OnNTFAbortion(const NTFAbortion& message);
  void OnNTFPlayCards(const NTFPlayCards& message);
  void onPlay(uint64_t user, const Cards& cards, int doorCount, bool doubleKill);
  void OnNTFPassCards(const NTFPassCards& message);
  void OnNTFCoverCards(const NTFCoverCards& message);
  void onDeclined(int64_t user, int option, const char* event);
  void OnNTFGiveCards(const NTFGiveCards& message);

  // Declarations, statuses and burns (GameVideoStatus.cpp).
  void OnNTFRevolt(const NTFRevolt& message);
  void OnNTFDeclare(const NTFDeclare& message);
  void OnNTFDoor(const NTFDoor& message);
  void OnNTFBuy4(const NTFBuy4& message);
  void OnNTFStatusPoint(const NTFStatusPoint& message);
  void OnNTFPointDegree(const NTFPointDegree& message);
  void OnNTFBurnCards(const NTFBurnCards& message);
  void OnACKBurnCards(const ACKBurnCards& message);
  void OnNTFScheduleBurn(const NTFScheduleBurn& message);
  void OnNTFStatusBurn(const NTFStatusBurn& message);
  void OnNTFStifle(const NTFStifle& message);
  void OnNTFRank(const NTFRank& message);
  void OnNTFRemainCount(const NTFRemainCount& message);
  void OnNTFGiveBurnCards(const NTFGiveBurnCards& message);
  void OnNTFGuideAlly(const NTFGuideAlly& message);
  void OnNTFGraduate(const NTFGraduate& message);

  // Cards that change hands before the play (GameVideoTribute.cpp).
  void OnNTFBuyCards(const NTFBuyCards& message);
  void OnNTFTribute(const NTFTribute& message);
  void OnNTFTributeBack(const NTFTributeBack& message);
  void OnNTFTributeBackDebt(const NTFTributeBackDebt& message);
  void OnTributeBackAck(const ACKTributeBack& message);

  // Results, the table, props and chat (GameVideoSocial.cpp).
  void OnNTFTemporaryResult(const NTFTemporaryResult& message);
  void OnNTFResult(const NTFResult& message);
  void OnNTFFinalResult(const NTFFinalResult& message);
  void OnNTFTableEvent(const NTFTableEvent& message);
  void OnNTFTrusteeship(const NTFTrusteeship& message);
  void OnNTFEscape(const NTFEscape& message);
  void OnNTFMoneyChg(const NTFMoneyChg& message);
  void OnNTFProp(const NTFUseProp& message);
  void OnNTFCalMoneyRealTime(const NTFCalMoneyRealTime& message);
  void OnNTFChat(const NTFChat& message);
  void OnNTFVipChat(const NTFVipChat& message);
  void OnNTFCustomChat(const NTFCustomChat& message);
  void OnACKCustomChat(const ACKCustomChat& message);
  void OnNTFBanChat(const NTFBanChat& message);
  void OnNTFReportChat(const NTFReportChat& message);
  void OnACKReportChat(const ACKReportChat& message);

  engine::RefPtr<NetGamer> gamer_;
  engine::RefPtr<GameVideoProxy> proxy_;
  uint64_t tokenUser_ = 0;
};
