/*
 * Lays a stretched background along the bottom of the window, takes its size from it, and puts the
 * button bar on top.
 */
#include "hall/bars/NavModule.h"

#include "hall/HallKit.h"
#include "hall/bars/NavModulePanel.h"

bool NavModule::init() {
  const std::string picture = "bg/bg_bottom_com.png";
  const Size whole = pictureSize(picture);
  const Rect stretched =
      kind_ == Home ? Rect{whole.width / 2, whole.height / 2, 1, 3} : Rect{whole.width / 2, 0, 1, whole.height / 2};
  const float f = win::scaleFit;
  // The width is divided by the scale applied next, so the background ends exactly as wide as the
  // window.
  NineSlice* background = add(this, nineSlice(picture, {win::width() / f, whole.height}, stretched))
                              .scale(f)
                              .at(win::width() / 2, whole.height * f / 2);
  if (!background) return false;
  setSize({win::width(), whole.height * f});
  add(this, NavModulePanel::create()).anchor(0, 0).at(0, 0);
  return true;
}
