/*
 * Keeps the table's latest chat lines and nicks, and decides who may chat and whose chat is
 * hidden. Lines and nicks live in state_ and go with reset, while reports are kept by the local
 * storage model.
 */
#include "models/table/ChatModel.h"

#include "Engine/core/Clock.h"
#include "app/Application.h"
#include "models/Lookup.h"
#include "models/session/LocalStorageModel.h"
#include "models/user/MemberModel.h"
#include "models/user/UserModel.h"

namespace {

constexpr size_t MaxLines = 20;
constexpr int SecondsBetweenChats = 10;

}  // namespace

void ChatModel::chat(uint64_t userId, const std::string& text, int phraseId) {
  // try_emplace keeps the first nick, so a later lookup cannot overwrite it.
  state_.nicks.try_emplace(userId, app->userModel->getDisplayedInfo(userId).nick);
  state_.lines.push_back({userId, text, phraseId});
  if (state_.lines.size() > MaxLines) state_.lines.erase(state_.lines.begin());
}

std::string ChatModel::getNickname(uint64_t userId) const {
  const std::string nick = valueOr(state_.nicks, userId);
  return nick.empty() ? std::to_string(userId) : nick;
}

bool ChatModel::isReportable(uint64_t userId) const { return findBy(state_.lines, &CHATITEM::userid, userId); }

void ChatModel::report(const QVREPORTCHATINFO& report) { app->localStorageModel->addReportChatInfo(report); }

bool ChatModel::isReported(uint64_t userId) {
  const auto myId = static_cast<int64_t>(app->userModel->getMyUserId());
  for (const QVREPORTCHATINFO& report : app->localStorageModel->getReportChatInfo()) {
    // Only my own reports count; those under another sender's id are left stored.
    if (report.fromid != myId || report.toid != static_cast<int64_t>(userId)) continue;
    // With a recordtime of 100 and a lefttime of 60, it holds at 159 and has run out at 160.
    if (engine::clock::nowSeconds() - report.recordtime < report.lefttime) return true;
    app->localStorageModel->delReportChatInfo(report);
  }
  return false;
}

void ChatModel::updateChatTime() { state_.lastChatTime = engine::clock::nowSeconds(); }

bool ChatModel::isChatEnabled(int kind) const {
  if (app->memberModel->getMyMemberValid() || kind == MemberPhrase) return true;
  // Exactly 10 seconds is still too soon; 11 passes.
  return engine::clock::nowSeconds() - state_.lastChatTime > SecondsBetweenChats;
}
