#pragma once

#include <string>

#include "Engine/scene/Input.h"
#include "Engine/scene/Node.h"

namespace engine {

class EditBox;
class Label;

// Hears what the player does; text that is set from code is not reported.
class EditBoxDelegate {
 public:
  virtual ~EditBoxDelegate() = default;

  virtual void editBoxEditingDidBegin(EditBox* box) {}
  virtual void editBoxTextChanged(EditBox* box, const std::string& text) {}
  // Both are called, in this order, however the player leaves the box.
  virtual void editBoxEditingDidEnd(EditBox* box) {}
  virtual void editBoxReturn(EditBox* box) {}
};

// A field that takes the keyboard when it is tapped. It is anchored at its centre, and its text is white at first.
class EditBox : public Node, private TextReceiver {
 public:
  // Enter ends the editing, except in MultiLine, which wraps its text and is for boxes several lines high.
  enum class Mode { SingleLine, Numeric, MultiLine };
  static constexpr int Unlimited = -1;

  // The background, if any, is given the box's size.
  explicit EditBox(Size size, Node* background = nullptr);
  ~EditBox() override;

  std::string text() const;
  void setText(const std::string& text);
  const std::string& placeholder() const;
  void setPlaceholder(const std::string& text);

  // For the text and the placeholder.
  void setFontSize(float fontSize);
  void setTextColor(Color color);
  void setPlaceholderColor(Color color);

  // In characters. It limits what the player enters.
  int maxLength() const { return maxLength_; }
  void setMaxLength(int characters) { maxLength_ = characters; }
  void setMode(Mode mode);
  bool isPassword() const { return password_; }
  void setPassword(bool password);

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }

  bool isEditing() const;
  void beginEditing();
  void endEditing();

  void setSize(Size size) override;
  // Leaving the scene gives up the keyboard without a word to the delegate.
  void onExit() override;
  bool reactsToTouch() const override { return enabled_; }

 private:
  void insertText(std::string_view text) override;
  void setComposition(std::string_view text) override;
  void pressEditKey(Key key) override;
  void onFocusLost() override;
  Rect textArea() const override { return worldBounds(); }

  bool accepts(char32_t character) const;
  void erase(size_t index);
  void moveCaret(size_t index);
  Vec2 caretTop(size_t index) const;
  size_t indexNear(Vec2 inLabel) const;
  void onTapped(Vec2 location);
  std::string shownText() const;
  void reportChange();
  void refresh();
  void scrollToCaret(Vec2 caret);
  void showCaret(Vec2 top);

  RefPtr<Node> background_;
  RefPtr<Node> window_;
  RefPtr<Label> label_;
  RefPtr<Label> placeholder_;
  RefPtr<Node> caretBar_;
  EditBoxDelegate* delegate_ = nullptr;

  std::u32string text_;
  std::u32string composition_;
  size_t caret_ = 0;
  Vec2 scroll_;  // How far the text has moved left and up.
  Mode mode_ = Mode::SingleLine;
  int maxLength_ = Unlimited;
  bool password_ = false;
  bool enabled_ = true;
};

}  // namespace engine
