/*
 * Shows a long explanatory picture in a scroll area, either as a full panel with a given address
 * and title or as a smaller dialog with the model's join address. The image loader gets a holder
 * node to fill, and neither dialog is told when the picture arrives. Each touch therefore measures
 * the holder until its height is no longer zero, then fits the scroll area to it once.
 */
#include "features/family/FamilyHelpDialog.h"

#include <algorithm>

#include "app/Application.h"
#include "models/social/FamilyModel.h"
#include "ui/dialogs/DialogFrame.h"
#include "util/EffectUtil.h"
#include "web/ImageLoader.h"

namespace {

constexpr Size HelpBox{940, 595};
constexpr Size HelpArea{940, 460};
constexpr Size InstructionBox{700, 486};
constexpr Size InstructionArea{600, 355};

// After the picture has come, the area takes its height and shows its top.
void fitArea(engine::ScrollView* scroll, Node* holder, float width, float height, float x) {
  // The picture hangs from the holder by its top edge, so the holder stands at the full height: a
  // picture 1200 high reaches from y 1200 down to 0. The offset is set last because minOffset has
  // to answer for the new content size.
  holder->setPosition(x, height);
  scroll->setContentSize({width, height});
  scroll->setOffset(scroll->minOffset());
}

}  // namespace

// Gives 0 for an empty holder, which both dialogs take to mean that the picture has not come yet.
float pictureHeight(const Node* holder) {
  float height = 0;
  for (const Node* child : holder->children()) height = std::max(height, child->size().height);
  return height;
}

bool FamilyHelpDialog::init() {
  if (!ModalLayer::init()) return false;
  initView();
  // The back key closes without the click sound that onClose plays.
  listenToBackKey([this] { removeFromParent(); });
  return true;
}

void FamilyHelpDialog::initView() {
  const float W = HelpBox.width;
  container_ = add(this, group(HelpBox))
                   .anchor(anchors::Center)
                   .scale(win::scaleFit * win::scaleExtra)
                   .at(win::width() / 2, win::height() / 2 - 20 * win::scaleY);
  framing::panel(container_);
  add(container_, nineSlice("bg/dg_bg2.png", {920, 502}, {21, 21, 2, 2})).anchor(anchors::Bottom).at(W / 2, 12);
  // The well's edge stands where the title's line would.
  framing::title(container_, title_, HelpBox.height - 547, false);
  // One shake goes 5 right, three times 10 out and back, then 5 left, and rests five seconds. The
  // moves add up to zero, so the picture does not creep away as they repeat.
  add(container_, sprite("icon/dialog/10.png"))
      .at(W / 2, 314)
      .run(act::forever(
          act::sequence(act::moveBy(0.05F, {5, 0}),
                        act::repeat(act::sequence(act::moveBy(0.1F, {10, 0}), act::moveBy(0.1F, {-10, 0})), 3),
                        act::moveBy(0.05F, {-5, 0}), act::delay(5))));
  add(container_, label("客官稍等，精彩内容马上就来...", 26)).at(W / 2, 230).color(palette::Mint);
  framing::cross(container_, [this] { onClose(); });

  // Added after the waiting picture and line, so the loaded picture is drawn over them; nothing
  // has to remove them.
  scroll_ = add(container_, make<engine::ScrollView>(HelpArea)).at(0, 30);
  scroll_->setContentSize(HelpArea);
  scroll_->setOffset(scroll_->minOffset());
  holder_ = add(scroll_, group()).at(W / 2, HelpArea.height);
  ImageLoader::getInstance()->loadImage(holder_.get(), url_, {0.5F, 1});
}

void FamilyHelpDialog::onEnter() {
  ModalLayer::onEnter();
  EffectUtil::doFadeInAndMoveAction(this, 0.3F, 147, 0, nullptr);
  // Set before the container's fade, so that its children fade along with it.
  EffectUtil::setEnableRecursiveCascading(container_.get(), true);
  EffectUtil::doFadeInAndMoveAction(container_.get(), 0.3F, 255, 20, nullptr);
}

bool FamilyHelpDialog::onTouchBegan(const Touch& touch) {
  // Zero stands for not measured yet. Touches before the picture arrives change nothing, and after
  // the first fit the player's scroll position is left alone.
  if (contentHeight_ == 0) {
    contentHeight_ = pictureHeight(holder_.get());
    if (contentHeight_ > 0) fitArea(scroll_.get(), holder_.get(), HelpArea.width, contentHeight_, holder_->x());
  }
  touchBeganInside_ = container_->contains(touch.location);
  return true;
}

void FamilyHelpDialog::onTouchEnded(const Touch& touch) {
  // Closes only if the touch both began and ended outside the panel, so a scrolling drag that
  // slips over the edge does not close it.
  if (!touchBeganInside_ && !container_->contains(touch.location)) onClose();
}

void FamilyHelpDialog::onClose() {
  playClick();
  removeFromParent();
}

void FamilyInstructionDialog::initView() {
  initBox(InstructionBox, wideScale());
  initTitle("家族", 58);
  initMenu();
  scroll_ = add(container, make<engine::ScrollView>(InstructionArea)).anchor(anchors::BottomLeft).at(50, 20);
  scroll_->setContentSize(InstructionArea);
  scroll_->setOffset({0, 0});
  holder_ = add(scroll_, make<Sprite>()).at(InstructionArea.width / 2, InstructionArea.height);
  ImageLoader::getInstance()->loadImage(holder_.get(), app->familyModel->getFamilyJoinUrl(), {0.5F, 1});
  initKey();
}

bool FamilyInstructionDialog::onTouchBegan(const Touch& touch) {
  // The fit comes first, and the base class still decides whether the touch is taken.
  if (contentHeight_ == 0) {
    contentHeight_ = pictureHeight(holder_.get());
    if (contentHeight_ > 0) fitArea(scroll_.get(), holder_.get(), InstructionArea.width, contentHeight_, holder_->x());
  }
  return BaseDialog::onTouchBegan(touch);
}
