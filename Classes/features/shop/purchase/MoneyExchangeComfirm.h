#pragma once

#include <cstdint>

#include "records/Exchange.h"
#include "ui/dialogs/BaseDialog.h"

// Asks before a large spending of beans: an exchange of goods of the exchange centre, or a purchase that a purchase
// dialog holds back until this one answers "NTF_CONFIRM_BUY". Closing it any other way spends nothing.
class MoneyExchangeComfirm : public BaseDialog, public EventWrapper {
 public:
  enum Mode { Exchange = 0, Purchase = 1 };

  explicit MoneyExchangeComfirm(const EXCHANGECONFIG& goods) : goods_(goods), mode_(Exchange) {}
  explicit MoneyExchangeComfirm(uint64_t beans) : beans_(beans), mode_(Purchase) {}
  static MoneyExchangeComfirm* create(const EXCHANGECONFIG& goods) { return build<MoneyExchangeComfirm>(goods); }
  static MoneyExchangeComfirm* create(uint64_t beans) { return build<MoneyExchangeComfirm>(beans); }

  // The word for the currency of an exchange's `costtype`.
  static const char* currencyWord(int costType);

 private:
  void initView() override;
  void onExchange();

  EXCHANGECONFIG goods_;
  uint64_t beans_ = 0;
  Mode mode_;
};
