#include "ui/dialogs/FramedDialog.h"

void FramedDialog::initFrame(Size size, float scale, const std::string& picture) {
  dialogSize = size;
  containerScale = scale;
  initContainer();
  if (!picture.empty()) initBg(picture);
  box = add(container, group()).centered();
}

Label* FramedDialog::initHeading(const Heading& heading) {
  add(box, sprite("bg/bg_shape_right.png")).at(heading.ornamentX, heading.y);
  add(box, sprite("bg/bg_shape_left.png")).at(-heading.ornamentX, heading.y);
  if (heading.lineWidth > 0) add(box, nineSlice("icon/set/line.png", {heading.lineWidth, 8})).at(0, heading.lineY);
  return add(box, label(heading.text, 36)).at(0, heading.y).color(palette::Mint);
}

LabelButton* FramedDialog::addButton(const std::string& text, LabelButtonStyle style, Vec2 position,
                                     MenuCallback callback, float width) {
  return add(box, LabelButton::create(style, text, width, std::move(callback))).at(position);
}

MenuCallback FramedDialog::sendAndClose(const std::string& event, const Value& payload) {
  return [=, this] {
    playClick();
    dispatchEvent(event, payload);
    removeFromParent();
  };
}

MenuCallback FramedDialog::close() {
  return [this](MenuItem* sender) { onClose(sender); };
}
