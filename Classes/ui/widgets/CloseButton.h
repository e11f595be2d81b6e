#pragma once

#include "ui/widgets/LabelButton.h"

// The one close button of the hall's dialogs and windows: the round cross, greyed while it is pressed, with a margin
// that widens its touch. A dialog puts it a little inside its box's top-right corner, and keeps it there when it opens
// over another: the shade it lays over the window beneath dims that window's cross.
//
// Where the dialog in front is about as large as the one beneath, its cross would stand on or beside the dimmed one.
// Only the front one can be tapped, so a cross that stands within `CrossesApart` of a cross drawn over it is not drawn
// while that one is there; it shows again once the cross over it has left the scene, however it left (closed, removed
// at once, or with its scene). This is decided as crosses enter and leave the scene, and once more when the dialogs
// have risen into place, never frame by frame.
namespace closing {

inline constexpr const char* CrossPicture = "button/btn_x.png";
// The name that the crosses bear, by which a test finds them.
inline constexpr const char* CrossName = "closing.cross";
// Two crosses whose middles lie closer than this, in widths of the wider cross, stand side by side.
inline constexpr float CrossesApart = 3;

MenuItem* button(MenuCallback callback);
// Lets a cross made otherwise, with another picture or inside a touch area of its own, give way as button()'s do.
void stack(Node* cross);

}  // namespace closing
