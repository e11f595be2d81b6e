#include "table/chat/ChatAllLayer.h"

#include "table/chat/ChatLayer.h"

namespace {

constexpr int ChatTag = 1000;

}  // namespace

ChatAllLayer* ChatAllLayer::create(bool handStarted, bool chatFirst) {
  auto* layer = make<ChatAllLayer>();
  return layer->init(handStarted, chatFirst) ? layer : nullptr;
}

bool ChatAllLayer::init(bool handStarted, bool chatFirst) {
  if (!ModalLayer::init()) return false;
  chat_ = add(this, ChatLayer::create(handStarted)).anchor(0, 0).at(0, 0).tag(ChatTag).z(2);
  listenToBackKey([this] { onChatClose(); });
  return chat_ != nullptr;
}

void ChatAllLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("CHAT_CLOSE", &ChatAllLayer::onChatClose);
  addEventListener("NTF_CLOSE_CHATALL", &ChatAllLayer::onChatClose);
}

void ChatAllLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

void ChatAllLayer::onChatClose() { removeFromParent(); }
