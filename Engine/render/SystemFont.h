#pragma once

#include <optional>
#include <unordered_map>

#include "Engine/render/Image.h"

namespace engine {

// The one font of all system text: Noto Sans CJK SC, as fontconfig finds it, bold unless asked otherwise. It is
// opened on first use. The file found is remembered in the writable folder, and opened from there at the next start
// while it still holds the family.
class SystemFont {
 public:
  enum class Weight { Regular, Bold };

  // In ems.
  static constexpr float LineHeight = 1.2f;
  static constexpr float BaselineHeight = 0.22f;  // Above the bottom of the line; this centres Chinese characters.

  // The ink of one glyph, white with its colour multiplied by its alpha.
  struct Bitmap {
    Image image;
    int left = 0;  // From the pen to the image's top-left corner, with y up.
    int top = 0;
  };

  explicit SystemFont(Weight weight = Weight::Bold) : weight_(weight) {}

  // False, with one logged line, when the font is not installed.
  bool load();

  // How far a character moves the pen, in ems.
  float advance(char32_t character);
  // The ink is widened by `outline` pixels on every side. Nothing for a blank.
  std::optional<Bitmap> rasterize(char32_t character, int pixelSize, float outline);

 private:
  struct Faces;

  Weight weight_;
  Faces* faces_ = nullptr;  // Open for the life of the process.
  bool tried_ = false;
  std::unordered_map<char32_t, float> advances_;
};

// Labels draw in the bold face; pages take the regular one too.
SystemFont& systemFont(SystemFont::Weight weight = SystemFont::Weight::Bold);

}  // namespace engine
