/*
 * Gates the local player's chat by comparing the current time with the moment last stored by
 * updateChatTime, which isChatEnabled reads but does not move.
 */
#include "DDZ/models/DDZChatModel.h"

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "models/user/MemberModel.h"

namespace {

constexpr int UnpacedKind = 2;
constexpr int64_t ChatPaceSeconds = 10;

}  // namespace

bool DDZChatModel::isChatEnabled(int kind) const {
  if (app->memberModel->getMyMemberValid()) return true;
  if (kind == UnpacedKind) return true;
  return engine::clock::nowSeconds() - lastChat_ > ChatPaceSeconds;
}

void DDZChatModel::updateChatTime() { lastChat_ = engine::clock::nowSeconds(); }
