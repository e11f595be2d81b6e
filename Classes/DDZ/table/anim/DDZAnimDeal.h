#pragma once

#include <cstdint>
#include <vector>

#include "DDZ/DDZRecords.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/Sprite.h"
#include "util/EventWrapper.h"

// The table's backdrop.
class DDZBackgroundLayer : public engine::Layer {
 public:
  static DDZBackgroundLayer* create() { return engine::create<DDZBackgroundLayer>(); }
  void init();
};

// The deal of the player's hand: the cards come one every other frame in a fixed shuffled order, gather, and fan out
// sorted; then the hand and the server go on.
class DDZAnimDeal : public engine::Layer, public EventWrapper {
 public:
  static constexpr int DefaultStep = 2;

  static DDZAnimDeal* create() { return engine::create<DDZAnimDeal>(); }
  void init();
  void onEnter() override;
  void onExit() override;

  void animBegin(const Cards& cards, int step);
  // The same hand always deals in the same order: each place swaps with one drawn from a generator that starts afresh.
  static Cards shuffle(const Cards& cards);
  static std::vector<engine::Vec2> getDealPositions(const Cards& cards, float scale);
  void removeAll();

 private:
  void animUpdate();
  void animToCenter();
  void animToFinal();
  void finishDeal();
  engine::Sprite* addHolder();

  engine::RefPtr<engine::Sprite> container_;
  Cards cards_;
  int frames_ = 0;
  int shown_ = 0;
  int step_ = DefaultStep;
};

// The 48-bit linear generator of the C library's lrand48, started as srand48(seed) starts it, but of its own, so that
// nothing else that draws numbers changes the deal's order.
class DealOrder {
 public:
  explicit DealOrder(uint32_t seed) : state_((static_cast<uint64_t>(seed) << 16) | 0x330E) {}
  // Like lrand48: 31 bits.
  long next();

 private:
  uint64_t state_;
};
