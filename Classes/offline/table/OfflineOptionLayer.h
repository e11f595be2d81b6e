#pragma once

#include <map>

#include "offline/props/OfflinePropSprite.h"
#include "ui/View.h"

// Beside the option buttons of the offline table, while the player is asked for a choice: the prop that may be used
// then (the deck switch). Any answer of the player takes it away. A prop's button is made the first time that it is
// offered, and kept hidden between the offers.
class OfflineOptionLayer : public Layer, public EventWrapper {
 public:
  static OfflineOptionLayer* create();

  void onEnter() override;
  void onExit() override;

 private:
  struct KeptButton {
    RefPtr<Node> holder;
    RefPtr<OfflinePropSprite> tile;
    RefPtr<Menu> menu;
  };

  void onOffilinePropButton(int id);
  void onClearOption();
  const KeptButton& propButton(int id);
  static Node* createPropButton(int id, bool framed);

  // Decoded as the table is made, so that the frame that first shows the prop does not decode it.
  std::vector<RefPtr<engine::Texture>> pictures_;
  std::map<int, KeptButton> propButtons_;
};
