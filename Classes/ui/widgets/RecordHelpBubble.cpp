/*
 * Shows a help button with a bubble that scales open and shut above it, and fills the bubble with
 * a text about card age or win rate. A subclass's init first calls initBubble, since setText and
 * updateView use the nodes made there. Taps on the button go through doAnimation, while a touch
 * listener that lives from onEnter to onExit folds the bubble. The animating flag keeps that
 * listener quiet during the folding.
 */
#include "ui/widgets/RecordHelpBubble.h"

#include <cmath>

#include "Engine/scene/Listeners.h"
#include "ui/widgets/LabelButton.h"

namespace {

constexpr float Seconds = 0.2f;
constexpr float PointerGap = 20;
constexpr int LeastGamesForHelp = 10;

}  // namespace

bool RecordHelpBubble::initBubble(Vec2 bubbleAnchor, float bubbleX) {
  helpButton = LabelButton::createClickedGrayButton(
      "button/btn_privy_guide.png", [this](MenuItem* sender) { onMenuHelp(sender); }, true);
  if (!helpButton) return false;
  setSize(helpButton->size());
  Menu* menu = add(this, menuAtOrigin());
  add(menu, helpButton.get()).anchor(anchors::Center).at(width() / 2, height() / 2);

  panel = add(this, group()).atFraction(anchors::Top).hidden().cascading();
  // Turned over about its top anchor, the pointer reaches up from -PointerGap by its own height,
  // which is just where the bubble's lower edge is set.
  pointer = add(panel, sprite("bg/bg_privy_triangle_gray.png")).anchor(anchors::Top).at(0, -PointerGap).rotation(180);
  const float pointerHeight = pointer ? pointer->height() : 0;
  bubble = add(panel, nineSlice("guesscards/bg_select_menu.png", {200, 90}))
               .anchor(bubbleAnchor)
               .at(bubbleX, pointerHeight - PointerGap)
               .cascading();
  return bubble != nullptr;
}

void RecordHelpBubble::setText(const std::string& text, float height, float padding) {
  bubble->removeAllChildren();
  Label* words = label(text, 26);
  bubble->setSize({words->width() + padding, height > 0 ? height : words->height() + padding});
  add(bubble, words).centered().color(palette::Mint);
}

void RecordHelpBubble::onMenuHelp(MenuItem*) {
  playClick();
  doAnimation();
}

void RecordHelpBubble::doAnimation() {
  if (isPanelVisible()) {
    shrinkPanel();
  } else {
    magnifyPanel();
  }
}

void RecordHelpBubble::magnifyPanel() {
  panel->stopAllActions();
  // Stopping the actions also drops the call that ends a fold, so the flag has to be cleared by
  // hand.
  animating = false;
  panel->setVisible(true);
  panel->runAction(act::scaleTo(Seconds, 1));
}

void RecordHelpBubble::shrinkPanel() {
  animating = true;
  panel->stopAllActions();
  panel->runAction(act::sequence(act::scaleTo(Seconds, 0), act::hide(), act::call([this] { animating = false; })));
}

void RecordHelpBubble::onEnter() {
  Node::onEnter();
  touchListener_ = listenToTouches({
      .began = [this](const Touch&) { return isPanelVisible() && !animating; },
      .ended =
          [this](const Touch& touch) {
            playClick();
            // The bubble's bounds are in the panel's coordinates, so the touch is converted to
            // those first.
            if (!bubble->bounds().contains(panel->toLocal(touch.location))) shrinkPanel();
          },
  });
}

void RecordHelpBubble::onExit() {
  if (touchListener_) touchListener_->remove();
  touchListener_ = nullptr;
  Node::onExit();
}

bool CardAgeCount::init() {
  if (!initBubble(anchors::Bottom, 0)) return false;
  updateView();
  return true;
}

void CardAgeCount::updateView() { setText("当日联网游戏够5局加1天"); }

bool WinRateCount::init() {
  if (!initBubble(anchors::BottomRight, 40)) return false;
  updateView(wins_, games_, rate_);
  return true;
}

void WinRateCount::updateView(int wins, int games, int rate) {
  wins_ = wins;
  games_ = games;
  rate_ = rate;
  helpButton->setVisible(games > LeastGamesForHelp);
  // Both ends return early: at 100 no further point can be gained, and the formula below needs a
  // rate under 100 to keep its divisor positive.
  if (rate >= 100) return setText("胜率太高，爆表了", 60);
  if (rate <= 0) return setText("胜率太低，不好意思说你了", 60);
  const int more = getUpGameWinRate(wins, games, rate);
  setText(
      str_format("%s胜%d局升至%d%%", more == 1 ? "" : "连续", more, correctTo2DecimalPlaces(wins + more, games + more)),
      60);
}

int WinRateCount::getUpGameWinRate(int wins, int games, int rate) {
  // The rate rounds up to the next point from half a point above `rate`, so that is the target.
  // For 50 wins in 100 games at 50, it is 0.505, and (50.5 - 50) / 0.495 = 1.01 gives 2 wins: 52
  // of 102 shows as 51.
  const float target = (rate + 0.5f) / 100;
  return static_cast<int>(std::ceil((target * games - wins) / (1 - target)));
}

int WinRateCount::correctTo2DecimalPlaces(int wins, int games) {
  // No games played is no rate, rather than a division by zero.
  if (games <= 0) return 0;
  // Works in hundredths of a percent and in 64 bits, so the product cannot overflow: 2 of 3 gives
  // 6666, then 6716 / 100 = 67.
  return static_cast<int>((static_cast<int64_t>(wins) * 10000 / games + 50) / 100);
}
