/*
 * Shows and edits a text of one or more lines, taking input while this box holds the input focus.
 * The text is kept as whole characters, with the caret as an index into it and a word still being
 * composed held apart. Typing, erasing and caret moves all end in refresh, which rebuilds the
 * label, scrolls until the caret is in view and places the caret bar. The delegate hears of typed
 * or erased text and of editing that begins or ends.
 */
#include "Engine/widget/EditBox.h"

#include <algorithm>
#include <limits>

#include "Engine/core/Utf8.h"
#include "Engine/scene/Placing.h"
#include "Engine/widget/Reach.h"

namespace engine {
namespace {

constexpr float Padding = 5;
constexpr float CaretWidth = 2;
constexpr float CaretShareOfLine = 0.76f;
constexpr float BlinkSeconds = 0.5f;
constexpr const char* BlinkTimer = "blink";
constexpr char32_t PasswordMask = U'*';

bool isControl(char32_t character) { return character < U' ' || character == 0x7F; }

}  // namespace

EditBox::EditBox(Size size, Node* background) : background_(background) {
  place(this).anchor(anchors::Center).cascading();
  add(this, background).anchor(anchors::BottomLeft).at(0, 0);
  window_ = add(this, group()).cascading();
  // Text scrolled out of the window must not be drawn over the box's side padding.
  window_->setClipsChildren(true);
  placeholder_ = add(window_, make<Label>()).anchor(anchors::TopLeft).textColor(colors::Gray);
  label_ = add(window_, make<Label>()).anchor(anchors::TopLeft);
  caretBar_ = add(window_, colorBlock(colors::White, {})).hidden();
  // Comes after all the children exist, since it places them and refreshes. Naming the class makes
  // plain that no override runs during construction.
  EditBox::setSize(size);

  listenToTouches({
      .began = [this](const Touch& touch) { return enabled_ && canReach(*this, touch.location); },
      .ended = [this](const Touch& touch) { onTapped(touch.location); },
      .swallows = true,
  });
}

// The input compares its focus by pointer, so it must let go of this box before the box is gone.
EditBox::~EditBox() { input().dropFocus(this); }

std::string EditBox::text() const { return utf8::encode(text_); }

void EditBox::setText(const std::string& text) {
  std::u32string characters = utf8::decode(text);
  // A delegate that writes back what it was told must not move the caret.
  if (characters == text_) return;
  // Text set from code is neither filtered nor reported, so a delegate may call this from its own
  // notice without starting a loop.
  text_ = std::move(characters);
  moveCaret(text_.size());
}

const std::string& EditBox::placeholder() const { return placeholder_->text(); }

void EditBox::setPlaceholder(const std::string& text) { placeholder_->setText(text); }

void EditBox::setFontSize(float fontSize) {
  label_->setFontSize(fontSize);
  placeholder_->setFontSize(fontSize);
  refresh();
}

void EditBox::setTextColor(Color color) {
  label_->setTextColor(color);
  caretBar_->setColor(color);
}

void EditBox::setPlaceholderColor(Color color) { placeholder_->setTextColor(color); }

void EditBox::setMode(Mode mode) {
  mode_ = mode;
  refresh();
}

void EditBox::setPassword(bool password) {
  password_ = password;
  refresh();
}

void EditBox::setEnabled(bool enabled) {
  enabled_ = enabled;
  if (!enabled) endEditing();
}

bool EditBox::isEditing() const { return input().focus() == this; }

void EditBox::beginEditing() {
  if (!enabled_ || !isRunning() || isEditing()) return;
  // Focus comes first, because refresh, reached through moveCaret, shows the caret and scrolls to
  // it only while editing.
  input().setFocus(this);
  moveCaret(text_.size());
  if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::endEditing() {
  if (isEditing()) input().setFocus(nullptr);
}

void EditBox::setSize(Size size) {
  Node::setSize(size);
  place(background_).size(size);
  place(window_).size(std::max(size.width - 2 * Padding, 0.f), size.height).at(Padding, 0);
  refresh();
}

void EditBox::onExit() {
  input().dropFocus(this);
  composition_.clear();
  refresh();
  Node::onExit();
}

void EditBox::insertText(std::string_view text) {
  std::u32string added = utf8::decode(text);
  std::erase_if(added, [this](char32_t character) { return !accepts(character); });
  // A negative maxLength_ means no limit. The count is in characters, not bytes: with a limit of 5
  // and 4 present, "abc" adds only "a". The lower bound of 0 covers a text already longer than the
  // limit.
  if (maxLength_ >= 0) added = added.substr(0, std::max<ptrdiff_t>(maxLength_ - std::ssize(text_), 0));
  // The finished text takes the place of the word being composed, so that word goes before
  // moveCaret refreshes the view.
  composition_.clear();
  text_.insert(caret_, added);
  moveCaret(caret_ + added.size());
  if (!added.empty()) reportChange();
}

void EditBox::setComposition(std::string_view text) {
  composition_ = utf8::decode(text);
  refresh();
}

void EditBox::pressEditKey(Key key) {
  // While a word is being composed, the keys are the input method's.
  if (!composition_.empty()) return;
  const Vec2 oneLine(0, Label::lineHeightOf(label_->fontSize()));
  switch (key) {
    case Key::Enter: return mode_ == Mode::MultiLine ? insertText("\n") : endEditing();
    case Key::Backspace: return caret_ > 0 ? erase(caret_ - 1) : void();
    // At the end of the text nothing follows the caret, and erase ignores the index.
    case Key::Delete: return erase(caret_);
    case Key::Left: return moveCaret(caret_ > 0 ? caret_ - 1 : 0);
    case Key::Right: return moveCaret(caret_ + 1);
    // Aims one line higher and takes the nearest place there. On the first line no line is nearer
    // than the caret's own, so the caret stays on it.
    case Key::Up: return moveCaret(indexNear(caretTop(caret_) + oneLine));
    case Key::Down: return moveCaret(indexNear(caretTop(caret_) - oneLine));
    case Key::Home: return moveCaret(0);
    case Key::End: return moveCaret(text_.size());
    case Key::Back: return;
  }
}

void EditBox::onFocusLost() {
  keepForFrame();
  composition_.clear();
  refresh();
  // The delegate comes last, when composition and view are settled, since it may call back into
  // this box.
  if (delegate_) delegate_->editBoxEditingDidEnd(this);
  if (delegate_) delegate_->editBoxReturn(this);
}

bool EditBox::accepts(char32_t character) const {
  if (mode_ == Mode::Numeric) return character >= U'0' && character <= U'9';
  return !isControl(character) || (mode_ == Mode::MultiLine && character == U'\n');
}

void EditBox::erase(size_t index) {
  if (index >= text_.size()) return;
  text_.erase(index, 1);
  moveCaret(index);
  reportChange();
}

// Clamps, so callers may pass an index past the end, as Key::Right does.
void EditBox::moveCaret(size_t index) {
  caret_ = std::min(index, text_.size());
  refresh();
}

// Here and in indexNear, points are measured from the text's top-left corner.
Vec2 EditBox::caretTop(size_t index) const {
  if (label_->text().empty()) return {};
  return label_->caretPosition(index) + Vec2(0, Label::lineHeightOf(label_->fontSize()) - label_->height());
}

// The nearest place on the nearest line.
size_t EditBox::indexNear(Vec2 inLabel) const {
  size_t nearest = 0;
  // Pairs compare their first part first, so the vertical gap picks the line and the horizontal
  // one only decides within it.
  std::pair least(std::numeric_limits<float>::max(), 0.f);
  // Runs one past the last character, as the caret may stand behind the whole text.
  for (size_t index = 0; index <= text_.size(); ++index) {
    const Vec2 gap = caretTop(index) - inLabel;
    if (const std::pair distance(std::abs(gap.y), std::abs(gap.x)); distance < least) {
      least = distance;
      nearest = index;
    }
  }
  return nearest;
}

void EditBox::onTapped(Vec2 location) {
  // Checked again at the end of the touch, because the finger may have moved off the box since it
  // began.
  if (!canReach(*this, location)) return;
  if (!isEditing()) return beginEditing();
  const Vec2 halfALine(0, Label::lineHeightOf(label_->fontSize()) / 2);
  moveCaret(indexNear(window_->toLocal(location) - label_->position() + halfALine));
}

std::string EditBox::shownText() const {
  std::u32string shown = text_;
  shown.insert(caret_, composition_);
  // One mark for each character, as with the blanks below, keeps the length, so caret indexes
  // still fit the label's text.
  if (password_) std::ranges::fill(shown, PasswordMask);
  if (mode_ != Mode::MultiLine) std::ranges::replace_if(shown, isControl, U' ');
  return utf8::encode(shown);
}

void EditBox::reportChange() {
  keepForFrame();
  if (delegate_) delegate_->editBoxTextChanged(this, text());
}

void EditBox::refresh() {
  const bool wraps = mode_ == Mode::MultiLine;
  for (Label* label : {label_.get(), placeholder_.get()})
    label->setWrapWidth(wraps ? window_->width() - CaretWidth : 0);
  // Must precede caretTop, which measures the label as it is laid out now.
  label_->setText(shownText());
  placeholder_->setVisible(label_->text().empty());

  const float lineHeight = Label::lineHeightOf(label_->fontSize());
  const Vec2 corner(0, wraps && height() >= 2 * lineHeight ? height() - Padding : (height() + lineHeight) / 2);
  // The label also shows the composed word, so the caret stands behind it.
  const Vec2 caret = caretTop(caret_ + composition_.size());
  scrollToCaret(caret);
  placeholder_->setPosition(corner);
  label_->setPosition(corner + Vec2(-scroll_.x, scroll_.y));
  showCaret(label_->position() + caret);
}

void EditBox::scrollToCaret(Vec2 caret) {
  if (!isEditing()) {
    scroll_ = {};
    return;
  }
  // How far the caret can be from the first place in view.
  const float lineHeight = Label::lineHeightOf(label_->fontSize());
  const float spareWidth = std::max(window_->width() - CaretWidth, 0.f);
  const float spareHeight = std::max(height() - 2 * Padding - lineHeight, 0.f);
  // Moves no further than the caret needs. With spareWidth 100 and a caret at the end of a text
  // 250 wide, scroll goes from 0 to 150; back at 200 it stays, and at 120 it becomes 120. The
  // inner min pulls a shortened text back, so that no needless gap opens on the right.
  scroll_.x = std::clamp(std::min(scroll_.x, label_->width() - spareWidth), std::max(caret.x - spareWidth, 0.f),
                         std::max(caret.x, 0.f));
  // Lower lines have a negative y: a caret at -60 with spareHeight 40 allows 20 to 60, so a scroll
  // of 0 becomes 20.
  scroll_.y = std::clamp(scroll_.y, -caret.y - spareHeight, -caret.y);
}

void EditBox::showCaret(Vec2 top) {
  const float lineHeight = Label::lineHeightOf(label_->fontSize());
  const float barHeight = lineHeight * CaretShareOfLine;
  place(caretBar_).size(CaretWidth, barHeight).at(top.x, top.y - (lineHeight + barHeight) / 2).visible(isEditing());
  // Restarting the timer at each refresh keeps the bar steadily visible for half a second after
  // each key.
  caretBar_->unschedule(BlinkTimer);
  if (!isEditing()) return;
  caretBar_->schedule(BlinkTimer, BlinkSeconds, [bar = caretBar_.get()](float) { bar->setVisible(!bar->isVisible()); });
}

}  // namespace engine
