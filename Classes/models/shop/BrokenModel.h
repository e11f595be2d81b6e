#pragma once

#include "models/Model.h"
#include "records/Payment.h"

// The first-charge offer made to a player who has run out of beans.
class BrokenModel : public Model {
 public:
  BrokenModel() : Model("BrokenModel") {}

  void reset() override { offer_ = {}; }

  QVBROKENCHARGE getBrokenChargeInfo() const { return offer_; }
  void setBrokenChargeInfo(const QVBROKENCHARGE& offer) { offer_ = offer; }

 private:
  QVBROKENCHARGE offer_;
};
