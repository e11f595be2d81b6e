#pragma once

#include "Engine/core/Ref.h"
#include "util/EventWrapper.h"

namespace engine {
class Node;
}

// Saves a picture of a node, or of the whole running scene, to the photo album, and tells the player how that went.
class SaveImage : public engine::Ref, public EventWrapper {
 public:
  static SaveImage* getInstance();

  // Nothing happens when no picture can be drawn.
  void saveImage(engine::Node* node = nullptr);

 private:
  SaveImage();
  void onSaved(bool saved);
};
