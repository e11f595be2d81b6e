/*
 * Lays out the competition area's game icons in one horizontal row and joins them to the download
 * events while the layer is on the screen. init settles the gap first, since the scroll view's
 * content width and the position of each cell are computed from it. onEnter and onExit then add
 * and remove the listeners as a pair.
 */
#include "hall/attached/AttachedCompeteList.h"

#include "Engine/widget/ScrollView.h"
#include "ui/scroll/ScrollViewMenu.h"

namespace {

constexpr float CellWidth = 290;
constexpr float Margin = 100;

const AttachedGameIcons::Look CompeteLook{"button/btn_attached_compete_game.png", ATTACHEDGAMETYPE::Compete,
                                          "大厅-比赛场-%s-点击", true};

}  // namespace

AttachedCompeteList::AttachedCompeteList(std::vector<QVATTACHEDGAMEINFO> items)
    : AttachedGameIcons(CompeteLook, std::move(items)) {}

AttachedCompeteList* AttachedCompeteList::create(const std::vector<QVATTACHEDGAMEINFO>& items) {
  return build<AttachedCompeteList>(items);
}

bool AttachedCompeteList::init() {
  const float w = win::width();
  const float h = win::height();
  const float fit = win::scaleFit;
  const int count = static_cast<int>(items().size());
  area_ = {w - fit * 50 - 2 * win::adaptX, fit * 550};
  const float full = fit * Margin + count * fit * (Margin + CellWidth);
  // The spare width is shared among count + 1 gaps, so both ends get one too. With fit 1 and an
  // area 1230 wide, two cells need 880 and get gaps of (1230 - 580) / 3, about 217; three need
  // 1270, so the gap stays at 100 and the row scrolls.
  gap_ = full < area_.width ? (area_.width - CellWidth * fit * count) / (count + 1) : fit * Margin;
  scroll_ = add(this, make<engine::ScrollView>(area_, engine::ScrollView::Direction::Horizontal))
                .anchor(anchors::BottomLeft)
                .at((w - area_.width) / 2, (h - fit * 170 - area_.height) / 2);
  scroll_->setBounces(true);
  scroll_->setTouchEnabled(area_.width < full);
  scroll_->setContentSize({gap_ + count * (gap_ + CellWidth * fit), area_.height});
  ScrollViewMenu* menu = add(scroll_, ScrollViewMenu::create(scroll_));
  menu->setIgnoresAnchor(true);
  menu->setPosition(0, 0);
  for (int i = 0; i < count; ++i) {
    MenuItem* cell = add(menu, createCell(items()[i]))
                         .scale(fit)
                         .at(gap_ + CellWidth / 2 * fit + i * (CellWidth * fit + gap_), area_.height / 2);
    if (count == 1) {
      if (Node* tip = startTip())
        add(cell, tip).anchor(anchors::BottomLeft).at(cell->width() - 50, cell->height() - 20);
    }
  }
  return true;
}

void AttachedCompeteList::onEnter() {
  Layer::onEnter();
  listen();
}

void AttachedCompeteList::onExit() {
  removeAllEventListeners();
  Layer::onExit();
}
