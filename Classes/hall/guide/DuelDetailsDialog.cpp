/*
 * Builds a box of fixed size with a title, then a faint backing and the prepared picture over it,
 * both centred and standing on the box's lower edge.
 */
#include "hall/guide/DuelDetailsDialog.h"

namespace {

constexpr Size PanelSize{730, 500};
constexpr int ContentZ = 4;

}  // namespace

void DuelDetailsDialog::initView() {
  initBox(PanelSize, wideScale());
  initTitle("生死局说明", 35 + 18);
  add(container, nineSlice("bg/bg_000000.png", {710, 360}))
      .anchor(anchors::Bottom)
      .at(PanelSize.width / 2, 50)
      .opacity(76)
      .z(ContentZ);
  add(container, sprite("guide/bg_guide_duel.png")).anchor(anchors::Bottom).at(PanelSize.width / 2, 60).z(ContentZ);
  initMenu();
  initKey();
}
