#pragma once

#include "Engine/core/Ref.h"
#include "Engine/scene/Listeners.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

// The card pictures of Dou Di Zhu, from the card sheet: full-size cards of the deal and the hand, the small bottom
// cards of the top bar, and the cards played on the table. An id is value * 10 + suit; 13 and 14 are the jokers.
class DDZCardBase : public engine::Sprite {
 public:
  virtual int getCardID() const { return id_; }
  virtual int getSuit() const { return suit_; }
  virtual int getFace() const { return face_; }

  static bool isJoker(int id) { return id > 129; }
  // Spades and clubs are drawn black (1), hearts and diamonds red (2).
  static int colourOf(int suit) { return ((suit + 1) % 2) + 1; }

 protected:
  void init(int suit, int face);

  int id_ = 0;
  int suit_ = 0;
  int face_ = 0;
};

// A full-size card: blank, big suit, value and small suit, a mark for the landlord's bottom cards and, on the last
// card of the landlord's hand, his badge.
class DDZCard : public DDZCardBase {
 public:
  static DDZCard* create(int id, bool landlordBadge);

  virtual engine::Sprite* getpBlank() const { return blank_.get(); }
  virtual engine::Node* getpSuitSprite() const { return suitSprite_.get(); }
  virtual engine::Sprite* getpFaceSprite() const { return faceSprite_.get(); }
  virtual engine::Sprite* getpLord() const { return lord_.get(); }
  virtual engine::Sprite* getTouchContainer() const { return touch_.get(); }
  virtual bool getGray() const { return gray_; }
  bool isBadged() const { return badged_; }

  // Shows another card, as one made for it would show it.
  void showCard(int id, bool landlordBadge);
  void setLordVisible(bool visible);
  void setGray(bool gray);
  void setTouchSize(engine::Size size);
  bool isInTouchSize(const engine::Touch& touch) const;

 protected:
  void build(int id, bool landlordBadge);

 private:
  void showFace();

  engine::RefPtr<engine::Sprite> blank_;
  engine::RefPtr<engine::Node> suitSprite_;
  engine::RefPtr<engine::Sprite> faceSprite_;
  engine::RefPtr<engine::Sprite> tinySuit_;  // None on a joker.
  engine::RefPtr<engine::Sprite> bigSuit_;
  engine::RefPtr<engine::Sprite> lord_;
  engine::RefPtr<engine::Sprite> touch_;
  bool badged_ = false;
  bool gray_ = false;
};

// A card of the player's hand, which rises when picked.
class DDZTouchCard : public DDZCard, public EventWrapper {
 public:
  static constexpr float Rise = 20;
  static constexpr engine::Color Selected{166, 166, 166};

  static DDZTouchCard* create(int id, bool landlordBadge);

  virtual bool getSelected() const { return selected_; }
  virtual engine::Vec2 getCardPoint() const { return cardPoint_; }
  virtual void setCardPoint(engine::Vec2 point) { cardPoint_ = point; }

  void select();
  void unselect();
  void setPosUp(bool raised, bool animate, float seconds);
  bool isPosUp() const { return raised_; }
  void removeAnim(float dy, float seconds);
  // Back as it was made: still, opaque, neither selected, grayed nor raised.
  void makeAnew();

 private:
  bool selected_ = false;
  bool raised_ = false;
  engine::Vec2 cardPoint_;
};

// One of the landlord's three cards, small, in the top bar.
class DDZSmallCard : public DDZCardBase {
 public:
  static DDZSmallCard* create(int id);

 private:
  engine::RefPtr<engine::Sprite> blank_;
};

// A card played on the table, at a little over half size.
class DDZPlayCard : public DDZCardBase {
 public:
  static constexpr float Scale = 0.56f;
  static DDZPlayCard* create(int id, bool landlordBadge);

 private:
  engine::RefPtr<engine::Sprite> blank_;
};
