#pragma once

#include "Engine/core/Ref.h"
#include "records/DisplayedInfo.h"

// What the table shows of a player; the payload of "SHOW_USER" and "SHOW_STAND_UP".
class UserVO : public engine::Ref {
 public:
  static UserVO* create(const QVDISPLAYEDINFO& info) { return engine::make<UserVO>(info); }
  explicit UserVO(const QVDISPLAYEDINFO& info) : info_(info) {}

  const QVDISPLAYEDINFO& getDisplayedInfo() const { return info_; }
  void setDisplayedInfo(const QVDISPLAYEDINFO& info) { info_ = info; }

 private:
  QVDISPLAYEDINFO info_;
};
