#pragma once

#include "table/hand/DeckLayer.h"
#include "table/hand/FirstPlayBar.h"

// The deal: the local hand comes card by card, each to its place in the sorted hand, gathers in the middle and fans out
// again, while the first-play bar
// follows what has come so far. Ends with "SHOW_DEAL_ANIM_FINISH".
class AnimDealCards : public Layer, public EventWrapper {
 public:
  static AnimDealCards* create() { return make<AnimDealCards>(); }
  AnimDealCards() { initView(); }

  // `speed` is the number of frames for each card. Replaces a deal that is under way.
  void animBegin(const Cards& ids, int speed);

  void onEnter() override;
  void onExit() override;

 private:
  void initView();
  void onShowDealAnimationDeck(Event* event);

  void animUpdate();
  void prepareAhead();
  void prepareNextCard();
  void prepareFanOut();
  void animToCenter();
  void animToFinal();
  void finishDeal();
  void clearDealtCards();
  TouchCard* makeCard(int id);
  Card* addCard(int id);
  Cards dealtCards() const { return {dealOrder_.begin(), dealOrder_.begin() + dealtCount_}; }

  void onUpdateFirstPlay();
  void onHideFirstPlay();
  void updateFirstPlay();

  RefPtr<DeckLayer> handLayout_;  // Asked for positions only.
  RefPtr<Node> cardHolder_;
  RefPtr<FirstPlayBar> firstPlayBar_;

  Cards dealOrder_;
  // The cards dealt so far and the next one, sorted; and the cards shown, in that order.
  Cards shownOrder_;
  std::vector<Node*> inHand_;
  float cardScale_ = 1;  // DeckLayer::cardScaleFor(dealOrder_), which holds while the order does.
  // The sorted hand, its scale and where its cards come to rest, worked out ahead of the fan-out.
  struct FanOut {
    Cards hand;
    float cardScale;
    std::vector<Vec2> points;
  };
  std::optional<FanOut> fanOut_;
  // The next card to be dealt, made off the scene, its place among the cards shown, and where all of them stand once it
  // has come.
  struct NextCard {
    RefPtr<TouchCard> card;
    size_t at;
    std::vector<Vec2> points;
  };
  std::optional<NextCard> nextCard_;
  int dealtCount_ = 0;
  int frameCount_ = 0;
  int dealSpeed_ = 0;
  Vec2 gatherPoint_;
  bool barDismissed_ = false;
};
