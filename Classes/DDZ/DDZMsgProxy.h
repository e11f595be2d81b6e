#pragma once

#include <cstdint>
#include <string>

#include "DDZ/DDZRecords.h"
#include "Engine/core/Ref.h"
#include "util/EventWrapper.h"

// The one place where Dou Di Zhu messages are read and written. What the server sends comes in as an inner id and a
// body and goes out again as DDZ_EVT_ events with plain records; requests come in as events and leave through the
// send event, which the game channel wraps for the socket.
class DDZMsgProxy : public engine::Ref, public EventWrapper {
 public:
  static DDZMsgProxy* create(const std::string& sendEventName);
  explicit DDZMsgProxy(std::string sendEventName);

  // Unknown ids are ignored.
  void onRecvMsg(int msgId, const std::string& body);
  void sendMsg(int msgId, const std::string& body);

  // The table, as the game channel hears it.
  void onUserSit(uint64_t userId, int realSeat);
  void onUserKickOff(uint64_t kickerId, uint64_t kickedId);
  void onTrusteeship(uint64_t userId);
  void onUntrusteeship(uint64_t userId);

 private:
  void addListeners();

  void onChatAnswer(const std::string& body);
  void onRejoinAnswer(const std::string& body);
  void onGameInit(const std::string& body);
  void onDeal(const std::string& body);
  void onToken(const std::string& body);
  void onBid(const std::string& body);
  void onLord(const std::string& body);
  void onPlay(const std::string& body);
  void onFollow(const std::string& body);
  void onResult(const std::string& body);
  void onAbandon(const std::string& body);
  void onMultiple(const std::string& body);
  void onBoardInfo(const std::string& body);
  void onChat(const std::string& body);
  void onVipChat(const std::string& body);
  void onProp(const std::string& body);
  void onCharm(const std::string& body);

  void played(uint64_t userId, const Cards& cards, int pattern, int count);
  void announceToken(const std::vector<uint64_t>& users, int serverType, int time);
  void showChat(uint64_t sender, int phrase);

  std::string sendEventName_;
};
