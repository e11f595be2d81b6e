#pragma once

#include <memory>
#include <string>

#include "Engine/core/Ref.h"

class DDZChatModel;
class DDZControllerManager;
class DDZDeckModel;
class DDZGameModel;
class DDZMsgProxy;
class DDZSeatModel;

// The whole client side of a Dou Di Zhu competition: its message proxy, its four models and its controllers. There is
// one, `gddz`, from joining a competition to leaving it; every join starts afresh.
class DDZFacade {
 public:
  static void initialize();
  static void finalize();
  // When the game channel is made; the send event is the one that the channel listens to.
  static void initMsgProxy(const std::string& sendEventName);

  ~DDZFacade();

  engine::RefPtr<DDZMsgProxy> msgProxy;
  std::unique_ptr<DDZControllerManager> controllerManager;
  std::unique_ptr<DDZDeckModel> deckModel;
  std::unique_ptr<DDZGameModel> gameModel;
  std::unique_ptr<DDZSeatModel> seatModel;
  std::unique_ptr<DDZChatModel> chatModel;

 private:
  void init();
  void destroy();
};

// Null while no competition is joined.
extern DDZFacade* gddz;
