#pragma once

#include "ui/dialogs/BaseDialog.h"

// A standard dialog that is laid out from the middle of its box, under a title between two ornaments. Unless a subclass
// says otherwise it appears at once, and neither a tap outside nor the back key closes it.
class FramedDialog : public BaseDialog, public EventWrapper {
 protected:
  // The shared frame's title (ui/dialogs/DialogFrame.h), its middle `y` above the middle of the box.
  struct Heading {
    std::string text = "提示";
    float y = 142;
    bool line = true;
  };
  // The heading of the 700 x 480 boxes.
  static Heading tallHeading(const std::string& text) { return {text, 176}; }

  // Makes the container and `box`. An empty picture makes no background.
  void initFrame(Size size, float scale = wideScale(), const std::string& picture = "bg/dg_bg.png");
  Label* initHeading(const Heading& heading);
  void initHeading() { initHeading(Heading()); }
  LabelButton* addButton(const std::string& text, LabelButtonStyle style, Vec2 position, MenuCallback callback,
                         float width = 240);

  // A button's callback that clicks, sends the event and closes the dialog.
  MenuCallback sendAndClose(const std::string& event, const Value& payload = {});
  // One that does what the cross does.
  MenuCallback close();

  void enterSceneAnimation() override {}
  void onTouchBlank() override {}

  // The middle of the container: the origin of all positions.
  RefPtr<Node> box;
};
