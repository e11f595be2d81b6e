#pragma once

#include "ui/widgets/LabelButton.h"

// The one close button of the hall's dialogs and windows: the round cross, greyed while it is pressed, with a margin
// that widens its touch. A dialog puts it a little inside its box's top-right corner.
namespace closing {

inline constexpr const char* CrossPicture = "button/btn_x.png";

inline MenuItem* button(MenuCallback callback) {
  return LabelButton::createClickedGrayButton(CrossPicture, std::move(callback), true);
}

}  // namespace closing
