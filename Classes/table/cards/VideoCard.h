#pragma once

#include "table/cards/Card.h"

// A squat card with large marks, which stays legible when drawn small: for replayed hands and watched ones.
class VideoCard : public Card {
 public:
  static VideoCard* create(int id) { return build<VideoCard>(id); }

  using Card::Card;
  bool init() override;
};
