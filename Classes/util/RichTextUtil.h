#pragma once

#include "Engine/core/Geometry.h"

namespace engine {
class RichText;
}

class RichTextUtil {
 public:
  // Wraps a rich text whose one line reaches `maxWidth`, and gives the size that it then has.
  static engine::Size setDimention(engine::RichText* richText, float maxWidth, float lineSpacing);
};
