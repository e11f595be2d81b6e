/*
 * Puts a strip of column heads above a RoomSelectLayer, which is given the room type and lists the
 * rooms.
 */
#include "hall/rooms/RoomLayer.h"

#include "hall/rooms/RoomSelectLayer.h"

bool RoomLayer::init() {
  const float sx = win::scaleX;
  const float f = win::scaleFit;
  NineSlice* heads = add(this, nineSlice("bg/bg_black_gradient.png", {870 * sx, 50 * f}))
                         .opacity(128)
                         .anchor(anchors::Left)
                         .at(35 * sx, 625 * f);
  if (heads) {
    const float w = heads->width();
    const float h = heads->height() / 2;
    // The first two heads are measured from the left end and the last two from the right, so each
    // pair keeps to its own side as the strip widens.
    const std::pair<const char*, float> columns[] = {
        {"场次", 130 * sx}, {"准入", 350 * sx}, {"底分", w - 330 * sx}, {"在线人数", w - 150 * sx}};
    for (const auto& [text, x] : columns) add(heads, label(text, 28)).scale(f).color(palette::Mint).at(x, h);
  }
  add(this, RoomSelectLayer::create(roomType_)).anchor(0, 0).at(25 * sx, 20 * f);
  return true;
}
