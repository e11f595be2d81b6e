/*
 * Lays the hand out as a row and turns touches into raised cards. reset fits the card objects to a
 * list of ids, and resetPosition gives each its place and touch width. A card has two separate
 * states: selected, while a finger marks it, and raised, once it is picked. When the touch ends,
 * onSelect hands both sets to ddz_selection::apply, raises exactly what comes back and announces
 * through DDZ_NTF_UPDATE_PLAY whether anything is up.
 */
#include "DDZ/table/hand/DDZDeckLayer.h"

#include <algorithm>
#include <array>

#include "DDZ/DDZFacade.h"
#include "DDZ/models/DDZDeckModel.h"
#include "DDZ/rules/DDZCards.h"
#include "DDZ/rules/RuleEngine.h"
#include "DDZ/table/cards/DDZCards.h"
#include "DDZ/table/hand/DDZSelection.h"
#include "Engine/scene/LettingGo.h"
#include "Engine/scene/Placing.h"
#include "util/MusicUtil.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr float MoveSeconds = 0.1f;
// Upper bound of the card values shown; reset leaves out cards at or above it, which also keeps
// its index into counts within the array.
constexpr int Values = 15;
constexpr const char* SelectSound = "ddz/music/sfx_select_card.mp3";

bool holds(const Cards& cards, int card) { return std::ranges::find(cards, card) != cards.end(); }

}  // namespace

DDZDeckLayer::Placing DDZDeckLayer::handPlacing() {
  // The head's middle and half its frame, and the chat button's right margin and width, as the seats and the menu
  // place them.
  constexpr float HeadX = 71;
  constexpr float HeadHalf = 54;
  constexpr float ChatMargin = 5;
  constexpr float ChatWidth = 74;
  constexpr float Clearance = 6;
  const float full = win::scaleFit * win::scaleExtra;
  const float left = win::adaptX + HeadX * win::scaleX + (HeadHalf + Clearance) * full;
  const float right = win::adaptX + win::sizeAdapt.width - ChatMargin * win::scaleX - (ChatWidth + Clearance) * full;
  // 141 + 855 = 996 before scaling.
  const float widest = CardWidth + Spread;
  Placing placing{{win::width() / 2, 42 * win::scaleY}, full};
  if (placing.middle.x - widest * full / 2 >= left && placing.middle.x + widest * full / 2 <= right) return placing;
  // With all scales 1, adaptX 0 and a width of 1200, the room runs from 131 to 1115, so the scale
  // is 984 / 996, about 0.99, and the middle 623. At 1220 the room is 1004: the centred hand would
  // still start too far left, so it moves to 633 but keeps its full size.
  placing.scale = std::min(full, (right - left) / widest);
  placing.middle.x = (left + right) / 2;
  return placing;
}

// middle.y serves as the lower edge, not the centre, because resetPosition anchors the cards at
// their lower left corner with y 0.
engine::Rect DDZDeckLayer::Placing::fullHand() const {
  const float width = (CardWidth + Spread) * scale;
  return {middle.x - width / 2, middle.y, width, CardHeight * scale};
}

void DDZDeckLayer::init() {
  rules_ = RuleEngine::create();
  const Placing hand = handPlacing();
  container_ = add(this, make<Sprite>()).at(hand.middle).scale(hand.scale);
}

void DDZDeckLayer::onEnter() {
  Layer::onEnter();
  listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                   .ended = [this](const Touch& touch) { touchEnded(touch); },
                   .cancelled = [this](const Touch& touch) { touchEnded(touch); }});
}

void DDZDeckLayer::onExit() {
  removeAllListeners();
  Layer::onExit();
}

// Up to 17 cards lie MaxStep apart, as 855 / 16 = 53.4375; 20 cards close up to 855 / 19 = 45 and
// start at -(141 + 855) / 2 = -498. A single card starts at -70.5, half its width, and a count of
// 0 gives an empty list.
std::vector<float> DDZDeckLayer::getPositions(int count) {
  const float step = count > 1 ? std::min(Spread / static_cast<float>(count - 1), MaxStep) : MaxStep;
  const float first = -(CardWidth + static_cast<float>(count - 1) * step) / 2;
  std::vector<float> xs;
  for (int i = 0; i < count; ++i) xs.push_back(first + static_cast<float>(i) * step);
  return xs;
}

void DDZDeckLayer::resetPosition() {
  const std::vector<float> xs = getPositions(static_cast<int>(cards_.size()));
  for (size_t i = 0; i < cards_.size(); ++i) {
    DDZTouchCard& card = *cards_[i];
    card.setAnchor({0, 0});
    card.setScale(1);
    card.setCardPoint({xs[i], 0});
    card.setPosition(card.getCardPoint());
    // Each card is touched only where the next one leaves it showing.
    const float width = i + 1 < cards_.size() ? xs[i + 1] - xs[i] : card.size().width;
    card.setTouchSize({width, card.size().height});
  }
}

void DDZDeckLayer::reset(const Cards& cards, bool touchable) {
  // Read before the cards are reused below. A hand that cannot be touched comes back with all
  // cards down.
  const Cards raised = touchable ? getUpCards() : Cards{};
  touchable_ = touchable;
  const bool mine = gddz && gddz->deckModel->getLord().topoSeat == 0;
  const Cards bottom = gddz ? gddz->deckModel->getLast3() : Cards{};
  Cards shown;
  for (const int id : cards) {
    if (id >= 0 && ddz::cardValue(id) < Values) shown.push_back(id);
  }
  // A hand shown again keeps the cards of the last, each as if just made, and another shows its own on them: making
  // a card costs the frame that shows it far more than changing its pictures. Those that it has no use for are
  // destroyed in a frame that draws nothing, rather than in the one that shows the new hand.
  while (cards_.size() > shown.size()) {
    // Handed over while cards_ still holds it; after the pop, back() would be another card.
    letGoWhenIdle(cards_.back());
    container_->removeChild(cards_.back().get());
    cards_.pop_back();
  }
  std::array<int, Values> counts{};
  for (size_t i = 0; i < shown.size(); ++i) {
    const int id = shown[i];
    const bool badge = mine && i + 1 == shown.size();
    if (i == cards_.size()) {
      cards_.emplace_back(DDZTouchCard::create(id, badge));
      container_->addChild(cards_.back().get());
    } else {
      cards_[i]->makeAnew();
      if (cards_[i]->getCardID() != id || cards_[i]->isBadged() != badge) cards_[i]->showCard(id, badge);
    }
    const int value = ddz::cardValue(id);
    // The tag is the value times 100 plus the number of cards of that value before it: the third
    // card of value 5 gets 502.
    cards_[i]->setTag(value * 100 + counts[static_cast<size_t>(value)]++);
    cards_[i]->setLordVisible(showLord_ && holds(bottom, id));
  }
  resetPosition();
  if (!raised.empty()) {
    // Raised without animation, so that cards which were up seem never to have moved. Ids no
    // longer in the hand match nothing.
    setUpCards(raised, false);
    dispatchPlayEnable();
  }
}

void DDZDeckLayer::setGrayAll(bool gray) {
  for (const auto& card : cards_) card->setGray(gray);
}

// Only raises; cards not named stay as they are.
void DDZDeckLayer::setUpCards(const Cards& cards, bool animate) {
  for (const auto& card : cards_) {
    if (holds(cards, card->getCardID())) card->setPosUp(true, animate, MoveSeconds);
  }
}

// Unlike setUpCards, this also lowers each card not named, so the raised set becomes exactly the
// one given.
void DDZDeckLayer::updateUpCards(const Cards& cards) {
  for (const auto& card : cards_) card->setPosUp(holds(cards, card->getCardID()), true, MoveSeconds);
}

void DDZDeckLayer::resetAllCard(bool animate, float seconds) {
  for (const auto& card : cards_) {
    card->unselect();
    card->setPosUp(false, animate, seconds);
  }
}

void DDZDeckLayer::resetAllSelect() {
  for (const auto& card : cards_) card->unselect();
}

Cards DDZDeckLayer::getUpCards() const {
  Cards up;
  for (const auto& card : cards_) {
    if (card->isPosUp()) up.push_back(card->getCardID());
  }
  return up;
}

// Reads the container's children rather than cards_, so a card that has left the container is not
// counted.
Cards DDZDeckLayer::getAllCards() const {
  Cards all;
  for (Node* child : container_->children()) {
    if (auto* card = dynamic_cast<DDZCardBase*>(child)) all.push_back(card->getCardID());
  }
  return all;
}

// Each id sends off one card, and flown keeps a repeated id from picking the same card twice.
// cards_ is left unchanged here; the next reset fits it to the new hand.
void DDZDeckLayer::removeCards(const Cards& cards, float seconds) {
  std::vector<DDZTouchCard*> flown;
  for (const int id : cards) {
    for (const auto& card : cards_) {
      if (card->getCardID() != id || std::ranges::find(flown, card.get()) != flown.end()) continue;
      card->removeAnim(50 * win::scaleY, seconds);
      flown.push_back(card.get());
      break;
    }
  }
}

// True when each selected card is also raised, and so for an empty hand or one with nothing
// selected.
bool DDZDeckLayer::isSetDownCards() const {
  return std::ranges::all_of(cards_, [](const auto& card) { return !card->getSelected() || card->isPosUp(); });
}

void DDZDeckLayer::dispatchPlayEnable() const { dispatchEvent("DDZ_NTF_UPDATE_PLAY", !getUpCards().empty()); }

int DDZDeckLayer::cardAt(const Touch& touch) const {
  for (size_t i = 0; i < cards_.size(); ++i) {
    if (cards_[i]->isInTouchSize(touch)) return static_cast<int>(i);
  }
  return NoTouch;
}

bool DDZDeckLayer::touchBegan(const Touch& touch) {
  if (!touchable_ || !isShown()) return false;
  // Seen at the next reset, the one place that passes showLord_ on to the cards.
  showLord_ = false;
  const int index = cardAt(touch);
  // A touch beside the cards lowers all that are raised, and play is announced as disabled only if
  // there were some.
  if (index == NoTouch) {
    if (!getUpCards().empty()) {
      resetAllCard(true, MoveSeconds);
      dispatchPlayEnable();
    }
    return false;
  }
  startIndex_ = lastIndex_ = index;
  slideStartX_ = touch.location.x;
  cards_[static_cast<size_t>(index)]->select();
  util::MusicUtil::PlayEffectMusic(SelectSound);
  return true;
}

// Up to SlideDeadZone from the start the touch still counts as a tap on one card. Beyond it the
// whole range is set anew at each move: from card 3 to 7 selects 3 to 7, and going back to 5 lets
// 6 and 7 go.
void DDZDeckLayer::touchMoved(const Touch& touch) {
  if (startIndex_ == NoTouch || std::abs(touch.location.x - slideStartX_) <= SlideDeadZone) return;
  const int index = cardAt(touch);
  if (index == NoTouch) return;
  if (index != lastIndex_) {
    lastIndex_ = index;
    util::MusicUtil::PlayEffectMusic(SelectSound);
  }
  const auto [low, high] = std::minmax(startIndex_, index);
  for (int i = 0; i < static_cast<int>(cards_.size()); ++i) {
    DDZTouchCard& card = *cards_[static_cast<size_t>(i)];
    if (i >= low && i <= high) {
      card.select();
    } else {
      card.unselect();
    }
  }
}

void DDZDeckLayer::touchEnded(const Touch&) {
  // A reset during the touch may have made the hand untouchable; the selection is then not
  // applied, but the indices are cleared all the same.
  if (touchable_) onSelect();
  startIndex_ = lastIndex_ = NoTouch;
}

void DDZDeckLayer::onSelect() {
  ddz_selection::Touch touch;
  for (const auto& card : cards_) {
    touch.hand.push_back(card->getCardID());
    if (card->isPosUp()) touch.raised.push_back(card->getCardID());
    if (card->getSelected()) touch.selected.push_back(card->getCardID());
  }
  touch.seeds = maxCards_.cards;
  // The marks are cleared only after the loop has gathered them, and even when nothing was
  // selected.
  resetAllSelect();
  if (touch.selected.empty()) return;
  updateUpCards(ddz_selection::apply(*rules_, touch));
  dispatchPlayEnable();
}
