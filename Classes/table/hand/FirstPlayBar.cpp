/*
 * Lays out one button per suit, keyed by card id, and passes each incoming claim's count to its
 * button.
 */
#include "table/hand/FirstPlayBar.h"

#include "game/rules/cards/RuleCard.h"

FirstPlayBar::FirstPlayBar(int value) {
  constexpr float Margin = 10;
  constexpr float Gap = 19;

  float x = Margin;
  for (int type = CardType::Spades; type <= CardType::Diamonds; ++type) {
    if (type != CardType::Spades) {
      add(this, nineSlice("bg/bg_ffffff.png", {2, 50})).anchor(anchors::BottomLeft).at(x + 9, 19).opacity(51);
      x += Gap;
    }
    const int id = RuleCard::createCardID(type, value);
    buttons_[id] = add(this, CardTypeButton::create(id, 0)).at(x, 4);
    x += buttons_[id]->width();
  }
  // Four buttons of width w give 10 + 4w + 3 * 19 + 10; the plate copies this size, so it comes
  // after.
  setSize({x + Margin, 90});
  add(this, nineSlice("bg/bg_modify_userinfo.png", size())).centered().z(-1);
}

void FirstPlayBar::update(const std::vector<QVCARDFSTPLAY>& claims) {
  clearAll();
  for (const QVCARDFSTPLAY& claim : claims) {
    // An id of another value is skipped; operator[] would insert a null button that clearAll()
    // then calls.
    if (const auto found = buttons_.find(claim.cardid); found != buttons_.end()) found->second->update(claim.cnt);
  }
}

void FirstPlayBar::clearAll() {
  for (const auto& [id, button] : buttons_) button->update(0);
}
