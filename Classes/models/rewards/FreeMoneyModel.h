#pragma once

#include <vector>

#include "models/Model.h"
#include "records/Task.h"

// The offers of free beans in the welfare list.
class FreeMoneyModel : public Model {
 public:
  FreeMoneyModel() : Model("FreeMoneyModel") {}

  // The status of an offer that has been taken.
  static constexpr int Taken = 1;

  void reset() override { offers_.clear(); }

  std::vector<QVGETMONETITENINFO> getFreeMoneyData() const { return offers_; }
  void setFreeMoneyInfo(const std::vector<QVGETMONETITENINFO>& offers);
  QVGETMONETITENINFO getFreeMoneyDataById(int id) const;
  bool hasFreeMoneyItem(int id) const;
  // Marks it as taken.
  void setItemStatusById(int id);

 private:
  std::vector<QVGETMONETITENINFO> offers_;
};
