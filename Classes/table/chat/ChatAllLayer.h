#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

class ChatLayer;

// The chat window of the table, over a dimmed table. It closes on "CHAT_CLOSE", "NTF_CLOSE_CHATALL" and the back key.
class ChatAllLayer : public util::ModalLayer, public EventWrapper {
 public:
  // `chatFirst` puts the chat panel in front of the horn panel, which this window does not hold.
  static ChatAllLayer* create(bool handStarted, bool chatFirst);
  bool init(bool handStarted, bool chatFirst);

  void onEnter() override;
  void onExit() override;

  ChatLayer* chatLayer() const { return chat_; }

 private:
  void onChatClose();

  RefPtr<ChatLayer> chat_;
};
