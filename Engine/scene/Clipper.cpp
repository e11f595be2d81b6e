/*
 * Draws the children through a mask that the stencil's own rendering makes. The stencil is held
 * apart from the children, so entering, leaving and cleaning up are handed on to it here.
 */
#include "Engine/scene/Clipper.h"

#include "Engine/render/Renderer.h"

namespace engine {

Clipper::Clipper(Node* stencil) : stencil_(stencil) { passChangesOn(stencil, this); }

Clipper::~Clipper() { passChangesOn(stencil_, nullptr); }

void Clipper::setStencil(Node* stencil) {
  // Done before the assignment below, which may give up the last reference to the old stencil.
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  passChangesOn(stencil_, nullptr);
  stencil_ = stencil;
  passChangesOn(stencil_, this);
  if (stencil_ && isRunning() && !stencil_->isRunning()) stencil_->onEnter();
  noteChange();
}

void Clipper::setAlphaThreshold(float threshold) {
  if (std::exchange(alphaThreshold_, threshold) != threshold) noteChange();
}

void Clipper::setInverted(bool inverted) {
  if (std::exchange(inverted_, inverted) != inverted) noteChange();
}

void Clipper::onEnter() {
  Node::onEnter();
  // The check keeps a stencil that already runs from entering twice.
  if (stencil_ && !stencil_->isRunning()) stencil_->onEnter();
}

void Clipper::onExit() {
  if (stencil_ && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void Clipper::onCleanUp() {
  if (!treeHasRun()) return;
  if (stencil_) stencil_->onCleanUp();
  Node::onCleanUp();
}

void Clipper::drawTree(Renderer& renderer, const DrawState& state) {
  const auto mask = [&] {
    // The stencil takes only the transform from the state; the children get all of it.
    if (stencil_) stencil_->render(renderer, {state.toWorld});
  };
  renderer.clipToMask(mask, alphaThreshold_, inverted_, [&] { Node::drawTree(renderer, state); });
}

}  // namespace engine
