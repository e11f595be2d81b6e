#pragma once

#include <vector>

#include "models/Model.h"
#include "records/Unset.h"
#include "records/User.h"

// The nameplates that I have earned.
class NameplateModel : public Model {
 public:
  NameplateModel() : Model("NameplateModel") {}

  void reset() override { nameplates_.clear(); }

  std::vector<QVPERSONALNAMEPLATE> getNameplateList() const { return nameplates_; }
  void setNameplateList(const std::vector<QVPERSONALNAMEPLATE>& nameplates) { nameplates_ = nameplates; }
  // The one beside my name; its id is Unset when I have none.
  QVPERSONALNAMEPLATE getShowNamaplateInfo() const {
    return nameplates_.empty() ? QVPERSONALNAMEPLATE{Unset} : nameplates_.front();
  }

 private:
  std::vector<QVPERSONALNAMEPLATE> nameplates_;
};
