/*
 * Shows short messages through a single toast node per parent, found again by its tag and created
 * on first use. The free functions locate the toast; the sprite sizes its plate to the text and
 * runs the same timed fade on plate and label.
 */
#include "util/PromptText.h"

#include "Engine/action/Actions.h"
#include "Engine/scene/Placing.h"
#include "util/WindowUtil.h"

using namespace engine;

namespace {

constexpr float Padding = 50;
constexpr int PlateOpacity = 200;
constexpr float FadeSeconds = 0.5f;

Action* showFor(int seconds) { return act::sequence(act::delay(seconds), act::fadeOut(FadeSeconds), act::hide()); }

}  // namespace

void PromptText(Node* parent, float y, const char* text, int seconds) {
  if (!parent) return;
  auto* toast = parent->childByTag<PromptTextSprite>(PromptTextSprite::Tag);
  if (!toast)
    toast = add(parent, PromptTextSprite::create()).at(win::width() / 2, y).z(Node::TopZ).tag(PromptTextSprite::Tag);
  if (!text) return toast->Hide();
  toast->setY(y);
  toast->Prompt(text, seconds);
}

void PromptTextClear(Node* parent) {
  if (!parent) return;
  if (auto* toast = parent->childByTag<PromptTextSprite>(PromptTextSprite::Tag)) toast->Hide();
}

PromptTextSprite::PromptTextSprite() {
  plate_ = add(this, nineSlice("bg/bg_prompt.png")).scale(win::scaleFit);
  // Without a plate there is no label either, so Prompt() and Hide() test plate_ before touching
  // label_.
  if (!plate_) return;
  // Only the middle column stretches, so the round ends keep their shape.
  const Size picture = plate_->pictureSize();
  // A picture 60 wide gives a stretchable column from 29 to 31.
  plate_->setInsets({picture.width / 2 - 1, 0, 2, picture.height});
  label_ = add(plate_, label("", 30));
}

void PromptTextSprite::Prompt(const char* text, int seconds) {
  if (!plate_) return;
  // Stops the previous text's actions; otherwise its pending fade would hide the new text early.
  Hide();
  label_->setText(text);
  const Size plate{std::max(label_->width() + Padding, plate_->pictureSize().width), label_->height() + Padding};
  place(plate_).size(plate).opacity(PlateOpacity).visible(true).run(showFor(seconds));
  // Opacity and visibility are set again because a finished fade leaves both parts transparent and
  // hidden.
  place(label_).centered().opacity(255).visible(true).run(showFor(seconds));
  setVisible(true);
}

void PromptTextSprite::Hide() {
  setVisible(false);
  if (!plate_) return;
  plate_->stopAllActions();
  label_->stopAllActions();
}
