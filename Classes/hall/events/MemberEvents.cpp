// The hall's answers to membership: the privileges, the levels, the gift bag and the trial member's gold pig.
#include "app/Application.h"
#include "features/member/privileges/GetGiftBagDialog.h"
#include "features/member/privileges/MemberPrivilegeDialog.h"
#include "features/member/privileges/VipGradeDialog.h"
#include "features/member/trial/BecomeMember.h"
#include "features/member/trial/TryOutMember.h"
#include "hall/Home.h"
#include "models/user/MemberModel.h"

// The gift bag row accepts a notice without a level and then passes NoLevel, so senders need not
// know one.
void Home::listenToMembers() {
  listen({
      {"SHOW_VIP_GRADE_DIALOG",
       [this](int kind) {
         // The kind is set on the finished dialog before it opens. If the creation fails, the
         // request is dropped without a message.
         VipGradeDialog* dialog = VipGradeDialog::create();
         if (!dialog) return;
         dialog->setDialogType(kind);
         open(dialog);
       }},
      {"SHOW_MEMBER_PRIVILEGE_DIALOG", [this] { open(MemberPrivilegeDialog::create()); }},
      {"NTF_BECOME_MEMBER", [this] { open(BecomeMember::create()); }},
      {"NTF_MEMBER_TRYOUT",
       [this] {
         // The model is asked when the notice arrives, so a sender may announce the trial without
         // checking whether it should be shown.
         if (app->memberModel->getShowTryOut()) open(TryOutMember::create());
       }},
      {"SHOW_GIFT_BAG_DIALOG",
       [this](std::optional<int> level) { open(GetGiftBagDialog::create(level.value_or(GetGiftBagDialog::NoLevel))); }},
  });
}
