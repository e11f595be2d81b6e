#pragma once

#include "ui/View.h"

// One line of text on a plate that grows with it. Hidden at first.
class Tip : public Sprite {
 public:
  static Tip* create() { return make<Tip>(); }
  Tip();

  void setText(const std::string& text, bool hideBackground);
  // The height of its plate, whatever the text.
  float plateHeight() const;

 private:
  RefPtr<NineSlice> background_;
  RefPtr<Label> label_;
};
