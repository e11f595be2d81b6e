/*
 * Builds the chip from a background and one centred mark, which is a joker picture or the card's
 * value mark.
 */
#include "table/cards/TributeCard.h"

namespace {

constexpr Size ChipSize{26, 26};
constexpr Size BackgroundSize{22, 26};

}  // namespace

bool TributeCard::init() {
  setSize(ChipSize);
  add(this, nineSlice("card/bg_card_tribute.png", BackgroundSize)).centered();
  if (Sprite* mark = chipMark()) {
    const Vec2 offset = isJoker() ? Vec2(0, -1) : Vec2(4, -2);
    // Each axis has its own factor, so a mark of any proportions is stretched to 22 by 26.
    add(this, mark)
        .centered(offset.x, offset.y)
        .scale(BackgroundSize.width / mark->width(), BackgroundSize.height / mark->height());
  }
  return true;
}

Sprite* TributeCard::chipMark() const {
  if (!isJoker()) return valueMark();
  return sprite(getCardValue() == CardValue::BigJoker ? "card/tributecard_rjoker.png" : "card/tributecard_bjoker.png");
}
