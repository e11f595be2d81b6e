/*
 * A text plate that is resized whenever its text is set.
 */
#include "table/prompts/Tip.h"

Tip::Tip() {
  place(this).cascading().hidden();
  background_ = add(this, nineSlice("bg/bg_prompt.png"));
  label_ = add(this, label("", FontSize));
}

void Tip::setText(const std::string& text, bool hideBackground) {
  label_->setText(text);
  const Size least = background_->pictureSize();
  // A 300 wide text asks for 340; the picture's own width is the least.
  place(background_).size(std::max(least.width, label_->width() + 40), least.height).visible(!hideBackground);
}

float Tip::plateHeight() const { return background_->pictureSize().height; }
