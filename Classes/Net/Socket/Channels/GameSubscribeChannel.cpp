/*
 * Each handler raises its events first and sends the matching receipt through gameSubScribeService
 * last, so a push that its handler leaves early goes unanswered. No state is kept between pushes;
 * the task push alone needs a look into a model, to choose what the listeners are asked to do.
 */
#include "Net/Socket/Channels/GameSubscribeChannel.h"

#include "Engine/core/Log.h"
#include "app/Application.h"
#include "models/rewards/TaskModel.h"
#include "zudedIvizodez.pb.h"

namespace {

// SENDTaskFinished.tasktype.
constexpr int GameTask = 1;
constexpr int MemberTask = 2;

}  // namespace

void GameSubscribeChannel::OnSENDPurchasePayed(const SENDPurchasePayed&) {
  engine::log::info("GameSubscribeChannel::OnSENDPurchasePayed");
  dispatchEvent("EVT_CHECK_DELIVER");
  dispatchEvent("EVT_CHECK_FIRSTCHARGE", 0);
  app->gameSubScribeService->AnswerPurchasePayed();
}

void GameSubscribeChannel::OnSENDMailReceive(const SENDMailReceive&) {
  engine::log::info("GameSubscribeChannel::OnSENDMailReceive");
  dispatchEvent("EVT_MAIL_UPDATE_COUNT");
  app->gameSubScribeService->AnswerMailReceive();
}

void GameSubscribeChannel::OnSENDTaskFinished(const SENDTaskFinished& message) {
  engine::log::info("GameSubscribeChannel::OnSENDTaskFinished");
  const int list = message.tasktype();
  if (list != GameTask && list != MemberTask) return;
  // A task that the model knows is claimed at once; otherwise its list is fetched first.
  const TaskProfile profile = app->taskModel->getTaskProfileById(message.id());
  // A profile whose id is not positive counts as unknown. Tasktype 2 with a known task gives
  // kClaimMemberTask; tasktype 1 with an unknown one gives kGameTasks.
  const bool known = profile.id > 0;
  const int kind = list == GameTask ? (known ? QVTASKDATA::kClaimGameTask : QVTASKDATA::kGameTasks)
                                    : (known ? QVTASKDATA::kClaimMemberTask : QVTASKDATA::kMemberTasks);
  QVTASKSUBDATA finished{kind, message.id(), profile};
  // finished lives on this stack frame, so listeners may use the pointer only until the handler
  // returns.
  dispatchEvent("EVT_TASK_UPDATE", &finished);
  app->gameSubScribeService->AnswerTaskFinished();
}
