/*
 * Builds card nodes from the frames of the card sheet: an id is split into face (id / 10) and suit
 * (id % 10), these give the frame names, and the pictures are laid out on a blank. A full-size
 * card can change to another id in place, while the small and the played cards are put together
 * once, in create. The touch card adds two separate states, selected and raised, and moves about
 * cardPoint_, which has to be set before setPosUp or makeAnew reads it.
 */
#include "DDZ/table/cards/DDZCards.h"

#include "Engine/action/Actions.h"
#include "Engine/scene/LettingGo.h"
#include "Engine/scene/Placing.h"

using namespace engine;

namespace {

Sprite* sheet(const std::string& name) { return sheetSprite(name); }
// Put together without a format, which would cost a frame that makes a hand of cards more than finding their pictures.
std::string suitName(int suit) { return "ddz_card_type_" + std::to_string(suit) + ".png"; }
std::string tinySuitName(int suit) { return "ddz_card_type_" + std::to_string(suit) + "_tiny.png"; }
// isJoker takes a whole id, hence face * 10. Id 123 has face 12 and suit 3, which gives
// "ddz_card_value_12_1.png"; a joker's frame has no colour part, as in "ddz_card_value_13.png".
std::string valueName(int face, int suit) {
  std::string name = "ddz_card_value_" + std::to_string(face);
  if (!DDZCardBase::isJoker(face * 10)) name += "_" + std::to_string(DDZCardBase::colourOf(suit));
  return name + ".png";
}
Sprite* suitPicture(int suit) { return sheet(suitName(suit)); }
Sprite* tinySuit(int suit) { return sheet(tinySuitName(suit)); }
Sprite* valuePicture(int face, int suit) { return sheet(valueName(face, suit)); }

}  // namespace

// Both cascades are needed because the pictures are children: the gray tint and the fade are set
// on the card itself and have to reach them.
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
  // The fallback stands in when the blank has no sprite, since the places below are measured from
  // this size.
  setSize(blank_ ? blank_->size() : Size(130, 173));
  suitSprite_ = add(this, group(size())).anchor(0, 0).at(0, 0);
  if (!isJoker(id)) tinySuit_ = add(suitSprite_.get(), make<Sprite>());
  bigSuit_ = add(suitSprite_.get(), make<Sprite>());
  faceSprite_ = add(this, make<Sprite>());
  showFace();
  lord_ = add(this, sprite("ddz/icon/icon_card_lord.png")).at(24, 28).hidden();
  badged_ = landlordBadge;
  if (landlordBadge) add(this, sprite("ddz/icon/icon_card_dz.png")).at(size().width - 45, size().height - 40);
  // Anchored at the top left, so setTouchSize cuts the touch area back from the right and the
  // bottom and leaves that corner where it is.
  touch_ = add(this, make<Sprite>()).anchor(0, 1).at(0, size().height).size(size());
}

// A joker's value stands lower, and its big suit in the middle, with no small suit.
void DDZCard::showFace() {
  // Works on a new card and on one that showed another id: tinySuit_ is null exactly while a joker
  // shows, so it is dropped or made here as the kind of card changes.
  const Size card = size();
  const bool joker = isJoker(id_);
  if (joker && tinySuit_) {
    letGoWhenIdle(tinySuit_);
    suitSprite_->removeChild(tinySuit_.get());
    tinySuit_ = nullptr;
  } else if (!joker && !tinySuit_) {
    tinySuit_ = add(suitSprite_.get(), make<Sprite>());
    // The big suit is drawn over the small one, as on a card made so.
    suitSprite_->removeChild(bigSuit_.get(), false);
    suitSprite_->addChild(bigSuit_.get());
  }
  faceSprite_->setFrame(sheets().frame(valueName(face_, suit_)));
  bigSuit_->setFrame(sheets().frame(suitName(suit_)));
  if (joker) {
    faceSprite_->setPosition({22.5f, card.height - 62});
    bigSuit_->setPosition({card.width / 2 + 14, 48});
  } else {
    tinySuit_->setFrame(sheets().frame(tinySuitName(suit_)));
    faceSprite_->setPosition({22.5f, card.height - 30});
    tinySuit_->setPosition({22.5f, card.height - 72});
    bigSuit_->setPosition({card.width - 40, 42});
  }
}

void DDZCard::showCard(int id, bool landlordBadge) {
  DDZCardBase::init(id % 10, id / 10);
  // The badge is a child with no member to reach it by, so a change of badge means building all
  // the children again. Otherwise only the frames and places change, and the landlord mark and
  // touch size stay as they were.
  if (landlordBadge == badged_) return showFace();
  for (Node* child : children()) letGoWhenIdle(child);
  removeAllChildren();
  // build makes no small suit for a joker, so an old pointer left here would have showFace remove
  // a node that is no child of the new suitSprite_.
  tinySuit_ = nullptr;
  build(id, landlordBadge);
}

DDZCard* DDZCard::create(int id, bool landlordBadge) {
  DDZCard* card = make<DDZCard>();
  card->build(id, landlordBadge);
  return card;
}

void DDZCard::setLordVisible(bool visible) {
  if (lord_) lord_->setVisible(visible);
}

// Gray and selected share one tint, so the later call decides the colour while each flag keeps its
// own value.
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
    // An animated fall starts from the full height even if the rise was cut short. With cardPoint_
    // at (100, 40) it runs from (100, 60) down to (100, 40).
    setPosition(animate ? up : cardPoint_);
    if (animate) runAction(act::moveTo(seconds, cardPoint_));
  }
}

void DDZTouchCard::makeAnew() {
  stopAllActions();
  setOpacity(255);
  unselect();
  setGray(false);
  // Set directly, because setPosUp(false) returns early on a card that is not raised and would
  // leave one that removeAnim moved out of place.
  raised_ = false;
  setPosition(cardPoint_);
}

// Only moves and fades the card; it stays a child of its parent, and makeAnew can bring it back.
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
    add(card, sheet("ddz_card_value_" + std::to_string(card->face_) + "_tiny.png")).at(12, 1 + size.height / 2);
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
  // The node itself is not scaled, only its children, so the size is multiplied here: 130 by 173
  // becomes 72.8 by 96.88. The badge's insets of 25.2 and 22.4 are the full-size card's 45 and 40
  // times Scale.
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
