/*
 * Lets the notice be edited in a box prefilled with the current text, with notice_ as the working
 * copy that the edit box updates and the submit button reads. A notice that passes the page's own
 * check goes out as a Notice request, and the dialog stays open until that request is reported
 * finished.
 */
#include "features/family/FamilyNoticeDialog.h"

#include "app/Application.h"
#include "features/family/FamilyMineView.h"
#include "features/family/FamilyRequests.h"
#include "models/social/FamilyModel.h"

using enum LabelButtonStyle;

namespace {

constexpr Size Box{702, 475};

}  // namespace

void FamilyNoticeDialog::initView() {
  initBox(Box, wideScale());
  initTitle("修改公告");
  notice_ = app->familyModel->getMyFamily().notice;
  add(container, createEditArea({.size = {428, 120},
                                 .text = notice_,
                                 .tag = NoticeTag,
                                 .maxLength = 80,
                                 .inputMode = engine::EditBox::Mode::MultiLine}))
      .anchor(anchors::Center)
      .at(310, 206);
  Menu* menu = add(container, menuAtOrigin());
  add(menu, LabelButton::create(Green, "提交", 250, [this] { onMenuModify(); })).at(Box.width / 2, 80);
  initMenu();
  initKey();
}

void FamilyNoticeDialog::onMenuModify() {
  playClick();
  // The current notice is read again at each click, so the comparison is not with the text the
  // dialog opened with.
  if (FamilyMineView::isValidNotice(notice_, app->familyModel->getMyFamily().notice)) {
    familyrequests::send(FamilyOperation::Notice, notice_);
  }
}

void FamilyNoticeDialog::onEnter() {
  BaseEditDialog::onEnter();
  familyrequests::closeOnFinish(*this, this, FamilyOperation::Notice, "修改公告成功！");
}
