/*
 * Builds a card from a blank and its marks, working out type and value from the id through
 * RuleCard at each call. init() adds the blank first, so that the marks lie over it. The centre
 * mark and the arrow's holder are kept, because later calls hide the one and fill or empty the
 * other.
 */
#include "table/cards/Card.h"

#include <unordered_map>

#include "game/rules/cards/RuleCard.h"

namespace {

constexpr float GuideSeconds = 3;

// A frame of the card sheet whose name is made once for each key, rather than for every card made: a six-deck table
// makes hundreds. Each call site has a list of its own.
template <class Name>
Sprite* markFrame(int key, Name name) {
  // The lambda's type differs at each call site, so each gets its own map: the large and small
  // suit marks can use the same type as key without sharing a name.
  static std::unordered_map<int, std::string> names;
  const auto [entry, isNew] = names.try_emplace(key);
  if (isNew) entry->second = name();
  return sheetSprite(entry->second);
}

}  // namespace

Card* Card::create(int id) { return build<Card>(id); }

Card* Card::create(int type, int value) { return create(RuleCard::createCardID(type, value)); }

bool Card::init() {
  static const std::string Blank = "card/card_blank.png";
  setBlank(sheetSprite(Blank));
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
  // Stops the removal still pending for an earlier arrow. Guided again after two seconds, the new
  // arrow would otherwise go after one second instead of three.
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
  const int value = getCardValue();
  const int colour = commonType() % 2 == 1 ? Black : Red;
  // Four keys are set aside for each value, so no two marks collide: value 5 uses 21 and 22, value
  // 6 uses 25 and 26.
  return markFrame(value * 4 + colour,
                   [&] { return "card/card_value_" + std::to_string(value) + '_' + std::to_string(colour) + ".png"; });
}

Sprite* Card::largeTypeMark() const {
  const int type = commonType();
  return markFrame(type, [type] { return "card/card_type_" + std::to_string(type) + ".png"; });
}

Sprite* Card::smallTypeMark() const {
  const int type = commonType();
  return markFrame(type, [type] { return "card/card_type_" + std::to_string(type) + "_tiny.png"; });
}

void Card::setCentreShown(bool shown) {
  if (centre_) centre_->setVisible(shown);
}

Node* Card::getTypeSprite() {
  // A joker has only its large mark, which is returned itself; other cards return a group with the
  // small suit added.
  if (isJoker()) {
    centre_ = place(largeTypeMark()).at(72, 92);
    return centre_.get();
  }
  // The group must pass the card's colour on, or setGray() would not reach the marks inside it.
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
  static const std::string Mark = "card/card_tribute.png";
  return place(sheetSprite(Mark)).at(isJoker() ? Vec2(27, 87) : Vec2(27, 100));
}
