#pragma once

#include "Engine/core/Geometry.h"

// Views are laid out in design units and placed in window pixels. The factors between the two are worked out once, at
// start-up. Views use the short name `win`:
//
//     add(this, sprite("bg/bg_frame.png")).at(win::point(512, 300)).scale(win::scaleFit);
namespace util::WindowUtil {

void initialize(engine::Size windowPixels);

// Nearly all views are designed for the first size; the names that end in V2 are for the second.
inline constexpr engine::Size sizeDesign{1024, 768};
inline constexpr engine::Size sizeDesignV2{1280, 720};

extern engine::Size sizeDevice;
// On a window wider than 2 : 1 the layout keeps to a 2 : 1 area in the middle, `adaptX` from either side.
extern engine::Size sizeAdapt;
extern float adaptX;
extern float adaptXV2;

extern float scaleX;
extern float scaleY;
// The smaller of the two: for pictures and labels.
extern float scaleFit;
// Enlarges some things on a window wider than 16 : 10.
extern float scaleExtra;

extern float scaleXV2;
extern float scaleYV2;
extern float scaleFitV2;

inline float width() { return sizeDevice.width; }
inline float height() { return sizeDevice.height; }
inline engine::Vec2 center() { return sizeDevice.center(); }

// A design position, stretched with the window.
inline engine::Vec2 point(float x, float y) { return {x * scaleX, y * scaleY}; }
inline engine::Vec2 pointV2(float x, float y) { return {x * scaleXV2, y * scaleYV2}; }

// A design displacement that keeps its shape: `win::center() + win::fit(0, 120)`.
inline engine::Vec2 fit(float x, float y) { return {x * scaleFit, y * scaleFit}; }
inline engine::Vec2 fitV2(float x, float y) { return {x * scaleFitV2, y * scaleFitV2}; }

}  // namespace util::WindowUtil

namespace win = util::WindowUtil;
