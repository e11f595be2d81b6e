/*
 * Works out the factors between design units and window pixels; initialize has to run before views
 * read them.
 */
#include "util/WindowUtil.h"

#include <algorithm>

namespace util::WindowUtil {

engine::Size sizeDevice;
engine::Size sizeAdapt;
float adaptX = 0;
float adaptXV2 = 0;
float scaleX = 1;
float scaleY = 1;
float scaleFit = 1;
float scaleExtra = 1;
float scaleXV2 = 1;
float scaleYV2 = 1;
float scaleFitV2 = 1;

void initialize(engine::Size windowPixels) {
  const auto [w, h] = windowPixels;
  sizeDevice = windowPixels;
  // A 2400 x 1000 window gives 2400 / 2 - 1000 = 200, which leaves 2000 x 1000 in the middle.
  adaptX = adaptXV2 = std::max(0.f, w / 2 - h);
  sizeAdapt = {w - 2 * adaptX, h};

  scaleX = w / sizeDesign.width;
  scaleY = h / sizeDesign.height;
  scaleFit = std::min(scaleX, scaleY);
  scaleExtra = h / w < 10.f / 16 ? 1.2f : 1.f;

  scaleXV2 = w / sizeDesignV2.width;
  scaleYV2 = h / sizeDesignV2.height;
  scaleFitV2 = std::min(scaleXV2, scaleYV2);
}

}  // namespace util::WindowUtil
