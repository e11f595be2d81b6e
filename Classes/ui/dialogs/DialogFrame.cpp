/*
 * Supplies the trim that dialogs share: background, title with ornaments and line, and closing
 * cross. Each piece is placed by the box's size at the time of the call, so the box must be sized
 * first.
 */
#include "ui/dialogs/DialogFrame.h"

#include <algorithm>

#include "ui/widgets/CloseButton.h"

namespace framing {

namespace {

constexpr const char* LeftOrnament = "bg/bg_shape_left.png";
constexpr const char* RightOrnament = "bg/bg_shape_right.png";
constexpr const char* Line = "icon/set/line.png";
constexpr float LineHeight = 8;
// The share of the window's height that a box may take.
constexpr float HeightShare = 0.88F;

void placeOrnaments(Label* title) {
  // A new text changes the width, so the old ornaments go first. This removes every child of the
  // title, so nothing else should be attached to it.
  title->removeAllChildren();
  if (title->text().empty()) return;
  const Size size = title->size();
  add(title, sprite(LeftOrnament)).at(-OrnamentGap, size.height / 2);
  add(title, sprite(RightOrnament)).at(size.width + OrnamentGap, size.height / 2);
}

}  // namespace

float fitScale(Size size, float scale) {
  if (size.height <= 0) return scale;
  // With a window 720 high, a box of 800 may take 633.6, so a scale of 1 drops to 0.792. The scale
  // is never raised.
  return std::min(scale, HeightShare * win::height() / size.height);
}

NineSlice* panel(Node* box) {
  return add(box, nineSlice(Panel, box->size())).anchor(anchors::BottomLeft).at(0, 0).name(PanelName);
}

Label* title(Node* box, const std::string& text, float top, bool line) {
  const Size size = box->size();
  const float y = size.height - top;
  const float lineWidth = size.width - 2 * LineInset;
  if (line && lineWidth > 0) add(box, nineSlice(Line, {lineWidth, LineHeight})).at(size.width / 2, y - LineBelow);
  Label* made = add(box, label(text, TitleSize)).at(size.width / 2, y).color(TitleColor).name(TitleName);
  placeOrnaments(made);
  return made;
}

void retitle(Label* title, const std::string& text) {
  title->setText(text);
  placeOrnaments(title);
}

MenuItem* cross(Node* box, MenuCallback onClose) {
  const Size size = box->size();
  return add(box, closing::button(std::move(onClose))).at(size.width - CrossInset.x, size.height - CrossInset.y);
}

MenuItem* crossOver(Node* box, MenuCallback onClose) {
  // The cross hangs on an empty sibling with the box's size and place, so the box must already
  // have a parent.
  Node* over = add(box->parent(), group(box->size())).anchor(box->anchor()).at(box->position()).z(box->z());
  return cross(over, std::move(onClose));
}

}  // namespace framing
