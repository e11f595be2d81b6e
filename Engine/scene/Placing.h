#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "Engine/scene/AtlasLabel.h"
#include "Engine/scene/BitmapLabel.h"
#include "Engine/scene/Label.h"
#include "Engine/scene/Layer.h"
#include "Engine/scene/NineSlice.h"
#include "Engine/scene/Sprite.h"

// One statement a node:
//
//   add(box_, nineSlice("bg/bg_frame.png", {540, 120})).at(350, 190).opacity(200);
//   Label* title = add(box_, label("确定要放弃当前牌局吗？", 30)).at(350, 300).color(colors::Yellow);
//   place(title).anchor(anchors::Left).at(20, 300);
namespace engine {

// The makers give autoreleased nodes, or null and a logged error when a picture or font is missing.
Node* group(Size size = {});
Sprite* sprite(const std::string& path);
Sprite* sheetSprite(const std::string& frameName);
// Without a size it has the picture's. `insets` is the part that stretches, by default the middle third.
NineSlice* nineSlice(const std::string& path, Size size = {}, Rect insets = {});
// White, with its lines centred.
Label* label(std::string text, float fontSize);
BitmapLabel* bitmapLabel(std::string text, const std::string& fontPath);
AtlasLabel* atlasLabel(std::string text, const std::string& stripPath, Size glyphSize, char first = '0');
// A filled rectangle that is placed by its bottom-left corner.
ColorLayer* colorBlock(Color fill, Size size);

// A chain of settings for one node, all harmless when the node is null. It converts to the node's pointer, so name the
// type (or end with get()) rather than writing `auto`. The node joins its parent when the chain ends, and so enters
// the scene already placed.
template <class T>
class Placement {
 public:
  Placement(Node* parent, T* node) : parent_(parent), node_(node) {}
  Placement(const Placement&) = delete;
  ~Placement() { join(); }

  T* get() && { return join(); }
  T* operator->() && { return join(); }
  operator T*() && { return join(); }
  template <class Base>
  requires std::derived_from<T, Base>
  operator RefPtr<Base>() && { return join(); }

  Placement&& at(Vec2 position) && { return set(static_cast<void (Node::*)(Vec2)>(&Node::setPosition), position); }
  Placement&& at(float x, float y) && { return std::move(*this).at({x, y}); }
  // At the middle of the parent's content, or that far from it.
  Placement&& centered(float dx = 0, float dy = 0) && { return std::move(*this).atFraction(anchors::Center, dx, dy); }
  // At a fraction of the parent's size, plus an offset: atFraction(anchors::TopRight, -10, -10).
  Placement&& atFraction(Vec2 fraction, float dx = 0, float dy = 0) && {
    const Node* parent = parent_ || !node_ ? parent_ : node_->Node::parent();
    const Size room = parent ? parent->size() : Size();
    return std::move(*this).at(room.width * fraction.x + dx, room.height * fraction.y + dy);
  }
  Placement&& anchor(Vec2 anchor) && { return set(&Node::setAnchor, anchor); }
  Placement&& anchor(float x, float y) && { return set(&Node::setAnchor, Vec2(x, y)); }
  Placement&& size(Size size) && { return set(&Node::setSize, size); }
  Placement&& size(float width, float height) && { return set(&Node::setSize, Size(width, height)); }
  Placement&& scale(float x, float y) && {
    return set(static_cast<void (Node::*)(float, float)>(&Node::setScale), x, y);
  }
  Placement&& scale(float factor) && { return std::move(*this).scale(factor, factor); }
  Placement&& rotation(float degrees) && { return set(&Node::setRotation, degrees); }
  Placement&& skew(float x, float y = 0) && { return set(&Node::setSkew, Vec2(x, y)); }
  Placement&& z(int z) && { return set(&Node::setZ, z); }
  Placement&& tag(int tag) && { return set(&Node::setTag, tag); }
  Placement&& name(std::string name) && { return set(&Node::setName, std::move(name)); }

  Placement&& color(Color tint) && { return set(&Node::setColor, tint); }
  Placement&& opacity(int opacity) && { return set(&Node::setOpacity, opacity); }
  Placement&& visible(bool visible) && { return set(&Node::setVisible, visible); }
  Placement&& hidden() && { return set(&Node::setVisible, false); }
  Placement&& gray(bool gray = true) && { return set(&Node::setGrayscale, gray); }
  // Passes both colour and opacity on to the children.
  Placement&& cascading() && { return set(&Node::setCascadesColor, true).set(&Node::setCascadesOpacity, true); }
  Placement&& run(Action* action) && { return set(&Node::runAction, action, nullptr); }

  // For sprites and nine-slices.
  Placement&& flippedX(bool flipped = true) && { return set(&T::setFlippedX, flipped); }
  Placement&& flippedY(bool flipped = true) && { return set(&T::setFlippedY, flipped); }

  // For labels.
  Placement&& textColor(Color color) && { return set(&T::setTextColor, color); }
  Placement&& outline(Color color, float width = 1) && { return set(&T::setOutline, color, width); }
  Placement&& align(Align align) && { return set(&T::setAlign, align); }
  Placement&& align(VerticalAlign align) && { return set(&T::setVerticalAlign, align); }
  // Wraps at a width, with the lines flush left unless told otherwise.
  Placement&& wrap(float width, Align align = Align::Left) && { return set(&T::setWrapWidth, width).align(align); }
  Placement&& box(float width, float height) && { return set(&T::setBox, Size(width, height)); }
  Placement&& kerning(float kerning) && { return set(&T::setKerning, kerning); }

 private:
  template <class Setter, class... Args>
  Placement&& set(Setter setter, Args&&... args) {
    if (node_) (node_->*setter)(std::forward<Args>(args)...);
    return std::move(*this);
  }

  T* join() {
    if (parent_) std::exchange(parent_, nullptr)->addChild(node_);
    return node_;
  }

  Node* parent_;
  T* node_;
};

// Adds a node to a parent.
template <std::derived_from<Node> T>
Placement<T> add(Node* parent, T* node) {
  return {parent, node};
}
template <std::derived_from<Node> T>
Placement<T> add(Node* parent, const RefPtr<T>& node) {
  return {parent, node.get()};
}

// The same settings for a node that has its parent already, or gets one later.
template <std::derived_from<Node> T>
Placement<T> place(T* node) {
  return {nullptr, node};
}
template <std::derived_from<Node> T>
Placement<T> place(const RefPtr<T>& node) {
  return {nullptr, node.get()};
}

}  // namespace engine
