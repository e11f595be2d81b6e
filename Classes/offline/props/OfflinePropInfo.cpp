/*
 * Builds a popup that explains one prop, with its picture over a glow on the left and its name and
 * description on the right. init reads the record only while building, so the popup does not
 * follow later changes to the prop.
 */
#include "offline/props/OfflinePropInfo.h"

OfflinePropInfo* OfflinePropInfo::create(const QVOFFLINEPROP& prop) {
  auto* info = make<OfflinePropInfo>();
  return info->init(prop) ? info : nullptr;
}

bool OfflinePropInfo::init(const QVOFFLINEPROP& prop) {
  if (!OfflinePopup::init()) return false;
  initBox({660, 390});
  addTitle("道具说明", 126);
  add(container, nineSlice("icon/set/line.png", {503, 8})).at(0, 112);
  Sprite* light = add(container, sprite("bg/bg_light_branch.png")).at(-190, -27);
  // The picture sits on the glow, or at the same coordinates when the glow sprite is null.
  add(container, sprite(str_format("icon/offline/%d.png", prop.prop_id)))
      .at(light ? light->position() : Vec2(-190, -27));
  add(container, label(prop.name, 30)).anchor(anchors::BottomLeft).at(-98, 0).color(palette::Figure).align(Align::Left);
  add(container, label(prop.description, 26)).anchor(anchors::TopLeft).at(-98, -22).wrap(380);
  addCloseButton({330 - 15, 195 - 15});
  return true;
}
