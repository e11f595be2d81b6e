#pragma once

#include <vector>

#include "DDZ/DDZRecords.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

class DDZTouchCard;
class RuleEngine;

// The player's hand along the bottom of the table: one overlapping row, in which a tap or a slide picks cards and the
// rule engine corrects a slide into a play. It sends nothing itself; the card layer reads what is raised.
class DDZDeckLayer : public engine::Layer, public EventWrapper {
 public:
  static constexpr float Spread = 855;  // From the first card to the last of a full hand.
  static constexpr float MaxStep = 53.4375f;
  static constexpr float CardWidth = 141;
  static constexpr float CardHeight = 173;
  static constexpr float SlideDeadZone = 20;

  // Where the hand's middle stands and how large it is drawn: between the player's head in the lower left corner and
  // the chat button in the lower right, smaller where a full hand would reach under them.
  struct Placing {
    engine::Vec2 middle;
    float scale = 1;
    // What a full hand covers of the window, its cards down.
    engine::Rect fullHand() const;
  };
  static Placing handPlacing();

  static DDZDeckLayer* create() { return engine::create<DDZDeckLayer>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void reset(const Cards& cards, bool touchable);
  void setGrayAll(bool gray);
  void setUpCards(const Cards& cards, bool animate);
  void updateUpCards(const Cards& cards);
  void resetAllCard(bool animate, float seconds);
  void resetAllSelect();
  Cards getUpCards() const;
  Cards getAllCards() const;
  void removeCards(const Cards& cards, float seconds);
  void setMaxCards(const DDZCARDS& cards) { maxCards_ = cards; }
  void setShowLord(bool show) { showLord_ = show; }
  bool isSetDownCards() const;
  void dispatchPlayEnable() const;
  bool isTouchable() const { return touchable_; }

  // The x of each card of a row of n, from the container's middle.
  static std::vector<float> getPositions(int count);

 private:
  bool touchBegan(const engine::Touch& touch);
  void touchMoved(const engine::Touch& touch);
  void touchEnded(const engine::Touch& touch);
  void onSelect();
  void resetPosition();
  int cardAt(const engine::Touch& touch) const;

  static constexpr int NoTouch = -65535;

  engine::RefPtr<RuleEngine> rules_;
  engine::RefPtr<engine::Sprite> container_;
  std::vector<engine::RefPtr<DDZTouchCard>> cards_;
  DDZCARDS maxCards_;
  bool touchable_ = false;
  bool showLord_ = false;
  float slideStartX_ = 0;
  int startIndex_ = NoTouch;
  int lastIndex_ = NoTouch;
};
