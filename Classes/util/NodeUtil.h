#pragma once

#include <string>

#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"

// Makers of labels, sprites and frame animations. A missing picture or font gives null.
namespace util {

inline engine::Label* GetLabel(float size, const std::string& text) { return engine::label(text, size); }
inline engine::BitmapLabel* GetBMFont(const std::string& fontFile, const std::string& text) {
  return engine::bitmapLabel(text, fontFile);
}
// The two fonts for figures.
inline engine::BitmapLabel* GetFont57(const std::string& text) { return GetBMFont("fonts/fnt_57.fnt", text); }
inline engine::BitmapLabel* GetFont58(const std::string& text) { return GetBMFont("fonts/fnt_58.fnt", text); }

inline engine::Sprite* GetSpriteFromFile(const std::string& path) { return engine::sprite(path); }
inline engine::SpriteFrame* GetFrameFromFile(const std::string& path) { return engine::SpriteFrame::fromFile(path); }
// From the sheets that have been loaded.
inline engine::Sprite* GetSpriteFromPlist(const std::string& name) { return engine::sheetSprite(name); }
inline engine::SpriteFrame* GetFrameFromPlist(const std::string& name) { return engine::sheets().frame(name); }

// Shows "<prefix><start>.png" and the pictures after it for `delay` seconds each. An animation from files stays on its
// last frame, and one from a sheet returns to the picture that the sprite had before.
engine::Action* GetAnimationFromFile(const std::string& prefix, int count, float delay, int start);
engine::Action* GetAnimationFromPlist(const std::string& prefix, int count, float delay, int start);

// A high throw. One that goes straight up or down swings out to the left by `xOffset`.
engine::act::Bezier moveWithParabola(float xOffset, engine::Vec2 start, engine::Vec2 end, float xFactor, float yFactor);

}  // namespace util
