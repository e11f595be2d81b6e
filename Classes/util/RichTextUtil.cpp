/*
 * Wraps a one-line rich text to a width limit and returns its new size; text already narrower is
 * left untouched.
 */
#include "util/RichTextUtil.h"

#include <cmath>

#include "Engine/widget/RichText.h"

engine::Size RichTextUtil::setDimention(engine::RichText* richText, float maxWidth, float lineSpacing) {
  const engine::Size natural = richText->size();
  if (natural.width < maxWidth) return natural;

  const float lines = std::ceil(natural.width / maxWidth);
  // A width of 250 against 100 gives 3 lines; with height 20 and spacing 5 the box is 5 * 4 + 3 *
  // 20 = 80 high.
  const engine::Size wrapped{maxWidth, lineSpacing * (lines + 1) + lines * natural.height};
  richText->wrap(wrapped, lineSpacing);
  return wrapped;
}

engine::Size RichTextUtil::wrapEvenly(engine::RichText* richText, float maxWidth, float lineSpacing) {
  const engine::Size natural = richText->size();
  if (natural.width < maxWidth) return natural;

  richText->wrap({maxWidth, 0}, lineSpacing);
  const int lines = richText->lineCount();
  // No line of them can be narrower than an even share; a width keeps to them from some point up to the maximum.
  float narrower = natural.width / static_cast<float>(lines) - 1;
  float keeps = maxWidth;
  // Bisects to within one unit: `keeps` holds the line count, while `narrower` is taken as too
  // small.
  while (keeps - narrower > 1) {
    const float width = (narrower + keeps) / 2;
    richText->wrap({width, 0}, lineSpacing);
    (richText->lineCount() > lines ? narrower : keeps) = width;
  }
  const engine::Size wrapped{std::ceil(keeps),
                             lineSpacing * static_cast<float>(lines + 1) + static_cast<float>(lines) * natural.height};
  // The last trial may have used a width that was too narrow, so the chosen one is applied again.
  richText->wrap(wrapped, lineSpacing);
  return wrapped;
}
