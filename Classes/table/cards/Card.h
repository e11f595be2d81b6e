#pragma once

#include <span>

#include "records/Card.h"
#include "ui/View.h"

// A card's face: its blank with the corner marks painted on, as one picture (see CardFaces), or that blank and those
// marks from the card sheet while there is no such picture; over them the centre mark, the tribute mark and the guide
// arrow. Tinting the card tints all of it.
class Card : public Sprite {
 public:
  static constexpr float Width = 130;
  static constexpr float Height = 173;

  static Card* create(int id);
  static Card* create(int type, int value);

  explicit Card(int id) : cardId_(id) { setCascadesColor(true); }
  virtual bool init();

  int getCardID() const { return cardId_; }
  // 7 to 12 for a card that came as tribute.
  int getCardType() const;
  int getCardValue() const;

  bool getGray() const { return gray_; }
  void setGray(bool gray);

  // The bobbing arrow with which a partner points a card out. It goes by itself after three seconds.
  void setGuide(bool guided);
  bool isGuide() const { return guideHolder_ && guideHolder_->childCount() > 0; }

  // A card that the next one covers shows only its corner: its big centre mark would peep out of a wider gap.
  void setCentreShown(bool shown);

  // A frame of the card sheet that lies over the face, and where its centre stands on the card.
  struct MarkOverFace {
    const char* name;
    Vec2 at;
  };
  // All those that a card may show: the centre marks of the suits, of the jokers and of the spade ace, and the tribute
  // mark of a plain card and of a joker.
  static std::span<const MarkOverFace> marksOverFace();

 protected:
  bool isJoker() const { return getCardValue() >= CardValue::SmallJoker; }
  bool isTribute() const;
  // Gives the card the size of its blank face, which may have its corner marks on it.
  void setBlank(Node* blank);

  // The marks, not yet placed.
  Sprite* valueMark() const;
  Sprite* largeTypeMark() const;
  Sprite* smallTypeMark() const;
  static Sprite* tributeMark();

 private:
  int commonType() const;
  // The value, and the small suit but on a joker, at their places on a blank face.
  void addCornerMarks();
  // At its place.
  Sprite* centreMark() const;

  int cardId_;
  bool gray_ = false;
  RefPtr<Node> guideHolder_;
  RefPtr<Node> centre_;
};
