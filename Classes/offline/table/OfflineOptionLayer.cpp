#include "offline/table/OfflineOptionLayer.h"

#include <algorithm>

#include "Engine/render/TextureCache.h"
#include "models/offline/OfflineModel.h"
#include "offline/props/OfflinePropInfo.h"
#include "offline/props/OfflinePropSprite.h"
#include "records/Offline.h"
#include "records/Seat.h"
#include "table/cards/CardFlightLayer.h"
#include "ui/widgets/LabelButton.h"

namespace {

// The deck switch's.
constexpr const char* PropPictures[] = {"icon/offline/404.png", "bg/bg_outline_green.png"};

}  // namespace

OfflineOptionLayer* OfflineOptionLayer::create() {
  static_assert(offlineprop::DeckSwitch == 404);
  auto* layer = make<OfflineOptionLayer>();
  layer->pictures_ = engine::textures().preload(PropPictures);
  OfflinePropSprite::preloadCountGlyphs(win::scaleFit);
  // Made with the table rather than in the frame that ends the purchase.
  layer->propButton(offlineprop::DeckSwitch);
  return layer;
}

void OfflineOptionLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SHOW_OFFLINE_PROP_BUTTON", [this](Event* event) { onOffilinePropButton(event->asInt()); });
  for (const char* answer : {"SELECT_BUY_VALUE4", "SELECT_TRIBUTE_BACK", "SELECT_REVOLT", "SELECT_WANT_DOOR",
                             "SELECT_DECLARE", "SELECT_PLAY", "SWITCH_DECK", "CLEAR_OFFLINE_PROP_BUTTON"}) {
    addEventListener(answer, [this] { onClearOption(); });
  }
}

void OfflineOptionLayer::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

Node* OfflineOptionLayer::createPropButton(int id, bool framed) {
  Node* look = group({160, 160});
  if (framed) add(look, nineSlice("bg/bg_outline_green.png", {170, 170})).at(80, 80);
  add(look, sprite(str_format("icon/offline/%d.png", id))).at(80, 60);
  return look;
}

void OfflineOptionLayer::onOffilinePropButton(int id) {
  onClearOption();
  const KeptButton& button = propButton(id);
  // Its count may have changed since it was last offered.
  button.tile->updateView(OfflineModel::getInstance()->getProp(id));
  button.holder->setVisible(true);
}

void OfflineOptionLayer::onClearOption() {
  for (const auto& [id, button] : propButtons_) {
    // A finger still on it lets go, so that the next offer does not find it pressed.
    button.menu->clearSelection();
    button.holder->setVisible(false);
  }
}

const OfflineOptionLayer::KeptButton& OfflineOptionLayer::propButton(int id) {
  KeptButton& button = propButtons_[id];
  if (button.holder) return button;
  // Beside the option buttons, but short of where a card bought by the seat on the right rests, which a 4 : 3 window
  // brings nearer.
  constexpr float CardClearance = 8;
  const float clearOfCard = CardFlightLayer::landing(seatAfter(LocalSeat), 1).left() -
                            (OfflinePropSprite::Side / 2 + CardClearance) * win::scaleFit;
  const float x = std::min(win::width() / 2 + win::scaleFit * 200 + win::scaleX * 105, clearOfCard);
  button.holder = add(this, group()).at(x, win::height() / 2 - win::scaleY * 22).scale(win::scaleFit).hidden();
  button.tile = add(button.holder, OfflinePropSprite::create(id, false)).centered();
  const auto use = [id] {
    playClick();
    dispatchEvent("EVT_OFFLINE_PROP_USE", id);
  };
  MenuItem* plain = place(menuItem(createPropButton(id, false), createPropButton(id, true), use)).tag(id);
  MenuItem* framed = place(menuItem(createPropButton(id, true), createPropButton(id, false), use)).tag(-id).hidden();
  MenuItem* help = LabelButton::createClickedGrayButton("button/btn_help_circle.png", [id] {
    playClick();
    showOnScene(OfflinePropInfo::create(OfflineModel::getInstance()->getProp(id)));
  });
  button.menu = add(button.holder, menuAtOrigin({plain, framed, place(help).at(75, 75)}));
  return button;
}
