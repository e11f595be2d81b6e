/*
 * Builds a nine-slice banner whose two labels are children of its background, with cascading on so
 * that a fade of the whole sprite reaches them.
 */
#include "ui/widgets/TipSprite.h"

namespace {

constexpr float FontSize = 36;
constexpr float HalfLineGap = 2;

}  // namespace

TipSprite::TipSprite(int look, const std::string& text) {
  const Color textColor = look == Gold ? Color(188, 0, 0) : palette::Figure;
  place(this).cascading();
  bgSprite_ = add(this, nineSlice(look == Gold ? "bg/bg_tip_gold.png" : "bg/bg_tip_black.png")).cascading();
  // Leaves a band 4 high across the middle to stretch, so that setBgSize can change the height
  // without distorting the top and bottom edges.
  bgSprite_->setInsets({0, bgSprite_->height() / 2 - 2, bgSprite_->width(), 4});
  firstLabel_ = add(bgSprite_, label(text, FontSize)).centered().color(textColor);
  secondLabel_ = add(bgSprite_, label("", FontSize)).color(textColor);
}

void TipSprite::showBriefly(float fadeSeconds, float staySeconds) {
  setOpacity(0);
  runAction(
      act::sequence(act::fadeIn(fadeSeconds), act::delay(staySeconds), act::fadeOut(fadeSeconds), act::removeSelf()));
}

// Reads the sizes of both labels at the call, so set the texts and the font size before it.
void TipSprite::setFirstPosition() {
  place(firstLabel_).centered(-firstLabel_->width() / 2, secondLabel_->height() / 2 + HalfLineGap);
}

void TipSprite::setSecondPositon() {
  place(secondLabel_).centered(-secondLabel_->width() / 2, -secondLabel_->height() / 2 - HalfLineGap);
}
