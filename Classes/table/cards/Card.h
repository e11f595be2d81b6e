#pragma once

#include "records/Card.h"
#include "ui/View.h"

// A card's face, put together from frames of the card sheet. Tinting the card tints all of it.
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

 protected:
  bool isJoker() const { return getCardValue() >= CardValue::SmallJoker; }
  bool isTribute() const;
  // Gives the card the size of its blank face.
  void setBlank(Node* blank);

  // The marks, not yet placed.
  Sprite* valueMark() const;
  Sprite* largeTypeMark() const;
  Sprite* smallTypeMark() const;

  // The marks at their places on a full card.
  // Remembers the centre mark.
  Node* getTypeSprite();
  Sprite* getValueSprite() const;
  Sprite* getTributeSprite() const;

 private:
  int commonType() const;

  int cardId_;
  bool gray_ = false;
  RefPtr<Node> guideHolder_;
  RefPtr<Node> centre_;
};
