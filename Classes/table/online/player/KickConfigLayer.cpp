/*
 * Draws a small bubble with a scrolling two-column table, one row for each cost step of the kick
 * card, and closes itself on a tap outside. The steps are read once in init and must be there
 * before initView, which derives the table's height and each position from their number. Touches
 * are judged by both their ends, so the press is remembered until the release.
 */
#include "table/online/player/KickConfigLayer.h"

#include "Engine/widget/ScrollView.h"
#include "app/Application.h"
#include "models/user/PropsDataModel.h"
#include "ui/scroll/SlideModule.h"

namespace {

constexpr float RowHeight = 37;
constexpr Color Gold{253, 196, 0};

}  // namespace

bool KickConfigLayer::init() {
  if (!initWithColor({0, 0, 0, 0})) return false;
  config_ = app->propsDataModel->getPropCostConfig(KickCard);
  initView();
  return true;
}

void KickConfigLayer::initView() {
  bubble_ = add(this, group(BubbleSize)).anchor(0, 0).at(0, 0);
  add(bubble_, nineSlice("bg/bg_white.png", BubbleSize)).anchor(0, 0).at(0, 0).color(colors::Black);
  add(bubble_, sprite("bg/bg_privy_triangle_white.png"))
      .scale(1, -1)
      .anchor(anchors::Top)
      .at(115, 0)
      .color(colors::Black);
  add(bubble_, label("踢人卡消耗数量按当日踢人次数计算", 20)).anchor(anchors::Bottom).at(200, 202).textColor(Gold);

  const int steps = static_cast<int>(config_.costs.size());
  // One row per step, a header row of 37 and 2 for the rule on top. Five steps give 37 * 5 + 39 =
  // 224, which is 31 more than the 193 in view.
  const float listHeight = RowHeight * steps + 39;
  auto* list =
      add(bubble_, make<engine::ScrollView>(Size{400, 193}, engine::ScrollView::Direction::Vertical)).at(0, 8).get();
  list->setContentSize({400, listHeight});
  Node* grid = list->container();
  // Two more rules than steps: one closes the table at the bottom and one stands above the header.
  for (int i = 0; i <= steps + 1; ++i) {
    add(grid, nineSlice("bg/bg_ffffff.png", {356, 2})).anchor(anchors::Left).at(22, RowHeight * i);
  }
  for (float x : {22.f, 159.f, 376.f}) {
    add(grid, nineSlice("bg/bg_ffffff.png", {2, RowHeight * steps + RowHeight})).anchor(0, 0).at(x, 0);
  }
  auto cell = [grid](const std::string& text, float x, float y) {
    add(grid, label(text, 22)).at(x, y).textColor(Gold);
  };
  const float header = RowHeight * steps + 18.5f;
  cell("踢人次数", 91.5f, header);
  cell("消耗踢人卡张数／次", 268.5f, header);
  for (int i = 0; i < steps; ++i) {
    const QVPROPCOST& step = config_.costs[i];
    // Heights count from the bottom while the steps read downwards. With five steps the first sits
    // at 166.5 and the last at 18.5, each in the middle of its row.
    const float y = RowHeight * (steps - i) - 18.5f;
    // The last step is open-ended, so its upper bound is not shown.
    cell(i + 1 == steps ? str_format("≥%d", step.min) : str_format("%d-%d", step.min, step.max), 91.5f, y);
    cell(std::to_string(step.num), 268.5f, y);
  }
  list->scrollToStart();
  auto* slide = SlideModule::create("", "icon/icon_slide_gray.png", 193, list);
  add(bubble_, slide).at(373, 8 + 193.f / 2).z(2);
  slide->setSlideView(listHeight - 193, RowHeight, 193.f / 2, 40);
}

bool KickConfigLayer::isInside(const Touch& touch) const {
  return bubble_ && bubble_->bounds().contains(toLocal(touch.location));
}

bool KickConfigLayer::onTouchBegan(const Touch& touch) {
  beganInside_ = isInside(touch);
  return true;
}

void KickConfigLayer::onTouchEnded(const Touch& touch) {
  // Press and release must both be outside; a scroll that begins on the table and slips off the
  // bubble leaves it open.
  if (!beganInside_ && !isInside(touch)) {
    playClick();
    removeFromParent();
  }
  beganInside_ = false;
}
