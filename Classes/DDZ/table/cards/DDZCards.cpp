#include "DDZ/table/cards/DDZCards.h"

#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"
#include "util/Format.h"

using namespace engine;
using util::str_format;

namespace {

Sprite* sheet(const std::string& name) { return sheetSprite(name); }
Sprite* suitPicture(int suit) { return sheet(str_format("ddz_card_type_%d.png", suit)); }
Sprite* tinySuit(int suit) { return sheet(str_format("ddz_card_type_%d_tiny.png", suit)); }
Sprite* valuePicture(int face, int suit) {
  return DDZCardBase::isJoker(face * 10)
             ? sheet(str_format("ddz_card_value_%d.png", face))
             : sheet(str_format("ddz_card_value_%d_%d.png", face, DDZCardBase::colourOf(suit)));
}

}  // namespace

void DDZCardBase::init(int suit, int face) {
  suit_ = suit;
  face_ = face;
  id_ = suit + face * 10;
  setCascadesColor(true);
  setCascadesOpacity(true);
}

// The value and the small suit stand in a strip 45 units wide down the left edge; the big suit below the middle.
void DDZCard::build(int id, bool landlordBadge) {
  DDZCardBase::init(id % 10, id / 10);
  blank_ = add(this, sheet("ddz_card_blank.png")).anchor(0, 0).at(0, 0);
  const Size card = blank_ ? blank_->size() : Size(130, 173);
  setSize(card);
  suitSprite_ = add(this, group(card)).anchor(0, 0).at(0, 0);
  if (isJoker(id)) {
    faceSprite_ = add(this, valuePicture(face_, suit_)).at(22.5f, card.height - 62);
    add(suitSprite_.get(), suitPicture(suit_)).at(card.width / 2 + 14, 48);
  } else {
    faceSprite_ = add(this, valuePicture(face_, suit_)).at(22.5f, card.height - 30);
    add(suitSprite_.get(), tinySuit(suit_)).at(22.5f, card.height - 72);
    add(suitSprite_.get(), suitPicture(suit_)).at(card.width - 40, 42);
  }
  lord_ = add(this, sprite("ddz/icon/icon_card_lord.png")).at(24, 28).hidden();
  if (landlordBadge) add(this, sprite("ddz/icon/icon_card_dz.png")).at(card.width - 45, card.height - 40);
  touch_ = add(this, make<Sprite>()).anchor(0, 1).at(0, card.height).size(card);
}

DDZCard* DDZCard::create(int id, bool landlordBadge) {
  DDZCard* card = make<DDZCard>();
  card->build(id, landlordBadge);
  return card;
}

void DDZCard::setLordVisible(bool visible) {
  if (lord_) lord_->setVisible(visible);
}

void DDZCard::setGray(bool gray) {
  gray_ = gray;
  setColor(gray ? DDZTouchCard::Selected : colors::White);
}

void DDZCard::setTouchSize(Size size) { touch_->setSize(size); }

bool DDZCard::isInTouchSize(const Touch& touch) const { return touch_->contains(touch.location); }

DDZTouchCard* DDZTouchCard::create(int id, bool landlordBadge) {
  DDZTouchCard* card = make<DDZTouchCard>();
  card->build(id, landlordBadge);
  return card;
}

void DDZTouchCard::select() {
  if (selected_) return;
  selected_ = true;
  setColor(Selected);
}

void DDZTouchCard::unselect() {
  if (!selected_) return;
  selected_ = false;
  setColor(colors::White);
}

void DDZTouchCard::setPosUp(bool raised, bool animate, float seconds) {
  if (raised_ == raised) return;
  raised_ = raised;
  stopAllActions();
  const Vec2 up = cardPoint_ + Vec2(0, Rise);
  if (raised) {
    if (animate) {
      runAction(act::moveTo(seconds, up));
    } else {
      setPosition(up);
    }
  } else {
    setPosition(animate ? up : cardPoint_);
    if (animate) runAction(act::moveTo(seconds, cardPoint_));
  }
}

void DDZTouchCard::makeAnew() {
  stopAllActions();
  setOpacity(255);
  unselect();
  setGray(false);
  raised_ = false;
  setPosition(cardPoint_);
}

void DDZTouchCard::removeAnim(float dy, float seconds) {
  stopAllActions();
  runAction(act::spawn(act::moveBy(seconds, {0, dy}), act::fadeOut(seconds)));
}

DDZSmallCard* DDZSmallCard::create(int id) {
  DDZSmallCard* card = make<DDZSmallCard>();
  card->init(id % 10, id / 10);
  card->blank_ = add(card, sheet("ddz_card_blank_tiny.png")).anchor(0, 0).at(0, 0);
  const Size size = card->blank_ ? card->blank_->size() : Size(54, 42);
  card->setSize(size);
  if (isJoker(id)) {
    add(card, tinySuit(card->suit_)).at(36, 20);
    add(card, sheet(str_format("ddz_card_value_%d_tiny.png", card->face_))).at(12, 1 + size.height / 2);
  } else {
    add(card, tinySuit(card->suit_)).scale(0.6f).at(40, 16);
    add(card, valuePicture(card->face_, card->suit_)).scale(0.6f).at(18, size.height / 2);
  }
  return card;
}

DDZPlayCard* DDZPlayCard::create(int id, bool landlordBadge) {
  DDZPlayCard* card = make<DDZPlayCard>();
  card->init(id % 10, id / 10);
  card->blank_ = add(card, sheet("ddz_card_blank.png")).anchor(0, 0).at(0, 0).scale(Scale);
  const Size size = card->blank_ ? card->blank_->size() * Scale : Size(130, 173) * Scale;
  card->setSize(size);
  if (isJoker(id)) {
    add(card, suitPicture(card->suit_)).scale(Scale).at(48, 40);
    add(card, valuePicture(card->face_, card->suit_)).scale(0.6f).at(16, 53);
  } else {
    add(card, suitPicture(card->suit_)).scale(Scale).at(50, 30);
    add(card, tinySuit(card->suit_)).scale(0.6f).at(18, 54);
    add(card, valuePicture(card->face_, card->suit_)).scale(0.6f).at(18, 80);
  }
  if (landlordBadge)
    add(card, sprite("ddz/icon/icon_card_dz.png")).scale(Scale).at(size.width - 25.2f, size.height - 22.4f);
  return card;
}
