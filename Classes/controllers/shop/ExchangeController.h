#pragma once

#include <optional>
#include <string>

#include "controllers/BaseController.h"
#include "util/TimeTick.h"

struct ExchangeResult;

// The exchange centre: goods for tickets (and an order sent again), goods for beans, the player's orders and one
// order's detail, the scroll of others' exchanges, and redeeming a code in two steps, a check and a confirmation.
class ExchangeController : public BaseController, public TimeTick {
 public:
  ExchangeController();

 private:
  // How a catalogue is asked for: to open its view, unseen after an exchange, or to refresh the open view. The view
  // is told the number.
  enum class Mode { Open = 0, AfterExchange = 1, Refresh = 2 };

  void doGetTicketConfig(Mode mode);
  void doGetMoneyConfig(Mode mode);

  void doExchangeTicket(const std::string& goodsId);
  void doExchangeAgain(const std::string& orderId);
  void onTicketExchanged(const ExchangeResult& result);
  // An order still in processing is announced once its detail has had time to change.
  void onProcessingWaited();
  void onProcessingAnnounced();
  void announceExchange(const std::string& orderId);
  void doGetDeliveryDetail(const std::string& orderId);

  void doMoneyExchange(const std::string& goodsId);
  void doGetRewardInfo(std::optional<int> page);
  void doGetExchangeDetail(const std::string& orderId);
  void doGetFeeRecord();
  void doVerifyCode(const std::string& code);
  void doConfirmCode();

  // Set by the latest ticket exchange: a resubmitted order is announced by showing it.
  bool resubmitted_ = false;
};
