#pragma once

#include "ui/View.h"

// Shows the dialogs of the identity check above a running attached game.
class AttachedGameDailogs : public Layer, public EventWrapper {
 public:
  void onEnter() override;
  void onExit() override;
};
