/*
 * A touch on the card toggles it: the listener made in init() passes the start of a touch to
 * onTouchBegan(), which flips the selected state, shifts the card by Rise and dispatches its tag.
 */
#include "table/cards/TouchCard.h"

#include "util/MusicUtil.h"

bool TouchCard::init() {
  touches_ = listenToTouches({.began = [this](const Touch& touch) { return onTouchBegan(touch); }, .swallows = true});
  return Card::init();
}

void TouchCard::setTouchable(bool touchable) { touches_->setEnabled(touchable); }

bool TouchCard::isTouchable() const { return touches_->isEnabled(); }

void TouchCard::select() {
  // The exchange lets a repeated call pass without effect, so the card is not raised twice.
  if (!std::exchange(selected_, true)) setY(y() + Rise);
}

void TouchCard::unselect() {
  if (std::exchange(selected_, false)) setY(y() - Rise);
}

bool TouchCard::onTouchBegan(const Touch& touch) {
  if (!isShown() || !contains(touch.location)) return false;
  if (selected_) {
    unselect();
    EventWrapper::dispatchEvent("UNSELECT_CARD_TAG", tag());
  } else {
    select();
    util::MusicUtil::PlayEffectMusic("music/sfx_touch_card.mp3");
    EventWrapper::dispatchEvent("SELECT_CARD_TAG", tag());
  }
  return true;
}
