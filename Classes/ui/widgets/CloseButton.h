#pragma once

#include "ui/widgets/LabelButton.h"

// The one close button of the hall's dialogs and windows: the round cross, greyed while it is pressed, with a margin
// that widens its touch. A dialog puts it a little inside its box's top-right corner, and keeps it there when it opens
// over another: the shade it lays over the window beneath dims that window's cross.
namespace closing {

inline constexpr const char* CrossPicture = "button/btn_x.png";
// The name that the crosses bear, by which a test finds them.
inline constexpr const char* CrossName = "closing.cross";

MenuItem* button(MenuCallback callback);

}  // namespace closing
