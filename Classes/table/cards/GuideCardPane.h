#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "table/cards/Card.h"

struct QVGUIDEALLY;

// A partner's cards beside his seat. With ten or fewer, the player drags across them and points his choice out to the
// partner (guide mode). More are shown small, behind a button that opens one such pane at a time (watch mode).
class GuideCardPane : public Node, public EventWrapper {
 public:
  // The pane hangs from its position, to the right or to the left.
  static GuideCardPane* create(uint64_t userId, bool opensRight, bool forceWatch) {
    return make<GuideCardPane>(userId, opensRight, forceWatch);
  }
  GuideCardPane(uint64_t userId, bool opensRight, bool forceWatch);

  void update(uint64_t userId);
  void update(const Cards& ids);
  void clear();

  void onEnter() override;
  void onExit() override;

 private:
  struct RowStyle {
    float scale;
    float step;
    float rowGap;
    bool replayCards;
  };

  void updateWatch(const Cards& ids);
  void updateGuide(const Cards& ids);
  void updateCards(const Cards& ids, const RowStyle& style);
  void createMenu(const std::string& picture, Vec2 position, MenuCallback callback);
  Vec2 hangingCorner() const { return opensRight_ ? anchors::TopLeft : anchors::TopRight; }

  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);
  int indexAt(Vec2 location) const;
  // The selection with every card under the drag toggled.
  std::set<int> toggledSelection() const;
  void showSelection(const std::set<int>& indexes);
  void updateSelect();
  void clearSelect();
  Cards selectedIds() const;
  bool selectionCarriesArrows() const;

  void sendGuide();
  void watch();
  void guide(const Cards& ids);
  void onGuideAlly(const QVGUIDEALLY& guidance);
  void onWatchAlly(Event* event);
  void onGuideLast(Event* event);

  uint64_t allyUserId_;
  bool opensRight_;
  bool forceWatch_;
  bool watchMode_ = true;

  RefPtr<Node> cardsNode_;
  RefPtr<Node> menuNode_;
  RefPtr<MenuItem> paneButton_;
  std::vector<RefPtr<Card>> cards_;

  // Indexes into cards_.
  std::set<int> selectedCards_;
  int dragStart_ = 0;
  int dragEnd_ = 0;
  bool dragging_ = false;
  // The ids that were pointed out last.
  Cards guidedCards_;
};
