/*
 * Builds a modal pop-up step by step and handles its entry and closing. The box must be made
 * first, since the background, title, cross and buttons all hang on `container` and take their
 * places from its size. Entering the scene starts the fade. The cross, a tap outside and the back
 * key all lead to onClose() unless a subclass overrides them.
 */
#include "ui/dialogs/BaseDialog.h"

#include "ui/widgets/LabelButton.h"
#include "util/EffectUtil.h"

namespace {

constexpr float FadeSeconds = 0.3f;
constexpr float RiseUnits = 20;

}  // namespace

bool BaseDialog::initDialogWithColor(Color color) {
  if (!initWithColor(color)) return false;
  initView();
  return true;
}

void BaseDialog::initView() {
  initBox({700, 520});
  initTitle("");
  initMenu();
  initKey();
}

void BaseDialog::initBox(Size size, float scale, const std::string& picture) {
  dialogSize = size;
  containerScale = scale;
  initContainer();
  initBg(picture);
}

void BaseDialog::initContainer() {
  container = add(this, group(dialogSize)).anchor(anchors::Center).at(win::center()).scale(containerScale).cascading();
}

// A dialog that draws its own background passes no picture.
void BaseDialog::initBg(const std::string& picture, Size size) {
  if (picture.empty()) return;
  // The shared panel at the box's full size is left to framing::panel(), which also names the
  // node; another picture or size gets a plain nine-slice.
  if (picture == framing::Panel && size == container->size()) {
    framing::panel(container);
    return;
  }
  add(container, nineSlice(picture, size)).anchor(anchors::BottomLeft);
}

Label* BaseDialog::initTitle(const std::string& text, float topOffset) {
  return framing::title(container, text, topOffset);
}

void BaseDialog::initMenu() {
  framing::cross(container, [this](MenuItem* sender) { onClose(sender); });
}

void BaseDialog::initKey() {
  listenToBackKey([this] { onPressKeyBack(); });
}

std::vector<LabelButton*> BaseDialog::addButtons(const std::vector<Button>& buttons, float y, float width, float gap) {
  std::vector<LabelButton*> row;
  for (const auto& [text, style, callback] : buttons) {
    if (!text.empty()) row.push_back(LabelButton::create(style, text, width, callback));
  }
  const float pitch = width + gap;
  // Centres the row, counting only buttons with a text. In a box 700 wide, two buttons of 240 with
  // a gap of 40 stand at 210 and 490, and a single one at 350.
  float x = (dialogSize.width - pitch * (std::ssize(row) - 1)) / 2;
  for (LabelButton* button : row) add(container, button).at(std::exchange(x, x + pitch), y);
  return row;
}

void BaseDialog::onClose(MenuItem* sender) {
  if (sender) playClick();
  removeFromParent();
}

void BaseDialog::onEnter() {
  ModalLayer::onEnter();
  enterSceneAnimation();
}

void BaseDialog::onExit() {
  unscheduleAll();
  ModalLayer::onExit();
}

void BaseDialog::enterSceneAnimation() {
  EffectUtil::doFadeInAndMoveAction(this, FadeSeconds, Shade.a, 0, nullptr);
  fadeInBox();
}

void BaseDialog::fadeInBox() {
  // Opacity reaches the contents only through nodes that cascade it. This runs on entering, so it
  // also covers what a subclass added in initView().
  EffectUtil::setEnableRecursiveCascading(container, true);
  EffectUtil::doFadeInAndMoveAction(container, FadeSeconds, 255, RiseUnits, nullptr);
}

bool BaseDialog::onTouchBegan(const Touch& touch) {
  touchBeganInside = isInsideBox(touch);
  // Touches outside the box are claimed too, or onTouchEnded() would not learn of a tap on the
  // shade.
  return isVisible();
}

void BaseDialog::onTouchEnded(const Touch& touch) {
  // Both ends of the touch must lie outside, so dragging out of the box, as when selecting text,
  // does not close the dialog.
  if (!touchBeganInside && !isInsideBox(touch)) onTouchBlank();
}

bool BaseDialog::isInsideBox(const Touch& touch) const { return container && container->contains(touch.location); }
