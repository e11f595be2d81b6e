#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

class ChatLayer;

// The chat window of the table, over a dimmed table: the chat panel and the horn page, one in front of the other. The
// horn button swaps them with a flip; where chatting is not allowed the horn page stays in front and the button buys
// horns. It closes on "CHAT_CLOSE", "HORN_CLOSE", "NTF_CLOSE_CHATALL" and the back key.
class ChatAllLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tag : int { ChatTag = 1000, HornTag = 2000 };

  // `chatFirst` puts the chat panel in front of the horn page.
  static ChatAllLayer* create(bool handStarted, bool chatFirst);
  bool init(bool handStarted, bool chatFirst);

  void onEnter() override;
  void onExit() override;

  ChatLayer* chatLayer() const { return chat_; }
  bool isChatInFront() const;

 private:
  void checkChat();
  void onHornClicked();
  void swapLayer();
  void onSwapZOrder();
  void onActionEnd();
  void onChatClose();

  RefPtr<ChatLayer> chat_;
  RefPtr<Node> horn_;
  Node* front_ = nullptr;
  Node* back_ = nullptr;
  bool swapping_ = false;
};
