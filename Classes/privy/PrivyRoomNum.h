#pragma once

#include <vector>

#include "ui/dialogs/BaseDialog.h"

// The keypad on which the player types a private room's number (加入房间), at most six digits, and asks for its
// details. It closes when they come; the join dialog follows.
class PrivyRoomNum : public BaseDialog, public EventWrapper {
 public:
  static PrivyRoomNum* create() { return build<PrivyRoomNum>(); }

  void onEnter() override;
  void onExit() override;

  // Key codes: the digits, then these two.
  static constexpr int Delete = 10;
  static constexpr int Confirm = 11;
  static constexpr size_t MostDigits = 6;

  void onClick(int key);
  // The digits as a number, the first the most significant; 0 without any.
  int getId() const;
  const std::vector<unsigned>& digits() const { return digits_; }

 private:
  void initView() override;
  void initContent();
  void updateNum();
  void onTouchBlank() override {}

  std::vector<unsigned> digits_;
  RefPtr<NineSlice> numberBox_;
};
