#pragma once

#include <vector>

#include "ui/View.h"
#include "ui/dialogs/DialogFrame.h"
#include "ui/widgets/LabelButton.h"
#include "util/ModalLayer.h"

// The standard pop-up: a box in the middle of a shaded window, which fades in and closes on its cross, on a tap outside
// and on the back key. A subclass takes its data in its constructor, is made by `build`, and overrides initView() or
// single steps of it; CommonDialog is the model. It is shown by adding it to the scene.
//
// Inside `container`, positions are design units from its bottom-left corner.
class BaseDialog : public util::ModalLayer {
 public:
  struct Button {
    std::string text;  // Empty for no such button.
    LabelButtonStyle style;
    MenuCallback callback;
  };

  bool init() { return initDialogWithColor(Shade); }
  // With another colour than the usual shade.
  virtual bool initDialogWithColor(Color color);

  void onEnter() override;
  void onExit() override;
  bool onTouchBegan(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 protected:
  // The build steps. By default a 700 x 520 box with an empty title and the cross.
  virtual void initView();
  virtual void initContainer();
  virtual void initBg(const std::string& picture, Size size);
  // The title of the shared frame (ui/dialogs/DialogFrame.h), with its ornaments and its line, `topOffset` below
  // the box's top edge.
  virtual Label* initTitle(const std::string& text, float topOffset = framing::TitleTop);
  virtual void initMenu();
  virtual void initKey();

  // The fit scale, enlarged on a wide window.
  static float wideScale() { return win::scaleFit * win::scaleExtra; }

  // The opening of most initView()s: sets the size and the scale, and makes the container and its background.
  void initBox(Size size, float scale = win::scaleFit, const std::string& picture = "bg/dg_bg.png");
  void initBg(const std::string& picture) { initBg(picture, dialogSize); }
  // A centred row of text buttons at height `y`.
  std::vector<LabelButton*> addButtons(const std::vector<Button>& buttons, float y = 70, float width = 240,
                                       float gap = 40);

  // Both close silently unless overridden.
  virtual void onTouchBlank() { onClose(nullptr); }
  virtual void onPressKeyBack() { onClose(nullptr); }
  // Clicks when there is a sender, which is the button that was pressed.
  virtual void onClose(MenuItem* sender);

  void tip(const std::string& text) { toast(text); }
  virtual void enterSceneAnimation();
  void fadeInBox();

  RefPtr<Node> container;
  Size dialogSize;
  float containerScale = 1;

 private:
  bool isInsideBox(const Touch& touch) const;

  bool touchBeganInside = false;
};
