#pragma once

#include "ui/View.h"

// The gold pig of the welfare panel, in the hall and at the table, with the beans that the trial member has stored in
// it. A press asks for the store.
class TryOutButton : public Sprite, public EventWrapper {
 public:
  static TryOutButton* create() { return build<TryOutButton>(); }

  bool init();
  void onExit() override;
  void updateView();

  // Above this many beans the total is shown in ten thousands, with "万".
  static constexpr int PlainLimit = 10000;

 private:
  void onPressed();

  RefPtr<Node> content_;
};
