/*
 * Holds a name with its type and colour and draws them through one label. Changes pass through
 * updateView(), which picks the text, then the colour, and takes on the label's size, so a holder
 * that lays out by this node must do so again afterwards.
 */
#include "ui/user/Nickname.h"

#include "Engine/core/Utf8.h"
#include "config/DisplayText.h"

namespace {

std::string cutToWidth(const std::string& text, float fontSize, float width) {
  const size_t length = engine::utf8::length(text);
  // Counts letters, not bytes, so a cut never splits a character. Only the kept letters are
  // measured against `width`; the dots come on top.
  size_t kept = 0;
  while (kept < length && Label::measure(engine::utf8::prefix(text, kept + 1), fontSize) <= width) ++kept;
  return kept == length ? text : std::string(engine::utf8::prefix(text, kept)) + "...";
}

}  // namespace

Nickname::Nickname(std::string nick, int nickType, int fontSize, Color color, bool truncate)
    : nick_(std::move(nick)), nickType_(nickType), color_(color), truncate_(truncate) {
  place(this).anchor(anchors::Center).cascading();
  label_ = add(this, label("", fontSize)).anchor(anchors::BottomLeft);
  updateView();
}

void Nickname::updateAll(const std::string& nick, int nickType, Color color) {
  // Cutting a name to its width measures it once for each letter.
  if (nick == nick_ && nickType == nickType_ && color == color_) return;
  nick_ = nick;
  nickType_ = nickType;
  color_ = color;
  updateView();
}

void Nickname::setNickCutSize(float size) {
  nickCutSize_ = size;
  updateView();
}

std::string Nickname::shownText() const {
  // A width, once set, overrides `truncate`.
  if (nickCutSize_ != 0) return cutToWidth(nick_, label_->fontSize(), nickCutSize_);
  return truncate_ ? config::getTruncatedName(nick_) : nick_;
}

void Nickname::updateView() {
  if (nickType_ == Plain) color_ = colors::White;
  label_->setText(shownText());
  // A type other than Colored draws white, but only Plain also resets the stored colour.
  label_->setColor(nickType_ == Colored ? color_ : colors::White);
  setSize(label_->size());
}
