#pragma once

#include "ui/View.h"

// The base of the hall's pages: a window-sized layer with seven layers of its own, each drawn above the one before.
class Scenario : public Layer {
 public:
  bool init();

 protected:
  // Switches the fading on for all that is below the layer, and fades it out in half a second.
  static void fadeOutLayer(Node* layer);
  // Empties the layers that a page fills each time it is shown, and makes them opaque again.
  void emptyLayers(std::initializer_list<Layer*> layers);

  RefPtr<Layer> textLayer;
  RefPtr<Layer> contentLayer;  // The page's centre.
  RefPtr<Layer> barLayer;      // The banner and the bottom frame.
  RefPtr<Layer> spareLayer1;
  RefPtr<Layer> buttonLayer;
  RefPtr<Layer> spareLayer2;
  RefPtr<Layer> overlayLayer;
};

// Slides a page's banner down from above the window and its bottom frame up from below it, or back out.
void slideBarsIn(Node* banner, Node* bottom, float seconds, float rate = 0.5f);
void slideBarsOut(Node* banner, Node* bottom, float seconds, float rate = 0.5f);
