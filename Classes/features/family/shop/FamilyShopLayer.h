#pragma once

#include <vector>

#include "records/Family.h"
#include "ui/View.h"
#include "ui/dialogs/KeyboardCallBack.h"
#include "ui/scroll/PageScrollView.h"
#include "util/ModalLayer.h"

// One prop of the family shop: its picture, stock and price in copper, and whether the family may buy it yet. A tap
// asks for the quantity dialog; a drag scrolls the grid.
class FamilyShopItem : public PageScrollViewCell, public EventWrapper {
 public:
  explicit FamilyShopItem(const QVFAMILYSHOPITEM& item) : item_(item) {}
  static FamilyShopItem* create(const QVFAMILYSHOPITEM& item);

  // Only a touch inside the grid's window presses a card: the cards of the next page lie outside it.
  void setVisibleArea(const Node* area) { area_ = area; }

  bool isAvailable() const { return available_; }
  bool isSoldOut() const { return available_ && item_.leftnum < 1; }

 private:
  void init();
  void addCover(bool soldOut);
  bool onTouchBegan(const Touch& touch);
  void onTouchMoved(const Touch& touch);
  void onTouchEnded(const Touch& touch);

  QVFAMILYSHOPITEM item_;
  RefPtr<NineSlice> background_;
  const Node* area_ = nullptr;
  Vec2 began_;
  bool pressed_ = false;
  bool moved_ = false;
  bool available_ = false;
};

// The family shop: props for family copper, six to a page, and the way to the copper exchange.
class FamilyShopLayer : public util::ModalLayer,
                        public EventWrapper,
                        public PageScrollViewDataSource,
                        public KeyboardCallBack {
 public:
  FamilyShopLayer() : KeyboardCallBack(this) {}
  static FamilyShopLayer* create() { return build<FamilyShopLayer>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  PageScrollViewCell* pageCellAtIndex(PageScrollView* view, int index) override;
  int numberOfCellsInPageScrollView(PageScrollView* view) override { return static_cast<int>(cards_.size()); }

 private:
  void initData();
  void initView();
  void updateShopItem();
  void updateCopper();
  Node* createExchangeCopper(bool grey);
  void onClose(MenuItem* sender);

  std::vector<QVFAMILYSHOPITEM> items_;
  std::vector<RefPtr<FamilyShopItem>> cards_;
  RefPtr<Node> root_;
  RefPtr<Node> container_;
  RefPtr<Node> pageNode_;
  RefPtr<NineSlice> copper_;
};
