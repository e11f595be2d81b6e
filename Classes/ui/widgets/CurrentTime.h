#pragma once

#include "ui/View.h"

// The device's time of day, "13:05", refreshed once a minute.
class CurrentTime : public Sprite {
 public:
  explicit CurrentTime(int fontSize);
  static CurrentTime* create(int fontSize) { return make<CurrentTime>(fontSize); }

  void onEnter() override;

 private:
  void updateTime();

  RefPtr<Label> label_;
};
