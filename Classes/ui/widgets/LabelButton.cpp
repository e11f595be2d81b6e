/*
 * Makes buttons in two ways. A LabelButton is itself a menu item, with a skin, a caption and a
 * dark mask that shows while it is pressed. The static factories instead build a separate look for
 * each state and hand them to menuItem(), which puts the callback behind them. The table of styles
 * serves both, though createDisabledButton() takes only the picture from it. Pictures are widened
 * through a column in their middle, so that their ends keep their shape.
 */
#include "ui/widgets/LabelButton.h"

namespace {

struct LabelButtonScale9Definition {
  const char* picture;
  // Only the height is read from this; the width comes from the caller.
  Rect rectangle;
  // The part that stretches, in the picture's own measure: {50, 0, 3, 75} in a picture 103 wide
  // leaves 50 untouched at either end.
  Rect capInsets;
  // From the middle of the button.
  Vec2 labelOffset;
};

struct LabelButtonTextDefinition {
  float fontSize;
  Color color = colors::White;
};

struct Look {
  LabelButtonScale9Definition skin;
  LabelButtonTextDefinition text;
};

// By LabelButtonStyle.
constexpr Look Looks[] = {
    {{"button/btn_round_border_1.png", {0, 0, 103, 75}, {50, 0, 3, 75}, {0, 3}}, {36}},
    {{"button/btn_round_border_2.png", {0, 0, 103, 75}, {50, 0, 3, 75}, {0, 3}}, {36}},
    {{"button/btn_round_border_3.png", {0, 0, 103, 75}, {50, 0, 3, 75}, {0, 3}}, {36}},
    {{"button/btn_round_border_4.png", {0, 0, 103, 75}, {50, 0, 3, 75}, {0, 3}}, {36}},
    {{"button/btn_backB.png", {0, 0, 100, 100}, {35, 0, 30, 100}, {6, 1}}, {28}},
    {{"button/btn_cmpe_blue.png", {0, 0, 107, 74}, {53, 0, 2, 74}, {0, 3}}, {36}},
    {{"button/btn_orange.png", {0, 0, 107, 74}, {53, 0, 2, 74}, {0, 3}}, {36}},
};

constexpr int LabelZ = 5;
// Sets a white caption off from the gloss of its skin.
constexpr Color CaptionEdge{0, 30, 30, 130};

// The style's value is the index, unchecked, so a new style needs its entry at the same place in
// the table.
const Look& lookOf(LabelButtonStyle style) { return Looks[static_cast<int>(style)]; }

NineSlice* skinOf(const LabelButtonScale9Definition& definition, float width) {
  NineSlice* skin = nineSlice(definition.picture, {width, definition.rectangle.size.height}, definition.capInsets);
  return place(skin).anchor(anchors::BottomLeft).cascading();
}

// A picture at its own height, with only its middle column stretched.
NineSlice* stretchedTo(const std::string& picture, float width) {
  NineSlice* slice = nineSlice(picture);
  if (!slice) return nullptr;
  // A picture 100 wide stretches only the two columns from 49 to 51. The inset spans the full
  // height, as the height stays the picture's own.
  slice->setInsets({slice->width() / 2 - 1, 0, 2, slice->height()});
  return place(slice).size(width, slice->height());
}

// The picture, in a holder that widens it by the margin on either side and above and below, when there is one.
Node* pictureLook(const std::string& picture, Size margin) {
  Sprite* face = sprite(picture);
  // Without a margin the bare sprite will do; a missing picture gives null.
  if (!face || (margin.width <= 0 && margin.height <= 0)) return face;
  // A face of 60 by 60 with a margin of 20 gets a holder of 100 by 100. It cascades so that the
  // colour that darkened() puts on the holder reaches the face.
  Node* holder = place(group({face->width() + 2 * margin.width, face->height() + 2 * margin.height})).cascading();
  add(holder, face).centered();
  return holder;
}

Node* pictureLook(const std::string& picture, bool margin) {
  const float each = margin ? LabelButton::TouchMargin : 0;
  return pictureLook(picture, Size{each, each});
}

// Tints the look it is given and makes no copy, so the pressed state needs a look of its own.
Node* darkened(Node* look) { return place(look).color(palette::Pressed); }

}  // namespace

LabelButton::LabelButton(LabelButtonStyle style, const std::string& text, float width, MenuCallback callback)
    : MenuItem(std::move(callback)) {
  const auto& [skin, caption] = lookOf(style);
  setSize({width, skin.rectangle.size.height});
  add(this, skinOf(skin, width));
  label_ = add(this, label(text, caption.fontSize))
               .at(center() + skin.labelOffset)
               .color(caption.color)
               .outline(CaptionEdge, 2);
  // Added last, to cover the caption as well as the skin. It is the same skin in half-clear black,
  // so the shade keeps the button's outline instead of filling its rectangle.
  pressedMask_ = add(this, skinOf(skin, width)).color(colors::Black).opacity(128).hidden();
}

LabelButton* LabelButton::create(LabelButtonStyle style, const std::string& text, float width, MenuCallback callback) {
  return make<LabelButton>(style, text, width, std::move(callback));
}

LabelButton* LabelButton::createButtonBack(MenuCallback callback) {
  // 100 is the width that the table gives this picture, so it is not stretched.
  return create(LabelButtonStyle::Back, "返回", 100, std::move(callback));
}

void LabelButton::select() {
  MenuItem::select();
  place(pressedMask_).visible(true);
}

void LabelButton::unselect() {
  MenuItem::unselect();
  place(pressedMask_).hidden();
}

MenuItem* LabelButton::createDisabledButton(LabelButtonStyle style, const std::string& text, float width,
                                            MenuCallback callback) {
  const auto look = [&](LabelButtonStyle skin, Color color) {
    // The caption is 36 in every style here; the table's font sizes and offsets apply only to a
    // LabelButton.
    return createButtonSprite(lookOf(skin).skin.picture, text, width, 36, color);
  };
  // The disabled look changes to the Gray style's picture and keeps the caption and width.
  return menuItem(look(style, colors::White), look(style, palette::Pressed),
                  look(LabelButtonStyle::Gray, colors::White), std::move(callback));
}

NineSlice* LabelButton::createButtonSprite(const std::string& picture, const std::string& text, float width,
                                           float fontSize, Color color) {
  NineSlice* skin = stretchedTo(picture, width);
  if (!skin) return nullptr;
  // The skin passes on its opacity but is not told to pass on its colour, so the caption is given
  // the same colour below.
  skin->setColor(color);
  skin->setCascadesOpacity(true);
  add(skin, label(text, fontSize)).centered(0, 3).color(color).outline(CaptionEdge, 2).z(LabelZ);
  return skin;
}

MenuItem* LabelButton::createClickedGrayButton(const std::string& picture, MenuCallback callback, bool margin) {
  const float each = margin ? TouchMargin : 0;
  return createClickedGrayButton(picture, std::move(callback), Size{each, each});
}

MenuItem* LabelButton::createClickedGrayButton(const std::string& picture, MenuCallback callback, Size margin) {
  // The look is built twice from one picture, since the pressed one is tinted.
  return menuItem(pictureLook(picture, margin), darkened(pictureLook(picture, margin)), std::move(callback));
}

MenuItem* LabelButton::createDisabledButton(const std::string& picture, MenuCallback callback, bool margin) {
  return createDisabledButton(picture, picture, picture, std::move(callback), true, margin);
}

MenuItem* LabelButton::createDisabledButton(const std::string& normalPicture, const std::string& pressedPicture,
                                            const std::string& disabledPicture, MenuCallback callback,
                                            bool grayDisabled, bool margin) {
  Node* disabled = pictureLook(disabledPicture, margin);
  // Callers with a disabled picture of its own colours can pass false to show it as it is.
  if (grayDisabled) place(disabled).gray();
  return menuItem(pictureLook(normalPicture, margin), darkened(pictureLook(pressedPicture, margin)), disabled,
                  std::move(callback));
}

MenuItem* LabelButton::createImageBtn(const std::string& picture, const std::string& icon, MenuCallback callback,
                                      float minWidth, float iconY) {
  const auto look = [&](bool pressed, bool gray) {
    return createSprite(picture, icon, minWidth, iconY, pressed, gray);
  };
  // The flags are pressed, then gray: the disabled look is grayed but not darkened.
  return menuItem(look(false, false), look(true, false), look(false, true), std::move(callback));
}

NineSlice* LabelButton::createSprite(const std::string& picture, const std::string& icon, float minWidth, float iconY,
                                     bool pressed, bool gray) {
  NineSlice* skin = stretchedTo(picture, minWidth);
  if (!skin) return nullptr;
  // Never narrower than the picture itself: for a picture 107 wide, a `minWidth` of 80 gives 107
  // and one of 200 gives 200.
  place(skin).size(std::max(minWidth, skin->pictureSize().width), skin->height()).cascading();
  add(skin, sprite(icon)).centered(0, iconY);
  if (pressed) darkened(skin);
  if (gray) skin->setGrayscale(true);
  return skin;
}

MenuItem* LabelButton::createLabelButton(const std::string& text, MenuCallback callback, Color color, float fontSize,
                                         bool italic, bool bold, float underlineY, bool underline) {
  constexpr float LineHeight = 2;
  const auto look = [&] {
    Label* caption = place(label(text, fontSize)).color(color).anchor(anchors::Left).skew(italic ? 8 : 0);
    // Bold is an outline in the text's own colour, at full opacity even when that colour is partly
    // clear.
    if (bold) caption->setOutline(color.withAlpha(255));
    // Room for the underline is kept even when it is hidden, so the size does not depend on it. A
    // caption of 100 by 30 gets a holder of 100 by 32 and fills it from 2 up, leaving the lowest 2
    // for a line at `underlineY` 0.
    Node* holder = place(group({caption->width(), caption->height() + LineHeight})).cascading();
    add(holder, caption).at(0, 1 + holder->height() / 2);
    add(holder, nineSlice("bg/bg_fefeff.png", {caption->width(), LineHeight}))
        .anchor(anchors::BottomLeft)
        .at(0, underlineY)
        .color(color)
        .visible(underline);
    return holder;
  };
  return menuItem(look(), darkened(look()), std::move(callback));
}
