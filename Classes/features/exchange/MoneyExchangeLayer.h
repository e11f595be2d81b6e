#pragma once

#include <vector>

#include "Engine/widget/ScrollView.h"
#include "records/Exchange.h"
#include "ui/View.h"

// The bean goods tab: the goods as full-width rows, each exchanged straight from its button; one that costs more
// than the confirmation threshold asks first. It loads its list on its first showing and silently on each later one.
class MoneyExchangeLayer : public Layer, public EventWrapper {
 public:
  enum Mode { FirstLoad = 0, AfterExchange = 1, LaterVisit = 2 };

  static MoneyExchangeLayer* create() { return build<MoneyExchangeLayer>(); }

  bool init();
  void onEnter() override;
  void onExit() override;

  void createTabSecretContent();
  void updateView();

 private:
  Node* createMoneyExchangeLayerItem(const EXCHANGECONFIG& goods, int index);
  void menuCallBack(int index);
  void delayToShowTableLayer();
  void onConfigLoaded(int mode);

  float rowHeight_ = 0;
  RefPtr<engine::ScrollView> scroll_;
  RefPtr<Layer> container_;
  RefPtr<Layer> messages_;
  std::vector<EXCHANGECONFIG> goods_;
  bool leftBefore_ = false;
};
