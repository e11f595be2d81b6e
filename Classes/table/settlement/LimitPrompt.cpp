/*
 * Builds a prompt with a heading and three reasons on one picture, at a height chosen by the score
 * row, and removes itself when a touch ends.
 */
#include "table/settlement/LimitPrompt.h"

#include <algorithm>
#include <array>

namespace {

const std::array<const char*, 4> LIMITPROMPT{
    "结算出现\u201c我少赢豆了\u201d的原因",
    "1.胜利玩家本局所赢的豆不能超过身上携带的豆数量；",
    "2.失败玩家身上所携带的豆不够扣时，即为破产，扣到0为止；",
    "3.每局游戏开始后系统将收回一定数量的豆作为房间费用，场次不同数量不同。",
};
constexpr float RowStep = 65;
constexpr float FontSize = 26;

}  // namespace

LimitPrompt* LimitPrompt::create(int row) {
  auto* prompt = make<LimitPrompt>();
  return prompt->init(row) ? prompt : nullptr;
}

bool LimitPrompt::init(int row) {
  if (!initWithColor(colors::Clear)) return false;
  // Row 2 stands at mid-height. Before scaling, row 0 lies 130 above it and row 5 lies 195 below;
  // rows outside 0 to 5 are clamped to these ends.
  const float y = win::height() / 2 + (2 - std::clamp(row, 0, 5)) * RowStep * win::scaleFit;
  Sprite* back = add(this, sprite("bg/bg_limit.png")).at(win::width() / 2, y).scale(win::scaleFit);
  if (!back) return true;
  const Size box = back->size();
  add(back, label(LIMITPROMPT[0], FontSize)).at(box.width / 2, 0.75f * box.height).textColor(palette::Figure);
  Label* last = add(back, label(LIMITPROMPT[3], FontSize)).at(box.width / 2, 0.25f * box.height - 10);
  // The last reason is centred, and its left edge then serves as the margin for the other two, so
  // it has to be created first.
  const float left = box.width / 2 - last->size().width / 2;
  add(back, label(LIMITPROMPT[1], FontSize)).anchor(anchors::Left).at(left, box.height / 2 + 10);
  add(back, label(LIMITPROMPT[2], FontSize)).anchor(anchors::Left).at(left, 0.375f * box.height);
  return true;
}

void LimitPrompt::onTouchEnded(const Touch&) {
  playClick();
  removeFromParent();
}
