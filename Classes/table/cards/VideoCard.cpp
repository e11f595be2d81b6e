/*
 * Lays the marks at fixed places on a blank card, with a larger type mark for jokers.
 */
#include "table/cards/VideoCard.h"

bool VideoCard::init() {
  constexpr float MarkScale = 1.5f;
  constexpr Vec2 SuitPlace{36, 45};

  setBlank(sprite("card/bg_card_video.png"));
  if (isJoker()) {
    add(this, largeTypeMark()).at(72, 69);
    add(this, valueMark()).at(23, 90).scale(1.2f);
  } else {
    add(this, smallTypeMark()).at(SuitPlace).scale(MarkScale);
    add(this, valueMark()).at(38, 107).scale(MarkScale);
  }
  // The tribute sprite takes the place of a plain card's suit mark.
  if (isTribute()) add(this, getTributeSprite()).at(SuitPlace).scale(MarkScale);
  return true;
}
