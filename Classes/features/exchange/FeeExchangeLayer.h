#pragma once

#include <vector>

#include "Engine/widget/ScrollView.h"
#include "records/Exchange.h"
#include "records/RichText.h"
#include "ui/View.h"

class SingleLine;

// The ticker above the ticket goods: who exchanged what lately, one after the other, for ever; a standing slogan
// while there is nobody.
class ScrollExchange : public Layer, public EventWrapper {
 public:
  static constexpr int TickerId = 3;

  static ScrollExchange* create() { return build<ScrollExchange>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  void showHorn();
  static std::vector<QVRICHTEXT> getRichText(const FEEEXCHANGESCROLL& record);
  static Color getNickColor(const FEEEXCHANGESCROLL& record);

 private:
  RefPtr<Node> node_;
  RefPtr<Label> slogan_;
  RefPtr<SingleLine> ticker_;
  std::vector<FEEEXCHANGESCROLL> records_;
  int next_ = 0;  // Kept across refreshes of the records.
};

// The ticket goods tab: the goods as cards, three to a row, in a vertical scroll; a card opens its exchange dialog.
class FeeExchangeLayer : public Layer, public EventWrapper {
 public:
  static FeeExchangeLayer* create() { return build<FeeExchangeLayer>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  void onUpdateInfo();
  void onExchangeFinish();

 private:
  void initScrollView();
  Node* getSpriteItem(const EXCHANGECONFIG& goods);
  static Label* goodsName(const std::string& name);
  MenuItem* InitItem(const EXCHANGECONFIG& goods, int index);
  void onMenuItem(int index);
  void onMenuRenovate();
  void onMenuCall();

  RefPtr<engine::ScrollView> scroll_;
  RefPtr<Node> container_;
  std::vector<EXCHANGECONFIG> goods_;
  bool leftBefore_ = false;
};
