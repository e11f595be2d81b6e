#pragma once

#include <cstdint>

#include "DDZ/models/DDZModel.h"
#include "records/Unset.h"

// The pace of the local player's chat at a Dou Di Zhu table.
class DDZChatModel : public DDZModel {
 public:
  DDZChatModel() : DDZModel("DDZChatModel") {}

  // Members chat freely, and anyone may use the chat of kind 2; others wait ten seconds between lines.
  bool isChatEnabled(int kind) const;
  void updateChatTime();

  int getCurExpType() const { return expType_; }
  void setCurExpType(int type) { expType_ = type; }

 private:
  int64_t lastChat_ = 0;
  int expType_ = Unset;
};
