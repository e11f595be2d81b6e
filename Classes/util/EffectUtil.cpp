/*
 * Starts the fades and moves of dialogs as actions on their nodes, and switches the greyscale
 * look. The fades share runThen, which adds the caller's callback as a last step after the
 * animation.
 */
#include "util/EffectUtil.h"

#include "Engine/action/Actions.h"
#include "Engine/scene/Node.h"

using namespace engine;

namespace {

void runThen(Node* node, Action* action, std::function<void()> done) {
  node->runAction(done ? act::sequence(action, act::call(std::move(done))) : action);
}

}  // namespace

void EffectUtil::doFadeInAndMoveAction(Node* node, float duration, int opacity, float offset,
                                       std::function<void()> done) {
  if (!node) return;
  node->setVisible(true);
  node->setOpacity(0);
  // Lowers the node first, so that the relative move ends where it stood: from 100 with an offset
  // of 20 it starts at 80 and returns to 100. The current y is taken as its place, so call this
  // while the node is at rest.
  node->setY(node->y() - offset);
  runThen(node, act::spawn(act::moveBy(duration, {0, offset}), act::fadeTo(duration, opacity)), std::move(done));
}

void EffectUtil::doDialogEntrance(Node* shade, int shadeOpacity, Node* box) {
  constexpr float Seconds = 0.3f;
  constexpr float Rise = 20;
  doFadeInAndMoveAction(shade, Seconds, shadeOpacity, 0);
  // Without this the fade of the box would not reach its children.
  setEnableRecursiveCascading(box, true);
  doFadeInAndMoveAction(box, Seconds, 255, Rise);
}

void EffectUtil::doFadeOutAction(Node* node, float duration, int opacity, std::function<void()> done) {
  if (node) runThen(node, act::fadeTo(duration, opacity), std::move(done));
}

void EffectUtil::setEnableRecursiveCascading(Node* node, bool enable) {
  if (!node) return;
  node->walk([enable](Node& each) {
    each.setCascadesColor(enable);
    each.setCascadesOpacity(enable);
  });
}

void ColorUtil::gray(Node* node) {
  if (node) node->setGrayscale(true);
}

void ColorUtil::clear(Node* node) {
  if (node) node->setGrayscale(false);
}
