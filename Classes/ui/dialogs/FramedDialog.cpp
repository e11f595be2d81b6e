/*
 * Builds the frame that subclasses lay their content on. initFrame() must come first, because the
 * heading goes into the container and the buttons into the centred `box` that it makes.
 */
#include "ui/dialogs/FramedDialog.h"

void FramedDialog::initFrame(Size size, float scale, const std::string& picture) {
  dialogSize = size;
  containerScale = scale;
  initContainer();
  if (!picture.empty()) initBg(picture);
  box = add(container, group()).centered();
}

// The heading is measured up from the middle, the shared title down from the top: in a box 480
// high, 176 becomes 240 - 176 = 64.
Label* FramedDialog::initHeading(const Heading& heading) {
  return framing::title(container, heading.text, dialogSize.height / 2 - heading.y, heading.line);
}

LabelButton* FramedDialog::addButton(const std::string& text, LabelButtonStyle style, Vec2 position,
                                     MenuCallback callback, float width) {
  return add(box, LabelButton::create(style, text, width, std::move(callback))).at(position);
}

// The callback keeps copies of the event and payload, and removes the dialog last because it still
// uses them and the dialog before that.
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
