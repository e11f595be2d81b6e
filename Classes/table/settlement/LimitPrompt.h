#pragma once

#include "ui/View.h"
#include "util/ModalLayer.h"

// Why a capped win brought in fewer beans, over the row of the score table whose mark was tapped. Any touch closes it.
class LimitPrompt : public util::ModalLayer {
 public:
  static LimitPrompt* create(int row);
  bool init(int row);

  void onTouchEnded(const Touch& touch) override;
};
