#pragma once

#include <map>

#include "Engine/widget/EditBox.h"
#include "ui/dialogs/BaseDialog.h"

// The standard dialog for typing into. It closes only through its own buttons, so that no input is lost by a stray tap.
class BaseEditDialog : public BaseDialog, public engine::EditBoxDelegate, public EventWrapper {
 public:
  struct EditArea {
    Size size;
    std::string text;
    std::string placeHolder;
    int tag = 0;
    int maxLength = engine::EditBox::Unlimited;
    bool enabled = true;
    std::string icon;  // Empty for none.
    engine::EditBox::Mode inputMode = engine::EditBox::Mode::SingleLine;
    bool password = false;
    float fontSize = 26;
    float rightReserve = 0;  // Room for a button at the right end.
  };

  void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
  void editBoxEditingDidEnd(engine::EditBox* box) override;
  void editBoxReturn(engine::EditBox* box) override { editBoxEditingDidEnd(box); }

 protected:
  // A framed edit box for the caller to place, by its bottom-left corner.
  Node* createEditArea(const EditArea& area);
  Node* createEditAreaPWD(EditArea area);
  // The first box that was made with this tag, or null.
  engine::EditBox* getEditBox(int tag) const;

  virtual void updateEditBoxInput(int tag, const std::string& text) = 0;
  virtual void finishEditBoxInput(int tag, const std::string& text) {}

  // Each toasts the first problem that it finds, and tells whether the text is acceptable.
  virtual bool validateTelNum(const std::string& text);
  virtual bool validateVerifyCode(const std::string& text);
  virtual bool validateModifyEmail(const std::string& text);
  virtual bool validatePassword(const std::string& text);
  virtual bool validateFamilyRecruit(const std::string& text);
  virtual bool validateUserName(const std::string& text);
  virtual bool validateStrictUserName(const std::string& text, bool showTip);
  virtual bool validateText(const std::string& text, const std::string& fieldName);

  void onTouchBlank() override {}
  void onPressKeyBack() override {}

 private:
  struct Check {
    bool fails;
    std::string message;
  };
  bool passes(std::initializer_list<Check> checks, bool showTip = true);

  std::map<int, RefPtr<engine::EditBox>> editBoxes;
};
