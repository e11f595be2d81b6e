#pragma once

#include <string>

#include "ui/View.h"

// An amount of an offer: large yellow figures outlined in their own colour.
inline Label* offerFigure(const std::string& text) {
  Label* made = label(text, 36);
  made->setTextColor(palette::Figure);
  made->setOutline(palette::Figure, 1);
  return made;
}
