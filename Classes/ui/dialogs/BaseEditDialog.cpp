/*
 * Gives dialogs framed input fields and checks on what is typed. Each box has this dialog as its
 * delegate and carries a tag, and its events reach the subclass's update and finish hooks under
 * that tag. The validators list their conditions in the order in which they should be reported,
 * and a shared helper toasts the first that fails.
 */
#include "ui/dialogs/BaseEditDialog.h"

#include "util/InputChecks.h"

using engine::EditBox;

Node* BaseEditDialog::createEditArea(const EditArea& area) {
  const bool hasIcon = !area.icon.empty();
  const float middle = area.size.height / 2;
  // With an icon the text starts at 46 and gives up 50, which leaves 4 at the right; without one
  // it starts at 13 and leaves 13. An area 300 wide with an icon and a reserve of 60 has 190 for
  // text.
  const float textWidth = area.size.width - (hasIcon ? 50 : 26) - area.rightReserve;

  EditBox* box = make<EditBox>(Size(textWidth, area.size.height));
  box->setFontSize(area.fontSize);
  box->setTextColor(colors::Black);
  box->setPlaceholder(area.placeHolder);
  box->setMaxLength(area.maxLength);
  box->setMode(area.inputMode);
  box->setPassword(area.password);
  box->setText(area.text);
  box->setEnabled(area.enabled);
  box->setDelegate(this);
  // emplace() leaves an existing entry alone, so a later box with the same tag is not found by
  // getEditBox(), though its events still arrive under that tag.
  editBoxes.emplace(area.tag, box);

  Node* frame = group(area.size);
  add(frame, nineSlice("login/bg_edit.png", area.size)).centered();
  if (hasIcon) add(frame, sprite(area.icon)).at(27, middle);
  add(frame, box).anchor(anchors::Left).at(hasIcon ? 46 : 13, middle).tag(area.tag);
  return frame;
}

// Takes the area by value, so setting the flag does not touch the caller's copy.
Node* BaseEditDialog::createEditAreaPWD(EditArea area) {
  area.password = true;
  return createEditArea(area);
}

EditBox* BaseEditDialog::getEditBox(int tag) const {
  const auto entry = editBoxes.find(tag);
  return entry == editBoxes.end() ? nullptr : entry->second.get();
}

void BaseEditDialog::editBoxTextChanged(EditBox* box, const std::string& text) { updateEditBoxInput(box->tag(), text); }

void BaseEditDialog::editBoxEditingDidEnd(EditBox* box) {
  // The update hook runs first, so a subclass that stores the text there has its final form when
  // the finish hook acts.
  updateEditBoxInput(box->tag(), box->text());
  finishEditBoxInput(box->tag(), box->text());
}

// The caller has worked out all conditions before this runs, so each must be valid for any text,
// even when an earlier one already fails.
bool BaseEditDialog::passes(std::initializer_list<Check> checks, bool showTip) {
  const auto problem = std::ranges::find_if(checks, &Check::fails);
  if (problem == checks.end()) return true;
  if (showTip) tip(problem->message);
  return false;
}

// Ten digits fail on the length, and eleven that start with 2 fail on the format.
bool BaseEditDialog::validateTelNum(const std::string& text) {
  return passes({{text.empty(), "手机号不能为空"},
                 {text.size() != 11, "手机号为11位纯数字"},
                 {!text.starts_with('1') || !IsNumbers(text), "手机号格式不正确"}});
}

bool BaseEditDialog::validateVerifyCode(const std::string& text) {
  return passes({{text.empty(), "验证码不能为空"}, {HasSpecialChars(text), "验证码不能包含空格或特殊字符"}});
}

bool BaseEditDialog::validateModifyEmail(const std::string& text) {
  return passes({{text.empty(), "邮箱不能为空"}, {!IsValidEmail(text), "邮箱格式不正确"}});
}

// Lengths are counted in bytes, and both 6 and 16 are accepted.
bool BaseEditDialog::validatePassword(const std::string& text) {
  return passes({{text.empty(), "密码不能为空"},
                 {text.size() < 6, "密码长度不能少于6位"},
                 {text.size() > 16, "密码长度不能大于16位"},
                 {HasSpecialChars(text), "密码不能包含空格或特殊字符"},
                 {!IsComplexPassword(text), "密码须为6-16位字符，区分大小写"}});
}

bool BaseEditDialog::validateFamilyRecruit(const std::string& text) {
  return passes({{text.empty(), "联系方式不能为空"},
                 {HasSpecialChars(text), "联系方式不能包含空格或特殊字符"},
                 {text.size() < 6 || text.size() > 20 || !IsNumberAndChars(text), "联系方式只能包含6~20位数字和字母"}});
}

bool BaseEditDialog::validateUserName(const std::string& text) { return passes({{text.empty(), "账号不能为空"}}); }

bool BaseEditDialog::validateStrictUserName(const std::string& text, bool showTip) {
  // `text[0]` is evaluated for an empty text too, where std::string yields a null character.
  return passes({{text.empty(), "账号不能为空"},
                 {text.size() < 6, "账号长度不能少于6位"},
                 {text.size() > 18, "账号长度不能大于18位"},
                 {!IsNumberAndChars(text), "账号只能是数字字母组合"},
                 {!IsInAlphabet(text[0]), "账号必须以字母开头"}},
                showTip);
}

bool BaseEditDialog::validateText(const std::string& text, const std::string& fieldName) {
  return passes({{text.empty(), str_format("%s不能为空", fieldName.c_str())},
                 {HasSpecialChars(text), str_format("%s不能包含空格或特殊字符", fieldName.c_str())}});
}
