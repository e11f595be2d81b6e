/*
 * Keeps the chat panel and the horn page stacked, with front_ and back_ telling which is on top.
 * onSwapZOrder() exchanges the z values and the two pointers together, so that they agree. A horn
 * click leads either to the purchase dialog or to swapLayer(), whose sequence calls onSwapZOrder()
 * midway and onActionEnd() last.
 */
#include "table/chat/ChatAllLayer.h"

#include <utility>

#include "app/Application.h"
#include "app/Screens.h"
#include "models/shop/ShopModel.h"
#include "models/table/GameModel.h"
#include "models/user/ViewerModel.h"
#include "records/Shop.h"
#include "table/chat/ChatLayer.h"

namespace {

constexpr int FrontZ = 2;
constexpr int BackZ = 1;
constexpr int HornPropId = 1010;
constexpr int LackPosition = 4;
constexpr float FlipOutSeconds = 0.3f;
constexpr float FlipBackSeconds = 0.2f;
constexpr float FlipDegrees = 15;
const Vec2 FlipPoint{750, 360};

bool chatAllowed() { return app->gameModel->isChatable(); }

}  // namespace

ChatAllLayer* ChatAllLayer::create(bool handStarted, bool chatFirst) {
  auto* layer = make<ChatAllLayer>();
  return layer->init(handStarted, chatFirst) ? layer : nullptr;
}

bool ChatAllLayer::init(bool handStarted, bool chatFirst) {
  if (!ModalLayer::init()) return false;
  horn_ = add(this, screens::takeTableHorn()).anchor(0, 0).at(0, 0).rotation(0).visible(true).tag(HornTag);
  chat_ = add(this, ChatLayer::create(handStarted)).anchor(0, 0).at(0, 0).tag(ChatTag);
  if (!chat_ || !horn_) return false;
  front_ = chatFirst ? static_cast<Node*>(chat_.get()) : horn_.get();
  back_ = chatFirst ? horn_.get() : static_cast<Node*>(chat_.get());
  front_->setZ(FrontZ);
  back_->setZ(BackZ);
  if (!chatFirst) {
    // The panel starts hidden behind the horn page; onHornClicked() shows both pages before a
    // flip.
    chat_->setVisible(false);
    chat_->setVipMenuVisible(false);
  }
  checkChat();
  listenToBackKey([this] { onChatClose(); });
  return true;
}

void ChatAllLayer::onEnter() {
  ModalLayer::onEnter();
  addEventListener("HORN_CLICKED", &ChatAllLayer::onHornClicked);
  addEventListener("CHAT_CLOSE", &ChatAllLayer::onChatClose);
  addEventListener("NTF_CLOSE_CHATALL", &ChatAllLayer::onChatClose);
  addEventListener("HORN_CLOSE", &ChatAllLayer::onChatClose);
  checkChat();
}

void ChatAllLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  ModalLayer::onExit();
}

bool ChatAllLayer::isChatInFront() const { return front_ == static_cast<const Node*>(chat_.get()); }

// Where chatting is not allowed now the horn page comes to the front at once.
void ChatAllLayer::checkChat() {
  // Skipped during a flip, whose own exchange would undo one made here; onActionEnd() checks
  // again.
  if (swapping_ || chatAllowed() || !isChatInFront()) return;
  onSwapZOrder();
  chat_->setVipMenuVisible(false);
}

void ChatAllLayer::onHornClicked() {
  chat_->setVisible(true);
  horn_->setVisible(true);
  const bool watching = app->viewerModel->getMyViewStatus() == ViewerModel::Watching;
  // With the chat panel behind, a flip would bring it forward, so a player who may not chat or is
  // only watching is offered horns instead.
  if (back_ == chat_.get() && (!chatAllowed() || watching)) {
    BuyRequest request;
    request.item = app->shopModel->getShopItemInfoByBuyPropId(HornPropId);
    request.position = LackPosition;
    request.costType = ShopModel::getDefaultBuyType(request.item);
    return dispatchEvent("EVT_SHOW_BUY_DIALOG", &request);
  }
  swapLayer();
}

// The front page tips away, goes behind and comes back. The horn page is borrowed and outlives this window, which owns
// the action: closing the window ends it.
void ChatAllLayer::swapLayer() {
  if (swapping_ || !front_) return;
  // Stays true through both halves, 0.3 and 0.2 seconds, so another click in that time starts no
  // second flip.
  swapping_ = true;
  chat_->setVipMenuVisible(false);
  const float scale = win::scaleFit * win::scaleExtra;
  Action* flip = act::sequence(
      act::spawn(act::moveTo(FlipOutSeconds, FlipPoint * scale), act::rotateTo(FlipOutSeconds, FlipDegrees)),
      act::call([this] { onSwapZOrder(); }),
      act::spawn(act::moveTo(FlipBackSeconds, {0, 0}), act::rotateTo(FlipBackSeconds, 0)),
      act::call([this] { onActionEnd(); }));
  // The action stays on the page that was in front at the click, although front_ names the other
  // page after the exchange midway.
  front_->runAction(flip, this);
}

void ChatAllLayer::onSwapZOrder() {
  front_->setZ(BackZ);
  back_->setZ(FrontZ);
  std::swap(front_, back_);
}

void ChatAllLayer::onActionEnd() {
  swapping_ = false;
  checkChat();
  // The offer was hidden for the flip and comes back only with the chat panel in front.
  chat_->setVipMenuVisible(isChatInFront());
}

void ChatAllLayer::onChatClose() { removeFromParent(); }
