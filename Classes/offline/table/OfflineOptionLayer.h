#pragma once

#include "ui/View.h"

// Beside the option buttons of the offline table, while the player is asked for a choice: the prop that may be used
// then (the deck switch). Any answer of the player takes it away.
class OfflineOptionLayer : public Layer, public EventWrapper {
 public:
  static OfflineOptionLayer* create();

  void onEnter() override;
  void onExit() override;

 private:
  void onOffilinePropButton(int id);
  void onClearOption() { removeAllChildren(); }
  static Node* createPropButton(int id, bool framed);

  // Decoded as the table is made, so that the frame that first shows the prop does not decode it.
  std::vector<RefPtr<engine::Texture>> pictures_;
};
