// The hall's answers to the family's management, shop, welfare, recruiting and log: the dialogs that the family
// window's buttons lead to. They listen apart from the window's own rows, each to its own codes.
#include "features/family/log/FamilyLogDialog.h"
#include "features/family/owner/FamilyIconDialog.h"
#include "features/family/owner/OwnerDialogs.h"
#include "features/family/recruit/FamilyRecruitDialogs.h"
#include "features/family/shop/CopperExchange.h"
#include "features/family/shop/FamilyPropExchange.h"
#include "features/family/shop/FamilyShopLayer.h"
#include "features/family/welfare/FamilyWelfareConditionDialog.h"
#include "features/family/welfare/FamilyWelfareDialog.h"
#include "hall/Home.h"
#include "records/FamilyEvent.h"

namespace {

using enum FamilyOperation;

// A member's id comes as a 32-bit int and keeps its sign.
uint64_t memberId(const Value& value) { return static_cast<uint64_t>(static_cast<int64_t>(value.asInt())); }

// Maps a request code to a new dialog and leaves the showing to the caller. Kick is the one case
// that also reads the request's value, as the id of the member to remove.
Node* ownerDialog(const FamilyEvent& request) {
  switch (request.code) {
    case Rename: return FamilyIconDialog::create();
    case ScaleUp: return FamilyScaleUpDialog::create();
    case Kick: return FamilyKickDialog::create(memberId(request.value));
    case Dissolve: return FamilyDissolveDialog::create();
    case Transfer: return FamilyTransferDialog::create();
    // FamilyEvent carries other codes too; null tells the caller that this one has no dialog.
    default: return nullptr;
  }
}

}  // namespace

// These rows are registered with familyDialogs_ as a first argument, which keeps them apart from
// the rows that the hall's other functions pass to listen() alone.
void Home::listenToFamilyDialogs() {
  listen(familyDialogs_,
         {
             {"NTF_FAMILY",
              [this](const FamilyEvent& request) {
                // Codes without a dialog of their own end here with no effect.
                if (Node* dialog = ownerDialog(request)) open(dialog);
              }},
             {"NTF_FAMILY_FINISH",
              [this](int code) {
                // Here the code comes as a plain int, so it is cast back to the enum. A finished
                // operation other than these three opens nothing.
                switch (static_cast<FamilyOperation>(code)) {
                  case Log: return open(FamilyLogDialog::create());
                  // The rates and the shop go into familyLayer rather than through open().
                  case CopperRates: return layers_.familyLayer->addChild(FamilyExchangeCopper::create());
                  case Shop:
                    // The copper exchange is told to close before the shop is added;
                    // createShopLayer sends the same event before the hall's own shop.
                    dispatchEvent("NTF_CLOSE_EXCHANGE_COPPER");
                    return layers_.familyLayer->addChild(FamilyShopLayer::create());
                  default: return;
                }
              }},
             {"NTF_FAMILY_SHOP_BUY", [this](const QVFAMILYSHOPITEM& item) { open(FamilyPropExchange::create(item)); }},
             {"NTF_FAMILY_COPPER_NOT_ENOUGH",
              [this] {
                // The shortage ends a request that may still show the waiting sign, so that goes
                // before the dialog comes.
                hideWaiting();
                open(CopperNotEnough::create("您的铜板不足，不能兑换，快去兑换铜板吧!"));
              }},
             {"NTF_ENSURE_EXCHANGE_SURE",
              [this](const std::map<int, int>& selection) {
                EnsureExchangeInfo* prompt = EnsureExchangeInfo::create("确认兑换掉勾选的所有道具吗？");
                // The selected props are handed over before the prompt opens, so it never appears
                // without them.
                prompt->setEnsureInfo(selection);
                open(prompt);
              }},
             {"NTF_SHOW_FAMILYWELFARE", [this] { open(FamilyWelfareDialog::create()); }},
             {"NTF_SHOW_FAMILYWELFARE_CONDITION", [this] { open(FamilyWelfareConditionDialog::create()); }},
             {"NTF_SHOW_FAMILYWELFARE_CONDITIONAGAIN",
              [this](int value) { open(FamilyWelfareConditionAgainDialog::create(value)); }},
             {"NTF_SHOW_FAMILYRECRUIT", [this] { open(FamilyRecruitCreateDialog::create()); }},
             {"NTF_SHOW_FAMILYPREVIEW",
              [this](const Value& text) {
                // The preview shows the text that came with the notice, under the keys "content"
                // and "contact"; nothing is read from a model here.
                open(FamilyPreviewDialog::create(text["content"].asString(), text["contact"].asString()));
              }},
             {"NTF_SHOW_FAMILYRECRUITINFO", [this] { open(FamilyRecruitInfoDialog::create()); }},
         });
}
