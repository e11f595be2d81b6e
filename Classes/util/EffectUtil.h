#pragma once

#include <functional>

namespace engine {
class Node;
}

// The standard effects of dialogs. All do nothing for a null node.
class EffectUtil {
 public:
  // The node appears `offset` below its place, and rises to it while fading in.
  static void doFadeInAndMoveAction(engine::Node* node, float duration, int opacity, float offset,
                                    std::function<void()> done = nullptr);
  // The opening of a pop-up that is not a BaseDialog: its shade darkens to `shadeOpacity` while its box rises into
  // view.
  static void doDialogEntrance(engine::Node* shade, int shadeOpacity, engine::Node* box);
  static void doFadeOutAction(engine::Node* node, float duration, int opacity, std::function<void()> done = nullptr);
  // Lets a fade or a tint of the node reach all that is now below it.
  static void setEnableRecursiveCascading(engine::Node* node, bool enable);
};

// The disabled look, for a node and all that is below it. Both do nothing for a null node.
class ColorUtil {
 public:
  static void gray(engine::Node* node);
  static void clear(engine::Node* node);
};
