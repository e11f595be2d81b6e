#pragma once

#include <string>

#include "ui/View.h"

// The one frame of the hall's dialogs: the deep panel with its light edge, the title in mint between two ornaments
// over a line at its top, and the cross a little inside its top-right corner. A `box` is a node of the frame's size
// whose positions run from its bottom-left corner.
namespace framing {

inline constexpr const char* Panel = "bg/dg_bg.png";
// The names that the panel and the title bear, by which a view or a test finds them.
inline constexpr const char* PanelName = "framing.panel";
inline constexpr const char* TitleName = "framing.title";
inline constexpr float TitleSize = 36;
inline constexpr Color TitleColor = palette::Mint;
// From the box's top edge to the title's middle; the line lies this far below that middle.
inline constexpr float TitleTop = 60;
inline constexpr float LineBelow = 35;
// The line stops this far from each side of the box, and the ornaments stand this far from the title's ends.
inline constexpr float LineInset = 80;
inline constexpr float OrnamentGap = 54;
// The cross's middle, in from the box's top-right corner.
inline constexpr Vec2 CrossInset{10, 10};

// `scale`, or less where a box of `size` would leave too little room above and below it in the window for the cross.
float fitScale(Size size, float scale);

// The panel over the whole box.
NineSlice* panel(Node* box);
// The title, its ornaments and, unless the box holds something there, its line. An empty text makes the title's
// place without ornaments, for a view that fills it in later.
Label* title(Node* box, const std::string& text, float top = TitleTop, bool line = true);
// Sets a title made by title() anew, its ornaments following its width.
void retitle(Label* title, const std::string& text);
MenuItem* cross(Node* box, MenuCallback onClose);
// The cross of a box whose content stands beside it in the box's parent: on a clear node over the box, added after
// that content, so that nothing of it takes the cross's touches.
MenuItem* crossOver(Node* box, MenuCallback onClose);

}  // namespace framing
