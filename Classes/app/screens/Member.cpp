/*
 * Shows the member dialogs in a host and makes the member entry link. The trial member's dialog
 * depends on the member model, the others on their arguments alone.
 */
#include "app/Application.h"
#include "app/Screens.h"
#include "features/member/entry/VipEnterance.h"
#include "features/member/kick/BeKickDialog.h"
#include "features/member/kick/KickDialog.h"
#include "features/member/trial/BecomeMember.h"
#include "features/member/trial/TryOutMember.h"
#include "models/user/MemberModel.h"

namespace screens {

namespace {

constexpr int EntryMode = 3;

}  // namespace

void showKickDialog(engine::Node* host, const std::string& reason, int dialogId) {
  engine::add(host, KickDialog::create(reason, dialogId));
}

void showBeKickDialog(engine::Node* host) { engine::add(host, BeKickDialog::create()); }

void showTryOutMember(engine::Node* host) {
  // The dialog is not even created while the model says no.
  if (app->memberModel->getShowTryOut()) engine::add(host, TryOutMember::create());
}

void showBecomeMember(engine::Node* host, int buyPosition) {
  BecomeMember* dialog = BecomeMember::create();
  if (!dialog) return;
  // Set before the dialog is on the screen, so that no purchase can start from it without its
  // position.
  dialog->setBuyTag(buyPosition);
  engine::add(host, dialog);
}

engine::Node* createMemberEntry(int kind, const std::string& clickEvent) {
  // Every entry made here has the same mode; `kind` alone tells the places apart.
  VipEnterance* entry = VipEnterance::create(EntryMode, kind);
  if (entry) entry->setClickEvent(clickEvent);
  return entry;
}

}  // namespace screens
