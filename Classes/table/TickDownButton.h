#pragma once

#include <string>

#include "ui/View.h"

// A button that is grey and counts seconds down before it can be pressed.
class TickDownButton : public MenuItem {
 public:
  static TickDownButton* create(const std::string& picture, MenuCallback callback, int seconds);
  TickDownButton(const std::string& picture, MenuCallback callback, int seconds);

  void onEnter() override;
  void onExit() override;

 private:
  void tick();

  int secondsLeft_;
  AtlasLabel* count_ = nullptr;
};
