#include "util/RichTextUtil.h"

#include <cmath>

#include "Engine/widget/RichText.h"

engine::Size RichTextUtil::setDimention(engine::RichText* richText, float maxWidth, float lineSpacing) {
  const engine::Size natural = richText->size();
  if (natural.width < maxWidth) return natural;

  const float lines = std::ceil(natural.width / maxWidth);
  const engine::Size wrapped{maxWidth, lineSpacing * (lines + 1) + lines * natural.height};
  richText->wrap(wrapped, lineSpacing);
  return wrapped;
}
