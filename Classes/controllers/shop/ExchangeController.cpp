/*
 * Runs the exchange centre against the server and keeps the catalogues, orders and code in
 * ExchangeModel, where the later steps find them. Each catalogue is stored with its version, and
 * that version goes out with a new exchange from it. A ticket exchange and a resubmitted order
 * share one reply handler, which writes the totals and then announces the order at once, or after
 * two timed waits while it is still processing. Redeeming a code needs the check first, because
 * the confirmation sends the code and auth code that the check left in the model.
 */
#include "controllers/shop/ExchangeController.h"

#include <algorithm>

#include "app/Screens.h"
#include "controllers/rewards/RewardTotals.h"
#include "models/shop/ExchangeModel.h"
#include "models/user/UserModel.h"
#include "web/WebManager.h"
#include "web/results/Exchange.h"

namespace {

constexpr int GuestMustUpgrade = 1502;
constexpr int StaleGoods = 1508;
constexpr int Processing = 1;  // The order's status while the server is still at it.
constexpr float ProcessingWait = 1.0f;
constexpr int FirstPage = 1;

// The failure events of these steps carry the reason, and the views show it.
WebRequest::Hook failureEvent(const char* event) {
  // Only the pointer to the event's name is kept until the reply, so pass a string literal or
  // something else that outlives the request.
  return [event](const WebResult& result) { EventWrapper::dispatchEvent(event, result.reason); };
}

}  // namespace

ExchangeController::ExchangeController() : BaseController("ExchangeController") {
  handle({{"EVT_EXCHANG_TICKET", &ExchangeController::doExchangeTicket},
          {"EVT_EXCHANG_TICKET_AGAIN", &ExchangeController::doExchangeAgain},
          {"EVT_GET_EXCHANG_REWARD_INFO", &ExchangeController::doGetRewardInfo},
          {"EVT_GET_EXCHANGE_CODE_VERIFY", &ExchangeController::doVerifyCode},
          {"EVT_GET_EXCHANGE_CODE_CONFIRM", &ExchangeController::doConfirmCode},
          {"EVT_GET_EXCHANG_CONFIG", [this] { doGetTicketConfig(Mode::Open); }},
          {"EVT_EXCHANG_FEE_RECORD", &ExchangeController::doGetFeeRecord},
          {"EVT_REF_EXCHANG_CONFIG", [this] { doGetTicketConfig(Mode::Refresh); }},
          {"EVT_EXCHANGE_DETAIL", &ExchangeController::doGetExchangeDetail},
          {"EVT_MONEY_EXCHANGE_CONFIG", [this] { doGetMoneyConfig(Mode::Open); }},
          {"EVT_REF_MONEY_EXCHANGE_CONFIG", [this] { doGetMoneyConfig(Mode::Refresh); }},
          {"EVT_MONEY_EXCHANGE", &ExchangeController::doMoneyExchange}});
}

// Open shows the layer when the catalogue arrives, while Refresh and AfterExchange both send
// NTF_EXCHANGE_FINISH. AfterExchange alone runs without the request's overlay.
void ExchangeController::doGetTicketConfig(Mode mode) {
  const auto stored = [mode](const ExchangeConfigResult& result) {
    app->exchangeModel->setExchangeFeeConfig(result.items);
    // Items and version are replaced together, because doExchangeTicket sends this version along
    // with goods chosen from these items.
    app->exchangeModel->setFeeConfigVersion(result.ver);
    dispatchEvent(mode == Mode::Open ? "SHOW_EXCGANGE_LAYER" : "NTF_EXCHANGE_FINISH");
  };
  app->webManager->doGetExchangeConfig(request().overlay(mode != Mode::AfterExchange).then(stored));
}

void ExchangeController::doGetMoneyConfig(Mode mode) {
  if (mode == Mode::Open) dispatchEvent("NTF_MONEY_EXCHANGE_CONFIG_BEGIN");
  const auto stored = [mode](const ExchangeConfigResult& result) {
    app->exchangeModel->setMoneyExchangeCfg(result.items);
    app->exchangeModel->setMoneyConfigVersion(result.ver);
    // Sent in every mode with its number, 0, 1 or 2, although only Open had a begin event.
    dispatchEvent("NTF_MONEY_EXCHANGE_CONFIG_FINISH", static_cast<int>(mode));
  };
  app->webManager->doGetMoneyExchangeInfo(
      request().overlay(false).onRefusal(failureEvent("NTF_MONEY_EXCHANGE_CONFIG_FAILED")).then(stored));
}

// The hall shows the waiting overlay from the begin event; this controller hides it once the exchange is told.
void ExchangeController::doExchangeTicket(const std::string& goodsId) {
  // Noted before the request goes out, because both kinds of exchange end in onTicketExchanged,
  // whose result is not asked which kind it was.
  resubmitted_ = false;
  dispatchEvent("EVT_EXCHANG_TICKET_BEGIN");
  app->webManager->doExchangeTicket(goodsId, app->exchangeModel->getFeeConfigVersion(),
                                    request().overlay(false).always(&ExchangeController::onTicketExchanged));
}

void ExchangeController::doExchangeAgain(const std::string& orderId) {
  resubmitted_ = true;
  dispatchEvent("EVT_EXCHANG_TICKET_BEGIN");
  // An order sent again is named by its own id, so no catalogue version goes with it.
  app->webManager->doExchangeAgain(orderId, request().overlay(false).always(&ExchangeController::onTicketExchanged));
}

// Registered with always, so it gets successes and failures alike and has to sort out the common
// errors itself before it treats a code as its own.
void ExchangeController::onTicketExchanged(const ExchangeResult& result) {
  if (!result.succeeded()) {
    if (isCommonError(result)) return;
    // Neither of these two codes returns early: the upgrade prompt or the new catalogue comes on
    // top of the toast and the finish event below.
    if (result.code == GuestMustUpgrade) app->userModel->notifyUpgradeAccount("游客需升级账号后才能兑换哦");
    if (result.code == StaleGoods) doGetTicketConfig(Mode::AfterExchange);
    toastRefusal(result.reason);
    return dispatchEvent("EVT_EXCHANG_TICKET_FINISH");
  }
  // Stored before any wait, because the two timer steps carry no order id and read it back from
  // the model.
  app->exchangeModel->setTicketDeliverInfo(result);
  rewards::applyTotals(result.proplist);
  doGetTicketConfig(Mode::AfterExchange);
  // There are two waits of ProcessingWait, one before the detail is asked for and one before the
  // announcement, so 1.0 + 1.0 = 2.0 in all. The waiting overlay is not hidden until the second
  // has passed.
  if (result.status == Processing) return tickOnce(&ExchangeController::onProcessingWaited, this, ProcessingWait);
  screens::hideWaiting();
  announceExchange(result.orderid);
}

void ExchangeController::onProcessingWaited() {
  doGetDeliveryDetail(app->exchangeModel->getTicketDeliverInfo().orderid);
  // Has to come before the next tickOnce; the other way round it would cancel the announcement
  // just scheduled.
  unTickAll();
  tickOnce(&ExchangeController::onProcessingAnnounced, this, ProcessingWait);
}

// Announces the order whatever its status is by now. A detail reply that is late, or that changes
// nothing, does not hold this up.
void ExchangeController::onProcessingAnnounced() {
  screens::hideWaiting();
  announceExchange(app->exchangeModel->getTicketDeliverInfo().orderid);
  unTickAll();
}

void ExchangeController::announceExchange(const std::string& orderId) {
  // This controller handles EVT_EXCHANGE_DETAIL itself, so the dispatch leads to
  // doGetExchangeDetail, which reads the order and sends it to the view.
  if (resubmitted_) return dispatchEvent("EVT_EXCHANGE_DETAIL", orderId);
  dispatchEvent("NTF_EXCHANGE_SUCCESS");
}

// Unseen: the order's new status and page are kept for the announcement.
void ExchangeController::doGetDeliveryDetail(const std::string& orderId) {
  const auto stored = [](const ExchangeDetailResult& detail) {
    // A copy of the stored order is edited and written back, so the fields that the detail does
    // not touch keep their values.
    EXCHANGETICKETREWARD delivery = app->exchangeModel->getTicketDeliverInfo();
    // Drops the reply when another exchange has replaced the stored order meanwhile, or when the
    // status has not moved: stored 1 and answered 1 leaves even the url alone.
    if (detail.orderid != delivery.orderid || detail.status == delivery.status) return;
    delivery.status = detail.status;
    delivery.url = detail.url;
    app->exchangeModel->setTicketDeliverInfo(delivery);
  };
  app->webManager->doGetExchangeDetailInfo(orderId, request().overlay(false).then(stored));
}

void ExchangeController::doMoneyExchange(const std::string& goodsId) {
  dispatchEvent("NTF_MONEY_EXCHANGE_BEGIN");
  const auto exchanged = [this](const ExchangeResult& result) {
    rewards::applyTotals(result.proplist);
    std::vector<QVPROPNUM> gained;
    for (const QVPROPITEMNUM& prop : result.proplist) {
      // The totals are written for every entry, but only gains are shown. An entry with propnum
      // 1200 and propchg 200 sets the total to 1200 and shows 200; one with propchg -50 is applied
      // and left out of the pop-up.
      if (prop.propchg > 0) gained.push_back({prop.propid, prop.propchg});
    }
    dispatchEvent("NTF_MONEY_EXCHANGE_FINISH");
    // Goes out even when the list is empty. The list is local to this callback, so the pointer is
    // good only while the callback runs.
    dispatchEvent("NTF_GET_REWARD", &gained);
    // The catalogue is read again so that the next exchange goes out with current items and their
    // version.
    doGetMoneyConfig(Mode::AfterExchange);
  };
  app->webManager->doSecretShopExchangeItem(
      goodsId, app->exchangeModel->getMoneyConfigVersion(),
      request().overlay(false).onRefusal(failureEvent("NTF_MONEY_EXCHANGE_FAILED")).then(exchanged));
}

void ExchangeController::doGetRewardInfo(std::optional<int> page) {
  dispatchEvent("EVT_GET_EXCHANG_REWARD_BEGIN");
  const auto stored = [](const ExchangeRewardInfoResult& result) {
    // The page number stored is the one in the reply, not the one asked for.
    app->exchangeModel->setExchangeRewardInfo(result.records, result.page, result.totalpage);
    dispatchEvent("EVT_GET_EXCHANG_REWARD_FINISH");
  };
  app->webManager->doGetExchangeRewardInfo(
      page.value_or(FirstPage), request().overlay(false).refusalEvent("EVT_GET_EXCHANG_REWARD_FAILED").then(stored));
}

void ExchangeController::doGetExchangeDetail(const std::string& orderId) {
  const auto shown = [](const ExchangeDetailResult& result) {
    // Corrects the loaded order list along the way: when the detail shows another status than the
    // listed record, this copy is changed and stored back, and the list's view is told. An order
    // outside the loaded records leaves the list alone and is still shown.
    std::vector<EXCHANGEREWARDVO> records = app->exchangeModel->getExchangeRewardInfo();
    const auto record = std::ranges::find(records, result.orderid, &EXCHANGEREWARDVO::orderid);
    if (record != records.end() && record->status != result.status) {
      record->status = result.status;
      app->exchangeModel->setExchangeRewardInfo(records);
      dispatchEvent("NTF_EXCHANGE_RECORD_UPDATE");
    }
    // The reference fixes the type of the pointer sent, so the listener gets an
    // EXCHANGETICKETDETAIL and not the wider result.
    const EXCHANGETICKETDETAIL& detail = result;
    dispatchEvent("NTF_EXCHANGE_DETAIL", &detail);
  };
  app->webManager->doGetExchangeDetailInfo(orderId, request().then(shown));
}

void ExchangeController::doGetFeeRecord() {
  const auto stored = [](const ExchangeFeeRecordResult& result) {
    app->exchangeModel->setExchangeFeeRecord(result.scroll);
    dispatchEvent("NTF_GETFEE_RECORD_END");
  };
  app->webManager->doGetExchangeFeeRecord(request().overlay(false).then(stored));
}

void ExchangeController::doVerifyCode(const std::string& code) {
  dispatchEvent("NTF_SHOP_BUY_INFO_BEGIN");
  // Kept before the reply, because doConfirmCode takes no argument and reads the code from the
  // model. A later check overwrites it.
  app->exchangeModel->setExchangeCode(code);
  const auto checked = [](const ExchangeCodeVerifyResult& result) {
    app->exchangeModel->setExchangeAuthcode(result.authcode);
    app->exchangeModel->setExchangeCodeProps(result.props);
    dispatchEvent("NTF_GET_EXCHANGE_CODE_FINISH");
  };
  app->webManager->doGetExchangeCodeVerify(
      code, request().overlay(false).refusalEvent("NTF_GET_EXCHANGE_CODE_FAILED").then(checked));
}

void ExchangeController::doConfirmCode() {
  dispatchEvent("NTF_SHOP_BUY_INFO_BEGIN");
  const auto redeemed = [](const ExchangeCodeConfirmResult& result) {
    rewards::applyTotals(result.proplist);
    // Code and auth code are cleared only on success, so a refused confirmation can be sent again
    // with the same pair, while a redeemed one is not left behind.
    app->exchangeModel->setExchangeCode("");
    app->exchangeModel->setExchangeAuthcode("");
    dispatchEvent("NTF_CONFIRM_EXCHANGE_CODE_FINISH");
  };
  ExchangeModel* model = app->exchangeModel;
  app->webManager->doGetExchangeCodeConfirm(
      model->getExchangeCode(), model->getExchangeAuthcode(),
      request().overlay(false).onRefusal(failureEvent("NTF_CONFIRM_EXCHANGE_CODE_FAILED")).then(redeemed));
}
