#include "table/cards/Card.h"

#include "game/rules/cards/RuleCard.h"

namespace {

constexpr float GuideSeconds = 3;

}  // namespace

Card* Card::create(int id) { return build<Card>(id); }

Card* Card::create(int type, int value) { return create(RuleCard::createCardID(type, value)); }

bool Card::init() {
  setBlank(sheetSprite("card/card_blank.png"));
  addChild(getTypeSprite());
  addChild(getValueSprite());
  guideHolder_ = add(this, group()).at(28, 35);
  if (isTribute()) addChild(getTributeSprite());
  return true;
}

int Card::getCardType() const { return RuleCard::getCardType(cardId_); }

int Card::getCardValue() const { return RuleCard::getCardValue(cardId_); }

int Card::commonType() const { return RuleCard::getCommonType(getCardType()); }

bool Card::isTribute() const { return RuleCard::isTributeCard(cardId_); }

void Card::setGray(bool gray) {
  gray_ = gray;
  setColor(gray ? colors::Gray : colors::White);
}

void Card::setGuide(bool guided) {
  if (!guideHolder_) return;
  guideHolder_->removeAllChildren();
  guideHolder_->stopAllActions();
  if (!guided) return;
  add(guideHolder_, sprite("icon/icon_arrow.png")).run(act::forever(act::jumpTo(0.1f, {0, 4}, 2)));
  guideHolder_->runAction(act::after(GuideSeconds, [this] { guideHolder_->removeAllChildren(); }));
}

void Card::setBlank(Node* blank) {
  setSize(blank ? blank->size() : Size(Width, Height));
  add(this, blank).centered();
}

Sprite* Card::valueMark() const {
  constexpr int Black = 1;
  constexpr int Red = 2;
  return sheetSprite(str_format("card/card_value_%d_%d.png", getCardValue(), commonType() % 2 == 1 ? Black : Red));
}

Sprite* Card::largeTypeMark() const { return sheetSprite(str_format("card/card_type_%d.png", commonType())); }

Sprite* Card::smallTypeMark() const { return sheetSprite(str_format("card/card_type_%d_tiny.png", commonType())); }

void Card::setCentreShown(bool shown) {
  if (centre_) centre_->setVisible(shown);
}

Node* Card::getTypeSprite() {
  if (isJoker()) {
    centre_ = place(largeTypeMark()).at(72, 92);
    return centre_.get();
  }
  Node* marks = place(group()).cascading();
  if (getCardValue() == CardValue::Ace && commonType() == CardType::Spades) {
    centre_ = add(marks, sheetSprite("card/card_11_1.png")).at(66, 87);
  } else {
    centre_ = add(marks, largeTypeMark()).at(78, 64);
  }
  add(marks, smallTypeMark()).at(27, 101);
  return marks;
}

Sprite* Card::getValueSprite() const { return place(valueMark()).at(isJoker() ? Vec2(18, 120) : Vec2(28, 140)); }

Sprite* Card::getTributeSprite() const {
  return place(sheetSprite("card/card_tribute.png")).at(isJoker() ? Vec2(27, 87) : Vec2(27, 100));
}
