#pragma once

#include <string>

#include "ui/View.h"

namespace engine {
class InputListener;
}

// A help button beside a record of the player's, which pops a speech bubble above itself. A tap anywhere but on the
// bubble closes it again.
class RecordHelpBubble : public Node {
 public:
  bool isPanelVisible() const { return panel && panel->isVisible(); }
  // Closes a shown bubble, opens a hidden one.
  void doAnimation();

  void onEnter() override;
  void onExit() override;

 protected:
  // The button and the hidden bubble, whose body is anchored at `bubbleAnchor` and stands `bubbleX` from its pointer.
  bool initBubble(Vec2 bubbleAnchor, float bubbleX);
  // Puts `text` in the bubble, which is `padding` wider than it and as high as `height`, or `padding` higher.
  void setText(const std::string& text, float height = 0, float padding = 40);
  void onMenuHelp(MenuItem* sender);

  bool animating = false;
  RefPtr<MenuItem> helpButton;
  RefPtr<Node> panel;
  RefPtr<NineSlice> bubble;
  RefPtr<Sprite> pointer;

 private:
  void magnifyPanel();
  void shrinkPanel();

  engine::InputListener* touchListener_ = nullptr;
};

// How card age grows.
class CardAgeCount : public RecordHelpBubble {
 public:
  // The numbers are not used.
  static CardAgeCount* create(int = 0, int = 0, int = 0) { return build<CardAgeCount>(); }
  bool init();
  void updateView();
};

// How many more won games lift the win rate by a point. The button shows only after more than ten games.
class WinRateCount : public RecordHelpBubble {
 public:
  static WinRateCount* create(int wins, int games, int rate) { return build<WinRateCount>(wins, games, rate); }
  WinRateCount(int wins, int games, int rate) : wins_(wins), games_(games), rate_(rate) {}
  bool init();
  // `rate` is in whole percent.
  void updateView(int wins, int games, int rate);

  // The fewest further wins after which the whole-percent rate is `rate` + 1.
  static int getUpGameWinRate(int wins, int games, int rate);
  // The rate in whole percent, halves going up.
  static int correctTo2DecimalPlaces(int wins, int games);

 private:
  int wins_;
  int games_;
  int rate_;
};
