#pragma once

#include "ui/View.h"

// A hint in a small bubble, which rises into place, stays three seconds and removes itself.
class CheckBoxPop : public Sprite {
 public:
  CheckBoxPop(const std::string& text, bool mirrored);
  // The bubble points to the right unless it is mirrored.
  static CheckBoxPop* create(const std::string& text, bool mirrored) { return make<CheckBoxPop>(text, mirrored); }

  void onEnter() override;
  void onExit() override;
};
