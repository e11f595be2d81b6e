#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// How much of a page is taken in. What lies beyond is dropped, so that a hostile page costs no more than these.
struct PageBounds {
  static constexpr size_t MaxHtmlBytes = 2 << 20;
  static constexpr size_t MaxPictureBytes = 16 << 20;  // Decoded, all the pictures of a page together.
  static constexpr int MaxPictures = 64;
  static constexpr size_t MaxPictureFileBytes = 4 << 20;
  static constexpr size_t MaxPlacedPictures = 2000;  // Copies of a repeated background included.
  static constexpr float MaxHeight = 1 << 20;        // Of the page as shown, in units; below that it is cut off.
  static constexpr int MaxElements = 3000;
  static constexpr int MaxDepth = 48;                // Deeper elements give up their tags and keep their text.
  static constexpr int MaxRelayoutDepth = 3;         // Of tables and floats in each other; deeper ones as MaxDepth.
  static constexpr size_t MaxCharacters = 50'000;    // Of text, beside the style sheets.
  static constexpr size_t MaxStyleBytes = 16 << 10;  // Of style sheets and style attributes together.
  static constexpr size_t MaxAttributeBytes = 2048;
};

// Any input made into well-formed markup within PageBounds: parsed as a browser would, with scripts, frames, embedded
// objects and comments left out, and everything else written out again. Style sheets lay nothing out as a table or a
// float.
std::string boundedMarkup(std::string_view html);

}  // namespace engine
