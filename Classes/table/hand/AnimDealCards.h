#pragma once

#include "table/hand/DeckLayer.h"
#include "table/hand/FirstPlayBar.h"

// The deal: the local hand comes card by card, gathers in the middle and fans out sorted, while the first-play bar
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
  float cardScale_ = 1;  // DeckLayer::cardScaleFor(dealOrder_), which holds while the order does.
  // The sorted hand, its scale and where its cards come to rest, worked out ahead of the fan-out; and for each card of
  // the sorted hand, its place in the order dealt.
  struct FanOut {
    Cards hand;
    std::vector<size_t> dealtAt;
    float cardScale;
    std::vector<Vec2> points;
  };
  std::optional<FanOut> fanOut_;
  // The next card to be dealt, made off the scene, and where all the cards dealt stand once it has come.
  struct NextCard {
    RefPtr<TouchCard> card;
    std::vector<Vec2> points;
  };
  std::optional<NextCard> nextCard_;
  int dealtCount_ = 0;
  int frameCount_ = 0;
  int dealSpeed_ = 0;
  Vec2 gatherPoint_;
  bool barDismissed_ = false;
};
