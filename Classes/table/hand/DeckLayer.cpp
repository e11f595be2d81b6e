#include "table/hand/DeckLayer.h"

#include <algorithm>
#include <ranges>

#include "app/Application.h"
#include "game/GameConfig.h"
#include "game/rules/cards/RuleCard.h"
#include "game/rules/cards/RuleCardPattern.h"
#include "game/rules/hand/RuleTribute.h"
#include "models/table/GameVideoModel.h"
#include "models/user/UserModel.h"
#include "records/PlayType.h"
#include "records/TableEvents.h"
#include "table/cards/VideoCard.h"
#include "table/hand/CardLookups.h"
#include "table/seats/Role.h"

namespace {

// A larger hand has smaller cards and narrower gaps.
constexpr int LargestOrdinaryHand = 44;
constexpr int OrdinaryStepsInARow = 22;
constexpr float LeastCardStep = 38;
// The two rows are this far apart, for cards of full size. The lower row, and a single row, stand on the seat bar's
// upper edge so that no card runs under the bar; a single row grows until its top reaches SingleRowTop, or the names of
// the seats beside the hand.
constexpr float RowPitch = 80;
constexpr float SeatBarHeight = 40;
constexpr float SingleRowTop = 233;
// Where a hand's upper row would cover the names of the seats on either side of it, its cards shrink until the row
// stands between the names or under them, this far from them.
constexpr float NameClearance = 6;
constexpr float LargeHandScale = 0.8f;
constexpr float LeastHandScale = 0.5f;

// Takes one occurrence out, and tells whether there was one.
bool takeOne(std::vector<int>& items, int wanted) {
  const auto found = std::ranges::find(items, wanted);
  if (found == items.end()) return false;
  items.erase(found);
  return true;
}

bool startsNewValue(std::span<const int> ids, size_t index) {
  return index > 0 && RuleCard::getCardValue(ids[index]) != RuleCard::getCardValue(ids[index - 1]);
}

// How many cards of each value have come so far. A hand holds few values, so a list serves.
class ValueTally {
 public:
  ValueTally() { counts_.reserve(CardValueCount); }
  int next(int value) {
    auto entry = std::ranges::find(counts_, value, &std::pair<int, int>::first);
    if (entry == counts_.end()) entry = counts_.insert(entry, {value, 0});
    return entry->second++;
  }

 private:
  std::vector<std::pair<int, int>> counts_;
};

template <class Wanted>
std::vector<Wanted*> childrenOfClass(const Node& parent) {
  const std::vector<Node*> children = parent.children();
  std::vector<Wanted*> found;
  found.reserve(children.size());
  CastOnceAClass<Wanted> cast;
  for (Node* child : children) {
    if (Wanted* wanted = cast(child)) found.push_back(wanted);
  }
  return found;
}

// The hand keeps clear of the head in the bar's left corner (60 in, about 36 across half) and, as far on the right, of
// the chat and record buttons, in design units.
float handRoom() {
  constexpr float CornerHeadX = 60;
  constexpr float CornerHeadReach = 36 + 8;
  const float side = win::adaptX + CornerHeadX * win::scaleX + CornerHeadReach * win::scaleFit;
  return (win::width() - 2 * side) / win::scaleFit;
}

float baseScaleFor(int count) { return count > LargestOrdinaryHand ? win::scaleExtra * LargeHandScale : 1; }

using Spacing = DeckLayer::Spacing;

Spacing spacingFor(int finalCount) {
  const bool isLarge = finalCount > LargestOrdinaryHand;
  const float gap = isLarge ? 7 : 10;
  const int steps = isLarge ? (finalCount + 1) / 2 : OrdinaryStepsInARow;
  return {std::max(LeastCardStep, (handRoom() - Card::Width - gap * (CardValueCount - 1)) / steps), gap};
}

float rowWidth(std::span<const int> ids, Spacing spacing, float cardScale) {
  if (ids.empty()) return 0;
  float width = Card::Width;
  for (size_t i = 1; i < ids.size(); ++i) width += spacing.step + (startsNewValue(ids, i) ? spacing.gap : 0);
  return width * cardScale;
}

// The upper row holds the first half.
std::span<const int> upperRow(const Cards& ids) { return std::span(ids).first(ids.size() / 2); }
std::span<const int> lowerRow(const Cards& ids) { return std::span(ids).subspan(ids.size() / 2); }

// The seat after the local one, or before it for -1.
Vec2 lowerSeat(int step) { return game::GameConfig::posRoles[seatAfter(LocalSeat, step)]; }

// From the seat bar's upper edge to just under the names of the lower seats, in design units.
float roomUnderNames() {
  const float namesBottom = std::min(lowerSeat(1).y, lowerSeat(-1).y) - Role::NameDepth * win::scaleFit;
  return (namesBottom - SeatBarHeight * win::scaleY) / win::scaleFit - NameClearance;
}

bool takesTwoRows(const Cards& ids, int finalCount) {
  return rowWidth(ids, spacingFor(finalCount), baseScaleFor(finalCount)) > handRoom();
}

// Half-size replay cards, which stand on the middle of the group's bottom edge.
Node* replayedHand(const Cards& ids, bool sixDecks) {
  constexpr float Scale = 0.5f;
  constexpr float RowHeight = 40;
  constexpr int LongestRow = 39;

  const int count = std::ssize(ids);
  const int upperCount = count > LongestRow ? count / 2 : 0;
  const float step = (sixDecks && upperCount == 0 ? 50 : 55) * Scale;
  Node* hand = group({(count - upperCount - 1) * step + Card::Width * Scale, 0});
  for (int i = 0; i < count; ++i) {
    const Vec2 corner = i < upperCount ? Vec2(i * step, RowHeight) : Vec2((i - upperCount) * step, 0);
    add(hand, VideoCard::create(ids[i])).anchor(anchors::BottomLeft).scale(Scale).at(corner);
  }
  return place(hand).anchor(anchors::Bottom).at(0, upperCount > 0 ? 0 : RowHeight);
}

}  // namespace

DeckLayer::DeckLayer() { cardHolder_ = add(this, group()).at(win::width() / 2, 0).scale(win::scaleFit); }

void DeckLayer::onEnter() {
  Layer::onEnter();
  addEventListener("SELECT_CARD_TAG", &DeckLayer::onSelectCard);
  addEventListener("UNSELECT_CARD_TAG", &DeckLayer::onUnselectCard);
  addEventListener("NTF_GUIDE_ALLY", &DeckLayer::onGuideAlly);
  addEventListener("NTF_UPDATE_MENU_OPTION", [this](Event* event) { optionsShown_ = event->asBool(); });
  memoryOpacitySent_.reset();
  schedule(&DeckLayer::sendMemoryOpacity);
}

void DeckLayer::onExit() {
  removeAllEventListeners();
  unscheduleAll();
  Layer::onExit();
}

// The lower row always stands under the names of the seats beside the hand; the upper one may need smaller cards.
float DeckLayer::cardScaleFor(const Cards& hand) {
  const int count = std::ssize(hand);
  const float base = baseScaleFor(count);
  if (!takesTwoRows(hand, count)) return base;
  const float between = (lowerSeat(1).x - lowerSeat(-1).x) / win::scaleFit - 2 * (Role::NameReach + NameClearance);
  const float fits =
      std::max(between / rowWidth(upperRow(hand), spacingFor(count), 1), roomUnderNames() / (Card::Height + RowPitch));
  return std::clamp(fits, LeastHandScale, base);
}

void DeckLayer::offer(OfferedCards cards) {
  if (this->cards().empty()) offered_ = std::move(cards);
}

// The cards that are still in the hand keep their nodes, as they would come out afresh: only the cards that came are
// made, or taken from those offered, and those that went are taken away. A hand that may not be touched yet has touch
// cards that hear no touch, so that they need not be made again when its turn comes.
void DeckLayer::reset(const Cards& ids, bool touchable) {
  dispatchEvent("NTF_HIDE_BURNTIP");
  const Cards raised = getSelected();
  unselectAll();
  touchable_ = touchable;
  // The same hand again, as the online table shows it after every seat's play: its cards keep their places, tags and
  // order, and only take on the look that a reset gives.
  if (offered_.empty() && !ids.empty() && ids == resetTo_) {
    for (TouchCard* card : childrenOfClass<TouchCard>(*cardHolder_)) {
      card->setGray(false);
      card->setGuide(false);
      card->setTouchable(touchable);
    }
    return select(raised);
  }
  const std::vector<Card*> before = cards();
  // By their place in `before`.
  ById<size_t> kept(before.size());
  CastOnceAClass<TouchCard> asTouchCard;
  for (size_t i = 0; i < before.size(); ++i) {
    if (asTouchCard(before[i])) kept.add(before[i]->getCardID(), i);
  }
  ById<RefPtr<TouchCard>> offered(offered_.size());
  for (RefPtr<TouchCard>& card : std::exchange(offered_, {})) offered.add(card->getCardID(), std::move(card));
  std::vector<bool> stays(before.size());
  std::vector<TouchCard*> taken;
  std::vector<Node*> hand;
  hand.reserve(ids.size());
  ValueTally countByValue;
  int order = 0;
  for (int id : ids) {
    TouchCard* card = nullptr;
    if (const size_t* found = kept.take(id)) {
      stays[*found] = true;
      card = static_cast<TouchCard*>(before[*found]);
      card->setGray(false);
      card->setGuide(false);
    } else if (const RefPtr<TouchCard>* given = offered.take(id)) {
      card = taken.emplace_back(*given);
    } else {
      card = add(cardHolder_, TouchCard::create(id));
    }
    card->setTouchable(touchable);
    const int value = RuleCard::getCardValue(id);
    place(card).z(order++).tag(getTag(value, countByValue.next(value)));
    hand.push_back(card);
  }
  // Where they were, they stop what they were doing. Taken from the back, they leave the dealt cards' list from its
  // end, which costs nothing; their z, set above, decides their order here.
  for (TouchCard* card : std::views::reverse(taken)) cardHolder_->takeChild(card);
  for (size_t i = 0; i < before.size(); ++i) {
    if (!stays[i]) cardHolder_->removeChild(before[i]);
  }
  placeCards(hand, ids);
  resetTo_ = ids;
  select(raised);
}

void DeckLayer::resetTriGray(const Cards& ids, bool naturalPoint) {
  touchable_ = true;
  rebuild(ids, [naturalPoint](int id) -> Card* {
    if (!RuleCard::isTributeCard(id) && RuleTribute::isValidTribute(id, naturalPoint)) return TouchCard::create(id);
    return place(Card::create(id)).color(colors::Gray);
  });
}

void DeckLayer::resetVideo(const Cards& ids) {
  clearAll();
  if (ids.empty()) return;
  Cards sorted = ids;
  std::ranges::sort(sorted, RuleCard::compareDefault);
  const bool sixDecks = app->gameVideoModel->getCurPlayBack().roominfo.playtype == PlayType::SixDecks;
  cardHolder_->addChild(replayedHand(sorted, sixDecks));
}

void DeckLayer::rebuild(const Cards& ids, const std::function<Card*(int id)>& makeCard) {
  clearAll();
  ValueTally countByValue;
  for (int id : ids) {
    const int value = RuleCard::getCardValue(id);
    add(cardHolder_, makeCard(id)).tag(getTag(value, countByValue.next(value)));
  }
  resetPosition();
}

void DeckLayer::resetPosition() {
  const std::vector<Card*> cards = this->cards();
  Cards ids;
  ids.reserve(cards.size());
  for (const Card* card : cards) ids.push_back(card->getCardID());
  placeCards({cards.begin(), cards.end()}, ids);
}

void DeckLayer::placeCards(const std::vector<Node*>& hand, const Cards& ids) {
  const float scale = cardScaleFor(ids);
  const std::vector<Vec2> points = getPositions(ids, scale);
  for (size_t i = 0; i < hand.size(); ++i) place(hand[i]).scale(scale).at(points[i]);
  showCentresOfRowEnds(hand, points);
  CastOnceAClass<TouchCard> asTouchCard;
  for (Node* card : hand) {
    const TouchCard* touchCard = asTouchCard(card);
    if (touchCard && touchCard->isTouchable() && touchCard->getSelected()) card->setY(card->y() + TouchCard::Rise);
  }
}

void DeckLayer::removeCards(Cards ids) {
  resetTo_.clear();
  for (int i = getSelectedCount() - 1; i >= 0; --i) {
    TouchCard* card = touchCard(selectedTags_[i]);
    if (card && !takeOne(ids, card->getCardID())) continue;
    cardHolder_->removeChild(card);
    selectedTags_.erase(selectedTags_.begin() + i);
  }
  std::vector<Card*> fromTheBack = cards();
  std::ranges::reverse(fromTheBack);
  for (Card* card : fromTheBack) {
    if (takeOne(ids, card->getCardID())) card->removeFromParent();
  }
}

void DeckLayer::clearAll() {
  resetTo_.clear();
  offered_.clear();
  selectedTags_.clear();
  cardHolder_->removeAllChildren();
}

void DeckLayer::setGrayAll(bool gray) {
  for (Card* card : cards()) card->setGray(gray);
}

std::vector<Card*> DeckLayer::cards() const { return childrenOfClass<Card>(*cardHolder_); }

std::vector<TouchCard*> DeckLayer::touchCards() const {
  std::vector<TouchCard*> touchable = childrenOfClass<TouchCard>(*cardHolder_);
  std::erase_if(touchable, [](const TouchCard* card) { return !card->isTouchable(); });
  return touchable;
}

TouchCard* DeckLayer::touchCard(int tag) const {
  TouchCard* card = cardHolder_->childByTag<TouchCard>(tag);
  return card && card->isTouchable() ? card : nullptr;
}

void DeckLayer::showCentresOfRowEnds(std::span<Node* const> cards, std::span<const Vec2> points) {
  CastOnceAClass<Card> cast;
  for (size_t i = 0; i < cards.size() && i < points.size(); ++i) {
    const bool rowEnds = i + 1 == cards.size() || i + 1 == points.size() || points[i + 1].y != points[i].y;
    if (Card* card = cast(cards[i])) card->setCentreShown(rowEnds);
  }
}

float DeckLayer::highestTop() {
  return SeatBarHeight * win::scaleY + std::max(SingleRowTop - SeatBarHeight, Card::Height + RowPitch) * win::scaleFit;
}

float DeckLayer::clearOfHand(float height) {
  constexpr float Clearance = 6;
  return highestTop() + (height / 2 + Clearance) * win::scaleFit;
}

// Both scale the holder for these cards: the hand is laid out anew at its next reset.
std::vector<Vec2> DeckLayer::getPositions(const Cards& ids, float cardScale) {
  resetTo_.clear();
  return layOut(ids, std::ssize(ids), cardScale);
}

std::vector<Vec2> DeckLayer::getDealPositions(const Cards& ids, int finalCount, float cardScale) {
  resetTo_.clear();
  return layOut(ids, finalCount, cardScale);
}

std::vector<Vec2> DeckLayer::layOut(const Cards& ids, int finalCount, float cardScale) {
  std::vector<Vec2> points;
  if (ids.empty()) return points;
  points.reserve(ids.size());
  spacing_ = spacingFor(finalCount);
  const float barHeight = SeatBarHeight * win::scaleY / win::scaleFit;
  const float halfCard = Card::Height * cardScale / 2;
  if (takesTwoRows(ids, finalCount)) {
    cardHolder_->setScale(win::scaleFit);
    const float lowerRowY = barHeight + halfCard;
    appendRow(upperRow(ids), cardScale, lowerRowY + RowPitch * cardScale, points);
    appendRow(lowerRow(ids), cardScale, lowerRowY, points);
    return points;
  }
  const float total = rowWidth(ids, spacing_, cardScale);
  const float top = std::min(SingleRowTop - barHeight, roomUnderNames());
  const float wanted = std::min(top / Card::Height, win::scaleX / win::scaleFit);
  const float growth = wanted < 1 || total * wanted > handRoom() ? 1 : wanted;
  cardHolder_->setScale(win::scaleFit * growth);
  appendRow(ids, cardScale, barHeight / growth + halfCard, points);
  return points;
}

void DeckLayer::appendRow(std::span<const int> ids, float cardScale, float y, std::vector<Vec2>& points) const {
  float x = (Card::Width - rowWidth(ids, spacing_, cardScale)) / 2;
  for (size_t i = 0; i < ids.size(); ++i) {
    if (startsNewValue(ids, i)) x += cardScale * spacing_.gap;
    points.emplace_back(x, y);
    x += cardScale * spacing_.step;
  }
}

Cards DeckLayer::getSelected() const {
  Cards ids;
  for (int tag : selectedTags_) {
    if (const TouchCard* card = touchCard(tag)) ids.push_back(card->getCardID());
  }
  return ids;
}

int DeckLayer::getCardID(int tag) const {
  const TouchCard* card = touchCard(tag);
  return card ? card->getCardID() : Unset;
}

void DeckLayer::raise(TouchCard* card) {
  card->select();
  selectedTags_.push_back(card->tag());
}

void DeckLayer::select(Cards ids) {
  if (ids.empty()) return;
  for (TouchCard* card : touchCards()) {
    if (!card->getSelected() && takeOne(ids, card->getCardID())) raise(card);
  }
}

void DeckLayer::setSelected(const Cards& ids) {
  unselectAll();
  select(ids);
}

// A plain value starts a new play. 2s and jokers join the cards that are raised, or else make a play of their own.
void DeckLayer::setSelected(int value, int total) {
  if (value < CardValue::Two || RuleCardPattern::isUnattachableValue(value)) unselectAll();
  for (int tag : std::vector(selectedTags_)) {
    if (RuleCardPattern::isUnattachableValue(getValue(tag))) unselect(tag);
  }
  if (getSelectedCount() < 2) selectSameValue(value, total);
}

// Raises cards of the value until `total` cards are raised in all: every one of them for Unset.
void DeckLayer::selectSameValue(int value, int total) {
  for (TouchCard* card : touchCards()) {
    if (getSelectedCount() == total) return;
    if (!card->getSelected() && card->getCardValue() == value) raise(card);
  }
}

void DeckLayer::unselect(int tag) {
  TouchCard* card = touchCard(tag);
  if (card && takeOne(selectedTags_, tag)) card->unselect();
}

void DeckLayer::unselectAll() {
  for (TouchCard* card : touchCards()) card->unselect();
  selectedTags_.clear();
}

void DeckLayer::onSelectCard(Event* event) {
  const int tag = event->asInt();
  if (!touchCard(tag)) return;
  selectedTags_.push_back(tag);
  dispatchEvent("DECK_ADD", tag);
}

void DeckLayer::onUnselectCard(Event* event) {
  if (takeOne(selectedTags_, event->asInt())) dispatchEvent("DECK_DEL");
}

// The ids come in hand order.
void DeckLayer::onGuideAlly(const QVGUIDEALLY& guidance) {
  if (guidance.toid != app->userModel->getMyUserId()) return;
  auto next = guidance.cards.begin();
  for (TouchCard* card : touchCards()) {
    const bool isNext = next != guidance.cards.end() && *next == card->getCardID();
    card->setGuide(isNext);
    if (isNext) ++next;
  }
}

// The card counter fades while it could hide something that the player is choosing from. It hears of a change alone.
void DeckLayer::sendMemoryOpacity() {
  const float opacity = optionsShown_ || !selectedTags_.empty() ? 0.7f : 1.f;
  if (std::exchange(memoryOpacitySent_, opacity) != opacity) dispatchEvent("NTF_UPDATE_MEMORY_OPACITY", opacity);
}
