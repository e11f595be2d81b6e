#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "table/cards/TouchCard.h"

struct QVGUIDEALLY;

// One hand along the bottom of the screen: lays the cards out in one or two rows, and keeps the raised ones.
// A card's tag tells its value, and how many cards of that value came before it.
class DeckLayer : public Layer, public EventWrapper {
 public:
  static DeckLayer* create() { return make<DeckLayer>(); }
  DeckLayer();

  // From one card's left edge to the next, and the extra room where the value changes, in design units.
  struct Spacing {
    float step = 0;
    float gap = 0;
  };

  static int getTag(int value, int n) { return value * TagsPerValue + n; }
  static int getValue(int tag) { return tag / TagsPerValue; }
  // The scale of the cards of this hand.
  static float cardScaleFor(const Cards& hand);
  // The height above the window's bottom edge that no hand reaches while none of its cards is raised.
  static float highestTop();
  // The height of the centre of a thing `height` design units tall that stands just clear of the highest hand: the
  // option buttons, the local seat's pass mark and the warnings about a play.
  static float clearOfHand(float height);
  // Each card at its point shows its centre mark only when it is the last of its row.
  static void showCentresOfRowEnds(std::span<Node* const> cards, std::span<const Vec2> points);

  // Cards made for the hand elsewhere, as the deal's are: the next reset() takes them in rather than making cards of
  // their ids anew. Only an empty hand takes any.
  using OfferedCards = std::vector<RefPtr<TouchCard>>;
  void offer(OfferedCards cards);
  // Cards that were raised are raised again.
  void reset(const Cards& ids, bool touchable);
  // Greys out what may not be returned as tribute.
  void resetTriGray(const Cards& ids, bool naturalPoint);
  void resetVideo(const Cards& ids);
  void resetPosition();
  // Takes raised cards first, and leaves the others where they are.
  void removeCards(Cards ids);
  void clearAll();
  void setGrayAll(bool gray);
  bool isTouchable() const { return touchable_; }

  // The cards' centres, from the middle of the window's bottom edge. Both also scale the hand to suit. While a hand is
  // dealt, its cards stand as they will once it is whole.
  std::vector<Vec2> getPositions(const Cards& ids, float cardScale);
  // Of a hand of `finalCount` cards, whose scale is `cardScale`, the first dealt so far.
  std::vector<Vec2> getDealPositions(const Cards& ids, int finalCount, float cardScale);

  // In the order in which they were raised.
  Cards getSelected() const;
  int getSelectedCount() const { return std::ssize(selectedTags_); }
  // Unset unless the tag is that of a touchable card.
  int getCardID(int tag) const;

  void select(Cards ids);
  void setSelected(const Cards& ids);
  // Completes the selection after a card of this value was raised. `total` is the size of the play to beat, or Unset.
  void setSelected(int value, int total);
  void unselect(int tag);
  void unselectAll();

  void onEnter() override;
  void onExit() override;

 private:
  static constexpr int TagsPerValue = 100;

  void rebuild(const Cards& ids, const std::function<Card*(int id)>& makeCard);
  std::vector<Card*> cards() const;
  std::vector<TouchCard*> touchCards() const;
  TouchCard* touchCard(int tag) const;

  std::vector<Vec2> layOut(const Cards& ids, int finalCount, float cardScale);
  // Places the hand's cards, which are those of `ids` in their order.
  void placeCards(const std::vector<Node*>& hand, const Cards& ids);
  void appendRow(std::span<const int> ids, float cardScale, float y, std::vector<Vec2>& points) const;

  void raise(TouchCard* card);

  OfferedCards offered_;
  void selectSameValue(int value, int total);

  void onSelectCard(Event* event);
  void onUnselectCard(Event* event);
  void onGuideAlly(const QVGUIDEALLY& guidance);
  void sendMemoryOpacity();

  RefPtr<Node> cardHolder_;
  std::vector<int> selectedTags_;
  // The ids of the last reset, while its cards stand as it left them: nothing added, taken away or laid out since.
  Cards resetTo_;
  Spacing spacing_;
  bool touchable_ = false;
  bool optionsShown_ = false;
  // What the card counter was last told since the hand came on the scene.
  std::optional<float> memoryOpacitySent_;
};
