#pragma once

#include <string>

#include "models/Model.h"

// Which promotion brought the player here, as its page left it on the clipboard. The clipboard is read at most once a
// process, so what has been reported and reset is not reported again.
class PromotionModel : public Model {
 public:
  PromotionModel() : Model("PromotionModel") {}

  void reset() override;

  // Empty when the clipboard holds no promotion.
  std::string getReportInfo();
  std::string getCopyText() const { return copyText_; }

 private:
  void lazyInitCopyCustom();

  bool initialised_ = false;
  std::string copyText_;
  std::string reportInfo_;
};
