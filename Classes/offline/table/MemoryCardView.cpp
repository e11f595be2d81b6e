/*
 * Draws one strip in two states: the remaining-card counts by value, or a line of hint text over
 * the same spot. Whether the counter prop is selected decides the state, when the view is built
 * and again whenever its events arrive while it is on stage. The count labels are made once and
 * rewritten in place, so a refresh only changes text, width and visibility. The static functions
 * derive the strip's place and scale from the window, and the prop button's from the strip's, so
 * that the two move and shrink together.
 */
#include "offline/table/MemoryCardView.h"

#include <algorithm>
#include <array>

#include "Engine/scene/Listeners.h"
#include "game/GameConfig.h"
#include "models/offline/MemoryCardData.h"
#include "models/offline/OfflineGameState.h"
#include "models/offline/OfflineModel.h"
#include "records/Card.h"

namespace {

// Values run from 0 to 14 and serve both as label tags and as keys into the remaining cards.
constexpr int Values = 15;
constexpr float Pitch = 25.3f;
const std::string NoCounter = "提示：本局无记牌器，点击使用。";

// The strip's design size; the prop's button stands under its left end.
constexpr float StripWidth = 440;
constexpr float StripHeight = 82;
constexpr float ButtonGap = 4;
// Clear of the back button (a radius of 42) and of the bubbles over the top seat's head.
constexpr float BackButtonReach = 50;
constexpr float TopSeatReach = 125;
constexpr float TopMargin = 12;
constexpr float CountFontSize = 20;
// A count of two digits is narrowed to stand under its rank, clear of its neighbours.
constexpr float CountWidth = Pitch - 5;

float gapLeft() { return game::GameConfig::posRoles[4].x + BackButtonReach * win::scaleFit; }

bool counterSelected() { return OfflineModel::getInstance()->isPropSelected(offlineprop::CardCounter); }

}  // namespace

bool MemoryCardView::init() {
  initView();
  setCascadesOpacity(true);
  touches_ = listenToTouches({.began =
                                  [this](const Touch& touch) {
                                    // The touch is claimed only when it begins on a visible panel
                                    // showing no counter; otherwise the flag stays false,
                                    // swallowing is off and the release sends nothing.
                                    touchOnPanel_ =
                                        panel_ && isVisible() && !counterSelected() && panel_->contains(touch.location);
                                    touches_->setSwallowing(touchOnPanel_);
                                    return true;
                                  },
                              .ended =
                                  [this](const Touch&) {
                                    // The flag is cleared before the event goes out, so one press
                                    // yields at most one request.
                                    if (std::exchange(touchOnPanel_, false)) dispatchEvent("NTF_USE_MEMORY_CARD");
                                    touches_->setSwallowing(false);
                                  },
                              .cancelled = [this](const Touch&) { touchOnPanel_ = false; }});
  updateView();
  return true;
}

float MemoryCardView::stripScale() {
  // The room between the back button and the top seat. With scaleFit 1, a width of 1280 and
  // gapLeft() at 110, it is 640 - 125 - 110 = 405, so the strip shrinks to 405 / 440, about 0.92;
  // with 440 or more it keeps its full size.
  const float gap = win::width() / 2 - TopSeatReach * win::scaleFit - gapLeft();
  return win::scaleFit * std::min(1.0f, gap / (StripWidth * win::scaleFit));
}

Vec2 MemoryCardView::stripBottom() {
  const float scale = stripScale();
  return {gapLeft() + StripWidth / 2 * scale, win::height() - TopMargin * win::scaleY - StripHeight * scale};
}

Vec2 MemoryCardView::propButtonTopRight() {
  return {gapLeft() + StripWidth * stripScale(), stripBottom().y - ButtonGap * stripScale()};
}

float MemoryCardView::propButtonScale() { return 0.5f * stripScale(); }

void MemoryCardView::initView() {
  panel_ = add(this, sprite("bg/bg_memory_card.png"))
               .anchor(anchors::Bottom)
               .at(stripBottom())
               .scale(stripScale())
               .cascading();
  // Without the panel, numbers_ and tip_ stay null; showTip() and onUpdateData() test for that and
  // return.
  if (!panel_) return;
  numbers_ = add(panel_, group()).hidden().cascading();
  tip_ = add(panel_, label("提示：每天免费体验5次记牌器哦！", 20)).at(10 + panel_->width() / 2, 22);
  for (int value = 0; value < Values; ++value) {
    // The highest value stands leftmost: 14 at x = 50, and 0 at 50 + 14 * 25.3 = 404.2.
    add(numbers_, label("0", CountFontSize)).tag(value).at(50 + Pitch * static_cast<float>(14 - value), 22);
  }
  Label::preloadGlyphs("0123456789", CountFontSize, 0, stripScale());
}

void MemoryCardView::onEnter() {
  Layer::onEnter();
  addEventListener("NTF_MEMORY_CARD", [this] { updateView(); });
  addEventListener("NTF_UPDATE_MEMORY_CARD", [this](Event* event) { onUpdateTipLabel(event->asBool()); });
  // The event carries a fraction from 0 to 1, so 0.5 becomes 127; the cascading set in init()
  // carries it down to the panel and its labels.
  addEventListener("NTF_UPDATE_MEMORY_OPACITY",
                   [this](Event* event) { setOpacity(static_cast<int>(event->asFloat() * 255)); });
}

void MemoryCardView::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}

void MemoryCardView::showTip(const std::string& text) {
  if (!tip_) return;
  tip_->setText(text);
  tip_->setVisible(true);
  numbers_->setVisible(false);
}

void MemoryCardView::updateView() {
  if (counterSelected()) {
    onUpdateData();
  } else {
    showTip(NoCounter);
  }
}

void MemoryCardView::onUpdateTipLabel(bool selected) {
  if (!selected) return showTip(NoCounter);
  if (OfflineModel::getInstance()->getCurProcess() == OfflinePhase::Result)
    return showTip("提示：下局开始，记牌器自动生效。");
  onUpdateData();
}

void MemoryCardView::onUpdateData() {
  if (!numbers_) return;
  const std::multiset<int> remaining = MemoryCardData::getInstance()->getFormatRemainCards();
  numbers_->setVisible(!remaining.empty());
  // With no cards to count, the tip returns with whatever text it last held.
  tip_->setVisible(remaining.empty());
  for (int value = 0; value < Values; ++value) {
    if (auto* count = numbers_->childByTag<Label>(value)) {
      count->setText(str_format("%d", static_cast<int>(remaining.count(value))));
      const float width = count->size().width;
      // A label 24 wide is squeezed to 20.3 / 24, about 0.85. The reset to 1 matters because the
      // same label may have held a wider number before.
      count->setScaleX(width > CountWidth ? CountWidth / width : 1);
    }
  }
}
