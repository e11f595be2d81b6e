#pragma once

#include "ui/dialogs/BaseDialog.h"

// "玩法说明": the rules of one play type, as a prepared page. Opened from the hall's room list and from a table.
class InstructionLayer : public BaseDialog, public EventWrapper {
 public:
  InstructionLayer(int playType, bool transparent) : playType_(playType), transparent_(transparent) {}
  // A transparent one does not dim the window.
  static InstructionLayer* create(int playType, bool transparent);
  bool init();

  // The page of a play type, or the general one when it has none.
  static std::string guidePicture(int playType);

 protected:
  void initView() override;

 private:
  int playType_;
  bool transparent_;
};
