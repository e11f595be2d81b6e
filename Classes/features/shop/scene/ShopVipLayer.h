#pragma once

#include <vector>

#include "records/Shop.h"
#include "ui/View.h"

// The shop's member tab: a cell for each member package with what it holds and its price, and the buttons to the
// privileges, the levels and the weekly gift bag. When no more months or years may be bought, their cells are covered
// and say until when membership reaches.
class ShopVipLayer : public Layer, public EventWrapper {
 public:
  static ShopVipLayer* create() { return build<ShopVipLayer>(); }
  bool init();
  void updateInfo();

  void onEnter() override;
  void onExit() override;

  // How many props fit in a row of `space` units, and the gap between them.
  struct PropRow {
    int shown = 0;
    float gap = 20;
  };
  static PropRow fitProps(int count, float space);

 private:
  Node* createCell(const QVSHOPITEMINFO& item, Size size);
  static Node* createProps(const std::vector<QVPROPNUM>& props, float gap, bool boxed);
  void open(const QVSHOPITEMINFO& item, bool report);
  void pressToOpen(NineSlice* ground, Menu* buttons, const QVSHOPITEMINFO& item);
  static void addMorePanel(Node* content, Menu* buttons, Node* row, const std::vector<QVPROPNUM>& rest, float gap);
  void onMenuCall(int tag);

  RefPtr<Node> tipHolder_;  // The gold pig's tip, after a trial became a membership.
  RefPtr<Node> list_;
  std::vector<QVSHOPITEMINFO> packages_;
  bool limited_ = false;
  std::string limitText_;
};
