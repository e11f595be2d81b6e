#pragma once

#include "ui/View.h"

// The device's charge, read once a minute. When low it turns red and shows the figure; when nearly flat it blinks.
class Battery : public Sprite {
 public:
  Battery();
  static Battery* create() { return make<Battery>(); }

  void onEnter() override;

 private:
  void updateLevel();
  void enableAction(bool blink);

  RefPtr<Sprite> fill_;
  RefPtr<Label> percentLabel_;
};
