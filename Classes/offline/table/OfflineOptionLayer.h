#pragma once

#include "ui/View.h"

// Beside the option buttons of the offline table, while the player is asked for a choice: the prop that may be used
// then (the deck switch). Any answer of the player takes it away.
class OfflineOptionLayer : public Layer, public EventWrapper {
 public:
  static OfflineOptionLayer* create() { return make<OfflineOptionLayer>(); }

  void onEnter() override;
  void onExit() override;

 private:
  void onOffilinePropButton(int id);
  void onClearOption() { removeAllChildren(); }
  static Node* createPropButton(int id, bool framed);
};
