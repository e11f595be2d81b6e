/*
 * Draws the horn prices as one row per cost step in a scrolling grid, and closes itself on a touch
 * that both starts and ends outside the box. init() fetches the price config before initView()
 * reads it, so the rows show the prices as they stood when the layer was made. The grid is laid
 * out upwards from the bottom of the scroll content, which puts the first step highest, just under
 * the header row.
 */
#include "features/horn/HornConfigLayer.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "features/horn/Horn.h"
#include "models/user/PropsDataModel.h"
#include "ui/scroll/SlideModule.h"

namespace {

constexpr float Width = 468;
constexpr float Margin = 20;
constexpr float Row = 34;
constexpr Color Ink{77, 22, 0};

}  // namespace

// A step with min 11 and max 20 gives "11-20", but as the last step it gives "≥11".
std::string HornConfigLayer::rangeText(const QVPROPCOST& step, bool last) {
  return last ? str_format("≥%d", step.min) : str_format("%d-%d", step.min, step.max);
}

bool HornConfigLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  config_ = app->propsDataModel->getPropCostConfig(Horn::PropId);
  initView();
  return true;
}

void HornConfigLayer::initView() {
  const Size boxSize{Width, 2 * Margin + 147};
  box_ = add(this, nineSlice("bg/bg_horn_cost.png", boxSize, {{0, 61}, {125, 3}})).anchor(anchors::BottomLeft);
  setSize(boxSize);
  add(box_, label("喇叭消耗数量按当日已发次数计算", 24))
      .textColor(Ink)
      .anchor(anchors::Bottom)
      .at(Width / 2, Margin + 113 + 17 - 4);
  const int n = static_cast<int>(config_.costs.size());
  const float height = Row * static_cast<float>(n) + 36;
  engine::ScrollView* scroll = add(box_, make<engine::ScrollView>(Size{Width, 115})).at(0, Margin + 11);
  Node* grid = scroll->container();
  scroll->setContentSize({Width, height});
  scroll->setOffset(scroll->minOffset());
  // Three steps need five lines, at heights 0 to 136: one under each row, one under the header and
  // one above it.
  for (int i = 0; i <= n + 1; ++i) {
    add(grid, nineSlice("bg/bg_4d1600.png", {2 * (Width / 2 - Margin), 2}))
        .anchor(anchors::Left)
        .at(Margin, Row * static_cast<float>(i));
  }
  for (int i = 0; i < 3; ++i) {
    add(grid, nineSlice("bg/bg_4d1600.png", {2, Row * static_cast<float>(n) + Row}))
        .anchor(anchors::Bottom)
        .at(Margin + (Width / 2 - Margin) * static_cast<float>(i), 0);
  }
  const float headY = Row * static_cast<float>(n) + 17;
  add(grid, label("发送次数", 22)).textColor(Ink).at(117, headY);
  add(grid, label("消耗个数／次", 22)).textColor(Ink).at(351 - Margin, headY);
  for (int i = 0; i < n; ++i) {
    const QVPROPCOST& step = config_.costs[i];
    // With three steps the rows are centred at 85, 51 and 17, each midway between two lines.
    const float y = Row * static_cast<float>(n - i) - 17;
    add(grid, label(rangeText(step, i == n - 1), 22)).textColor(Ink).at(117, y);
    add(grid, label(str_format("%d", step.num), 22)).textColor(Ink).at(351 - Margin, y);
  }
  add(box_, SlideModule::create("", "icon/icon_slide_gray.png", 115, scroll)).at(Width - 8, Margin + 11 + 115 / 2.F);
}

bool HornConfigLayer::onTouchBegan(const Touch& touch) {
  touchBeganInside_ = box_->contains(touch.location);
  return true;
}

void HornConfigLayer::onTouchEnded(const Touch& touch) {
  // The flag is reset on release. A drag that begins in the table and ends outside it, as
  // scrolling can, leaves the table open.
  const bool began = std::exchange(touchBeganInside_, false);
  if (began || box_->contains(touch.location)) return;
  playClick();
  removeFromParent();
}
