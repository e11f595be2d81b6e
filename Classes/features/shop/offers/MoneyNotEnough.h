#pragma once

#include "config/Goods.h"
#include "ui/dialogs/BaseDialog.h"

// The player's beans are below a room's minimum: offers the bean pack that covers the shortfall and, where the table
// may be watched, watching it instead.
class MoneyNotEnough : public BaseDialog, public EventWrapper {
 public:
  MoneyNotEnough(int64_t minimum, bool canWatch, int64_t mine) : minimum_(minimum), mine_(mine), canWatch_(canWatch) {}
  static MoneyNotEnough* create(int64_t minimum, bool canWatch, int64_t mine) {
    return build<MoneyNotEnough>(minimum, canWatch, mine);
  }

  GoodsName offeredGoods() const { return goods_; }

 private:
  void initView() override;
  void initContent();
  void initBuyContainer();
  void onMenuCall(int tag);
  void onClose(MenuItem* sender) override;

  RefPtr<Node> offer_;
  int64_t minimum_;
  int64_t mine_;
  bool canWatch_;
  GoodsName goods_ = GOODS_BEANS_5;
};
