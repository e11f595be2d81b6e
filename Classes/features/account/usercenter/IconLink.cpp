/*
 * Builds one look of a link as a group just large enough for its icon, text and underline.
 */
#include "features/account/usercenter/IconLink.h"

namespace {

constexpr float Gap = 8;
constexpr float Underline = 2;

}  // namespace

Node* iconLinkLook(const std::string& picture, const std::string& text, float fontSize, bool pressed) {
  Sprite* icon = sprite(picture);
  Label* words = label(text, fontSize);
  // Without an icon its width counts as 0 but the gap stays, so the text then starts at x = 8.
  const float iconWidth = icon ? icon->width() : 0;
  const float textHeight = words->height() + Underline;
  const float height = std::max(icon ? icon->height() : 0, textHeight);
  Node* look = place(group({iconWidth + Gap + words->width(), height})).cascading().get();
  if (icon) add(look, icon).anchor(anchors::Left).at(0, height / 2);
  // Text and underline are centred as one block: an icon 40 high beside text 26 high gives
  // textHeight 28, the underline at y = 6 and the text at y = 8.
  const float textBottom = (height - textHeight) / 2;
  add(look, words).anchor(anchors::BottomLeft).at(iconWidth + Gap, textBottom + Underline).textColor(palette::Mint);
  add(look, nineSlice("bg/bg_fefeff.png", {words->width(), Underline}))
      .anchor(anchors::BottomLeft)
      .at(iconWidth + Gap, textBottom)
      .color(palette::Mint);
  if (pressed) look->setColor(palette::Pressed);
  return look;
}
