#pragma once

#include "ui/View.h"

// The turning picture of the waiting overlays.
class Spinner : public Node {
 public:
  Spinner();

  void onEnter() override;

 private:
  void turn();
};
