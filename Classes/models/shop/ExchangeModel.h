/*
 * Keeps the exchange centre's data in memory between the replies that bring it and the screens
 * that show it. The getters return copies, so a changed list takes effect only when it is handed
 * back through its setter. Catalogues, orders, delivery details and code rewards sit in one State,
 * which reset() replaces as a whole. The page numbers, the phone number and the two code strings
 * lie beside it and keep their values.
 */
#pragma once

#include <string>
#include <vector>

#include "models/Model.h"
#include "records/Exchange.h"
#include "records/Prop.h"

// The exchange centre: its two catalogues, my orders, and a redemption code on its way.
class ExchangeModel : public Model {
 public:
  ExchangeModel() : Model("ExchangeModel") {}

  void reset() override { state_ = {}; }

  // The goods for tickets. Phone credit is left out where that feature is off.
  void setExchangeFeeConfig(const std::vector<EXCHANGECONFIG>& goods);
  std::vector<EXCHANGECONFIG> getExchangeFeeConfig() const { return state_.ticketGoods; }
  // 0 until a version is set, and again after reset(). The version is stored apart from the goods,
  // so whoever stores a new catalogue has to set both.
  int getFeeConfigVersion() const { return state_.ticketVersion; }
  void setFeeConfigVersion(int ticketVersion) { state_.ticketVersion = ticketVersion; }
  std::vector<EXCHANGECONFIG> getMoneyExchangeCfg() const { return state_.moneyGoods; }
  void setMoneyExchangeCfg(const std::vector<EXCHANGECONFIG>& moneyGoods) { state_.moneyGoods = moneyGoods; }
  int getMoneyConfigVersion() const { return state_.moneyVersion; }
  void setMoneyConfigVersion(int moneyVersion) { state_.moneyVersion = moneyVersion; }
  // Other players' recent exchanges, for the scrolling notice.
  std::vector<FEEEXCHANGESCROLL> getExchangeFeeRecord() const { return state_.recentExchanges; }
  void setExchangeFeeRecord(const std::vector<FEEEXCHANGESCROLL>& recentExchanges) {
    state_.recentExchanges = recentExchanges;
  }

  std::vector<EXCHANGEREWARDVO> getExchangeRewardInfo() const { return state_.orders; }
  // Replaces the orders but leaves the page numbers as they were; the overload below sets all
  // three.
  void setExchangeRewardInfo(const std::vector<EXCHANGEREWARDVO>& orders) { state_.orders = orders; }
  void setExchangeRewardInfo(const std::vector<EXCHANGEREWARDVO>& orders, int page, int totalPages);
  void updateExchangeRewardInfo(const std::string& orderId, int status);
  int getCurRewardsPage() const { return page_; }
  int getTotalRewardPage() const { return totalPages_; }
  EXCHANGETICKETREWARD getTicketDeliverInfo() const { return state_.delivery; }
  void setTicketDeliverInfo(const EXCHANGETICKETREWARD& delivery) { state_.delivery = delivery; }
  std::string getNextPhoneNum() const { return phoneNumber_; }
  void setNextPhoneNum(const std::string& phoneNumber) { phoneNumber_ = phoneNumber; }

  // The code, the server's confirmation of it, and what it gives.
  std::string getExchangeCode() const { return code_; }
  void setExchangeCode(const std::string& code) { code_ = code; }
  std::string getExchangeAuthcode() const { return authCode_; }
  void setExchangeAuthcode(const std::string& authCode) { authCode_ = authCode; }
  std::vector<QVPROPNUM> getExchangeCodeProps() const { return state_.codeProps; }
  void setExchangeCodeProps(const std::vector<QVPROPNUM>& codeProps) { state_.codeProps = codeProps; }

 private:
  // A field added here is cleared by reset() with no further code, provided that its default value
  // is the cleared one.
  struct State {
    std::vector<EXCHANGECONFIG> ticketGoods;
    int ticketVersion = 0;
    std::vector<EXCHANGECONFIG> moneyGoods;
    int moneyVersion = 0;
    std::vector<FEEEXCHANGESCROLL> recentExchanges;
    std::vector<EXCHANGEREWARDVO> orders;
    EXCHANGETICKETREWARD delivery;
    std::vector<QVPROPNUM> codeProps;
  } state_;
  int page_ = 0;
  int totalPages_ = 0;
  std::string phoneNumber_;
  std::string code_;
  std::string authCode_;
};
