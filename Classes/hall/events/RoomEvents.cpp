// The hall's answers when the player asks for a room, a table, a competition or a private table.
#include "app/Screens.h"
#include "compete/CompeteLayer.h"
#include "compete/mobilefee/MobileFeeDialog.h"
#include "hall/Home.h"
#include "hall/guide/InstructionLayer.h"
#include "hall/playtypes/RoomSelectPanel.h"
#include "privy/PrivyCreateDialog.h"
#include "privy/PrivyCreateLastDialog.h"
#include "privy/PrivyGuide.h"
#include "privy/PrivyJoinDialog.h"
#include "privy/PrivyRoomNum.h"
#include "records/CommonError.h"
#include "ui/dialogs/notices/CmpeErrorDialog.h"
#include "ui/dialogs/notices/ErrorDialog.h"
#include "ui/dialogs/notices/TipDialog.h"

namespace {

// Refusals to enter a room and refusals to start a game have separate numbers. Too few beans is
// 1132 in the first and 2 in the second, so a code must be compared with the enum of its own
// request.
enum EnterRefusal { TooFewBeansToEnter = 1132, TooManyBeansToEnter = 1133 };
enum StartRefusal { TooFewBeans = 2, TooManyBeans = 3, EscapedHandRunning = 4, NotConnected = 6, CreditLow = 7 };
// Step 4 has no entry, and onPrivyFinish does nothing for it.
enum PrivyStep { Create = 0, Join = 1, Guide = 2, TableConfigLoaded = 3, RuleConfigLoaded = 5 };
constexpr int DuelConfigStored = 0;

// A free function has no hall to send from, so it goes through EventWrapper; the id travels as a
// plain int.
void showTip(TipDialog::Id id) { EventWrapper::dispatchEvent("NTF_SHOW_TIP_DIALOG", static_cast<int>(id)); }

}  // namespace

void Home::listenToRooms() {
  listen({
      {"NTF_ENTER_BEGIN", onWaiting},
      {"NTF_ENTER_FINISH", hideWaiting},
      {"NTF_ENTER_FAILED", [this](const Value& failure) { onEnterFailed(failure); }},
      {"NTF_START_BEGIN", onWaiting},
      {"NTF_START_FINISH", hideWaiting},
      {"NTF_START_FAILED", [this](const Value& failure) { onStartFaild(failure); }},
      {"NTF_MONEY_NOT_ENOUGH", [this](const Value& shortfall) { onMoneyNotEnough(shortfall); }},
      {"NTF_ROOM_SELECT_LAYER",
       [this](int roomType) { add(layers_.dialogLayer, RoomSelectPanel::create())->setTableInfo(roomType); }},
      {"NTF_SHOW_INSTRUCTION",
       [this](int playType) { layers_.guideLayer->addChild(InstructionLayer::create(playType, false)); }},
      {"NTF_COMPETE_BEGIN", onWaiting},
      {"NTF_COMPETE_FINISH", hideWaiting},
      {"NTF_COMPETE_FAILED", hideWaiting},
      // A refresh of the configuration of the competition under way ends without "NTF_COMPETE_FINISH".
      {"NTF_COMPETE_REFRESHCONF", hideWaiting},
      {"EVT_CMPE_ERROR_DIALOG", [this](const std::string& text) { open(CmpeErrorDialog::create(text)); }},
      {"NTF_COMPETE_ENTER", [this] { openCompetitions(); }},
      {"NTF_SHOW_MOBILEFEE_DIALOG",
       [this](int kind) {
         // No dialog may come back for a kind, and then nothing opens.
         if (MobileFeeConfirmDialog* dialog = MobileFeeConfirmDialog::create(kind)) open(dialog);
       }},
      {"NTF_APPLY_MOBILEFEE_FINISH", [this] { open(StartGameDialog::create()); }},
      {"NTF_PRIVY_FINISH", [this](int step) { onPrivyFinish(step); }},
      {"EVT_SHOW_PRIVY_ROOMINFO", [this] { open(PrivyJoinDialog::create()); }},
      {"EVT_SHOW_PRIVY_LAST", [this] { open(PrivyCreateLastDialog::create()); }},
      {"NTF_DUEL_FINISH",
       [this](int step) {
         // Other steps of the duel are not the hall's concern: the create dialog waits until the
         // configuration is stored.
         if (step == DuelConfigStored) open(DuelCreateDialog::create());
       }},
  });
}

// Hands back the opened layer so that a caller can go on working with it; the "NTF_COMPETE_ENTER"
// row has no use for it.
CompeteLayer* Home::openCompetitions() {
  CompeteLayer* hall = CompeteLayer::create();
  open(hall);
  return hall;
}

// Turns a refused entry into the dialog that fits its code. Codes without a case show the message
// that came with the failure.
void Home::onEnterFailed(const Value& failure) {
  hideWaiting();
  switch (failure["code"].asInt()) {
    case TooFewBeansToEnter:
      // The amounts are passed on with "toshop" false, which sends onMoneyNotEnough to the
      // detailed dialog. A minimum of 5000 and a purse of 1200 arrive there as those two numbers.
      return dispatchEvent("NTF_MONEY_NOT_ENOUGH", ValueMap{{"minmoney", failure["minmoney"]},
                                                            {"mymoney", failure["mymoney"]},
                                                            {"toshop", false},
                                                            {"haswatchgame", false}});
    case TooManyBeansToEnter: return showTip(TipDialog::TooRichForRoom);
    default: return open(ErrorDialog::create(failure["message"].asString()));
  }
}

// Works like onEnterFailed but with the codes of StartRefusal.
void Home::onStartFaild(const Value& failure) {
  hideWaiting();
  switch (failure["code"].asInt()) {
    // Only "toshop" is sent, with no amounts: onMoneyNotEnough then returns with the tip before it
    // would read them.
    case TooFewBeans: return dispatchEvent("NTF_MONEY_NOT_ENOUGH", ValueMap{{"toshop", true}});
    case TooManyBeans: return showTip(TipDialog::TooRichForRoom);
    case EscapedHandRunning: return showTip(TipDialog::EscapedHandRunning);
    case NotConnected: {
      // The error lives on this function's stack and is sent by address, so a listener must copy
      // what it wants to keep.
      const QVCOMMONERROR error{QVCOMMONERROR::kConnectionLost, "您的游戏连接已断开，请尝试重新登录。"};
      return dispatchEvent("EVT_COMMON_ERROR", &error);
    }
    case CreditLow: return dispatchEvent("NTF_CREDIT_LOW", failure["message"].asString());
    default: return open(ErrorDialog::create(failure["message"].asString()));
  }
}

// Takes notices of two shapes. With "toshop" true the other keys may be absent; with it false the
// amounts are needed.
void Home::onMoneyNotEnough(const Value& shortfall) {
  if (shortfall["toshop"].asBool()) return showTip(TipDialog::TooFewBeans);
  // Bean amounts are read as 64-bit numbers, since a purse may exceed 2147483647.
  screens::showMoneyNotEnough(layers_.dialogLayer, shortfall["minmoney"].asInt64(), shortfall["haswatchgame"].asBool(),
                              shortfall["mymoney"].asInt64());
}

// Steps 0, 1 and 2 each open a dialog. Steps 3 and 5 report loaded configuration and only ask for
// an update of the view.
void Home::onPrivyFinish(int step) {
  if (step == Create) return open(PrivyCreateDialog::create());
  if (step == Join) return open(PrivyRoomNum::create());
  if (step == Guide) return open(PrivyGuide::create());
  if (step == TableConfigLoaded || step == RuleConfigLoaded) dispatchEvent("NTF_CREATEPRIVY_UPDATEVIEW");
}
