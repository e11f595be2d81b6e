#pragma once

#include "Engine/core/Geometry.h"

namespace engine {
class RichText;
}

class RichTextUtil {
 public:
  // Wraps a rich text whose one line reaches `maxWidth`, and gives the size that it then has.
  static engine::Size setDimention(engine::RichText* richText, float maxWidth, float lineSpacing);
  // The same, in as few lines as `maxWidth` allows, at the narrowest width that keeps to them: lines of like length,
  // rather than full ones and a word or two left over.
  static engine::Size wrapEvenly(engine::RichText* richText, float maxWidth, float lineSpacing);
};
