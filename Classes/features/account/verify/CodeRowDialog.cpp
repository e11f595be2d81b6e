/*
 * Builds the row for typing a code: a box whose input is told apart by the caller's tag, and a
 * button handed back so that the caller can start its wait.
 */
#include "features/account/verify/CodeRowDialog.h"

#include "features/account/verify/CodeButton.h"

namespace {

constexpr Size CodeBoxSize{235, 57};
constexpr float CodeButtonX = 522;

}  // namespace

CodeButton* CodeRowDialog::addCodeRow(float x, float y, int tag, bool endsOnFailure, MenuCallback ask) {
  add(container, createEditArea({.size = CodeBoxSize,
                                 .placeHolder = "请输入验证码",
                                 .tag = tag,
                                 .maxLength = 20,
                                 .icon = "login/icon_edit.png"}))
      .anchor(anchors::Left)
      .at(x, y);
  // `x` moves only the box; the button keeps its own column.
  return add(container, CodeButton::create(std::move(ask), endsOnFailure)).at(CodeButtonX, y).get();
}
