#pragma once

#include <string>

#include "ui/View.h"

// One red bag on the screen: the sender's name under it, a tap grabs a share, and it goes after 15 seconds.
class RedBag : public Sprite, public EventWrapper {
 public:
  static constexpr int NoPlace = -65535;

  static RedBag* create(const std::string& id, int index);
  virtual bool init(const std::string& id, int index);
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);

  void onEnter() override;
  void onExit() override;
  void update(float seconds);

  const std::string& id() const { return id_; }
  bool isGrabbed() const { return grabbed_; }

 private:
  void initView();
  Node* createClickable();
  void onGrabAnswer(const Value& answer);
  void disappear();

  std::string id_;
  RefPtr<Node> clickable_;
  RefPtr<Sprite> spinner_;
  bool grabbed_ = false;
  int index_ = NoPlace;
};

// Adds the twinkling stars of a bag or a win to `parent`, around `at`.
void addTwinklingStars(Node* parent, Vec2 at, const Vec2 (&offsets)[3]);

// What a grab won: the coins and the amount, for a few seconds; a tap takes it away at once.
class GrabAnimMoney : public Sprite {
 public:
  static GrabAnimMoney* create(Vec2 pos, int money);
  virtual bool init(Vec2 pos, int money);
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  void onEnter() override;

 private:
  RefPtr<Node> panel_;
  RefPtr<Node> text_;
};

// A grab that won nothing.
class GrabAnimNone : public Sprite {
 public:
  static GrabAnimNone* create(Vec2 pos);
  virtual bool init(Vec2 pos);
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);
  void onEnter() override;

 private:
  RefPtr<Node> panel_;
};
