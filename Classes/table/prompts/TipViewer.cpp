#include "table/prompts/TipViewer.h"

#include "ui/widgets/LabelButton.h"

namespace {

// The band stops short of the window's sides at 1024 x 768, clear of the chat button in the bottom-right corner.
constexpr Size BandSize{820, TipViewer::Height};
constexpr float TextLeft = 128;
constexpr float ExitX = 668;

}  // namespace

TipViewer::TipViewer() {
  NineSlice* band = add(this, nineSlice("bg/bg_tip_black.png", BandSize));
  add(band, sprite("txt/txt_viewer.png")).anchor(anchors::Left).at(TextLeft, 100);
  add(band, label("观战中不可聊天，不可发互动表情", 28)).anchor(anchors::Left).at(TextLeft, 30);
  const auto leave = [] {
    playClick();
    EventWrapper::dispatchEvent("NTF_SHOW_WATCH_GAME_VIEW", 1);
  };
  add(band, LabelButton::createClickedGrayButton("button/btn_viewer_exit.png", leave)).at(ExitX, 75);
}
