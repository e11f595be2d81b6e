#pragma once

#include "Engine/scene/Node.h"

namespace engine {

// Shows its children only where its stencil would draw. The stencil is any tree of nodes, placed as a child would be.
// For an upright rectangle, Node::setClipsChildren() is cheaper.
class Clipper : public Node {
 public:
  explicit Clipper(Node* stencil = nullptr);
  ~Clipper() override;

  Node* stencil() const { return stencil_; }
  void setStencil(Node* stencil);
  // Pixels of the stencil count when their alpha, from 0 to 1, is above this. At 1, the default, all of them count.
  void setAlphaThreshold(float threshold);
  // Shows the children only where the stencil would not draw.
  void setInverted(bool inverted);

  void onEnter() override;
  void onExit() override;
  void onCleanUp() override;

 protected:
  void drawTree(Renderer& renderer, const DrawState& state) override;
  bool drawsTreeAsIs() const override { return false; }

 private:
  RefPtr<Node> stencil_;
  float alphaThreshold_ = 1;
  bool inverted_ = false;
};

}  // namespace engine
