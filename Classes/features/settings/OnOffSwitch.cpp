/*
 * Builds a two-state toggle whose items stand in the order of the On and Off indices, so the list
 * in createSwitch and those constants must change together.
 */
#include "features/settings/OnOffSwitch.h"

namespace onoff {
namespace {

Node* look(bool on) {
  Sprite* track = sprite(on ? "icon/set/bg_on.png" : "icon/set/bg_off.png");
  if (!track) return nullptr;
  add(track, sprite("icon/set/icon_on.png"))
      .anchor(on ? anchors::Right : anchors::Left)
      .atFraction(on ? anchors::Right : anchors::Left);
  return track;
}

// Each call to look builds fresh nodes, so the normal and pressed looks share none.
MenuItem* state(bool on) { return menuItem(look(on), look(on)); }

}  // namespace

ToggleItem* createSwitch(bool on, MenuCallback callback, int tag) {
  ToggleItem* toggle = toggleItem({state(true), state(false)}, std::move(callback));
  toggle->setIndex(on ? On : Off);
  toggle->setTag(tag);
  return toggle;
}

}  // namespace onoff
