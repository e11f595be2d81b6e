#pragma once

#include "ui/widgets/LabelButton.h"

// The one close button of the hall's dialogs and windows: the round cross, greyed while it is pressed, with a margin
// that widens its touch. A dialog puts it a little inside its box's top-right corner.
namespace closing {

inline constexpr const char* CrossPicture = "button/btn_x.png";
// The name that the crosses bear, by which a window finds those of the windows beneath it.
inline constexpr const char* CrossName = "closing.cross";

MenuItem* button(MenuCallback callback);

// A window that opens over another moves its cross to the left along its top edge, where it no longer lies on a cross
// of a window beneath, so that each stays its own. Called as the window enters the scene; it looks on the next frame,
// before the window has risen into place and once a window that it replaces has left.
void keepClear(Node* window);
// A window that waits hidden before it shows, while others may open over it, keeps its cross in its place as it shows:
// the crosses of the windows over it step aside from its own instead, as they would have had it shown before them.
// Called as it shows; it looks on the next frame.
void clearAbove(Node* window);

}  // namespace closing
