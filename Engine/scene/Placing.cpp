/*
 * Builds single nodes for a scene. Where a picture or font is needed, a failed lookup turns into a
 * null result, which the caller can hand on to add(), whose chain then skips its settings.
 */
#include "Engine/scene/Placing.h"

#include "Engine/render/TextureCache.h"

namespace engine {

Node* group(Size size) { return make<Node>(size); }

Sprite* sprite(const std::string& path) {
  SpriteFrame* frame = SpriteFrame::fromFile(path);
  return frame ? make<Sprite>(frame) : nullptr;
}

Sprite* sheetSprite(const std::string& frameName) {
  SpriteFrame* frame = sheets().frame(frameName);
  return frame ? make<Sprite>(frame) : nullptr;
}

NineSlice* nineSlice(const std::string& path, Size size, Rect insets) {
  SpriteFrame* frame = SpriteFrame::fromFile(path);
  if (!frame) return nullptr;
  NineSlice* slices = make<NineSlice>(frame);
  slices->setInsets(insets);
  // Size() stands for "no size given", so it must not reach setSize().
  if (size != Size()) slices->setSize(size);
  return slices;
}

Label* label(std::string text, float fontSize) {
  return make<Label>(std::move(text), fontSize, Align::Center);
}

BitmapLabel* bitmapLabel(std::string text, const std::string& fontPath) {
  BitmapLabel* label = make<BitmapLabel>(std::move(text));
  // The font can only be tried on an existing label. On failure that label is simply dropped,
  // since it is autoreleased.
  return label->setFont(fontPath) ? label : nullptr;
}

AtlasLabel* atlasLabel(std::string text, const std::string& stripPath, Size glyphSize, char first) {
  Texture* strip = textures().load(stripPath);
  return strip ? make<AtlasLabel>(std::move(text), strip, glyphSize, first) : nullptr;
}

ColorLayer* colorBlock(Color fill, Size size) { return make<ColorLayer>(fill, size); }

}  // namespace engine
