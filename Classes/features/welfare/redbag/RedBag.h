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

// The pop-up of a grab's result over its transparent hit panel; a tap on the panel takes it away at once.
class GrabAnim : public Sprite {
 public:
  virtual bool onTouchBegan(const Touch& touch);
  virtual void onTouchEnded(const Touch& touch);

 protected:
  // Places it, lays the panel, and has it start transparent and take touches.
  void initPanel(Vec2 pos);

  RefPtr<Node> panel_;
};

// What a grab won: the coins and the amount, for a few seconds.
class GrabAnimMoney : public GrabAnim {
 public:
  static GrabAnimMoney* create(Vec2 pos, int money);
  virtual bool init(Vec2 pos, int money);
  void onEnter() override;

 private:
  RefPtr<Node> text_;
};

// A grab that won nothing.
class GrabAnimNone : public GrabAnim {
 public:
  static GrabAnimNone* create(Vec2 pos);
  virtual bool init(Vec2 pos);
  void onEnter() override;
};
