#pragma once

// What the hall's views share, on top of what every view is written with.

#include <functional>

#include "ui/View.h"

// The tint of a picture under the finger, and of one at rest.
void setPressedLook(Node* node, bool pressed);
// A button that shows what `face` makes, and a darker copy while it is pressed.
MenuItem* darkeningButton(const std::function<Node*()>& face, MenuCallback callback);
// A nine-slice that stretches only the column in its middle. Without a size it has the picture's.
NineSlice* stretchedAcross(const std::string& picture, Size size = {});
// The size of a picture in design units; nothing for one that is missing.
Size pictureSize(const std::string& picture);

// A badge in the middle of the window that fades in and out within two seconds.
void showTipBadge(Node* parent, int look, const std::string& text);

// For what needs the server: false, after asking the player to log in, while he is not online.
bool requireOnline();
// Reports a click path to the usage statistics.
void reportClick(const std::string& path);

class Nickname;
class MemberNameplateNode;

// Shows the player's own nick in his member's colour, and puts his member's nameplate `gap` to the right of it.
void showMyNickname(Nickname* nickname, MemberNameplateNode* nameplate, float gap);
