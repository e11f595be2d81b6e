#pragma once

#include <functional>
#include <string>

#include "Engine/render/Texture.h"

namespace engine {

class Node;

// An off-screen picture, one pixel to the unit, that nodes are drawn into. Clipping works as on the screen.
class RenderTarget : public Ref {
 public:
  explicit RenderTarget(Size size, Color background = colors::Clear);

  // Draws the node and its children at once, over what is there, as if the target were the node's parent.
  // False when OpenGL cannot make a target of this size.
  bool draw(Node* node);

  const Image& image() const { return image_; }
  // An autoreleased copy of the picture as it is now, for a sprite.
  Texture* texture() const;
  // Writes a JPEG or a PNG, as the path says, and reports in the next frame whether that worked.
  void save(const std::string& fullPath, std::function<void(bool saved)> done = nullptr) const;

 private:
  Image image_;
};

}  // namespace engine
