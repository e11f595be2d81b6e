#pragma once

#include "ui/View.h"

// The on/off switch of the settings pages: state 0 is on (knob at the right end), state 1 off (knob at the left end).
namespace onoff {

inline constexpr int On = 0;
inline constexpr int Off = 1;

// A toggle in the state that shows `on`, calling back after it has changed state.
ToggleItem* createSwitch(bool on, MenuCallback callback, int tag = -1);
inline bool isOn(const ToggleItem* toggle) { return toggle->index() == On; }

}  // namespace onoff
