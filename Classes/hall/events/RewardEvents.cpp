// The hall's answers to the rewards: sign-in, free beans, tasks, gifts and the side games.
#include "app/Screens.h"
#include "features/guesscards/GuessCardsDialog.h"
#include "features/share/WeiboShareDialog.h"
#include "features/welfare/gifts/ExclusiveGiftDialog.h"
#include "features/welfare/question/QuestionDialog.h"
#include "features/welfare/sign/SignDialog.h"
#include "features/welfare/tasks/TaskScene.h"
#include "hall/Home.h"
#include "records/Question.h"
#include "records/Task.h"
#include "ui/dialogs/notices/DegreeTipDialog.h"
#include "ui/dialogs/rewards/GetRewardDialog.h"

// Requests share one pattern: BEGIN puts up the waiting sign, and both the finished and the failed
// answer must take it down. A new request needs a row for each way it can end, or the sign stays.
void Home::listenToRewards() {
  listen({
      {"NTF_GET_SIGNINFO_BEGIN", onWaiting},
      {"NTF_GET_SIGNINFO_FAILED", hideWaiting},
      {"NTF_GET_SINGINGO_FINISH",
       [] {
         // The board is not opened directly but through "NTF_SHOW_SIGN", so this answer passes the
         // same checks as any other request for it.
         hideWaiting();
         dispatchEvent("NTF_SHOW_SIGN");
       }},
      // The login's own request and a tap on the door may both answer: one board is enough.
      {"NTF_SHOW_SIGN",
       [this] {
         // The board waits for the greeting to go. The true passed as beneath lets waiting entries
         // without the flag, such as the activity layers, open before it.
         openAfterGreeting(
             [this] {
               // The count is taken when the board is about to open, not when it is queued. With
               // two requests waiting, the first adds the board and the second finds one child and
               // does nothing.
               if (layers_.signLayer->childCount() == 0) layers_.signLayer->addChild(SignDialog::create());
             },
             true);
       }},
      {"NTF_GET_FREE_MONEY_INFO_BEGIN", onWaiting},
      {"NTF_GET_FREE_MONEY_INFO_FAILED", finishWithMessage},
      {"NTF_SHARE_FEE_MONEY_SUCCESS", [](bool shared) { toast(shared ? "分享成功" : ""); }},
      {"NTF_TASK_FINISH", hideWaiting},
      {"NTF_SHOW_TASK",
       [this](const QVTASKDATA& task) {
         // Three kinds of task data have a page in TaskScene; others are ignored here.
         const bool page = task.kind == QVTASKDATA::kGameTasks || task.kind == QVTASKDATA::kMemberTasks ||
                           task.kind == QVTASKDATA::kFreeMoney;
         // For this event value is read as a yes or no, whereas "NTF_TASK_FAILED" carries its
         // message text in the same field.
         if (!page || !task.value.asBool()) return;
         TaskScene* scene = TaskScene::create();
         layers_.taskLayer->addChild(scene);
         // The kind also serves as the tag of the page to show, and is applied once the scene is
         // in its layer.
         scene->displayTagContent(task.kind);
       }},
      {"NTF_TASK_FAILED", [](const QVTASKDATA& failure) { finishWithText(failure.value.asString()); }},
      {"NTF_EXCLUSIVEGIFT_BEGIN", onWaiting},
      {"NTF_EXCLUSIVEGIFT_FAILED", [](std::optional<std::string> text) { finishWithText(text.value_or("")); }},
      {"NTF_EXCLUSIVEGIFT_FINISH", hideWaiting},
      {"NTF_EXCLUSIVEGIFT_CONFIG",
       [this](const Value& button) {
         // The sender supplies both the text and the name of the event, so the dialog itself is
         // not tied to one gift.
         open(ExclusiveGiftDialog::create(button["text"].asString(), button["event"].asString()));
       }},
      {"NTF_QUESTION_SHOW", [this] { open(QuestionDialog::create()); }},
      {"NTF_QUESTION_REWARD",
       [this](const QVQUESTIONREWARDINFO& reward) { GetRewardQuestion::openIn(layers_.dialogLayer, reward); }},
      {"NTF_GUESS_CARDS_DIALOG", [this] { open(GuessCardsDialog::create()); }},
      {"NTF_SHOW_WEIBO_SHARE", [this] { open(WeiboShareDialog::create()); }},
      {"NTF_SCORE_DIALOG", [this] { open(DegreeTipDialog::create()); }},
      {"NTF_INVITE_INFO_FINISH", [this] { screens::showInvite(layers_.dialogLayer); }},
      {"NTF_INVITED_CUMULATE_FINISH", [this] { screens::showInviteShare(layers_.dialogLayer); }},
      {"NTF_SHOW_DOZEZ_LAYER", [this] { screens::showDozez(layers_.sideGameLayer, false); }},
      {"NTF_ROZAZE_OPEN", [this] { screens::showRozaze(layers_.sideGameLayer, false); }},
  });
}
