#pragma once

#include <map>
#include <string>
#include <vector>

#include "models/Lookup.h"
#include "models/Model.h"
#include "records/Prop.h"
#include "records/Unset.h"

// A bonus that comes with the result of a hand.
struct QVRESULTBONUS {
  std::string desc;
  int type = 0;
  int money = 0;
  std::vector<QVPROPNUM> props;
};

// The beans that rewards bring. An amount that is not known is Unset.
class RewardMoneyModel : public Model {
 public:
  RewardMoneyModel() : Model("RewardMoneyModel") {}

  void reset() override { state_ = {}; }

  // For a player who came by invitation.
  int getBeInvitedMoney() const { return invitedMoney_; }
  void setBeInvitedMoney(int invitedMoney) { invitedMoney_ = invitedMoney; }
  void setRewardMoney(const std::map<int, int>& moneyByType) { state_.moneyByType = moneyByType; }
  int getRewardMoneyByType(int type) const { return valueOr(state_.moneyByType, type, Unset); }
  QVRESULTBONUS getResultBonus() const { return state_.resultBonus; }
  void setResultBonus(const QVRESULTBONUS& resultBonus) { state_.resultBonus = resultBonus; }

 private:
  struct State {
    std::map<int, int> moneyByType;
    QVRESULTBONUS resultBonus;
  } state_;
  int invitedMoney_ = Unset;
};
