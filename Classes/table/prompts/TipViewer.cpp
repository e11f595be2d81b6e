#include "table/prompts/TipViewer.h"

#include "ui/widgets/LabelButton.h"

TipViewer::TipViewer() {
  NineSlice* band = add(this, nineSlice("bg/bg_tip_black.png"));
  band->setSize({band->width(), 150});
  add(band, sprite("txt/txt_viewer.png")).anchor(anchors::Left).at(230, 100);
  add(band, label("观战中不可聊天，不可发互动表情", 28)).anchor(anchors::Left).at(230, 30);
  const auto leave = [] {
    playClick();
    EventWrapper::dispatchEvent("NTF_SHOW_WATCH_GAME_VIEW", 1);
  };
  add(band, LabelButton::createClickedGrayButton("button/btn_viewer_exit.png", leave)).at(770, 75);
}
