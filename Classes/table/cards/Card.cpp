#include "table/cards/Card.h"

#include <unordered_map>

#include "game/rules/cards/RuleCard.h"
#include "table/cards/CardFaces.h"

namespace {

constexpr float GuideSeconds = 3;

constexpr const char* TributeMark = "card/card_tribute.png";

// The marks that lie over the face: first the centre mark of each common type, by type.
constexpr size_t SpadeAceCentre = CardType::BigJoker;
constexpr size_t PlainTribute = SpadeAceCentre + 1;
constexpr size_t JokerTribute = PlainTribute + 1;
constexpr Card::MarkOverFace MarksOverFace[] = {
    {"card/card_type_1.png", {78, 64}}, {"card/card_type_2.png", {78, 64}}, {"card/card_type_3.png", {78, 64}},
    {"card/card_type_4.png", {78, 64}}, {"card/card_type_5.png", {72, 92}}, {"card/card_type_6.png", {72, 92}},
    {"card/card_11_1.png", {66, 87}},   {TributeMark, {27, 100}},           {TributeMark, {27, 87}},
};

// A frame of the card sheet whose name is formatted once for each key, rather than for every card made: a six-deck
// table makes hundreds. Each call site has a list of its own.
template <class Name>
Sprite* markFrame(int key, Name name) {
  static std::unordered_map<int, std::string> names;
  const auto [entry, isNew] = names.try_emplace(key);
  if (isNew) entry->second = name();
  return sheetSprite(entry->second);
}

// A mark that lies over a painted face is painted beside it, so that all the pictures of a card share one texture.
Sprite* overFace(size_t mark) {
  engine::SpriteFrame* painted = CardFaces::mark(mark);
  return place(painted ? make<Sprite>(painted) : sheetSprite(MarksOverFace[mark].name)).at(MarksOverFace[mark].at);
}

}  // namespace

Card* Card::create(int id) { return build<Card>(id); }

Card* Card::create(int type, int value) { return create(RuleCard::createCardID(type, value)); }

bool Card::init() {
  if (engine::SpriteFrame* face = CardFaces::face(cardId_)) {
    setBlank(make<Sprite>(face));
  } else {
    setBlank(sheetSprite("card/card_blank.png"));
    addCornerMarks();
  }
  // No ink of the centre mark meets that of the corner marks, so it may lie over them.
  centre_ = add(this, centreMark());
  guideHolder_ = add(this, group()).at(28, 35);
  if (isTribute()) add(this, overFace(isJoker() ? JokerTribute : PlainTribute));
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
  const int value = getCardValue();
  const int colour = commonType() % 2 == 1 ? Black : Red;
  return markFrame(value * 4 + colour, [&] { return str_format("card/card_value_%d_%d.png", value, colour); });
}

Sprite* Card::largeTypeMark() const {
  const int type = commonType();
  return markFrame(type, [type] { return str_format("card/card_type_%d.png", type); });
}

Sprite* Card::smallTypeMark() const {
  const int type = commonType();
  return markFrame(type, [type] { return str_format("card/card_type_%d_tiny.png", type); });
}

void Card::setCentreShown(bool shown) {
  if (centre_) centre_->setVisible(shown);
}

void Card::addCornerMarks() {
  if (!isJoker()) add(this, smallTypeMark()).at(27, 101);
  add(this, valueMark()).at(isJoker() ? Vec2(18, 120) : Vec2(28, 140));
}

Sprite* Card::centreMark() const {
  if (getCardValue() == CardValue::Ace && commonType() == CardType::Spades) return overFace(SpadeAceCentre);
  return overFace(static_cast<size_t>(commonType() - 1));
}

std::span<const Card::MarkOverFace> Card::marksOverFace() { return MarksOverFace; }

Sprite* Card::tributeMark() { return sheetSprite(TributeMark); }
