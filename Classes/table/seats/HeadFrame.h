#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ui/View.h"

// A player's face, cut round and set in a ring. Its origin is the middle of the face.
class HeadFrame : public Node {
 public:
  HeadFrame();

  // Scales the picture to fill the frame. Null leaves the default head.
  void setFace(Node* picture);
  // The same with the picture that `make` gives, unless the face shown was made for the same key: that one stays.
  void setFace(const std::string& key, const std::function<Node*()>& make);
  void setRingColor(Color color) { place(ring_).color(color); }
  void setHighlighted(bool highlighted) { place(highlight_).visible(highlighted); }
  bool isOnFace(Vec2 world) const { return defaultHead_ && defaultHead_->contains(world); }

  // For marks that are cut round with the face: z -1 lies under it, z 1 over it.
  Node* inside() const { return inside_; }
  // A round mark over the face with a word on it, such as an empty seat's.
  static Sprite* wordMark(const char* word);

 private:
  Node* inside_ = nullptr;
  Sprite* defaultHead_ = nullptr;
  Node* face_ = nullptr;
  std::optional<std::string> faceKey_;
  Sprite* ring_ = nullptr;
  Sprite* highlight_ = nullptr;
};
