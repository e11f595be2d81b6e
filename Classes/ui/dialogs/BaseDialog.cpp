#include "ui/dialogs/BaseDialog.h"

#include "ui/widgets/CloseButton.h"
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
  initLine("icon/set/line.png", 540, 95);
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
  add(container, nineSlice(picture, size)).anchor(anchors::BottomLeft);
}

void BaseDialog::initTitle(const std::string& text, float fontSize, float topOffset, Color color, bool outline) {
  Label* title = add(container, label(text, fontSize)).atFraction(anchors::Top, 0, -topOffset).color(color);
  if (outline) title->setOutline(color.withAlpha(255));
}

void BaseDialog::initLine(const std::string& picture, float width, float topOffset) {
  NineSlice* line = add(container, nineSlice(picture)).atFraction(anchors::Top, 0, -topOffset);
  if (line) line->setSize({width, line->height()});
}

void BaseDialog::initMenu() {
  const auto close = [this](MenuItem* sender) { onClose(sender); };
  add(container, closing::button(close)).atFraction(anchors::TopRight, -10, -10);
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
  closing::keepClear(this);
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
  EffectUtil::setEnableRecursiveCascading(container, true);
  EffectUtil::doFadeInAndMoveAction(container, FadeSeconds, 255, RiseUnits, nullptr);
}

bool BaseDialog::onTouchBegan(const Touch& touch) {
  touchBeganInside = isInsideBox(touch);
  return isVisible();
}

void BaseDialog::onTouchEnded(const Touch& touch) {
  if (!touchBeganInside && !isInsideBox(touch)) onTouchBlank();
}

bool BaseDialog::isInsideBox(const Touch& touch) const { return container && container->contains(touch.location); }
